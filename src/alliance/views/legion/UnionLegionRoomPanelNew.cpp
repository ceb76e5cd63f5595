/*
 * Drives the page of a single legion or free mission, the rows of its members, the pop-up for one
 * member and the markers for the player's own legion on the map. Initialize turns a Value into a
 * pair of pointers, legion and mission, and the labels, buttons and personal points are all
 * derived from that pair. The buttons send requests through UnionLegionService and leave the pair
 * alone; it changes when the service's events come back and match the legion or mission on show.
 * Rows receive the whole legion and find their member by their place in the list. The map markers
 * share none of this state and read the player's legion from the service when they are placed.
 */
#include "alliance/views/legion/UnionLegionRoomPanelNew.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "alliance/views/legion/LegionDetailPanel.h"
#include "alliance/views/legion/MissionDetailPanel.h"
#include "alliance/views/legion/UnionLegionPanelNew.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "login/LoginService.h"
#include "mail/views/MailWriteView.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

#include <algorithm>

namespace zen {
namespace {

using view_parts::SetText;

/// Alliance missions that a player may take part in.
constexpr int kMostMissions = 3;
/// A member of this alliance rank or above may found a legion.
constexpr int kFoundingRank = 3;

// Cap for a legion without a mission; a mission legion is capped by MaxPlaer of its mission type
// instead.
int MaxLegionMembers() { return ParamConfProxy::GetInstance()->GetParam<int>("union_army_max_pop"); }

// Passes null through, as MissionRow does, so TypeOf(MissionRow(mission)) can be chained and needs
// a single null check at the end.
Ptr<UnionMissionTypeVO> TypeOf(const Ptr<UnionMissionVO>& row) { return row ? row->TypeVO() : nullptr; }

Ptr<UnionMissionVO> MissionRow(const Ptr<UnionMissionInfo>& mission) {
    return mission ? UnionMissionProxy::GetInstance()->FindDataVO(mission->id) : nullptr;
}

// Counts as 0 while the player's alliance data is absent, so the limit of kMostMissions does not
// block in that case.
int MissionNum() {
    const Ptr<DBUnionUserData> own = UnionMemberService::GetInstance()->MyUnionUserData();
    return own ? own->mission_num : 0;
}

// Returns void so that a click handler can show the message and leave in one statement.
void Refuse(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }

} // namespace

void UnionLegionRoomPanelNew::Describe(Type<UnionLegionRoomPanelNew>& type) {
    using R = UnionLegionRoomPanelNew;
    type.Field("m_MemberNumText", &R::m_MemberNumText)
        .Field("m_StateText", &R::m_StateText)
        .Field("m_TimeText", &R::m_TimeText)
        .Field("m_PerPointText", &R::m_PerPointText)
        .Field("m_ExitBtn", &R::m_ExitBtn)
        .Field("m_ExitBtnText", &R::m_ExitBtnText)
        .Field("m_BegainBtn", &R::m_BegainBtn)
        .Field("m_AddBtn", &R::m_AddBtn)
        .Field("m_CreatBtn", &R::m_CreatBtn)
        .Field("m_ShareBtn", &R::m_ShareBtn)
        .Field("m_LegionDetailPanel", &R::m_LegionDetailPanel)
        .Field("m_MissionDetailPanel", &R::m_MissionDetailPanel)
        .Field("m_MemberList", &R::m_MemberList)
        .Handler("OnLegionListBtnClick", &R::OnLegionListBtnClick)
        .Handler("OnAddLegionBtnClick", &R::OnAddLegionBtnClick)
        .Handler("OnEixtBtnClick", &R::OnEixtBtnClick)
        .Handler("OnBegainMissionBtnClick", &R::OnBegainMissionBtnClick)
        .Handler("OnMissionShareBtnClick", &R::OnMissionShareBtnClick);
}

void UnionLegionRoomPanelNew::OnCreate() {
    // Taken once, before InitButtons ever resizes the button. Later widths are computed from this
    // value, so repeated refreshes do not add the offset again and again.
    m_ExitBtnWidth = m_ExitBtn->GetNode()->SizeDelta().x;
    const auto service = UnionLegionService::GetInstance();
    // The listeners stay from OnCreate to OnDestroy, so events also arrive while the panel is
    // disabled. OnLegionChange and StartTimer therefore check IsActiveAndEnabled themselves.
    service->Listen(UnionLegionService::ON_UNION_LEGION_CHANGE, {this, &UnionLegionRoomPanelNew::OnLegionChange});
    service->Listen(UnionLegionService::On_UNION_MISSION_UPDATE, {this, &UnionLegionRoomPanelNew::OnMissionChange});
    service->Listen(UnionLegionService::ON_UNION_MISSION_CHANGE, {this, &UnionLegionRoomPanelNew::OnMissionsChange});
    service->Listen(UnionLegionService::ON_PER_MISSION_CHANGE, {this, &UnionLegionRoomPanelNew::UpdatePerPoint});
}

void UnionLegionRoomPanelNew::OnDisable() { Timer.Stop(); }

void UnionLegionRoomPanelNew::OnDestroy() {
    Timer.Stop();
    // Existing may give null, and then there is nothing to unhook. Each pair of event and method
    // removed here has to mirror one added in OnCreate.
    if (const auto service = UnionLegionService::Existing()) {
        service->RemoveEventListener(UnionLegionService::ON_UNION_LEGION_CHANGE,
                                     {this, &UnionLegionRoomPanelNew::OnLegionChange});
        service->RemoveEventListener(UnionLegionService::On_UNION_MISSION_UPDATE,
                                     {this, &UnionLegionRoomPanelNew::OnMissionChange});
        service->RemoveEventListener(UnionLegionService::ON_UNION_MISSION_CHANGE,
                                     {this, &UnionLegionRoomPanelNew::OnMissionsChange});
        service->RemoveEventListener(UnionLegionService::ON_PER_MISSION_CHANGE,
                                     {this, &UnionLegionRoomPanelNew::UpdatePerPoint});
    }
}

// Accepts a legion, a mission or an empty value, the last being the page for founding a legion.
// The pointers must be set before the calls at the end, which read them, and the detail panels
// must be switched before UpdatePerPoint, which looks at whether the mission detail is active.
void UnionLegionRoomPanelNew::Initialize(const Value& info) {
    const auto legion = info.As<UnionGroupInfo>();
    const auto mission = info.As<UnionMissionInfo>();
    // A value of some other type is ignored and the page keeps what it showed.
    if (info && !legion && !mission) return;
    if (legion) {
        m_pUnionGroupInfo = legion;
        // The lookup can come back null even though the legion has a mission id, so later code
        // tests mission_inst_id and missionInfo separately.
        missionInfo = legion->mission_inst_id != 0
                          ? UnionLegionService::GetInstance()->GetMissionByID(legion->mission_inst_id)
                          : nullptr;
    } else {
        m_pUnionGroupInfo = nullptr;
        missionInfo = mission;
    }
    // Decided by the id and not by missionInfo: a legion whose mission was not found still gets
    // the mission detail, which is then initialized with null.
    const bool showsMission = legion ? legion->mission_inst_id != 0 : bool(mission);
    m_LegionDetailPanel->GetNode()->SetActive(!showsMission);
    if (!showsMission) m_LegionDetailPanel->OnInitialized(m_pUnionGroupInfo);
    m_MissionDetailPanel->GetNode()->SetActive(showsMission);
    if (showsMission) m_MissionDetailPanel->OnInitialized(missionInfo);
    List<Value> rows;
    // Every row holds the same legion; LegionMemberRender picks its member by row order. A legion
    // of four gives four equal rows, with orders 0 to 3 choosing the entries of user_list. Without
    // a legion the list is empty.
    if (legion)
        for (int i = 0; i < legion->user_list.Count(); ++i) rows.Add(Value(legion));
    m_MemberList->SetDataProvider(rows);
    InitState();
    InitButtons();
    UpdatePerPoint();
}

// Fills the member count, state and time labels from the current pair. A mission whose type is not
// found shows a cap of 0.
void UnionLegionRoomPanelNew::InitState() {
    const auto login = LoginService::GetInstance();
    if (m_pUnionGroupInfo) {
        if (!login->HasUnion()) return;
        const int members = m_pUnionGroupInfo->user_list.Count();
        if (missionInfo) {
            missionVO = MissionRow(missionInfo);
            const Ptr<UnionMissionTypeVO> kind = TypeOf(missionVO);
            SetText(m_MemberNumText, LM::GetSlashText(members, kind ? kind->MaxPlaer : 0));
            // The text keys count from 1 while the status counts from 0: status 0 reads
            // com@UnionMissionState1, the same text that a free mission gets below.
            SetText(m_StateText, LM::GetText(fmt::format("com@UnionMissionState{}", missionInfo->status + 1)));
            if (missionInfo->status == UnionLegionService::Gathering ||
                missionInfo->status == UnionLegionService::Running)
                StartTimer();
        } else {
            SetText(m_TimeText, "");
            SetText(m_MemberNumText, LM::GetSlashText(members, MaxLegionMembers()));
            // A full legion gets the second text: with a cap of 20, 19 members give State1 and 20
            // give State2.
            SetText(m_StateText,
                    LM::GetText(members < MaxLegionMembers() ? "com@UnionLegionState1" : "com@UnionLegionState2"));
        }
    } else if (missionInfo) {
        missionVO = MissionRow(missionInfo);
        const Ptr<UnionMissionTypeVO> kind = TypeOf(missionVO);
        // No legion has taken the mission on this page, so the count is a fixed 0 against the
        // type's cap.
        SetText(m_MemberNumText, LM::GetSlashText(0, kind ? kind->MaxPlaer : 0));
        SetText(m_TimeText, "");
        SetText(m_StateText, LM::GetText("com@UnionMissionState1"));
    } else {
        SetText(m_MemberNumText, "");
        SetText(m_StateText, "");
        SetText(m_TimeText, "");
    }
}

// Relies on missionVO, which InitState sets just before calling this. A disabled panel starts no
// countdown.
void UnionLegionRoomPanelNew::StartTimer() {
    if (!IsActiveAndEnabled() || !missionVO || !missionInfo) return;
    // Ends the previous countdown first; otherwise two tasks with different end times would write
    // to the same label in turn.
    Timer.Stop();
    const Ptr<UnionMissionTypeVO> kind = TypeOf(missionVO);
    if (!kind) return;
    // Both phases are measured from begin_time, with ReadyTime while gathering and ContinueTime
    // while running. With begin_time 1000 and ReadyTime 300 the end is 1300, so at server time
    // 1240 the label shows 60 seconds.
    const int64_t end = static_cast<int64_t>(missionInfo->begin_time) +
                        (missionInfo->status == UnionLegionService::Gathering ? kind->ReadyTime : kind->ContinueTime);
    Timer = StartTask(StateTimer(end));
}

Task UnionLegionRoomPanelNew::StateTimer(int64_t lEnd) {
    for (;;) {
        // Worked out anew from the server time on each pass, so late wake-ups do not add up to a
        // drift. Zero is still displayed; the task ends once the value is below it.
        const int64_t left = lEnd - LoginService::GetInstance()->ServerTimeInt64();
        if (left < 0) co_return;
        SetText(m_TimeText, TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void UnionLegionRoomPanelNew::SetButtonShown(const Ref<Button>& button, bool shown) {
    if (button) button->GetNode()->SetActive(shown);
}

// Compares ids and not pointers, because an event can replace the object held here with another
// one for the same legion.
bool UnionLegionRoomPanelNew::IsOwnLegion() const {
    const Ptr<UnionGroupInfo> own = UnionLegionService::GetInstance()->UserUnionGroupInfo();
    return own && m_pUnionGroupInfo && own->inst_id == m_pUnionGroupInfo->inst_id;
}

bool UnionLegionRoomPanelNew::IsCreator() const {
    return m_pUnionGroupInfo && m_pUnionGroupInfo->create_user == LoginService::GetInstance()->UID();
}

// Picks the buttons by case: the player's own legion offers start and leave, someone else's offers
// join if the player has none, a free mission offers join on the same condition, and the empty
// page offers founding. The handlers check again, since the state can change between this refresh
// and a click.
void UnionLegionRoomPanelNew::InitButtons() {
    // Hidden up front so that the early returns below leave it hidden; one case alone, the creator
    // of a gathering mission not yet shared, turns it on again.
    SetButtonShown(m_ShareBtn, false);
    const bool inUnion = LoginService::GetInstance()->HasUnion();
    const Ptr<UnionGroupInfo> own = UnionLegionService::GetInstance()->UserUnionGroupInfo();
    if (m_pUnionGroupInfo) {
        if (!inUnion) return;
        const bool isMission = m_pUnionGroupInfo->mission_inst_id != 0;
        if (own) {
            SetButtonShown(m_CreatBtn, false);
            SetButtonShown(m_AddBtn, false);
            if (!IsOwnLegion()) {
                SetButtonShown(m_ExitBtn, false);
                SetButtonShown(m_BegainBtn, false);
                return;
            }
            SetButtonShown(m_BegainBtn, isMission);
            // While the legion has a mission the button stays visible, but it can be pressed only
            // during gathering.
            m_BegainBtn->SetInteractable(missionInfo && missionInfo->status == UnionLegionService::Gathering);
            // A running mission cannot be left, so the exit button goes and its text and width
            // need no update.
            if (missionInfo && missionInfo->status == UnionLegionService::Running) {
                SetButtonShown(m_ExitBtn, false);
                return;
            }
            SetButtonShown(m_ExitBtn, true);
            if (IsCreator()) {
                SetButtonShown(m_ShareBtn, missionInfo && missionInfo->status == UnionLegionService::Gathering &&
                                               missionInfo->share_flag == 0);
                // Only the wording depends on the creator; OnEixtBtnClick sends the same exit
                // request for disbanding and for leaving.
                SetText(m_ExitBtnText, LM::GetText(isMission ? "com@DisbanMissionLegion" : "com@DisbanCustomLegion"));
            } else {
                SetText(m_ExitBtnText, LM::GetText(isMission ? "com@ExitMissionLegion" : "com@ExitCustomLegion"));
            }
            const Ref<Node> node = m_ExitBtn->GetNode();
            // Starts from the width saved in OnCreate, so switching between a mission legion and a
            // plain one restores the original size.
            node->SetSizeDelta({m_ExitBtnWidth + (isMission ? kMissionLeaveWidthOffset : 0), node->SizeDelta().y});
            return;
        }
        // A plain legion offers joining even when full, and the click is then refused with a
        // message. A mission legion hides the button once full: with MaxPlaer 5 it shows at 4
        // members and not at 5. If the mission or its type is unknown, the button is hidden too.
        bool canJoin = !isMission;
        if (isMission) {
            const Ptr<UnionMissionTypeVO> kind = TypeOf(MissionRow(missionInfo));
            canJoin = kind && m_pUnionGroupInfo->user_list.Count() < kind->MaxPlaer;
        }
        SetButtonShown(m_AddBtn, canJoin);
        SetButtonShown(m_ExitBtn, false);
        SetButtonShown(m_BegainBtn, false);
        SetButtonShown(m_CreatBtn, false);
    } else if (missionInfo) {
        SetButtonShown(m_AddBtn, !own);
        SetButtonShown(m_ExitBtn, false);
        SetButtonShown(m_BegainBtn, false);
        SetButtonShown(m_CreatBtn, false);
    } else {
        SetButtonShown(m_AddBtn, false);
        SetButtonShown(m_ExitBtn, false);
        SetButtonShown(m_BegainBtn, false);
        const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
        // Founding needs a player without a legion and of rank kFoundingRank or higher; if the
        // player's member record is missing, the button stays hidden.
        SetButtonShown(m_CreatBtn, !own && me && me->user_level >= kFoundingRank);
    }
}

void UnionLegionRoomPanelNew::UpdatePerPoint() {
    // The points belong to the mission detail; without it they would tell of a legion no longer shown.
    const bool detail = m_MissionDetailPanel->GetNode()->ActiveSelf();
    // Needs all of these: the mission detail on screen, a legion with a mission, and that legion
    // being the player's own.
    const bool own = detail && m_pUnionGroupInfo && m_pUnionGroupInfo->mission_inst_id != 0 && IsOwnLegion();
    m_PerPointText->GetNode()->SetActive(own);
    if (!own) return;
    const Ptr<DBUnionUserData> data = UnionMemberService::GetInstance()->MyUnionUserData();
    // Missing personal mission data is shown as 0 points.
    const uint64_t point = data && data->per_mission_info ? data->per_mission_info->point : 0;
    m_PerPointText->SetText(LM::GetText("com@UnionMissionPerPoint") + std::to_string(point));
}

// Serves two cases with one button: a free mission is taken by creating a legion for it, an
// existing legion is joined. Players who already have a legion are turned away silently.
void UnionLegionRoomPanelNew::OnAddLegionBtnClick() {
    const auto service = UnionLegionService::GetInstance();
    if (!LoginService::GetInstance()->HasUnion() || service->UserUnionGroupInfo()) return;
    // A mission that another legion took in the meantime has a nonzero group_inst_id, falls
    // through to the next null check and sends nothing.
    if (!m_pUnionGroupInfo && missionInfo && missionInfo->group_inst_id == 0) {
        // With two missions joined the request goes out; with three it is refused.
        if (MissionNum() >= kMostMissions) return Refuse("com@UnionLegionJionError4");
        ButtonLoading::Show(service->ReqCreateUnionGroup(std::nullopt, std::nullopt, missionInfo->inst_id, nullptr),
                            m_AddBtn);
        return;
    }
    if (!m_pUnionGroupInfo) return;
    const bool isMission = m_pUnionGroupInfo->mission_inst_id != 0;
    int most = MaxLegionMembers();
    if (isMission) {
        const Ptr<UnionMissionTypeVO> kind = TypeOf(MissionRow(missionInfo));
        // An unknown mission type gives a cap of 0, which makes the full check below refuse
        // whatever the member count.
        most = kind ? kind->MaxPlaer : 0;
    }
    // The order decides which message appears when several apply: the mission limit comes first,
    // then a full legion, then a mission already begun.
    if (isMission && MissionNum() >= kMostMissions) return Refuse("com@UnionLegionJionError4");
    if (m_pUnionGroupInfo->user_list.Count() >= most) return Refuse("com@UnionLegionJionError2");
    // Compares by order, so statuses numbered after Running are refused as well; renumbering the
    // statuses would change this check.
    if (missionInfo && missionInfo->status >= UnionLegionService::Running) return Refuse("com@UnionLegionJionError1");
    ButtonLoading::Show(service->ReqAddUnionGroup(m_pUnionGroupInfo->inst_id), m_AddBtn);
}

void UnionLegionRoomPanelNew::OnEixtBtnClick() {
    if (!LoginService::GetInstance()->HasUnion() || !IsOwnLegion()) return;
    ButtonLoading::Show(UnionLegionService::GetInstance()->ReqExitUnionGroup(m_pUnionGroupInfo->inst_id), m_ExitBtn);
}

void UnionLegionRoomPanelNew::OnBegainMissionBtnClick() {
    if (!IsOwnLegion() || !missionInfo) return;
    const Ptr<UnionMissionTypeVO> kind = TypeOf(MissionRow(missionInfo));
    // With MinPlayer 3, two members are refused and three may start. An unknown type is refused
    // with the same message. The analytics event comes after this check, so refused clicks are not
    // counted as starts.
    if (!kind || m_pUnionGroupInfo->user_list.Count() < kind->MinPlayer) return Refuse("com@UnionLegionMissionWarning");
    SendAnalyticsEvent("almission_start", missionInfo->id);
    ButtonLoading::Show(UnionLegionService::GetInstance()->ReqStartUnionMission(m_pUnionGroupInfo->inst_id),
                        m_BegainBtn, true);
}

void UnionLegionRoomPanelNew::OnMissionShareBtnClick() {
    if (m_pUnionGroupInfo && missionInfo && IsCreator())
        UnionLegionService::GetInstance()->ReqShareUnionMission(m_pUnionGroupInfo->inst_id);
    // Sent on each click, whether or not a share request went out.
    SendAnalyticsEvent("btn_legion_share");
}

void UnionLegionRoomPanelNew::OnLegionListBtnClick() {
    if (const auto panel = UnionLegionPanelNew::Current()) panel->ShowMain();
}

// Ignores legions other than the one on show. Otherwise the new object replaces the held one
// through a full Initialize, which also rebuilds the member rows.
void UnionLegionRoomPanelNew::OnLegionChange(const Ptr<UnionGroupInfo>& legion) {
    if (!IsActiveAndEnabled() || !legion || !m_pUnionGroupInfo || legion->inst_id != m_pUnionGroupInfo->inst_id) return;
    // A legion with create_user 0 is treated as gone, so the page returns to the list.
    if (legion->create_user != 0) {
        Initialize(Value(legion));
    } else if (const auto panel = UnionLegionPanelNew::Current()) {
        panel->ShowMain();
    }
}

// This event carries no mission, so null is passed and OnMissionChange looks up the one belonging
// to the shown legion.
void UnionLegionRoomPanelNew::OnMissionsChange() { OnMissionChange(nullptr); }

void UnionLegionRoomPanelNew::OnMissionChange(Ptr<UnionMissionInfo> mission) {
    if (!mission && m_pUnionGroupInfo)
        mission = UnionLegionService::GetInstance()->GetMissionByID(m_pUnionGroupInfo->mission_inst_id);
    // Drops news of other missions. It also ends here when the page shows no mission, or when null
    // arrived and no legion is there to look one up from.
    if (!mission || !missionInfo || mission->inst_id != missionInfo->inst_id) return;
    // Adopts the new object before the refresh, as both calls read it. The member rows do not
    // depend on the mission and are left as they are.
    missionInfo = mission;
    InitButtons();
    InitState();
}

// A member.

void LegionMemberRender::Describe(Type<LegionMemberRender>& type) {
    type.Field("m_RankIcon", &LegionMemberRender::m_RankIcon)
        .Field("m_NameText", &LegionMemberRender::m_NameText)
        .Field("m_LevelText", &LegionMemberRender::m_LevelText)
        .Field("m_PowerText", &LegionMemberRender::m_PowerText)
        .Field("m_SettingBtn", &LegionMemberRender::m_SettingBtn)
        .Handler("OnSettingBtnClick", &LegionMemberRender::OnSettingBtnClick);
}

// Despite its name the flag means that the row is disabled at the moment, and it is cleared when
// the row is enabled again. The name lookup in OnSetData reads it when its reply arrives.
void LegionMemberRender::OnEnable() { m_bDestroyed = false; }
void LegionMemberRender::OnDisable() { m_bDestroyed = true; }

// Gives 0 when the row has no legion or its order lies outside user_list, for example order 4 with
// only four members left. Callers take 0 as no member.
int LegionMemberRender::MemberID() const {
    return m_Legion && renderOrder() >= 0 && renderOrder() < m_Legion->user_list.Count()
               ? m_Legion->user_list[renderOrder()]
               : 0;
}

void LegionMemberRender::OnSetData() {
    ARender::OnSetData();
    m_Legion = data().As<UnionGroupInfo>();
    if (!m_Legion) return Recycle();
    const int id = MemberID();
    const auto login = LoginService::GetInstance();
    const bool mine = id == login->UID();
    if (const Ptr<DBUnionUser> member = UnionCreateAndJoinService::GetInstance()->GetUnionMemberByID(id)) {
        m_RankIcon->SetPicture(TResources::LoadSprite(UnionMemberService::RankIcon(member->user_level), "png"));
        SetText(m_PowerText, LM::GetFormat(Value(static_cast<int64_t>(member->score))));
    }
    // Only the creator may open the settings, and not for their own row.
    m_SettingBtn->SetInteractable(m_Legion->create_user == login->UID() && id != m_Legion->create_user);
    m_NameText->SetColor(mine ? kOwnNameColor : kNameColor);
    // The player's own name and level are already in the login data, so no lookup is needed.
    if (mine) {
        SetText(m_NameText, login->BaseInfo()->user_name);
        SetText(m_LevelText, LM::GetText("com@LevelText", login->BaseInfo()->level));
        return;
    }
    // Cleared before the lookup, so a reused row does not show the previous member's name while
    // waiting for the reply.
    SetText(m_NameText, "");
    SetText(m_LevelText, "");
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(
        id, {this, [this, id](const Ptr<UserSimpleInfo>& info) {
                 // By the time of the reply the row may be disabled or hold someone else. If id 7
                 // was requested and the row now stands for 9, the reply is dropped instead of
                 // naming the wrong member.
                 if (m_bDestroyed || !info || id != MemberID()) return;
                 SetText(m_NameText, info->name);
                 SetText(m_LevelText, LM::GetText("com@LevelText", info->user_level));
             }});
}

void LegionMemberRender::OnSettingBtnClick() {
    if (m_Legion) UnionLegionMemberManagerView::Create(m_Legion, MemberID());
}

// The member pop-up.

void UnionLegionMemberManagerView::Describe(Type<UnionLegionMemberManagerView>& type) {
    type.Field("m_KickBtn", &UnionLegionMemberManagerView::m_KickBtn)
        .Handler("OnMailBtnClick", &UnionLegionMemberManagerView::OnMailBtnClick)
        .Handler("OnKickBtnClick", &UnionLegionMemberManagerView::OnKickBtnClick)
        .Handler("OnMaskClick", &UnionLegionMemberManagerView::OnMaskClick);
}

Ref<UnionLegionMemberManagerView> UnionLegionMemberManagerView::Create(const Ptr<UnionGroupInfo>& pDBUnionInfo,
                                                                       int userID) {
    const auto view = Instantiate<UnionLegionMemberManagerView>(kTemplate);
    // OnStart reads m_Legion to decide on the kick button, so both fields have to be filled before
    // it runs.
    view->m_Legion = pDBUnionInfo;
    view->m_UserID = userID;
    return view;
}

void UnionLegionMemberManagerView::OnStart() {
    BaseCanvas::OnStart();
    Ptr<UnionMissionInfo> mission;
    if (m_Legion && m_Legion->mission_inst_id != 0)
        mission = UnionLegionService::GetInstance()->GetMissionByID(m_Legion->mission_inst_id);
    // Nobody can be kicked while the mission runs. No mission, or one that the service does not
    // find, leaves the button visible.
    m_KickBtn->SetActive(!mission || mission->status != UnionLegionService::Running);
}

void UnionLegionMemberManagerView::OnMailBtnClick() {
    if (m_UserID != 0) MailWriteView::create()->InitViewWithUserID(m_UserID);
    DestroyCanvas();
}

void UnionLegionMemberManagerView::OnKickBtnClick() {
    // A kick is sent as a change of the legion, with the member's id as the last argument. The
    // pop-up then closes without waiting for the result.
    if (m_Legion && m_UserID != 0)
        UnionLegionService::GetInstance()->ReqChangeUnionGroup(m_Legion->inst_id, std::nullopt, std::nullopt, 0,
                                                               nullptr, nullptr, m_UserID);
    DestroyCanvas();
}

// The map marker.

void LegionTarget::Describe(Type<LegionTarget>& type) { type.Field("isScale", &LegionTarget::isScale); }

// Shrinks as the zoom progress grows: 0 gives full size and 1 gives kSmallest. The clamp also
// holds progress values outside 0 to 1 within these bounds.
float LegionTarget::EffectScale(float fProgress) { return std::clamp(1 - fProgress, kSmallest, 1.0f); }

// Prefers the node of the galaxy object manager; the fallback is used while that manager does not
// exist.
Ref<Node> LegionTarget::MarkerRoot(const Ref<Node>& fallback) {
    const Ref<RefreshGalaxyObjectManager> objects = RefreshGalaxyObjectManager::GetInstance();
    return objects ? objects->GetNode() : fallback;
}

// Puts a marker where the player's own legion has a position whose s matches, and does nothing
// without an alliance, a legion or a match. It does not look for an earlier marker, so placing
// again under the same root calls for RemoveAll first.
void LegionTarget::Place(const Ref<Node>& root, int s) {
    const auto legions = UnionLegionService::Existing();
    if (!root || !LoginService::GetInstance()->HasUnion() || !legions) return;
    const Ptr<UnionGroupInfo> own = legions->UserUnionGroupInfo();
    if (!own) return;
    const Ptr<Position> target =
        own->pos_list.Find([s](const Ptr<Position>& position) { return position && position->s == s; });
    if (!target) return;
    const Ref<Node> marker = Instantiate(kTemplate, root);
    marker->SetActive(true);
    // The position's y becomes the third coordinate, as the map lies flat: x 12 and y 30 end up at
    // (12, 0, 30).
    marker->SetPosition({target->x, 0, target->y});
}

void LegionTarget::RemoveAll(const Ref<Node>& root) {
    if (!root) return;
    for (const Ref<LegionTarget>& marker : root->GetComponentsInChildren<LegionTarget>(Search::All))
        marker->GetNode()->Destroy();
}

void LegionTarget::ShowAll(const Ref<Node>& root, bool bShow) {
    if (!root) return;
    // The search has to reach markers that were switched off by an earlier call, or they could not
    // be shown again.
    for (const Ref<LegionTarget>& marker : root->GetComponentsInChildren<LegionTarget>(Search::All))
        marker->GetNode()->SetActive(bShow);
}

// Looks up the zoom and the effect once, for scaling markers only. If either is missing,
// OnLateUpdate leaves the marker at its size.
void LegionTarget::OnStart() {
    if (!isScale) return;
    if (const Ref<Node> world = Scene::FindWithTag("World")) m_Zoom = world->GetComponentInChildren<ZoomControlerDis>();
    // The first child is what gets scaled, so the marker node keeps its own scale.
    if (GetNode()->ChildCount() > 0) m_Effect = GetNode()->Child(0);
}

void LegionTarget::OnLateUpdate() {
    if (!isScale || !m_Zoom || !m_Effect) return;
    const float scale = EffectScale(m_Zoom->progress());
    m_Effect->SetLocalScale(scale);
}

} // namespace zen
