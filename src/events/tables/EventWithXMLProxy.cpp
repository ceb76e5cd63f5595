/*
 * Reads the event centre's table and keeps the seen announcement version of each kind. Once the
 * table is loaded, SetSourceFinished may fill the versions from the preferences; SetVersionDicRead
 * then changes one and stores them all. They are stored as one string of small JSON objects joined
 * by '|', which InitEventJson and SetVersionDicRead write and InitializeVersionDic splits and
 * parses.
 */
#include "events/tables/EventWithXMLProxy.h"

#include "base/Log.h"
#include "core/LMForConf.h"
#include "engine/assets/Preferences.h"
#include "events/model/ComingEventAwardVO.h"
#include "events/model/EventXMLFromServerProxy.h"

#include <nlohmann/json.hpp>

namespace zen {
namespace {

// The kinds that start at version 0 when nothing is stored.
constexpr int kDefaultKinds[] = {
    EventKind::SelfPvP,      EventKind::World,     EventKind::Union,     EventKind::Fight,    EventKind::Rank,
    EventKind::DropType1,    EventKind::DropOther, EventKind::ServerPvP, EventKind::BossRank, EventKind::Trade,
    EventKind::MissionEvent, EventKind::Terminate, EventKind::BackFlow};

// Doubled braces are fmt's escape for literal ones: type 8 and version 3 give {"type":8,"ver":3}.
std::string ToJson(const EventPlayerPrefsJson& entry) {
    return fmt::format(R"({{"type":{},"ver":{}}})", entry.type, entry.ver);
}

} // namespace

Ptr<EventClientVO> EventWithXMLProxy::OnParserNode(const ConfRow& row) {
    const auto event = New<EventClientVO>();
    event->ID = row.Int("ec_id");
    event->Type = row.Int("ec_type");
    event->IsUniqueness = row.Int("ec_mutual") == 1;
    event->ResID = row.Int("ec_resid");
    event->LoopTime = row.Int("ec_loop");
    event->ShowTime = row.Int("ec_showtime");
    event->ShowTimeDesc = row.Lang("ec_label");
    event->ActiveTimeDesc = row.Lang("ec_startlabel");
    // Tests the raw column, not the translated text, so a key in the column is enough.
    event->CanGet = !row.String("ec_receive").empty();
    event->CanGetStr = row.Lang("ec_receive");
    event->Title = row.Lang("ec_title");
    event->TitleSub = row.Lang("ec_subtitle");
    event->Desc = row.Lang("ec_introduced");
    event->AwardTypeList = row.Ints("ec_rewardtype");
    event->AwardIDList = row.Ints("ec_rewardid");
    event->AwardCountList = row.Ints("ec_rewardcount");
    event->AwardRankList = row.Ints("ec_rewardrank");
    event->SpecialAwardResIDList = row.Ints("ec_othericon");
    event->SpecialAwardRankList = row.Ints("ec_otherrank");
    for (const std::string& key : row.Split<std::string>("ec_otherreward")) {
        event->SpecialAwardStrList.Add(LMForConf::GetText(key));
    }
    return event;
}

Ptr<EventClientVO> EventWithXMLProxy::GetEventClientVOForShowByType(int nType) {
    Ptr<EventClientVO> found;
    for (const Ptr<EventClientVO>& row : GetDataVOList()) {
        // The loop runs on after a match, so a later row of the same kind wins.
        if (row->Type == nType) found = row;
    }
    return found;
}

void EventWithXMLProxy::SetSourceFinished() {
    TConfProxy::SetSourceFinished();
    const Ref<EventXMLFromServerProxy> schedule = EventXMLFromServerProxy::Existing();
    // With schedule data already present, the versions in memory stay as they are.
    if (schedule && !schedule->DataDictionary().Empty()) return;
    EventXMLFromServerProxy::GetInstance();
    InitializeVersionDic();
}

std::string EventWithXMLProxy::InitEventJson() {
    std::string text;
    for (const int kind : kDefaultKinds) {
        if (!text.empty()) text += '|';
        text += ToJson({kind, 0});
    }
    return text;
}

// Replaces the whole dictionary. The defaults apply only when no string is stored, so a kind
// absent from a stored string stays absent here too. If a type occurs twice, its later entry wins.
void EventWithXMLProxy::InitializeVersionDic() {
    m_EventVersionDic.Clear();
    const std::string stored = Preferences::GetString(kVersionKey, InitEventJson());
    for (const std::string& entry : SplitToList::Split<std::string>(stored, '|')) {
        // With exceptions turned off, unreadable text gives a discarded value, which is no object
        // and so fails the check below. Only that entry is skipped; the others still load.
        const nlohmann::json json = nlohmann::json::parse(entry, nullptr, false);
        if (!json.is_object() || !json.contains("type") || !json.contains("ver") || !json["type"].is_number_integer() ||
            !json["ver"].is_number_integer()) {
            Log::Warning("EventWithXMLProxy - a seen version that is no entry: {}", entry);
            continue;
        }
        m_EventVersionDic.Set(json["type"].get<int>(), json["ver"].get<int>());
    }
}

// All kinds share one preference string, so changing one means writing every entry again. The
// entries hold only numbers and fixed names, so '|' can't occur inside one.
void EventWithXMLProxy::SetVersionDicRead(int nType, int nVersion) {
    m_EventVersionDic.Set(nType, nVersion);
    std::string text;
    for (const auto& [type, ver] : m_EventVersionDic) {
        if (!text.empty()) text += '|';
        text += ToJson({type, ver});
    }
    Preferences::SetString(kVersionKey, text);
}

List<Ptr<ComingEventAwardVO>> EventClientVO::CEAVOList() const {
    List<Ptr<ComingEventAwardVO>> rewards;
    // The type column decides how many ordinary rewards there are; GetOr covers shorter columns,
    // so three types with two counts still make three rewards.
    for (int i = 0; i < AwardTypeList.Count(); ++i) {
        rewards.Add(New<ComingEventAwardVO>(AwardIDList.GetOr(i), AwardTypeList[i], AwardCountList.GetOr(i),
                                            AwardRankList.GetOr(i)));
    }
    // Special rewards are counted by their icons and carry a text where the ordinary ones carry a
    // type and a count.
    for (int i = 0; i < SpecialAwardResIDList.Count(); ++i) {
        rewards.Add(New<ComingEventAwardVO>(SpecialAwardResIDList[i], SpecialAwardStrList.GetOr(i),
                                            SpecialAwardRankList.GetOr(i)));
    }
    return rewards;
}

} // namespace zen
