/*
 * Runs the return programme's window: picking a day fills the strip with that day's missions, and
 * picking a mission opens its row. The view holds the shown day and the selected mission; its rows
 * reach it through the static instance, report clicks to it and redraw when its two multicasts
 * fire. Claims go from a mission row to the service, whose success, failure and progress events
 * bring the rows, the day hints and the closing panel up to date. The view must store its
 * selection before it hands a list its data, because rows read that selection while they bind.
 */
#include "missions/views/backflow/BackFlowLargeView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "fleet/model/FleetManageService.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "items/awards/AwardVO.h"
#include "items/awards/ShowItemDetailView.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "missions/tables/BackFlowConfProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/Configuration.h"
#include "startup/views/NewVersionView.h"
#include "ui/SourceConfig.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Copied by the three row types into their base's m_fDisableRenderDuration.
constexpr float kRowDisabledSeconds = 2;
// The width takes twice as long as the fade and the arrow's turn, so the texts have settled before
// the row stops growing.
constexpr float kWidthSeconds = 0.3f;
constexpr float kFadeSeconds = 0.15f;
// Degrees about z for the arrow of an open mission row; kClosedArrow is the closed one.
constexpr float kOpenArrow = 90;
constexpr float kClosedArrow = 180;
/// Beyond this the programme has no next day whose missions could still be claimed.
constexpr int kLastDayId = 29;
constexpr int kReturnServerType = 1;
// Added to a mission's index to push it behind the other groups. The groups stay apart as long as
// indexes remain below 1000.
constexpr int kClaimedKey = 10000;
constexpr int kUnfinishedKey = 1000;

Ptr<BackFlowService> Returns() { return BackFlowService::Existing(); }

// Falls back to 0 while there is no service, so callers compare against a number without checking
// the service first.
int MissionDay() {
    const auto service = Returns();
    return service ? service->LargeBackFlow()->mission_day : 0;
}

// Lower keys come first. With index 3, a finished unclaimed mission gets 3, an unfinished one 1003
// and a claimed one 10003. The claim is tested first, so a claimed mission goes last whatever
// IsFinish says.
int SortKey(const BackFlowMissionVO& mission) {
    if (mission.IsGetAward()) return mission.Index + kClaimedKey;
    return mission.Index + (mission.IsFinish() ? 0 : kUnfinishedKey);
}

} // namespace

void BackFlowLargeView::Describe(Type<BackFlowLargeView>& type) {
    type.Field("m_ScrollRect", &BackFlowLargeView::m_ScrollRect)
        .Field("m_DaySlider", &BackFlowLargeView::m_DaySlider)
        .Field("m_DaySimpleVList", &BackFlowLargeView::m_DaySimpleVList)
        .Field("m_MissionSimpleVList", &BackFlowLargeView::m_MissionSimpleVList)
        .Field("m_DoneAwardPanel", &BackFlowLargeView::m_DoneAwardPanel)
        .Field("m_MoveButton", &BackFlowLargeView::m_MoveButton)
        .Field("m_NextDayButton", &BackFlowLargeView::m_NextDayButton)
        .Field("m_OpenWidth", &BackFlowLargeView::m_OpenWidth)
        .Handler("OnClickNextDayBtnClick", &BackFlowLargeView::OnClickNextDayBtnClick)
        .Handler("OnMoveBtnClick", &BackFlowLargeView::OnMoveBtnClick)
        .Handler("OnNewVersionBtnClick", &BackFlowLargeView::OnNewVersionBtnClick);
}

Ref<BackFlowLargeView> BackFlowLargeView::Create() { return Instantiate<BackFlowLargeView>(kTemplate); }

void BackFlowLargeView::OnCreate() {
    BaseCanvas::OnCreate();
    // Set here and not in OnStart, because rows look the view up when they start and when they
    // bind their data.
    g_Instance = this;
    if (const auto service = Returns()) {
        service->Listen(BackFlowService::ON_GET_BACKFLOWAWARD_LARGE_SUCCESS, {this, &BackFlowLargeView::OnGetAward});
        service->Listen(BackFlowService::ON_GET_BACKFLOWAWARD_LARGE_FAIL, {this, &BackFlowLargeView::OnGetAwardFail});
    }
}

void BackFlowLargeView::OnStart() {
    BaseCanvas::OnStart();
    // Finds today's day and its place in the table. If no day matches, m_BackFlowVO stays empty,
    // the mission strip is not filled, and the next-day button does nothing until a day is picked.
    const List<Ptr<BackFlowVO>> days = BackFlowConfProxy::GetInstance()->GetDataVOList();
    const int today = MissionDay();
    int position = 0;
    for (int i = 0; i < days.Count(); ++i) {
        if (days[i]->ID != today) continue;
        m_BackFlowVO = days[i];
        position = i;
        SetMissionData(days[i]);
        break;
    }
    // Comes after the search above: a day row asks ShownDay while binding to choose its
    // background.
    m_DaySimpleVList->SetDataProvider(days);
    // The table index counts from 0 and the row number passed on from 1: today at index 2 asks for
    // row 3. Without a match it is row 1.
    StartTask(PlaceSlider(m_BackFlowVO ? position + 1 : 1));
    const auto service = Returns();
    // The move is offered while it has not been used, on a server of the return type, and not when
    // that server is about to close down. This is decided once, when the window starts.
    const bool movable = service && service->LargeBackFlow()->have_change_cloud == 0 &&
                         Configuration::ServerType() == kReturnServerType &&
                         !ServerConfProxy::GetInstance()->IsGoingToBoom();
    m_MoveButton->SetActive(movable);
    // Hidden until OnGetAward finds the shown day fully claimed.
    m_DoneAwardPanel->SetActive(false);
}

void BackFlowLargeView::OnDestroy() {
    // A newer window may already have registered itself, and closing the old one must not
    // unregister it.
    if (g_Instance == this) g_Instance = {};
    BaseCanvas::OnDestroy();
}

// Brings the slider and the scroll area to the given day row.
Task BackFlowLargeView::PlaceSlider(int position) {
    // Row sizes and positions are read below, so the lists get two frames to lay themselves out.
    // The widgets are checked afterwards because they may have gone in the meantime.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    if (!m_DaySlider || !m_DaySimpleVList) co_return;
    // The slider is measured in the list's own units, so a row's distance from the top can serve
    // as its value. With a list 500 high, a row at y -200 puts the slider at 200.
    m_DaySlider->SetMax(m_DaySimpleVList->GetNode()->Size().y);
    if (const Ref<ARender> row = m_DaySimpleVList->getRender(position))
        m_DaySlider->SetValue(std::abs(row->GetNode()->LocalPosition().y));
    // The scroll position runs opposite to the slider: a fraction of 0 gives 1, a fraction of 0.4
    // gives 0.6.
    m_ScrollRect->SetVerticalPosition(1 - m_DaySlider->Fraction());
}

// Shared by a click on a day row and the next-day button. The event repaints the day rows'
// backgrounds, then the mission strip is rebuilt with its first mission selected.
void BackFlowLargeView::OnSelectDay(const Ptr<BackFlowVO>& day) {
    m_BackFlowVO = day;
    OnSelectDayEvent(day);
    SetMissionData(day);
}

// The stored mission is what a row compares with when it is bound later; the event moves the rows
// that are on screen now, closing the old one and opening the new.
void BackFlowLargeView::OnSelectMission(const Ptr<BackFlowMissionVO>& mission) {
    m_BackFlowMissionVO = mission;
    OnSelectMissionEvent(mission);
}

// Three-way result from the two sort keys: an unfinished mission at index 1 (1001) against a
// claimable one at index 5 (5) gives 1, so the claimable one goes first.
int BackFlowLargeView::OnSort(const Ptr<BackFlowMissionVO>& a, const Ptr<BackFlowMissionVO>& b) {
    const int left = SortKey(*a);
    const int right = SortKey(*b);
    return left < right ? -1 : left > right ? 1 : 0;
}

// Fills the strip for a day, claimable missions in front, and opens the first. It sends no
// selection event, since the rows pick up the selection while binding. A null day leaves
// everything as it was.
void BackFlowLargeView::SetMissionData(const Ptr<BackFlowVO>& day) {
    if (!day) return;
    // The last day has none after it.
    m_NextDayButton->SetInteractable(bool(BackFlowConfProxy::GetInstance()->FindDataVO(day->NextID)));
    List<Ptr<BackFlowMissionVO>> missions = day->BackFlowMissionList();
    // Sort wants a yes or no for "comes before", so the three-way result is reduced to its
    // negative case.
    missions.Sort([](const Ptr<BackFlowMissionVO>& a, const Ptr<BackFlowMissionVO>& b) { return OnSort(a, b) < 0; });
    // Must precede SetDataProvider: each row compares its mission with this one in OnSetData to
    // decide whether it opens. An empty day clears the selection.
    m_BackFlowMissionVO = missions.Empty() ? nullptr : missions.First();
    m_MissionSimpleVList->SetDataProvider(missions);
}

void BackFlowLargeView::OnGetAwardFail() {
    // The refusal's own alert may be up already: one is enough.
    if (!Alert::HasInstance()) Alert::Show(nullptr, LM::GetText("BackFlow@AwardFail"));
}

// Shows the closing panel once the claim just made was the last one open on the shown day. The
// shown day need not be today, and a claim belonging to another day is ignored. A day whose NextID
// is 29 still qualifies; with 30 it does not.
void BackFlowLargeView::OnGetAward(int id) {
    if (!m_BackFlowVO || m_BackFlowVO->NextID > kLastDayId) return;
    if (!m_BackFlowVO->MissionIDList.Contains(id)) return;
    for (const Ptr<BackFlowMissionVO>& mission : m_BackFlowVO->BackFlowMissionList()) {
        // One unclaimed mission is enough to stop. This relies on the mission that was just
        // claimed already reading as claimed when the event arrives.
        if (!mission->IsGetAward()) return;
    }
    m_DoneAwardPanel->SetActive(true);
}

// Steps from the shown day, not from today, and takes the same path as a click on that day's row.
void BackFlowLargeView::OnClickNextDayBtnClick() {
    if (!m_BackFlowVO) return;
    if (const Ptr<BackFlowVO> next = BackFlowConfProxy::GetInstance()->FindDataVO(m_BackFlowVO->NextID))
        OnSelectDay(next);
}

// Two conditions stop the move with an alert of their own: ships still outside, then membership of
// a union. With neither, the player is asked to confirm, and Move is the callback of that
// question.
void BackFlowLargeView::OnMoveBtnClick() {
    if (const auto fleets = FleetManageService::Existing(); fleets && fleets->HaveFleetOrEngineeringShipOutSide()) {
        Alert::Show(nullptr, LM::GetText("BackFlowLarge@MoveAlert1"));
        return;
    }
    if (LoginService::GetInstance()->HasUnion()) {
        Alert::Show(nullptr, LM::GetText("BackFlowLarge@MoveAlert2"));
        return;
    }
    Alert::Show(LM::GetText("BackFlowLarge@MoveAlert3"), {this, &BackFlowLargeView::Move}, nullptr);
}

// Sends the request after the confirmation. The service is looked up again because time passes
// while the question is open.
void BackFlowLargeView::Move() {
    const auto service = Returns();
    if (!service) return;
    const auto button = m_MoveButton->GetComponent<Button>();
    ButtonLoading::Show(service->ReqPlayReturnMove(), button, true);
}

void BackFlowLargeView::OnNewVersionBtnClick() {
    // Read before the window is destroyed, then handed to the new window as the view it came from.
    const Ref<Node> previous = preView();
    DestroyCanvas();
    NewVersionView::Create()->SetPreView(previous, true);
}

void BackFlowLargeListRender::Describe(Type<BackFlowLargeListRender>& type) {
    type.Field("m_BGImage", &BackFlowLargeListRender::m_BGImage)
        .Field("m_Text", &BackFlowLargeListRender::m_Text)
        .Field("m_IconImage", &BackFlowLargeListRender::m_IconImage)
        .Field("m_HintObject", &BackFlowLargeListRender::m_HintObject)
        .Field("m_ChooseBGSprite", &BackFlowLargeListRender::m_ChooseBGSprite)
        .Field("m_NormalBGSprite", &BackFlowLargeListRender::m_NormalBGSprite)
        .Field("m_IconSprite", &BackFlowLargeListRender::m_IconSprite);
}

void BackFlowLargeListRender::OnCreate() {
    m_fDisableRenderDuration = kRowDisabledSeconds;
    if (const auto service = Returns())
        service->Listen(BackFlowService::ON_GET_BACKFLOWAWARD_LARGE_SUCCESS, {this, &BackFlowLargeListRender::OnEvent});
}

// The view registered itself in its OnCreate, so it can be found here.
void BackFlowLargeListRender::OnStart() {
    if (const auto view = BackFlowLargeView::GetInstance())
        view->OnSelectDayEvent.Add({this, &BackFlowLargeListRender::OnSelectDayEvent});
}

void BackFlowLargeListRender::OnDestroy() {
    // With the view already gone there is nothing to remove, as the event is a member of the view.
    if (const auto view = BackFlowLargeView::GetInstance())
        view->OnSelectDayEvent.Remove({this, &BackFlowLargeListRender::OnSelectDayEvent});
}

// Binds a day to the row, which may have shown another one before. A row without a day is
// recycled.
void BackFlowLargeListRender::OnSetData() {
    ARender::OnSetData();
    m_BackFlowVO = m_pData.As<BackFlowVO>();
    if (!m_BackFlowVO) return Recycle();
    m_Text->SetText(m_BackFlowVO->Name);
    if (Returns()) {
        if (MissionDay() == m_BackFlowVO->ID) m_IconImage->SetPicture(m_IconSprite);
        OnEvent();
    }
    // The selection event may have fired before this row was bound, so the current choice is
    // applied by hand.
    if (const auto view = BackFlowLargeView::GetInstance(); view && view->ShownDay())
        OnSelectDayEvent(view->ShownDay());
}

// Lights the hint when at least one mission of the day has reached its count and is unclaimed: 5
// of 5 unclaimed lights it, 4 of 5 does not. Runs on binding and after each successful claim,
// whichever mission that was.
void BackFlowLargeListRender::OnEvent() {
    const auto service = Returns();
    if (!m_BackFlowVO || !service) return;
    bool waiting = false;
    for (const Ptr<BackFlowMissionVO>& mission : m_BackFlowVO->BackFlowMissionList()) {
        if (!mission->IsGetAward() &&
            service->GetLargeBackFlowMissionInfo(mission->ID)->mission_value >= mission->MissionCount)
            waiting = true;
    }
    m_HintObject->SetActive(waiting);
}

void BackFlowLargeListRender::OnSelectDayEvent(const Ptr<BackFlowVO>& day) {
    // Inactive rows are skipped; they get their background from OnSetData when they are bound
    // again.
    if (!GetNode()->IsActive() || !Enabled() || !m_BGImage) return;
    m_BGImage->SetPicture(day == m_BackFlowVO ? m_ChooseBGSprite : m_NormalBGSprite);
}

// A click on the day already shown is dropped, since selecting it again would rebuild the strip
// and reset the opened mission.
void BackFlowLargeListRender::OnClickRender(const Vec3& /*position*/) {
    const auto view = BackFlowLargeView::GetInstance();
    if (!view || !m_BackFlowVO || view->ShownDay() == m_BackFlowVO) return;
    view->OnSelectDay(m_BackFlowVO);
}

void BackFlowLargeMissionRender::Describe(Type<BackFlowLargeMissionRender>& type) {
    type.Field("m_CanvasGroup", &BackFlowLargeMissionRender::m_CanvasGroup)
        .Field("m_StatusImage", &BackFlowLargeMissionRender::m_StatusImage)
        .Field("m_ArrowImage", &BackFlowLargeMissionRender::m_ArrowImage)
        .Field("m_MissionText", &BackFlowLargeMissionRender::m_MissionText)
        .Field("m_DayNumText", &BackFlowLargeMissionRender::m_DayNumText)
        .Field("m_TitleText", &BackFlowLargeMissionRender::m_TitleText)
        .Field("m_DescText", &BackFlowLargeMissionRender::m_DescText)
        .Field("m_SimpleVList", &BackFlowLargeMissionRender::m_SimpleVList)
        .Field("m_GetButton", &BackFlowLargeMissionRender::m_GetButton)
        .Field("m_GetBtnText", &BackFlowLargeMissionRender::m_GetBtnText)
        .Field("m_GotoButton", &BackFlowLargeMissionRender::m_GotoButton)
        .Field("m_ProgressText", &BackFlowLargeMissionRender::m_ProgressText)
        .Field("m_DoneSprite", &BackFlowLargeMissionRender::m_DoneSprite)
        .Field("m_UnDoneSprite", &BackFlowLargeMissionRender::m_UnDoneSprite)
        .Field("m_AwardSprite", &BackFlowLargeMissionRender::m_AwardSprite)
        .Handler("OnGetBtnClick", &BackFlowLargeMissionRender::OnGetBtnClick)
        .Handler("OnGotoBtnClick", &BackFlowLargeMissionRender::OnGotoBtnClick);
}

void BackFlowLargeMissionRender::OnCreate() {
    m_fDisableRenderDuration = kRowDisabledSeconds;
    // ChangeSelectStatus does nothing without this element, so it has to be fetched before the
    // first binding.
    m_LayoutElement = GetComponent<LayoutItem>();
    if (const auto service = Returns()) {
        using R = BackFlowLargeMissionRender;
        service->Listen(BackFlowService::ON_BACKFLOWAWARD_LARGE_CHANGE, {this, &R::OnProgress});
        service->Listen(BackFlowService::ON_GET_BACKFLOWAWARD_LARGE_SUCCESS, {this, &R::OnClaimed});
        service->Listen(BackFlowService::ON_GET_BACKFLOWAWARD_LARGE_FAIL, {this, &R::OnClaimRefused});
    }
}

void BackFlowLargeMissionRender::OnStart() {
    if (const auto view = BackFlowLargeView::GetInstance())
        view->OnSelectMissionEvent.Add({this, &BackFlowLargeMissionRender::OnSelectMissionEvent});
}

void BackFlowLargeMissionRender::OnDestroy() {
    // The tween handle is static and shared by the mission rows. Clearing it keeps IsAnimating
    // from reporting a tween after the rows are gone.
    g_Tweener.Kill();
    g_Tweener = {};
    if (const auto view = BackFlowLargeView::GetInstance())
        view->OnSelectMissionEvent.Remove({this, &BackFlowLargeMissionRender::OnSelectMissionEvent});
}

// Binds a mission: fixed texts and rewards first, then the open or closed shape, then the state
// from the player's record.
void BackFlowLargeMissionRender::OnSetData() {
    ARender::OnSetData();
    m_BackFlowMissionVO = m_pData.As<BackFlowMissionVO>();
    if (!m_BackFlowMissionVO) return Recycle();
    const BackFlowMissionVO& mission = *m_BackFlowMissionVO;
    m_DayNumText->SetText(std::to_string(mission.Index));
    m_MissionText->SetText(mission.Title);
    m_TitleText->SetText(mission.Title);
    m_DescText->SetText(mission.Desc);
    m_SimpleVList->SetDataProvider(BackFlowAwardConfProxy::GetInstance()->GetBackFlowAward(mission.AwardID));
    // Applied without animation, because a reused row can still have the width of the mission it
    // showed before.
    if (const auto view = BackFlowLargeView::GetInstance())
        ChangeSelectStatus(view->SelectedMission() == m_BackFlowMissionVO, true);
    const auto service = Returns();
    // A mission without a record yields null, which SetMissionStatus reads as a progress of 0.
    SetMissionStatus(service ? service->LargeBackFlow()->player_return_mission_info.FindBy(
                                   &DBMissionValueReward::mission_id, mission.ID)
                             : nullptr);
}

// Opens or closes the row, at once while binding or animated after a click.
void BackFlowLargeMissionRender::ChangeSelectStatus(bool choose, bool instant) {
    if (!m_LayoutElement) return;
    const float width = m_LayoutElement->PreferredWidth();
    // The width itself tells whether the row is open: anything above 95 counts as open, including
    // a row halfway through its tween. A row already in the wanted state is left alone.
    if (choose == (width > BackFlowLargeView::kClosedWidth)) return;
    const auto view = BackFlowLargeView::GetInstance();
    // Without a view there is no open width to ask for, so the row stays at its closed width.
    const float target =
        choose ? (view ? view->OpenWidth() : BackFlowLargeView::kClosedWidth) : BackFlowLargeView::kClosedWidth;
    const Quat arrow = FromEuler(Vec3(0, 0, choose ? kOpenArrow : kClosedArrow));
    if (instant) {
        m_LayoutElement->SetPreferredWidth(target);
        m_CanvasGroup->SetAlpha(choose ? 1.f : 0.f);
        m_CanvasGroup->GetNode()->SetActive(choose);
        m_ArrowImage->SetLocalRotation(arrow);
        return;
    }
    const Ref<LayoutItem> item = m_LayoutElement;
    // The width tween is the one kept in the shared handle, and clicks on mission rows are refused
    // while it is active. The setter captures the layout element and not the row.
    g_Tweener = Tween::To<float>(item, width, target, kWidthSeconds, [item](float w) { item->SetPreferredWidth(w); });
    // Switched on before the fade in both directions: a group that is off would not be seen fading
    // in. When closing, it is switched off after the fade has finished.
    m_CanvasGroup->GetNode()->SetActive(true);
    const Ref<FadeGroup> group = m_CanvasGroup;
    Tween::Fade(group, choose ? 1.f : 0.f, kFadeSeconds).OnComplete({this, [group, choose] {
                                                                         // The group is checked because it may have been
                                                                         // destroyed while the fade was running.
                                                                         if (group) group->GetNode()->SetActive(choose);
                                                                     }});
    Tween::RotateLocal(m_ArrowImage, arrow, kFadeSeconds);
}

// Puts the row in one of three states: claimed, still in progress, or ready to claim. The claim is
// read from the mission itself, the progress from the record.
void BackFlowLargeMissionRender::SetMissionStatus(const Ptr<DBMissionValueReward>& record) {
    if (!m_BackFlowMissionVO) return;
    const BackFlowMissionVO& mission = *m_BackFlowMissionVO;
    const int value = record ? record->mission_value : 0;
    const auto getButton = m_GetButton->GetComponent<Button>();
    const auto arrow = m_ArrowImage->GetComponent<Image>();
    int shown = value;
    if (mission.IsGetAward()) {
        m_StatusImage->SetPicture(m_DoneSprite);
        m_GetButton->SetActive(true);
        // The get button stays visible as a "received" label but can no longer be pressed.
        if (getButton) getButton->SetInteractable(false);
        m_GetBtnText->SetText(LM::GetText("com@AchieveReceived"));
        m_GotoButton->SetActive(false);
        m_MissionText->SetColor(Color::FromBytes(63, 63, 63, 255));
        m_DayNumText->SetColor(Color::FromBytes(82, 82, 82, 255));
        if (arrow) arrow->SetColor(Color(1, 1, 1, 0.6f));
        // A claimed mission shows its full count whatever the record says: with a count of 5 and
        // no record it reads 5 of 5, not 0 of 5.
        shown = mission.MissionCount;
    } else {
        if (value < mission.MissionCount) {
            m_StatusImage->SetPicture(m_UnDoneSprite);
            m_GetButton->SetActive(false);
            // The way to the mission is offered when it has a destination and belongs to today.
            // Missions of other days show neither button while unfinished.
            m_GotoButton->SetActive(mission.GotoType != 0 && mission.Days == MissionDay());
        } else {
            m_StatusImage->SetPicture(m_AwardSprite);
            m_GetButton->SetActive(true);
            if (getButton) getButton->SetInteractable(true);
            m_GetBtnText->SetText(LM::GetText("com@Receive"));
            m_GotoButton->SetActive(false);
        }
        // Restores the colours too, as a reused row may still carry the grey of a claimed mission.
        const Color white = FontColorExtensionMethods::GetColor(FontColor::WHITE);
        m_MissionText->SetColor(white);
        m_DayNumText->SetColor(Color(1, 1, 1, 1));
        if (arrow) arrow->SetColor(Color(1, 1, 1, 1));
    }
    m_ProgressText->SetText(LM::GetText("com@MissionProgress", LM::GetSlashText(shown, mission.MissionCount)));
}

// The service announces progress to each listening row, so the id picks out the one concerned.
void BackFlowLargeMissionRender::OnProgress(const Ptr<DBMissionValueReward>& record) {
    if (m_BackFlowMissionVO && record && record->mission_id == m_BackFlowMissionVO->ID) SetMissionStatus(record);
}

void BackFlowLargeMissionRender::OnClaimRefused() {
    // A refused claim leaves the row as its record says, its get button usable again.
    if (!m_BackFlowMissionVO) return;
    // The failure event names no mission, so each row redraws from its own record; that also
    // re-enables the button that OnGetBtnClick switched off.
    if (const auto service = Returns()) SetMissionStatus(service->GetLargeBackFlowMissionInfo(m_BackFlowMissionVO->ID));
}

void BackFlowLargeMissionRender::OnClaimed(int id) {
    if (!m_BackFlowMissionVO || id != m_BackFlowMissionVO->ID) return;
    if (const auto service = Returns()) SetMissionStatus(service->GetLargeBackFlowMissionInfo(id));
}

// Compares by pointer: the row holding the chosen mission opens, the others close.
void BackFlowLargeMissionRender::OnSelectMissionEvent(const Ptr<BackFlowMissionVO>& mission) {
    if (!GetNode()->IsActive() || !Enabled()) return;
    ChangeSelectStatus(mission == m_BackFlowMissionVO, false);
}

// Ignored during the width tween, so that a second selection cannot start while rows are still
// moving, and on the mission that is already open.
void BackFlowLargeMissionRender::OnClickRender(const Vec3& /*position*/) {
    const auto view = BackFlowLargeView::GetInstance();
    if (!view || IsAnimating() || !m_BackFlowMissionVO || view->SelectedMission() == m_BackFlowMissionVO) return;
    view->OnSelectMission(m_BackFlowMissionVO);
}

void BackFlowLargeMissionRender::OnGetBtnClick() {
    const auto service = Returns();
    if (!service || !m_BackFlowMissionVO) return;
    const auto button = m_GetButton->GetComponent<Button>();
    // Disabled before the request leaves, so a second tap cannot send the same claim. The success
    // or failure event later sets the button again through SetMissionStatus.
    if (button) button->SetInteractable(false);
    ButtonLoading::Show(service->ReqPlayerReturnReward(m_BackFlowMissionVO->ID), button, true);
}

void BackFlowLargeMissionRender::OnGotoBtnClick() {
    if (!m_BackFlowMissionVO) return;
    // Popups are cleared before the jump; the other way round, a popup opened by the jump would be
    // cleared as well.
    New<DestroyAllPopupViewsCommand>()->Excute();
    New<HandleGoToTypeCommand>()->Excute(Value(m_BackFlowMissionVO->GotoType), nullptr);
}

void BackFlowLargeAwardRender::OnCreate() {
    m_fDisableRenderDuration = kRowDisabledSeconds;
    m_BGImage = GetComponent<Image>();
}

// The base class binds the award first, and the frame colour is then taken from its quality.
void BackFlowLargeAwardRender::OnSetData() {
    AwardRender::OnSetData();
    if (m_BGImage && Award()) m_BGImage->SetColor(SourceConfig::GetItemColorByRank(Award()->Quality()));
}

// The click position is passed on so that the detail view knows where it was opened from.
void BackFlowLargeAwardRender::OnClickRender(const Vec3& position) {
    if (Award()) ShowItemDetailView::Creat(Award())->SetClickPoint(position.x, position.y, position.z);
}

} // namespace zen
