/*
 * Drives the building screen over the station scene: a list of slots for the ring in focus and,
 * beside it, a panel for the building in focus. The view listens to the session, the building
 * service and the progress service, and turns their events into a new slot list or into the two
 * SetData calls of the info panel. The panel stores what it gets and reads it in a delayed
 * Refresh, so building and job may arrive one after the other. The panel's active flag tells the
 * view whether its width is narrow or has to grow.
 */
#include "station/views/BuildingMainView.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "station/model/BuildingService.h"
#include "station/model/HandleSpecialBuildingCommand.h"
#include "station/scene/ShowBuildingModelUtil.h"
#include "station/scene/StationManager.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "station/views/BuildingDetailView.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingSlot.h"
#include "station/views/BuildingUpgradeView.h"
#include "station/views/JobButtons.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// The classes with a screen of their own, the caption of its button, and whether they have details.
struct Special {
    std::string_view parameter;
    std::string_view caption;
    // A row that leaves this out has details; plus_module passes false, which hides the info
    // button in Refresh.
    bool hasDetails = true;
};
constexpr Special kSpecials[] = {
    {"shipyard", "com@GoToBuildShip"}, {"ship_design_center", "com@Design"}, {"research_center", "com@Research"},
    {"defense_system", "com@Defense"}, {"navy_school", "com@Recruit"},       {"plus_module", "com@PlusModule", false},
    {"prison", "com@Prison"},
};

// A null result is passed on as it is: to the info panel it means that the position has no job.
Ptr<ProgressInfo> BuildJobAt(int nPosition) {
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::BuildProgress, nPosition);
}

} // namespace

void BuildingInfoPanel::Describe(Type<BuildingInfoPanel>& type) {
    type.Field("m_NameText", &BuildingInfoPanel::m_NameText)
        .Field("m_DescText", &BuildingInfoPanel::m_DescText)
        .Field("m_InfoButton", &BuildingInfoPanel::m_InfoButton)
        .Field("m_SpecialButton", &BuildingInfoPanel::m_SpecialButton)
        .Field("m_SpecialText", &BuildingInfoPanel::m_SpecialText)
        .Field("m_ButtonPanel", &BuildingInfoPanel::m_ButtonPanel)
        .Field("m_UpgradeButton", &BuildingInfoPanel::m_UpgradeButton)
        .Field("m_HelpButton", &BuildingInfoPanel::m_HelpButton)
        .Field("m_FreeButton", &BuildingInfoPanel::m_FreeButton)
        .Field("m_SpeedButton", &BuildingInfoPanel::m_SpeedButton)
        .Handler("OnInfoBtnClick", &BuildingInfoPanel::OnInfoBtnClick)
        .Handler("OnSpecialBtnClick", &BuildingInfoPanel::OnSpecialBtnClick)
        .Handler("OnUpgradeBtnClick", &BuildingInfoPanel::OnUpgradeBtnClick);
}

void BuildingInfoPanel::SetData(const Ptr<zen::BuildingBaseInfo>& pBuildingBaseInfo) {
    m_BuildingBaseInfo = pBuildingBaseInfo;
    Schedule();
}

// Null is a valid argument: it ends the job display, and the next refresh decides on the upgrade
// button again.
void BuildingInfoPanel::SetData(const Ptr<ProgressInfo>& pProgressInfo) {
    m_ProgressInfo = pProgressInfo;
    Schedule();
}

// Cancelling first restarts the delay: calls at 0 and 0.05 s give one refresh at 0.135 s, with the
// data of both. An inactive panel schedules nothing, because OnEnable refreshes from the stored
// fields.
void BuildingInfoPanel::Schedule() {
    CancelCall(&BuildingInfoPanel::Refresh);
    if (GetNode()->IsActive()) CallLater(0.085f, &BuildingInfoPanel::Refresh);
}

void BuildingInfoPanel::Refresh() {
    // The repeating call is stopped before any early return, so it can't go on for a building that
    // has left the panel; the job branch below starts it again.
    CancelCall(&BuildingInfoPanel::ShowJob);
    if (!m_BuildingBaseInfo) return;
    m_AdvancedBuildingVO = New<AdvancedBuildingVO>(m_BuildingBaseInfo);
    const auto row = m_AdvancedBuildingVO->BuildingVO();
    if (!row) return;
    m_NameText->SetText(row->ShortName);
    m_DescText->SetText(row->ShortDesc);
    m_DescText->DoText();

    const Special* special = nullptr;
    // The first match wins. For an ordinary building the pointer stays null, which hides the
    // special button and keeps the info button.
    for (const Special& each : kSpecials) {
        if (row->IsClass(each.parameter)) {
            special = &each;
            break;
        }
    }
    m_InfoButton->GetNode()->SetActive(!special || special->hasDetails);
    m_SpecialButton->GetNode()->SetActive(special != nullptr);
    if (special) m_SpecialText->SetLangID(special->caption);

    // A job takes precedence over CanUpgrade: the button panel is shown even when no further
    // upgrade is possible. The return keeps the lines below from hiding the job buttons.
    if (m_ProgressInfo) {
        m_ButtonPanel->SetActive(true);
        m_UpgradeButton->GetNode()->SetActive(false);
        CallEvery(0, 1, &BuildingInfoPanel::ShowJob);
        return;
    }
    const bool canUpgrade = m_AdvancedBuildingVO->CanUpgrade();
    m_ButtonPanel->SetActive(canUpgrade);
    m_UpgradeButton->GetNode()->SetActive(canUpgrade);
    // Needed when the previous refresh showed a job, whose buttons would otherwise stay visible.
    JobButtons{m_HelpButton, m_FreeButton, m_SpeedButton}.Hide();
}

void BuildingInfoPanel::ShowJob() {
    // The repeating call ends itself once the panel is inactive or the job is gone. Refresh, run
    // by OnEnable, starts it again.
    if (!GetNode()->IsActive() || !m_ProgressInfo) return CancelCall(&BuildingInfoPanel::ShowJob);
    JobButtons{m_HelpButton, m_FreeButton, m_SpeedButton}.Show(m_ProgressInfo);
}

void BuildingInfoPanel::OnInfoBtnClick() {
    if (!m_AdvancedBuildingVO) return;
    const auto row = m_AdvancedBuildingVO->BuildingVO();
    AnalyticsManager::GetInstance()->CustomEvent("btn_buildingdetail", row->ID, row->Type);
    BuildingDetailView::Create(m_AdvancedBuildingVO)->SetPreView(GetNode()->Root(), true);
}

void BuildingInfoPanel::OnSpecialBtnClick() {
    if (!m_AdvancedBuildingVO) return;
    const auto row = m_AdvancedBuildingVO->BuildingVO();
    AnalyticsManager::GetInstance()->CustomEvent("btn_station_building_action", row->ID, row->Type);
    HandleSpecialBuildingCommand().Excute(New<SpecialBuildingCommandData>(m_AdvancedBuildingVO, GetNode()->Root()));
}

// The stored job, not the button touched, selects the action: with a job the touch goes to the job
// command, without one it opens the upgrade view.
void BuildingInfoPanel::OnUpgradeBtnClick() {
    if (!m_AdvancedBuildingVO) return;
    if (m_ProgressInfo) {
        HandleProgressAccCommand().Excute(New<ProgressAccData>(m_ProgressInfo, GetNode()->Root()));
        // Refresh hides the upgrade button during a job, so it is active here only while a job
        // just stored still waits for its refresh.
        if (m_UpgradeButton->GetNode()->IsActive()) DisableButton::Show(m_UpgradeButton);
        JobButtons{m_HelpButton, m_FreeButton, m_SpeedButton}.Lock();
        return;
    }
    const auto row = m_AdvancedBuildingVO->BuildingVO();
    AnalyticsManager::GetInstance()->CustomEvent("btn_station_building_upgrade", row->ID, row->Type);
    BuildingUpgradeView::Create()->InitView(m_AdvancedBuildingVO, GetNode()->Root());
}

void BuildingMainView::Describe(Type<BuildingMainView>& type) {
    type.Field("m_Text", &BuildingMainView::m_Text)
        .Field("m_SimpleVList", &BuildingMainView::m_SimpleVList)
        .Field("m_BuildingPanel", &BuildingMainView::m_BuildingPanel)
        .Field("m_BuildingInfoPanel", &BuildingMainView::m_BuildingInfoPanel)
        .Handler("OnShow", &BuildingMainView::OnShow)
        .Handler("OnHide", &BuildingMainView::OnHide);
}

Ref<BuildingMainView> BuildingMainView::Create() { return Instantiate<BuildingMainView>(kTemplate); }

void BuildingMainView::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
}

void BuildingMainView::OnStart() {
    BaseCanvas::OnStart();
    // The panel must start inactive and the width narrow, since OnSetBuildingBaseInfo takes an
    // inactive panel as the sign that it has to widen.
    m_BuildingInfoPanel->GetNode()->SetActive(false);
    m_BuildingPanel->SetWidth(kNarrow);
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &BuildingMainView::OnJobChange});
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &BuildingMainView::OnBuildingChange});
    const auto session = BuildingSelectSession::GetInstance();
    session->Listen(BuildingSelectSession::ON_CHOOSE_STATION, {this, &BuildingMainView::OnChooseStation});
    session->Listen(BuildingSelectSession::ON_CHOOSE_BUILDING, {this, &BuildingMainView::OnChooseBuilding});
    // The listeners hear only later events, so the focus the session already holds is applied by
    // hand, ring before building.
    OnChooseStation(session->SelectStationLevel);
    OnChooseBuilding(session->SelectBuildingPosition);
}

void BuildingMainView::OnChooseStation(int nLevel) {
    if (nLevel == 0) {
        m_Text->SetText("");
        m_SimpleVList->SetDataProvider(nullptr);
        return;
    }
    // The id is held to 101..106. Ring 3 gives 103, and 103 - 101 + 1 is 3 again; a level of 9
    // gives 106 and so the title of ring 6.
    const int id = BuildingSelectSession::GetStationID(nLevel);
    // The core's rows are named after the core and its level; the title names the ring, as its label in the scene
    // does. The row's id has the level brought into the range of the rings.
    const int level = id - BuildingSelectSession::GetStationID(1) + 1;
    m_Text->SetText(LM::GetText(fmt::format("station@Ring{}", level)));
    const auto ring = StationBuildingConfProxy::GetInstance()->GetDataVOByID(id);
    List<Value> slots;
    // For ring 3 the special slot is position 30 and the others are 31, 32 and so on.
    // GetStationLevel gets the ring back by dividing by 10, which relies on one-digit slot
    // numbers.
    if (ring->PlusModuleSlots != 0) slots.Add(New<BuildingSlot>(nLevel * 10, true));
    for (int slot = 1; slot <= ring->Slots; ++slot) {
        slots.Add(New<BuildingSlot>(std::to_string(nLevel) + std::to_string(slot), false));
    }
    m_SimpleVList->SetDataProvider(slots);
}

void BuildingMainView::OnChooseBuilding(int nPosition) {
    // Stored before the lookup, because BuildJobAt and OnBuildingChange compare against or read
    // this position.
    m_Position = nPosition;
    OnSetBuildingBaseInfo(BuildingService::GetInstance()->GetBuildingBaseInfoByPos(nPosition));
}

void BuildingMainView::OnSetBuildingBaseInfo(const Ptr<BuildingBaseInfo>& pBuildingBaseInfo) {
    const Ref<Node> panel = m_BuildingInfoPanel->GetNode();
    if (pBuildingBaseInfo && pBuildingBaseInfo->type != 0) {
        m_BuildingInfoPanel->SetData(pBuildingBaseInfo);
        m_BuildingInfoPanel->SetData(BuildJobAt(m_Position));
        // Only the width moves now; the panel is activated when the tween completes, and its
        // OnEnable then shows the data stored above.
        if (!panel->ActiveSelf()) Resize(kWide, BaseCanvas::EFFECT_SHOW_TIME);
        return;
    }
    if (!panel->ActiveSelf()) return;
    // Closing runs in the reverse order of opening: the panel goes first, then the width shrinks.
    panel->SetActive(false);
    Resize(kNarrow, BaseCanvas::EFFECT_SHOW_TIME);
}

void BuildingMainView::Resize(float width, float seconds) {
    const bool opens = width == kWide;
    // An earlier resize is killed so that two tweens don't write the same width. The new one
    // starts at the present width, so a change of direction midway doesn't jump.
    Tween::KillAll(m_BuildingPanel);
    Tween::To(m_BuildingPanel, m_BuildingPanel->Size().x, width, seconds, [panel = m_BuildingPanel](float value) {
        if (panel) panel->SetWidth(value);
    }).OnComplete({this, [this, opens] {
                       if (opens) m_BuildingInfoPanel->GetNode()->SetActive(true);
                   }});
}

void BuildingMainView::OnBuildingChange(const Ptr<BuildingBaseInfo>& record) {
    // Changes at other positions are ignored here; the list rows listen for them themselves.
    if (record && record->pos == m_Position) OnSetBuildingBaseInfo(record);
}

void BuildingMainView::OnJobChange() { m_BuildingInfoPanel->SetData(BuildJobAt(m_Position)); }

void BuildingMainView::OnShow() {
    if (ShowBuildingModelUtil::HasInstance()) ShowBuildingModelUtil::GetInstance()->Show();
}

void BuildingMainView::OnHide() {
    if (ShowBuildingModelUtil::HasInstance()) ShowBuildingModelUtil::GetInstance()->Hide();
}

void BuildingMainView::OnDestroy() {
    // A newer view may have taken the instance in its OnCreate; it must not be cleared by the end
    // of this one.
    if (g_Instance == this) g_Instance = nullptr;
    // The session is reset directly only when there is no station manager to take the call.
    if (StationManager::HasInstance()) {
        StationManager::GetInstance()->Reset();
    } else if (BuildingSelectSession::HasInstance()) {
        BuildingSelectSession::GetInstance()->Reset();
    }
    if (ShowBuildingModelUtil::HasInstance()) ShowBuildingModelUtil::GetInstance()->Hide();
    BaseCanvas::OnDestroy();
}

} // namespace zen
