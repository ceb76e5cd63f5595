/*
 * Builds the text shown for system notices and turns configuration rows into notice and tip
 * records. GetText for a chat line fetches that line's message and hands it to the second GetText,
 * which walks the numbered placeholders of the wording. Each number picks a parameter, and
 * ParameterText turns it into readable text through the table or time helper that its marker
 * selects. The two OnParserNode methods supply the records: one the wording that GetText fills,
 * the other the tips, whose portrait is loaded on request by HeadPerfab.
 */
#include "social/tables/SystemMessageConfProxy.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "alliance/tables/UnionShipConfProxy.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/Placeholders.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/scene/Template.h"
#include "events/tables/StoryConfProxies.h"
#include "items/bag/ItemConfProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "social/model/ChatVO.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/ABLoader.h"
#include "station/tables/BuildingConfProxy.h"

namespace zen {
namespace {

constexpr std::string_view kDateFormat = "yyy/MM/dd HH:mm";

// Strips the marker so that the value behind it can be parsed: "item@12" leaves "12".
std::string Without(const std::string& parameter, std::string_view marker) { return Replace(parameter, marker, ""); }

int64_t Number(const std::string& text) { return SplitToList::Convert<int64_t>(text); }

// Expects three parts joined by underscores, the first being the server's k. For "3_10_20" it
// opens the layout of k 3 and looks for the node whose sysName equals the whole "3_10_20". Another
// number of parts, a negative k, no layout or no such node gives an empty string.
std::string StarName(const std::string& rest) {
    const List<std::string> parts = Split(rest, '_');
    if (parts.Count() != 3) return {};
    const int k = SplitToList::Convert<int>(parts[0]);
    const Ptr<NodeProxy> cloud = k >= 0 ? NodeProxy::getProxyByK(k) : nullptr;
    const Ptr<StarNode> node =
        cloud ? cloud->nodes().Find([&](const Ptr<StarNode>& n) { return n->sysName == rest; }) : nullptr;
    return node ? node->sysNick() : std::string();
}

} // namespace

// Markers are found by substring and tested from top to bottom, so a marker that contains another
// must stand before it: "spacebuilding@" before "building@", "uitem@" before "item@". If "item@"
// came first, "uitem@7" would match it and leave "u7" instead of a number.
std::string SystemMessageConfProxy::ParameterText(const std::string& p) {
    // For this marker and the next the whole parameter, marker included, is the text key, so
    // nothing is stripped.
    if (Contains(p, "com@")) return LM::GetText(p);
    if (Contains(p, "text@")) return LMForConf::GetText(p);
    if (Contains(p, "res@"))
        return ResourceUtil::GetName(ResourceUtil::GetResourceEnum(int(Number(Without(p, "res@")))));
    if (Contains(p, "spacebuilding@")) {
        return SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "spacebuilding@"))))->Name;
    }
    if (Contains(p, "building@")) {
        return BuildingConfProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "building@"))))->Name;
    }
    if (Contains(p, "storyactivity@")) {
        return StoryChapterConfProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "storyactivity@"))))->Name;
    }
    if (Contains(p, "date@")) {
        return TimeUtil::GetTimeStringFromStamp(Number(Without(p, "date@")), DateTimeKind::Utc, kDateFormat);
    }
    if (Contains(p, "time@")) return TimeUtil::GetTimeString(Number(Without(p, "time@")));
    if (Contains(p, "kingdom@")) {
        return ServerConfProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "kingdom@"))))->ShowName();
    }
    // A star that is not found gives an empty string, which still fills the placeholder, so the
    // notice shows nothing in its place.
    if (Contains(p, "starnode@")) return StarName(Without(p, "starnode@"));
    if (Contains(p, "uitem@")) {
        return UnionItemConfProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "uitem@"))))->ItemVO()->Name;
    }
    if (Contains(p, "item@"))
        return ItemConfProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "item@"))))->Name;
    if (Contains(p, "uship@")) {
        const Ptr<DesignInitialShipVO> ship =
            UnionShipConfProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "uship@"))))->shipDesignVO();
        // Without a ship design the raw parameter is shown, marker included.
        return ship ? ship->NameStr : p;
    }
    if (Contains(p, "um@")) {
        const Ptr<UnionMissionVO> mission =
            UnionMissionProxy::GetInstance()->GetDataVOByID(int(Number(Without(p, "um@"))));
        // The name hangs on the mission type's level, not on the mission's id: level 3 reads
        // "unionmission_3".
        return LMForConf::GetText(fmt::format("unionmission_{}", mission->TypeVO()->MissionLV));
    }
    return p;
}

std::string SystemMessageConfProxy::GetText(const ChatVO& line) {
    const Ptr<SystemMessageVO> message = line.SystemMessageVO();
    return message ? GetText(*line.ChatInfo(), *message) : std::string();
}

std::string SystemMessageConfProxy::GetText(const ChatInfo& info, const SystemMessageVO& message) {
    // A line without word_info gets an empty list, so its placeholders find no parameter.
    const List<std::string> params = info.word_info ? info.word_info->param : List<std::string>();
    return FillPlaceholders(message.Message, [&](int number) -> std::optional<std::string> {
        // The placeholder's number is the zero-based index itself: with two parameters "#1#" takes
        // the second and "#2#" finds none.
        if (!params.HasIndex(number)) return std::nullopt;
        std::string value;
        // The table lookups run inside Guard, so a failing one gives up this value instead of
        // breaking the caller; value is used only when the lookup ran to its end.
        if (!Guard("a system message", [&] { value = ParameterText(params[number]); })) return std::nullopt;
        return value;
    });
}

Ptr<SystemMessageVO> SystemMessageConfProxy::OnParserNode(const ConfRow& row) {
    const auto message = New<SystemMessageVO>();
    message->ID = row.Int("id");
    message->Name = row.Lang("from");
    message->Message = row.Lang("content");
    return message;
}

Ptr<Template> TipsMessageVO::HeadPerfab() const {
    // Nothing is kept in the record, so each call asks the loader again.
    const Ptr<Template> head =
        ABLoader::loadAsset<Template>(fmt::format("InstanceTipsHead_{}", ResID), "instancestory/tipshead");
    if (!head) Log::Error("TipsMessageVO - 头像资源缺失,InstanceTipsHead_{}", ResID);
    return head;
}

Ptr<TipsMessageVO> TipsMessageConfProxy::OnParserNode(const ConfRow& row) {
    const auto tip = New<TipsMessageVO>();
    tip->ID = row.Int("pd_id");
    tip->ResID = row.Int("pd_head");
    tip->Name = row.Lang("pd_name");
    tip->Content = row.Lang("pd_content");
    tip->VoiceName = row.String("pd_voice");
    tip->TotalTime = row.Float("pd_disappeartime");
    tip->NextID = row.Int("pd_next");
    return tip;
}

} // namespace zen
