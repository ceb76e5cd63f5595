/*
 * Shows a list of fights in three layers. UnionLogView registers its listeners in OnCreate, asks
 * for the log of the player's alliance in OnStart, and hands the reply to its list as the data
 * provider. AllianceLogRender turns one entry into a row and passes the entry's users to a nested
 * list, whose rows AllianceLogSubRender fills with names and power figures. The load panel covers
 * the time between request and reply, and a row's details are visible only while it is selected.
 */
#include "alliance/views/log/UnionLogView.h"

#include "alliance/model/AllianceLogService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "base/Strings.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/MessageConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyColor.h"
#include "login/LoginService.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// A user with this id and a build_id of at least 1 is shown under the building's name in
// AllianceLogSubRender.
constexpr int kBuildingOwner = 2;

/// The last parameter of an entry says how the fight went: 1 won, anything else lost.
int Result(const UnionLog& entry) { return entry.param.Empty() ? 0 : ParseInt(entry.param.Last()).value_or(0); }

// An entry type without a row in the message table gives an empty title. Otherwise the parameters
// are filled in first, so the later cuts also apply to text that came from them.
std::string Title(const UnionLog& entry) {
    const auto row = MessageConfProxy::GetInstance()->FindDataVO(entry.type);
    if (!row) return {};
    std::string title = MessageVO::ReplaceParam(row->strTitle, entry.param);
    // Drops the last byte of the filled-in title; the check is needed because pop_back on an empty
    // string is undefined.
    if (!title.empty()) title.pop_back();
    // The doubled backslash means the two visible characters, a backslash and a letter, not a real
    // line break. A title holding A\nB in that form becomes AB.
    for (const std::string_view cut : {"\\r", "\\n"}) {
        for (size_t at = title.find(cut); at != std::string::npos; at = title.find(cut)) title.erase(at, cut.size());
    }
    return title;
}

} // namespace

void UnionLogView::Describe(Type<UnionLogView>& type) {
    type.Field("m_SimpleVList", &UnionLogView::m_SimpleVList)
        .Field("m_LoadPanel", &UnionLogView::m_LoadPanel)
        .Field("m_Empty", &UnionLogView::m_Empty);
}

Ref<UnionLogView> UnionLogView::Create() { return Instantiate<UnionLogView>(kTemplate); }

void UnionLogView::OnCreate() {
    BaseCanvas::OnCreate();
    const auto service = AllianceLogService::Started();
    service->Listen(AllianceLogService::ON_GET_ALLIANCE_LOG_SUCCESS, {this, &UnionLogView::OnLog});
    service->Listen(AllianceLogService::ON_GET_ALLIANCE_LOG_FAIL, {this, &UnionLogView::OnFail});
    service->Listen(AllianceLogService::ON_LOG_NUM_CHANGE, {this, &UnionLogView::OnLogNumChange});
}

void UnionLogView::OnStart() {
    BaseCanvas::OnStart();
    Fetch();
}

// Without an alliance nothing is requested and the load panel is left as it was.
void UnionLogView::Fetch() {
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    if (!alliance) return;
    AllianceLogService::GetInstance()->GetAllianceLog(alliance->union_id);
    m_LoadPanel->SetActive(true);
}

// Only a change flagged as not yet fetched leads to a new request.
void UnionLogView::OnLogNumChange(bool bFetched) {
    if (!bFetched) Fetch();
}

// The view stays open behind the alert and is destroyed from the alert's callback.
void UnionLogView::OnFail() {
    Alert::Show({this, [this](const Value&) { GetNode()->Destroy(); }}, LM::GetText("com@AllianceLogFail"));
}

// Each reply replaces the whole list, and an empty one brings up the m_Empty node.
void UnionLogView::OnLog(const List<Ptr<UnionLog>>& entries) {
    m_SimpleVList->SetDataProvider(DataProviderUtil::GetDataProvier(entries));
    m_LoadPanel->SetActive(false);
    m_Empty->SetActive(entries.Empty());
}

void AllianceLogRender::Describe(Type<AllianceLogRender>& type) {
    type.Field("m_pLogFlagImage", &AllianceLogRender::m_pLogFlagImage)
        .Field("m_pTitleText_1", &AllianceLogRender::m_pTitleText_1)
        .Field("m_pTitleText_2", &AllianceLogRender::m_pTitleText_2)
        .Field("m_pTimeText", &AllianceLogRender::m_pTimeText)
        .Field("m_pSimpleVList", &AllianceLogRender::m_pSimpleVList)
        .Field("m_pContentPanel", &AllianceLogRender::m_pContentPanel)
        .Field("LogFlagSprites", &AllianceLogRender::LogFlagSprites)
        .Field("WinFlagColor", &AllianceLogRender::WinFlagColor)
        .Field("onSelectBG", &AllianceLogRender::onSelectBG)
        .Field("FoldArrowTransform", &AllianceLogRender::FoldArrowTransform);
}

void AllianceLogRender::OnCreate() {
    m_UpdateSelectRender = true;
    m_pContentPanel->SetActive(false);
}

// A row whose data is not a UnionLog destroys its own node, so the code below can rely on the
// entry.
void AllianceLogRender::OnSetData() {
    ARender::OnSetData();
    const auto entry = data().As<UnionLog>();
    if (!entry) return GetNode()->Destroy();
    const int result = Result(*entry);
    m_pTitleText_1->SetText(Title(*entry));
    m_pTitleText_2->SetText(LM::GetText(result == 1 ? "com@FightingWin" : "com@FightingLost"));
    // Colour 0 is for a win and 1 for a loss, with white if the list is too short.
    m_pTitleText_2->SetColor(WinFlagColor.GetOr(result == 1 ? 0 : 1, Color::White()));
    // The order of LogFlagSprites matters: type 103 takes picture 0 whatever its result, and for
    // other types a result of 0 takes picture 1 and a result of 1 takes picture 2.
    const int flag = entry->type == kBuildingFight ? 0 : result != 0 ? 2 : 1;
    m_pLogFlagImage->SetPicture(LogFlagSprites.GetOr(flag));
    m_pTimeText->SetText(TimeUtil::GetTimeStringFromNow(entry->create_time));
    m_pSimpleVList->SetDataProvider(DataProviderUtil::GetDataProvier(entry->user));
}

void AllianceLogRender::OnSelect() { Fold(true); }

void AllianceLogRender::OnDisSelect() { Fold(false); }

// Opening turns the arrow to -90 degrees about z and closing turns it back to 0, over kFoldTime,
// while the panels switch at once.
void AllianceLogRender::Fold(bool open) {
    m_bIsContentPanelShown = open;
    onSelectBG->SetActive(open);
    m_pContentPanel->SetActive(open);
    Tween::RotateLocal(FoldArrowTransform, FromEuler({0, 0, open ? -90.0f : 0.0f}), kFoldTime);
}

void AllianceLogSubRender::Describe(Type<AllianceLogSubRender>& type) {
    type.Field("NameText", &AllianceLogSubRender::NameText)
        .Field("FightText", &AllianceLogSubRender::FightText)
        .Field("DestroyText", &AllianceLogSubRender::DestroyText)
        .Field("LossText", &AllianceLogSubRender::LossText)
        .Handler("OnBtnClick", &AllianceLogSubRender::OnBtnClick);
}

void AllianceLogSubRender::RefreshView() {
    const auto user = data().As<UnionLogUser>();
    if (!user) return GetNode()->Destroy();
    std::string name = LMForConf::GetText(LM::GetText(user->user_name));
    // The building's name replaces the user's only if the table has a row for build_id; otherwise
    // the translated user name stays.
    if (user->id == kBuildingOwner && user->build_id >= 1) {
        if (const auto building = SpaceBuildingConfProxy::GetInstance()->FindDataVO(user->build_id))
            name = building->Name;
    }
    NameText->SetText(user->union_nick.empty() ? name : "(" + user->union_nick + ") " + name);
    NameText->SetColor(GalaxyColor::GetColor(user->id, user->union_id, Position{}, 0));
    FightText->SetText(LM::GetText("com@ProvidedPower",
                                   ResourceUtil::GetShortFormated(static_cast<int64_t>(user->total_fight_power))));
    DestroyText->SetText(LM::GetText("com@DestroyedPower",
                                     ResourceUtil::GetShortFormated(static_cast<int64_t>(user->destory_fight_power))));
    // The comparison keeps the unsigned subtraction from wrapping: 500 brought and 320 left gives
    // 180, while 100 brought and 130 left gives 0.
    const uint64_t lost =
        user->left_fight_power < user->total_fight_power ? user->total_fight_power - user->left_fight_power : 0;
    LossText->SetText(LM::GetText("com@LossedPower") + " " +
                      ResourceUtil::GetShortFormated(static_cast<int64_t>(lost)));
}

} // namespace zen
