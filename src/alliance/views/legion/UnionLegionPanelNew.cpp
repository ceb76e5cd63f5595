/*
 * Runs the legion tab of the alliance window: a container that switches between a list page and a
 * room page, the list, and its rows. The container opens the room for a player who has a legion or
 * has just joined or founded one, and the list otherwise. The list page gathers legions and
 * untaken missions, sorts them by a computed number and selects the first row once the list has
 * been built; a selected row feeds the detail panel. A row holds a legion, its mission or both,
 * and keeps service listeners that must go before it takes new data. Invitations live in the
 * legion service and are shared by the sorting, the row's mark and its selection.
 */
#include "alliance/views/legion/UnionLegionPanelNew.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "alliance/views/legion/LegionDetailPanel.h"
#include "alliance/views/legion/UnionLegionRoomPanelNew.h"
#include "base/Log.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "galaxy/scene/GalaxyColor.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/list/SimpleVList.h"

#include <algorithm>

namespace zen {

namespace {

// One slot for the whole program, created on first use; the panel created last holds it.
Ref<UnionLegionPanelNew>& CurrentPanel() {
    static Ref<UnionLegionPanelNew> panel;
    return panel;
}

int MaxLegionMembers() { return ParamConfProxy::GetInstance()->GetParam<int>("union_army_max_pop"); }

// Compared by inst_id and not by pointer, since the invitation and the list entry may be separate
// objects for the same legion.
bool IsInvited(const Ptr<UnionGroupInfo>& legion) {
    const auto service = UnionLegionService::GetInstance();
    return service->InviteUnion.Any([&](const Ptr<UnionGroupInfo>& l) { return l && l->inst_id == legion->inst_id; });
}

// The static empty pointer gives the returned reference something lasting to refer to when there
// is no row.
const Ptr<UnionMissionTypeVO>& TypeOf(const Ptr<UnionMissionVO>& row) {
    static const Ptr<UnionMissionTypeVO> none;
    return row ? row->TypeVO() : none;
}

// The steps are meant to outweigh the ShowID that is added to them: status 0 sorts before 1, and 1
// before the rest, as long as the ShowIDs stay well below 10000.
uint64_t StatusPoint(int nStatus) { return nStatus == 0 ? 100000 : nStatus == 1 ? 10000 : 0; }

} // namespace

Ref<UnionLegionHelpView> UnionLegionHelpView::Creat() { return Instantiate<UnionLegionHelpView>(kTemplate); }

// The container.

void UnionLegionPanelNew::Describe(Type<UnionLegionPanelNew>& type) {
    type.Field("m_MainPanel", &UnionLegionPanelNew::m_MainPanel)
        .Field("m_RoomPanel", &UnionLegionPanelNew::m_RoomPanel)
        .Handler("OnCreatLegionBtnClick", &UnionLegionPanelNew::OnCreatLegionBtnClick);
}

// Takes the slot by reference, so a panel whose node has gone is also removed from it. Callers
// need only test the result for null.
Ref<UnionLegionPanelNew> UnionLegionPanelNew::Current() {
    Ref<UnionLegionPanelNew>& panel = CurrentPanel();
    if (panel && !panel->GetNode()) panel = nullptr;
    return panel;
}

void UnionLegionPanelNew::OnCreate() {
    CurrentPanel() = Ref<UnionLegionPanelNew>(this);
    const auto service = UnionLegionService::GetInstance();
    service->Listen(UnionLegionService::ON_ADD_UNION_LEGION_SUCCESS, {this, &UnionLegionPanelNew::OnLegionEntered});
    service->Listen(UnionLegionService::ON_CREATE_UNION_LEGION_SUCCESS, {this, &UnionLegionPanelNew::OnLegionEntered});
}

void UnionLegionPanelNew::OnStart() {
    if (const Ptr<UnionGroupInfo> own = UnionLegionService::GetInstance()->UserUnionGroupInfo()) {
        // Sent only when the panel opens straight into the player's own legion, not when a room is
        // entered later.
        SendAnalyticsEvent("legion_ui_enter");
        ShowRoom(own);
    } else {
        ShowMain();
    }
}

void UnionLegionPanelNew::OnDestroy() {
    // A newer panel may have taken the slot before this one is destroyed, and its entry must
    // survive.
    if (CurrentPanel() == this) CurrentPanel() = nullptr;
    if (const auto service = UnionLegionService::Existing()) {
        service->RemoveEventListener(UnionLegionService::ON_ADD_UNION_LEGION_SUCCESS,
                                     {this, &UnionLegionPanelNew::OnLegionEntered});
        service->RemoveEventListener(UnionLegionService::ON_CREATE_UNION_LEGION_SUCCESS,
                                     {this, &UnionLegionPanelNew::OnLegionEntered});
    }
}

// Serves both joining and founding. An event without a legion leaves the current page in place.
void UnionLegionPanelNew::OnLegionEntered(const Ptr<UnionGroupInfo>& legion) {
    if (legion) ShowRoom(legion);
}

void UnionLegionPanelNew::ShowRoom(const Value& target) {
    m_MainPanel->SetActive(false);
    m_RoomPanel->SetActive(true);
    if (const auto room = m_RoomPanel->GetComponent<UnionLegionRoomPanelNew>()) room->Initialize(target);
}

void UnionLegionPanelNew::ShowMain() {
    m_MainPanel->SetActive(true);
    m_RoomPanel->SetActive(false);
}

// The list page.

void UnionLegionMainPanel::Describe(Type<UnionLegionMainPanel>& type) {
    type.Field("m_List", &UnionLegionMainPanel::m_List)
        .Field("m_MissionToggle", &UnionLegionMainPanel::m_MissionToggle)
        .Field("m_CustomToggle", &UnionLegionMainPanel::m_CustomToggle)
        .Field("m_CreatLegionBtn", &UnionLegionMainPanel::m_CreatLegionBtn)
        .Field("m_DetailPanel", &UnionLegionMainPanel::m_DetailPanel)
        .Field("m_MissionNumText", &UnionLegionMainPanel::m_MissionNumText)
        .Handler("OnHelpBtnClick", &UnionLegionMainPanel::OnHelpBtnClick)
        .Handler("OnCreatLegionBtnClick", &UnionLegionMainPanel::OnCreatLegionBtnClick);
}

// The entry with the higher number comes first, and the player's own legion leads through its
// 1000000. An own legion on a status 1 mission with ShowID 12 gets 1000000 + 12 + 10000 = 1010012,
// an untaken status 0 mission with ShowID 5 gets 100005, and an invited legion without a mission
// 1000 + 10000 = 11000. Entries of another type get 0.
uint64_t UnionLegionMainPanel::JugeSortPoint(const Value& entry) {
    const auto service = UnionLegionService::GetInstance();
    const auto showID = [](int nMissionID) -> uint64_t {
        const Ptr<UnionMissionTypeVO>& kind = TypeOf(UnionMissionProxy::GetInstance()->GetDataVOByID(nMissionID));
        // Goes through 32 bits first, so a negative ShowID does not spread its sign over the
        // 64-bit sum: -1 counts as 4294967295.
        return kind ? static_cast<uint64_t>(static_cast<uint32_t>(kind->ShowID)) : 0;
    };
    if (const auto mission = entry.As<UnionMissionInfo>()) return showID(mission->id) + StatusPoint(mission->status);
    const auto legion = entry.As<UnionGroupInfo>();
    if (!legion) return 0;
    uint64_t point = 0;
    if (legion->user_list.Contains(LoginService::GetInstance()->UID())) point += 1000000;
    if (legion->mission_inst_id != 0) {
        if (const Ptr<UnionMissionInfo> mission = service->GetMissionByID(legion->mission_inst_id))
            point += showID(mission->id) + StatusPoint(mission->status);
    } else {
        point += 1000;
    }
    if (IsInvited(legion)) point += 10000;
    return point;
}

// Legions are split by whether they have a mission, and a mission is listed by itself only while
// no legion has taken it, so a taken one appears once, through its legion. kCustom lists just the
// legions without a mission, kAll lists everything, and the remaining type leaves those legions
// out.
List<Value> UnionLegionMainPanel::LegionEntries(int nShowType) {
    const auto service = UnionLegionService::GetInstance();
    List<Value> missionLegions, customLegions, freeMissions;
    for (const Ptr<UnionGroupInfo>& legion : service->UnionGroupInfoList()) {
        if (!legion) continue;
        (legion->mission_inst_id != 0 ? missionLegions : customLegions).Add(Value(legion));
    }
    if (const Ptr<DBUnionMission> missions = service->DBMissionInfo()) {
        for (const Ptr<UnionMissionInfo>& mission : missions->union_mission_info)
            if (mission && mission->group_inst_id == 0) freeMissions.Add(Value(mission));
    }
    List<Value> entries;
    if (nShowType == kCustom) {
        entries = customLegions;
    } else {
        entries = missionLegions;
        if (nShowType == kAll) entries.AddRange(customLegions);
        entries.AddRange(freeMissions);
    }
    // The number is worked out once per entry, because it takes several look-ups and the sort
    // compares each entry many times.
    List<std::pair<uint64_t, Value>> keyed;
    for (const Value& entry : entries) keyed.Add({JugeSortPoint(entry), entry});
    // Entries with equal numbers come in no fixed order, as std::sort does not keep the original
    // one. Uninvited legions without a mission, for example, all have 1000 unless one is the
    // player's own.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    List<Value> sorted;
    for (const auto& [key, entry] : keyed) sorted.Add(entry);
    return sorted;
}

// Three missions less those already done: 0 gives 3, 2 gives 1, and 3 or more gives 0. A negative
// count also gives 0.
int UnionLegionMainPanel::RemainingMissions(int nMissionNum) {
    return nMissionNum >= 0 && nMissionNum <= 2 ? 3 - nMissionNum : 0;
}

void UnionLegionMainPanel::OnCreate() {
    m_MissionToggle->onChange.Add({this, &UnionLegionMainPanel::OnToggle});
    m_CustomToggle->onChange.Add({this, &UnionLegionMainPanel::OnToggle});
    const auto service = UnionLegionService::GetInstance();
    service->Listen(UnionLegionService::ON_UNION_LEGION_CHANGE, {this, &UnionLegionMainPanel::RefreshLegionList});
    service->Listen(UnionLegionService::ON_UNION_MISSION_CHANGE, {this, &UnionLegionMainPanel::RefreshLegionList});
    service->Listen(UnionLegionService::ON_PER_MISSION_CHANGE, {this, &UnionLegionMainPanel::RefreshMissionNum});
    // A single handler slot and not a list of listeners, so it is assigned here and emptied in
    // OnDestroy.
    m_List->onSelectRenderHandler = {this, &UnionLegionMainPanel::ShowLegionDetail};
}

void UnionLegionMainPanel::OnStart() {
    // Must be set before JudgeToggle, which ends in RefreshLegionList, and that does nothing while
    // this is false.
    m_bStarted = true;
    // Switching both on applies "all" and fills the list, even when they were on already.
    m_MissionToggle->SetOn(true);
    m_CustomToggle->SetOn(true);
    JudgeToggle();
}

void UnionLegionMainPanel::OnEnable() {
    const Ptr<DBUnionUser> own = UnionMemberService::GetInstance()->MyUnionUser();
    // Worked out at each showing, because the player's level and legion can change while the page
    // is hidden.
    m_CreatLegionBtn->SetActive(own && own->user_level >= 3 &&
                                !UnionLegionService::GetInstance()->UserUnionGroupInfo());
    // The first filling is left to OnStart. Later showings must fill the list again, since
    // OnDisable empties it.
    if (m_bShownOnce) RefreshLegionList();
    m_bShownOnce = true;
    RefreshMissionNum();
}

void UnionLegionMainPanel::OnDisable() {
    // The waiting selection ends before the list is emptied, so it cannot act on rows that are
    // going away.
    m_Choosing.Stop();
    m_List->SetDataProvider(Ptr<List<Value>>());
}

void UnionLegionMainPanel::OnDestroy() {
    m_Choosing.Stop();
    if (const auto service = UnionLegionService::Existing()) {
        // The invitations end with this page, for the notice strip as well, which reads the same
        // list.
        service->InviteUnion.Clear();
        service->RemoveEventListener(UnionLegionService::ON_UNION_LEGION_CHANGE,
                                     {this, &UnionLegionMainPanel::RefreshLegionList});
        service->RemoveEventListener(UnionLegionService::ON_UNION_MISSION_CHANGE,
                                     {this, &UnionLegionMainPanel::RefreshLegionList});
        service->RemoveEventListener(UnionLegionService::ON_PER_MISSION_CHANGE,
                                     {this, &UnionLegionMainPanel::RefreshMissionNum});
    }
    m_List->onSelectRenderHandler = nullptr;
}

// Keeps at least one toggle on by locking the last one. When the custom toggle is switched off,
// the mission toggle can no longer be touched until custom is on again. Should both be off all the
// same, everything is listed.
void UnionLegionMainPanel::JudgeToggle() {
    if (!m_MissionToggle || !m_CustomToggle) return;
    const bool custom = m_CustomToggle->IsOn();
    const bool mission = m_MissionToggle->IsOn();
    if (custom && mission) {
        m_showType = kAll;
        m_MissionToggle->SetInteractable(true);
        m_CustomToggle->SetInteractable(true);
    } else if (mission) {
        m_showType = kMissions;
        m_MissionToggle->SetInteractable(false);
        m_CustomToggle->SetInteractable(true);
    } else if (custom) {
        m_showType = kCustom;
        m_CustomToggle->SetInteractable(false);
        m_MissionToggle->SetInteractable(true);
    } else {
        m_showType = kAll;
    }
    RefreshLegionList();
}

// Each refill sets the selection back to the first row, because the rows may now stand for other
// entries. Nothing happens before OnStart or while the page is inactive.
void UnionLegionMainPanel::RefreshLegionList() {
    if (!m_bStarted || !IsActiveAndEnabled() || !m_List) return;
    m_List->SetDataProvider(LegionEntries(m_showType));
    DefaltChoose();
}

void UnionLegionMainPanel::DefaltChoose() {
    // Refreshes can follow each other quickly; only the latest may choose a row.
    m_Choosing.Stop();
    m_Choosing = StartTask(ChooseDefault());
}

Task UnionLegionMainPanel::ChooseDefault() {
    for (;;) {
        // The flag is read before the wait and used after it, so one more frame ends between the
        // list reporting that it is done and the rows being read. Even a list that is already done
        // costs one frame.
        const bool done = m_List->hasDoneRefresh();
        co_await Wait::EndOfFrame();
        if (done) break;
    }
    const List<Ref<ARender>> rows = m_List->Rows();
    if (rows.Empty()) {
        // There is no row to select in an empty list, so the detail is cleared directly.
        ShowLegionDetail(nullptr);
        co_return;
    }
    m_List->refreshSelectedRender(rows.First()->GetNode());
}

void UnionLegionMainPanel::RefreshMissionNum() {
    if (!GetNode()->IsActive() || !m_MissionNumText) return;
    const Ptr<DBUnionUserData> own = UnionMemberService::GetInstance()->MyUnionUserData();
    // Without own alliance data the count is taken as 0, which shows the full 3.
    m_MissionNumText->SetText(LM::GetText("com@UnionMissionReamainNum", RemainingMissions(own ? own->mission_num : 0)));
}

void UnionLegionMainPanel::ShowLegionDetail(const Ref<Node>& row) {
    const auto detail = m_DetailPanel->GetComponent<UnionLegionDetailPanel>();
    if (!row) {
        if (detail) detail->InitView({});
        return;
    }
    const auto render = row->GetComponent<UnionLegionLegionRender>();
    // A row that holds nothing leaves the detail as it is, unlike a null row, which clears it.
    if (!render || (!render->showInfo() && !render->missionInfo())) return;
    // A row for a legion on a mission holds both objects, and the legion goes first.
    if (detail) detail->InitView(render->showInfo() ? Value(render->showInfo()) : Value(render->missionInfo()));
}

void UnionLegionMainPanel::OnHelpBtnClick() { UnionLegionHelpView::Creat(); }

void UnionLegionMainPanel::OnCreatLegionBtnClick() {
    if (const auto panel = UnionLegionPanelNew::Current()) panel->OnCreatLegionBtnClick();
}

// A row.

void UnionLegionLegionRender::Describe(Type<UnionLegionLegionRender>& type) {
    using R = UnionLegionLegionRender;
    type.Field("m_BigPanel", &R::m_BigPanel)
        .Field("m_SmallPanel", &R::m_SmallPanel)
        .Field("m_TitleText", &R::m_TitleText)
        .Field("m_BigTitleText", &R::m_BigTitleText)
        .Field("m_StateText", &R::m_StateText)
        .Field("m_BigStateText", &R::m_BigStateText)
        .Field("m_MemberText", &R::m_MemberText)
        .Field("m_BigMemberText", &R::m_BigMemberText)
        .Field("m_PointText", &R::m_PointText)
        .Field("m_BigPointText", &R::m_BigPointText)
        .Field("m_MissionIcon", &R::m_MissionIcon)
        .Field("m_BigMissionIcon", &R::m_BigMissionIcon)
        .Field("m_SmallBadge", &R::m_SmallBadge)
        .Field("m_SmallGrade", &R::m_SmallGrade)
        .Field("m_SmallInnerIcon", &R::m_SmallInnerIcon)
        .Field("m_Portrait", &R::m_Portrait)
        .Field("m_PortraitBG", &R::m_PortraitBG)
        .Field("m_CreatorText", &R::m_CreatorText)
        .Field("m_BigBadge", &R::m_BigBadge)
        .Field("m_BigGrade", &R::m_BigGrade)
        .Field("m_BigInnerIcon", &R::m_BigInnerIcon)
        .Field("m_LevelNameText", &R::m_LevelNameText)
        .Field("m_DesText", &R::m_DesText)
        .Field("m_ProgressPanel", &R::m_ProgressPanel)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_InviteMark", &R::m_InviteMark)
        .Field("icons", &R::icons)
        .Field("levelIcons", &R::levelIcons)
        .Field("m_NoOwnerSprite", &R::m_NoOwnerSprite);
}

// Status 1 has its own text and any other status takes the second one; SetState starts a countdown
// only for 1 and 2.
std::string UnionLegionLegionRender::CountdownText(int nStatus, int64_t lLeft) {
    const char* key = nStatus == 1 ? "com@UnionMissionState2" : "com@UnionMissionState3";
    return LM::GetText(key) + "(" + TimeUtil::GetTimeString(lLeft) + ")";
}

// Whatever the previous entry left behind is undone before the new one is bound: listeners,
// countdown, pointers, request id and invitation mark. Otherwise an old countdown or a late reply
// could write into a row that now stands for something else.
void UnionLegionLegionRender::OnSetData() {
    ARender::OnSetData();
    StopListening();
    m_CountDown.Stop();
    m_showInfo = nullptr;
    m_missionInfo = nullptr;
    m_missionVO = nullptr;
    m_uTransID = 0;
    m_InviteMark->SetActive(false);
    if (const auto legion = data().As<UnionGroupInfo>()) {
        BindLegion(legion);
    } else if (const auto mission = data().As<UnionMissionInfo>()) {
        m_missionInfo = mission;
        RefreshMission();
        SetOwnerStyle(false);
        m_Portrait->SetPicture(m_NoOwnerSprite);
        m_CreatorText->SetText("");
    } else {
        return;
    }
    SetState();
}

void UnionLegionLegionRender::BindLegion(const Ptr<UnionGroupInfo>& legion) {
    m_showInfo = legion;
    m_InviteMark->SetActive(IsInvited(legion));
    SetOwnerStyle(true);
    // The founder may not be found among the members; the portrait is then emptied. The name is
    // asked for separately and arrives by event.
    const Ptr<DBUnionUser> creator = UnionMemberService::GetInstance()->GetUnionUserByID(legion->create_user);
    m_Portrait->SetPicture(creator ? TResources::LoadSprite(UnionMemberService::RankIcon(creator->user_level), "png")
                                   : Ptr<Picture>());
    m_CreatorText->SetText("");
    const auto summaries = UnionCreateAndJoinService::GetInstance();
    summaries->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                      {this, &UnionLegionLegionRender::OnUserSimpleInfo});
    // This flag and m_bListeningMission record which listeners the row holds, so StopListening
    // removes just those.
    m_bListeningName = true;
    m_uTransID = summaries->reqUserSimpleInfo({legion->create_user});

    if (legion->mission_inst_id != 0) {
        const auto service = UnionLegionService::GetInstance();
        service->Listen(UnionLegionService::On_UNION_MISSION_UPDATE, {this, &UnionLegionLegionRender::OnMissionUpdate});
        service->Listen(UnionLegionService::ON_PER_MISSION_CHANGE,
                        {this, &UnionLegionLegionRender::OnPerMissionChange});
        m_bListeningMission = true;
        // On a mission, the title, level, description and progress come from the mission, so the
        // part below for a legion without one is skipped. The look-up may find nothing, which
        // RefreshMission handles.
        m_missionInfo = service->GetMissionByID(legion->mission_inst_id);
        RefreshMission();
        return;
    }
    const std::string title = legion->group_name;
    // Each text has a label in the small and in the big form of the row. Both are set together, so
    // that selecting the row only has to switch panels, and either label may be absent.
    for (const auto& label : {m_TitleText, m_BigTitleText})
        if (label) label->SetText(title);
    SetMissionLevel(0);
    const std::string members =
        LM::GetText("com@UnionLegionMember") + " " + LM::GetSlashText(legion->user_list.Count(), MaxLegionMembers());
    for (const auto& label : {m_MemberText, m_BigMemberText})
        if (label) label->SetText(members);
    m_DesText->SetText(legion->union_notice);
    // An earlier entry may have left its points, progress and mission icon visible.
    for (const auto& label : {m_PointText, m_BigPointText})
        if (label) label->GetNode()->SetActive(false);
    m_ProgressPanel->SetActive(false);
    for (const auto& icon : {m_MissionIcon, m_BigMissionIcon})
        if (icon) icon->GetNode()->SetActive(false);
}

// Runs at binding and again on each event for this mission. Without the mission or its kind,
// points and progress are hidden and the other texts keep what they had.
void UnionLegionLegionRender::RefreshMission() {
    m_missionVO = m_missionInfo ? UnionMissionProxy::GetInstance()->GetDataVOByID(m_missionInfo->id) : nullptr;
    SetMisionIcon();
    const Ptr<UnionMissionTypeVO>& kind = TypeOf(m_missionVO);
    if (!m_missionInfo || !kind) {
        for (const auto& label : {m_PointText, m_BigPointText})
            if (label) label->GetNode()->SetActive(false);
        m_ProgressPanel->SetActive(false);
        return;
    }
    for (const auto& label : {m_TitleText, m_BigTitleText})
        if (label) label->SetText(LM::GetText(kind->Tittle));
    SetMissionLevel(kind->MissionLV);
    // Shows the kind's smallest and largest member count, whereas a legion without a mission shows
    // its present members against the general limit.
    const std::string members =
        LM::GetText("com@UnionLegionMember") + " " + LM::GetSeparateText(kind->MinPlayer, kind->MaxPlaer);
    for (const auto& label : {m_MemberText, m_BigMemberText})
        if (label) label->SetText(members);
    m_DesText->SetText(LM::GetText(kind->Des));
    m_ProgressPanel->SetActive(true);
    m_ProgressText->SetText(LM::GetSlashText(static_cast<int64_t>(m_missionInfo->point), m_missionVO->Point));
    const Ptr<DBUnionUserData> own = UnionMemberService::GetInstance()->MyUnionUserData();
    // per_mission_info belongs to one mission, so the player's points appear only on the row with
    // the same instance id.
    const bool mine = own && own->per_mission_info && own->per_mission_info->inst_id == m_missionInfo->inst_id;
    for (const auto& label : {m_PointText, m_BigPointText}) {
        if (!label) continue;
        label->GetNode()->SetActive(mine);
        if (mine)
            label->SetText(LM::GetText("com@UnionMissionPerPoint") + std::to_string(own->per_mission_info->point));
    }
}

// Levels 1 to 4 carry the letters C, B, A and S. Level 3 gives "A", kGrades[2], levelIcons[3] and
// the name text ending in 3. Any other level hides the letter, shows the inner icon and takes the
// plain colour, levelIcons[0] and the name text ending in 5.
void UnionLegionLegionRender::SetMissionLevel(int nLevel) {
    static constexpr Color kGrades[] = {Color::FromBytes(140, 145, 147), Color::FromBytes(91, 135, 77),
                                        Color::FromBytes(95, 133, 165), Color::FromBytes(95, 80, 118)};
    static constexpr Color kLevelLess = Color::FromBytes(159, 159, 124);
    static constexpr const char* kLetters[] = {"C", "B", "A", "S"};
    const bool graded = nLevel >= 1 && nLevel <= 4;
    for (const auto& grade : {m_SmallGrade, m_BigGrade}) {
        if (!grade) continue;
        grade->GetNode()->SetActive(graded);
        if (graded) grade->SetText(kLetters[nLevel - 1]);
    }
    for (const auto& inner : {m_SmallInnerIcon, m_BigInnerIcon})
        if (inner) inner->SetActive(!graded);
    m_SmallBadge->SetColor(graded ? kGrades[nLevel - 1] : kLevelLess);
    // levelIcons keeps its slot 0 for the ungraded badge, so a level indexes it directly, while
    // kGrades and kLetters start at level 1 and need the minus one.
    const int icon = graded ? nLevel : 0;
    if (icon < levelIcons.Count()) m_BigBadge->SetPicture(levelIcons[icon]);
    m_LevelNameText->SetText(LM::GetText(fmt::format("com@UnionMissionLevel{}", graded ? nLevel : 5)));
}

// Without a table row the icons are hidden. Ids 1 to 7 each have their own picture, so 7 needs
// icons[6], whereas MissionDetailPanel uses its first sprite again for 7. An id outside that
// range, or beyond the list, leaves the icons unchanged.
void UnionLegionLegionRender::SetMisionIcon() {
    const int res = m_missionVO ? m_missionVO->ResID : 0;
    if (!m_missionVO) {
        for (const auto& icon : {m_MissionIcon, m_BigMissionIcon})
            if (icon) icon->GetNode()->SetActive(false);
        return;
    }
    if (res < 1 || res > 7 || res > icons.Count()) return;
    const Color tint = res <= 3   ? Color::FromBytes(255, 255, 255)
                       : res <= 6 ? GalaxyColor::monsterIconColor
                                  : GalaxyColor::enemeyIconColor;
    for (const auto& icon : {m_MissionIcon, m_BigMissionIcon}) {
        if (!icon) continue;
        icon->GetNode()->SetActive(true);
        icon->SetPicture(icons[res - 1]);
        icon->SetColor(tint);
    }
}

// Without an owner, portrait and background fade to about 0.45 and 0.49, and the portrait moves
// from height 12 to 4. Its x is read back and kept.
void UnionLegionLegionRender::SetOwnerStyle(bool bOwner) {
    m_Portrait->SetAlpha(bOwner ? 1.0f : 114.0f / 255);
    const Vec2 at = m_Portrait->GetNode()->AnchoredPosition();
    m_Portrait->GetNode()->SetAnchoredPosition({at.x, bOwner ? 12.0f : 4.0f});
    m_PortraitBG->SetAlpha(bOwner ? 1.0f : 125.0f / 255);
}

void UnionLegionLegionRender::SetStateText(const std::string& text) {
    for (const auto& label : {m_StateText, m_BigStateText})
        if (label) label->SetText(text);
}

// A legion without a mission shows whether it still has room. A mission without a legion gets a
// text only at status 0. A legion on a mission gets that same text at status 0 and a countdown at
// 1 and 2.
void UnionLegionLegionRender::SetState() {
    m_CountDown.Stop();
    if (m_showInfo && m_showInfo->mission_inst_id == 0) {
        SetStateText(LM::GetText(m_showInfo->user_list.Count() < MaxLegionMembers() ? "com@UnionLegionState1"
                                                                                    : "com@UnionLegionState2"));
        return;
    }
    if (!m_missionInfo) return;
    if (!m_showInfo) {
        if (m_missionInfo->status == 0) SetStateText(LM::GetText("com@UnionMissionState1"));
        return;
    }
    const Ptr<UnionMissionTypeVO>& kind = TypeOf(m_missionVO);
    if (!kind) return;
    const int status = m_missionInfo->status;
    if (status == 0) {
        SetStateText(LM::GetText("com@UnionMissionState1"));
    } else if (status == 1 || status == 2) {
        // An absolute server time: begin_time 1000 with a ReadyTime of 600 ends at 1600 for status
        // 1. Status 2 uses ContinueTime instead.
        const uint32_t end = m_missionInfo->begin_time + (status == 1 ? kind->ReadyTime : kind->ContinueTime);
        m_CountDown = StartTask(CountDown(end, status));
    }
}

// Takes the time left from the server clock in every round, so late wake-ups do not add up. Zero
// is still shown; below it the task ends and the last text stays.
Task UnionLegionLegionRender::CountDown(uint32_t uEnd, int nStatus) {
    for (;;) {
        const int64_t left = static_cast<int64_t>(uEnd) - LoginService::GetInstance()->ServerTimeInt64();
        if (left < 0) co_return;
        SetStateText(CountdownText(nStatus, left));
        co_await Wait::Seconds(1);
    }
}

void UnionLegionLegionRender::OnMissionUpdate(const Ptr<UnionMissionInfo>& mission) {
    if (mission) OnMissionEvent(mission->inst_id);
}

void UnionLegionLegionRender::OnPerMissionChange(const Ptr<UnionPerMissionInfo>& own) {
    if (own) OnMissionEvent(own->inst_id);
}

// Both mission events end here with just an instance id, and rows of other missions ignore it. The
// mission is fetched from the service again because the event about the player's own points does
// not carry it.
void UnionLegionLegionRender::OnMissionEvent(int nInstID) {
    if (!m_showInfo || m_showInfo->mission_inst_id == 0 || nInstID != m_showInfo->mission_inst_id) return;
    m_missionInfo = UnionLegionService::GetInstance()->GetMissionByID(m_showInfo->mission_inst_id);
    RefreshMission();
}

void UnionLegionLegionRender::OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& list, uint32_t uTransDex) {
    // Several rows can wait for names on the same event; the request id picks out the reply meant
    // for this one.
    if (uTransDex != m_uTransID) return;
    if (const auto service = UnionCreateAndJoinService::Existing())
        service->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                     {this, &UnionLegionLegionRender::OnUserSimpleInfo});
    m_bListeningName = false;
    // An empty reply leaves the name blank, as BindLegion set it.
    if (!list.Empty() && list.First()) m_CreatorText->SetText(list.First()->name);
}

// Can be called repeatedly, as the flags make a second call do nothing. They are reset even when
// the service has gone, since there is then nothing left to remove.
void UnionLegionLegionRender::StopListening() {
    if (m_bListeningMission) {
        if (const auto service = UnionLegionService::Existing()) {
            service->RemoveEventListener(UnionLegionService::On_UNION_MISSION_UPDATE,
                                         {this, &UnionLegionLegionRender::OnMissionUpdate});
            service->RemoveEventListener(UnionLegionService::ON_PER_MISSION_CHANGE,
                                         {this, &UnionLegionLegionRender::OnPerMissionChange});
        }
        m_bListeningMission = false;
    }
    if (m_bListeningName) {
        if (const auto service = UnionCreateAndJoinService::Existing())
            service->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                         {this, &UnionLegionLegionRender::OnUserSimpleInfo});
        m_bListeningName = false;
    }
}

void UnionLegionLegionRender::OnSelect() {
    if (m_showInfo) {
        // Selecting the row counts as having seen the invitation. It leaves the shared list, so
        // the notice strip and the sorting stop counting it too, but the row keeps its place until
        // the list is next filled.
        m_InviteMark->SetActive(false);
        UnionLegionService::GetInstance()->InviteUnion.RemoveAll(
            [&](const Ptr<UnionGroupInfo>& l) { return l && l->inst_id == m_showInfo->inst_id; });
    }
    // The height has to change together with the panels, as the big one needs more room;
    // OnDisSelect reverses all three steps.
    GetNode()->SetHeight(kBigHeight);
    m_BigPanel->SetActive(true);
    m_SmallPanel->SetActive(false);
}

void UnionLegionLegionRender::OnDisSelect() {
    GetNode()->SetHeight(kSmallHeight);
    m_BigPanel->SetActive(false);
    m_SmallPanel->SetActive(true);
}

void UnionLegionLegionRender::OnClickRender(const Vec3&) {
    if (m_missionInfo) Log::Info("UnionLegionLegionRender - mission {} {}", m_missionInfo->id, m_missionInfo->inst_id);
}

void UnionLegionLegionRender::OnDestroy() {
    // The countdown and the listeners both call back into this row, so both must end with it.
    m_CountDown.Stop();
    StopListening();
}

} // namespace zen
