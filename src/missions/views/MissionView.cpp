/*
 * Shows the player's missions and unlocked instances as two lists, opens a detail view for a
 * tapped mission, and sends the requests to track, claim or go to it. MissionView picks the rows
 * from the services and hands them to its lists; MissionRender draws a row and opens
 * MissionInfoView. Whether a mission is finished or tracked is not stored here but read from
 * MissionService when something is drawn. Requests go out through that service, and its change
 * events make the list and the rows draw again.
 */
#include "missions/views/MissionView.h"

#include "core/FontColor.h"
#include "core/ResourceUtil.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "items/awards/AwardVO.h"
#include "missions/command/HandleMissionGotoCommand.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "platform/analytics/AnalyticsManager.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/tables/InstanceConfProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

#include <map>

namespace zen {
namespace {

constexpr std::string_view kListTemplate = "ui/mission/MissionView";
constexpr std::string_view kInfoTemplate = "ui/mission/MissionInfoView";
constexpr std::string_view kLists = "Panel/Panel/Scroll View/Viewport/Content/";

// Gives null both when the service does not exist and when it is not yet initialised, so callers
// need one null test before they read its lists.
Ptr<MissionService> Missions() {
    const auto service = MissionService::Existing();
    return service && service->IsInit() ? service : nullptr;
}

// A mission counts as claimable while it is in the service's complete list; with no service ready
// the answer is false.
bool IsClaimable(const Ptr<MissionVO>& mission) {
    const auto missions = Missions();
    return missions && missions->CompleteMissionList().Contains(mission);
}

} // namespace

Ref<MissionView> MissionView::Create() { return Instantiate<MissionView>(kListTemplate); }

// m_OtherSimpleVList is not registered here because OnCreate looks it up by its path.
void MissionView::Describe(Type<MissionView>& type) {
    type.Field("m_InstanceSimpleVList", &MissionView::m_InstanceSimpleVList)
        .Field("m_EmptyPanel", &MissionView::m_EmptyPanel);
}

void MissionView::OnCreate() {
    BaseCanvas::OnCreate();
    // The lessons point at the finished goals by this list's path.
    m_OtherSimpleVList = TExtensionMethods::GetTUI<SimpleVList>(this, std::string(kLists) + "Panel_Other");
    MissionService::GetInstance()->Listen(MissionService::ON_MISSION_CHANGE, {this, &MissionView::OnOtherMission});
}

void MissionView::OnStart() {
    BaseCanvas::OnStart();
    // OnCreate subscribes only OnOtherMission to changes, so within this class the instance list
    // is filled here alone.
    OnInstanceMission();
    OnOtherMission();
}

void MissionView::OnInstanceMission() {
    const auto pve = InstanceMissionService::Existing();
    List<Ptr<AdvancedInstanceVO>> instances;
    if (pve && pve->IsInit() && pve->HasPveInstance())
        instances = InstanceConfProxy::GetInstance()->GetUnLockDataVOList();
    m_InstanceSimpleVList->GetNode()->SetActive(!instances.Empty());
    // An empty list is handed over too, so that rows from an earlier fill do not stay behind while
    // the node is hidden.
    m_InstanceSimpleVList->SetDataProvider(instances);
    // Both fills ask for the same delayed check. It reads both lists, so it has to run after
    // OnStart has filled the second one.
    Reschedule(REFRESH_VIEW_DELAY, &MissionView::OnCheckEmpty);
}

void MissionView::OnOtherMission() {
    List<Ptr<MissionVO>> rows;
    // Holds the mission types already given a row. Only the key matters; the value is a filler.
    std::map<int, bool> types;
    if (const auto missions = Missions()) {
        // The complete list is walked first, so a finished mission takes its type's row ahead of
        // an open one. With a finished mission of type 1 and open ones of types 1, 2 and 2, the
        // rows are the finished type 1 and the first open type 2.
        for (const List<Ptr<MissionVO>>* list : {&missions->CompleteMissionList(), &missions->ActiveMissionList()}) {
            for (const Ptr<MissionVO>& mission : *list) {
                // emplace reports true only when the type was not in the map, which makes the
                // first mission of a type win.
                if (types.emplace(mission->Type, true).second) rows.Add(mission);
            }
        }
    }
    m_OtherSimpleVList->GetNode()->SetActive(!rows.Empty());
    m_OtherSimpleVList->SetDataProvider(rows);
    Reschedule(REFRESH_VIEW_DELAY, &MissionView::OnCheckEmpty);
}

void MissionView::OnCheckEmpty() {
    m_EmptyPanel->SetActive(!m_InstanceSimpleVList->hasData() && !m_OtherSimpleVList->hasData());
}

void MissionRender::Describe(Type<MissionRender>& type) {
    type.Field("m_IconImage", &MissionRender::m_IconImage)
        .Field("m_NameText", &MissionRender::m_NameText)
        .Field("m_DescText", &MissionRender::m_DescText)
        .Field("m_SimpleVList", &MissionRender::m_SimpleVList)
        .Field("m_StatusText", &MissionRender::m_StatusText)
        .Field("m_GotoButton", &MissionRender::m_GotoButton)
        .Handler("OnGotoBtnClick", &MissionRender::OnGotoBtnClick);
}

void MissionRender::OnCreate() {
    // When the current mission changes, the row that loses the mark and the row that gains it must
    // both redraw, so each row listens for itself.
    MissionService::GetInstance()->Listen(MissionService::ON_CURRENT_MISSION_CHANGE_SUCCESS,
                                          {this, &MissionRender::OnEvent});
}

void MissionRender::OnSetData() {
    ARender::OnSetData();
    // Data of another type gives null here; the event and click handlers test for that and do
    // nothing.
    m_MissionVO = m_pData.As<MissionVO>();
    if (!m_MissionVO) return;
    TResources::LoadSprite(m_IconImage, m_MissionVO->Icon(), "png");
    m_NameText->SetText(m_MissionVO->Name);
    m_DescText->SetText(m_MissionVO->FuncDesc);
    m_SimpleVList->SetDataProvider(m_MissionVO->AwardList);
    // The event comes only on a change, so fresh data needs this direct call to set its status and
    // button.
    OnEvent();
}

void MissionRender::OnEvent() {
    if (!m_MissionVO) return;
    const auto missions = Missions();
    const auto status = [this](std::string_view key, FontColor color) {
        if (!m_StatusText) return;
        m_StatusText->SetLangID(key);
        m_StatusText->SetFontColor(color);
    };
    // Tested before the current mission, so one that is both finished and tracked reads as
    // completed and its goto button is off.
    if (IsClaimable(m_MissionVO)) {
        m_GotoButton->SetInteractable(false);
        return status("com@Completed", FontColor::GREEN);
    }
    m_GotoButton->SetInteractable(HandleMissionGotoCommand::CanGoto(m_MissionVO));
    const bool current = missions && missions->CurrentMission() == m_MissionVO;
    status(current ? "com@Tips" : "com@Action", current ? FontColor::ORANGE : FontColor::WHITE);
}

void MissionRender::OnClickRender(const Vec3&) {
    if (m_MissionVO) MissionInfoView::Create(m_MissionVO);
}

void MissionRender::OnGotoBtnClick() {
    if (!m_MissionVO) return;
    SendAnalyticsEvent("btn_mission_goto", m_MissionVO->ID);
    // A nonzero TutoID makes the mission the active one before the goto command runs. The command
    // itself runs in either case, even if the service is not ready.
    if (m_MissionVO->TutoID != 0) {
        if (const auto missions = Missions()) missions->ReqActiveMission(m_MissionVO->ID, false);
    }
    HandleMissionGotoCommand::Excute(m_MissionVO);
}

void MissionInfoView::Describe(Type<MissionInfoView>& type) {
    type.Field("m_pIconImage", &MissionInfoView::m_pIconImage)
        .Field("m_pToggle", &MissionInfoView::m_pToggle)
        .Field("m_pNameText", &MissionInfoView::m_pNameText)
        .Field("m_pDescText", &MissionInfoView::m_pDescText)
        .Field("m_pFuncText", &MissionInfoView::m_pFuncText)
        .Field("m_pSimpleVList", &MissionInfoView::m_pSimpleVList)
        .Field("m_pTButton", &MissionInfoView::m_pTButton)
        .Handler("OnButtonClick", &MissionInfoView::OnButtonClick)
        .Handler("OnToggleChange", &MissionInfoView::OnToggleChange);
}

// The mission is stored only after the view is instantiated, so the view reads it in OnStart and
// not earlier.
Ref<MissionInfoView> MissionInfoView::Create(const Ptr<MissionVO>& pMissionVO) {
    const auto view = Instantiate<MissionInfoView>(kInfoTemplate);
    view->m_pMissionVO = pMissionVO;
    return view;
}

void MissionInfoView::OnStart() {
    BaseCanvas::OnStart();
    if (!m_pMissionVO) return;
    SendAnalyticsEvent("mission_info", std::to_string(m_pMissionVO->ID));
    TResources::LoadSprite(m_pIconImage, m_pMissionVO->Icon(), "png");
    m_pNameText->SetText(m_pMissionVO->Name);
    m_pDescText->SetText(m_pMissionVO->Desc);
    m_pFuncText->SetText(m_pMissionVO->FuncDesc);
    m_pSimpleVList->SetDataProvider(m_pMissionVO->AwardList);
    const auto missions = Missions();
    // This asks about the whole complete list, not just this mission. The switch shows only while
    // nothing at all is claimable; if mission A is finished and B is open, A's view shows the
    // button and B's shows neither control. A service that is not ready counts as nothing
    // claimable.
    const bool nothingClaimable = !missions || missions->CompleteMissionList().Empty();
    if (nothingClaimable) {
        m_pTButton->SetActive(false);
        m_pToggle->GetNode()->SetActive(true);
        m_pToggle->SetOn(missions && missions->CurrentMission() == m_pMissionVO);
        // Set after SetOn, so that a change raised by the initial position is ignored by
        // OnToggleChange and sends no request.
        m_Listening = true;
        return;
    }
    m_pTButton->SetActive(IsClaimable(m_pMissionVO));
    m_pToggle->GetNode()->SetActive(false);
}

// Switching on requests this mission's ID; switching off sends kTrackingOff in its place. The
// callback is empty, so the view stays open.
void MissionInfoView::OnToggleChange(bool isOn) {
    const auto missions = Missions();
    if (!m_Listening || !missions || !m_pMissionVO) return;
    const uint32_t transaction =
        missions->ReqActiveMission(isOn ? m_pMissionVO->ID : MissionService::kTrackingOff, true);
    ButtonLoading::Show(transaction, m_pToggle->GetNode(), {});
}

void MissionInfoView::OnButtonClick() {
    const auto missions = Missions();
    if (!missions || !m_pMissionVO) return;
    const uint32_t transaction = missions->ReqMissionGift(m_pMissionVO->ID);
    // Closing is left to the callback, so the view is still there while the button shows its
    // loading state.
    ButtonLoading::Show(transaction, m_pTButton, {this, [this] { DestroyCanvas(); }});
}

void MissionAwardRender::Describe(Type<MissionAwardRender>& type) {
    type.Field("m_IconImage", &MissionAwardRender::m_IconImage)
        .Field("m_NameText", &MissionAwardRender::m_NameText)
        .Field("m_NumText", &MissionAwardRender::m_NumText);
}

void MissionAwardRender::OnSetData() {
    ARender::OnSetData();
    // The list may carry either AwardVO or bare AwardInfo. The latter is wrapped, so the drawing
    // below deals with one type; anything else leaves the row untouched.
    Ptr<AwardVO> award = m_pData.As<AwardVO>();
    if (!award) {
        if (const Ptr<AwardInfo> info = m_pData.As<AwardInfo>()) award = New<AwardVO>(info);
    }
    if (!award) return;
    TResources::LoadSprite(m_IconImage, award->Icon(), "png");
    m_NameText->SetText(award->Text());
    m_NumText->SetText("x" + ResourceUtil::GetShortFormated(int64_t(award->AwardInfo->param)));
}

} // namespace zen
