/*
 * Shows what each work queue is doing and lets the player speed it up or go to its screen. The
 * tab's RefreshView collects the current jobs, hands them to the queue entries and the shipyard
 * list, and counts idle queues on the way. Each entry then keeps itself current: OnSetData lays
 * out the job and starts a ticker, and Tick updates the bar and the remaining time. Shipyard rows
 * also listen for changes to their own yard, so the tab need not rebuild them for every job.
 */
#include "hud/sidepanel/QuickHintProgressPanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/SplitToList.h"
#include "core/TEvent.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fleet/views/FleetManageInDockView.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/ShipBatchBuildPanel.h"
#include "ships/views/ShipBuildView.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/views/ResearchView.h"
#include "station/scene/StationManager.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/slots/views/SlotBuildingView.h"
#include "station/tables/BuildingLevelTables.h"
#include "tutorial/TutoManager.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

using view_parts::Show;

// The job parameter of the station core's own upgrade. It is text because AimStation compares it
// with the unparsed parameter.
constexpr std::string_view kCoreQueue = "11";
constexpr std::string_view kRepairIcon = "icon/other/Repair";
/// In Russian the "free" label does not fit over the icon.
constexpr int kRussian = 3;

std::string Yellow(const std::string& text) {
    return FontColorExtensionMethods::GetColorRrichText(FontColor::YELLOW, text);
}

bool HasBuildingOfType(std::string_view parameter) {
    const int type = ParamConfProxy::GetInstance()->GetParam<int>(parameter);
    return !BuildingService::GetInstance()->GetBuildingListByType(type).Empty();
}

// Adds up the ships of all stacks in repair, not the number of stacks. Missing army or repair data
// gives 0.
int64_t ShipsUnderRepair() {
    const auto& army = LoginService::GetInstance()->Home()->army_info;
    if (!army || !army->army_repair_info) return 0;
    int64_t ships = 0;
    for (const auto& stack : army->army_repair_info->repair_army) {
        if (stack) ships += stack->soldier_num;
    }
    return ships;
}

} // namespace

// A queue's entry.

void QuickHintProgressRender::Describe(Type<QuickHintProgressRender>& type) {
    type.Field("m_RenderType", &QuickHintProgressRender::m_RenderType)
        .Field("m_IconImage", &QuickHintProgressRender::m_IconImage)
        .Field("m_FreeText", &QuickHintProgressRender::m_FreeText)
        .Field("m_IdlePanel", &QuickHintProgressRender::m_IdlePanel)
        .Field("m_Panel", &QuickHintProgressRender::m_Panel)
        .Field("m_NameText", &QuickHintProgressRender::m_NameText)
        .Field("m_InfoText", &QuickHintProgressRender::m_InfoText)
        .Field("m_TimeText", &QuickHintProgressRender::m_TimeText)
        .Field("m_ProgressBar", &QuickHintProgressRender::m_ProgressBar)
        .Field("m_AccButton", &QuickHintProgressRender::m_AccButton)
        .Field("m_FreeButton", &QuickHintProgressRender::m_FreeButton)
        .Field("m_HelpButton", &QuickHintProgressRender::m_HelpButton)
        .Handler("OnGotoBtnClick", &QuickHintProgressRender::OnGotoBtnClick)
        .Handler("OnAccButtonClick", &QuickHintProgressRender::OnAccButtonClick);
}

void QuickHintProgressRender::OnCreate() {
    // The icon the entry starts with is its idle picture. It has to be remembered before the first
    // job replaces it, because idle entries and jobs without a usable icon go back to it.
    m_IdleSprite = m_IconImage->GetPicture();
    // The research lesson points at this button by its path below the research queue's entry.
    m_GotoButton = TExtensionMethods::GetTransform(this, "Button_Goto");
}

// An entry is given new data again and again, so the old ticker is stopped first; otherwise it
// would go on running beside the new one. No job means the idle layout, which has no action but
// the go-to button.
void QuickHintProgressRender::OnSetData() {
    m_Ticker.Cancel();
    m_ProgressInfo = m_pData.As<zen::ProgressInfo>();
    if (!m_ProgressInfo) {
        m_IconImage->SetPicture(m_IdleSprite);
        Show(m_FreeText, false);
        Show(m_Panel, false);
        Show(m_IdlePanel, true);
        Show(m_GotoButton, true);
        for (const auto& button : {m_AccButton, m_FreeButton, m_HelpButton}) Show(button, false);
        return;
    }
    Show(m_Panel, true);
    Show(m_IdlePanel, false);
    // Must come before the ticker starts: ShowJob hides the free button, and Tick brings it back
    // if the job can be finished for free.
    ShowJob();
    m_Ticker = CallEvery(0, 1, &QuickHintProgressRender::Tick);
}

void QuickHintProgressRender::ShowJob() {
    const zen::ProgressInfo& job = *m_ProgressInfo;
    // What the number means depends on the job type: a building's position, a research row or a
    // module's instance id. Repairs do not use it.
    const int subject = SplitToList::Convert<int>(job.param);
    std::string icon;
    std::string name;
    std::string info;
    // Building and research jobs can ask the alliance for help, as long as no request was sent for
    // this job. The help button then takes the place of the speed-up button; the two are never
    // shown together here.
    bool canAskHelp = false;
    const auto progress = ProgressService::GetInstance();
    switch (job.type) {
    case ProgressType::BuildProgress:
        if (const auto building = BuildingService::GetInstance()->GetBuildingVOByPos(subject)) {
            if (const auto row = building->BuildingVO()) {
                icon = row->Icon();
                name = row->ShortName;
                info = LM::GetText("com@LevelText", Yellow(std::to_string(row->Level)));
            }
        }
        canAskHelp = !progress->HasSendHelp(m_ProgressInfo);
        break;
    // A repair has no subject of its own, so the name carries the number of ships and the info
    // line stays empty.
    case ProgressType::RepairProgrss:
        icon = kRepairIcon;
        name =
            LM::GetText("com@Repairing") + " " + LM::GetText("com@NumValue", Yellow(LM::GetFormat(ShipsUnderRepair())));
        break;
    case ProgressType::ReseacheProgress:
        if (const auto row = ResearchConfProxy::GetInstance()->FindDataVO(subject)) {
            icon = row->Icon();
            name = row->ShortName;
            info = LM::GetText("com@LevelText", Yellow(std::to_string(row->Level)));
        }
        canAskHelp = !progress->HasSendHelp(m_ProgressInfo);
        break;
    case ProgressType::ModelProgress:
        if (const auto slots = SlotBuildingService::Existing()) {
            if (const Ptr<ModuleVO> module = slots->GetModuleVOByInstID(subject)) {
                icon = module->IconStr();
                name = module->Name;
                info = LM::GetText("com@LevelText", Yellow(std::to_string(module->Level)));
            }
        }
        break;
    // Unknown types leave all texts empty and get the idle picture. The same happens to a job
    // whose building, research row or module cannot be found.
    default: break;
    }
    // The idle picture also steps in when the sprite fails to load, so the icon never shows the
    // previous job's picture.
    const auto picture = icon.empty() ? nullptr : TResources::LoadSprite(icon, "png");
    m_IconImage->SetPicture(picture ? picture : m_IdleSprite);
    m_NameText->SetText(name);
    m_InfoText->SetText(info);
    Show(m_FreeText, false);
    Show(m_GotoButton, false);
    Show(m_FreeButton, false);
    Show(m_HelpButton, canAskHelp);
    Show(m_AccButton, !canAskHelp);
}

// Once the rest of a job is free, the free button replaces both the help and the speed-up button.
// Nothing here switches back; that takes new data, which passes through ShowJob.
void QuickHintProgressRender::Tick() {
    if (!m_ProgressInfo) return m_Ticker.Cancel();
    if (ProgressUpdateManager::IsFree(m_ProgressInfo)) {
        // In Russian only the label is left out; the free button below appears in every language.
        Show(m_FreeText, LM::CURRENT_LANG() != kRussian);
        Show(m_AccButton, false);
        Show(m_HelpButton, false);
        Show(m_FreeButton, true);
    }
    m_ProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(m_ProgressInfo));
    m_TimeText->SetText(ProgressUpdateManager::GetTimeString(m_ProgressInfo));
}

// A click on the body of the entry works only while a job runs. An idle entry is left through its
// go-to button.
void QuickHintProgressRender::OnClickRender(const Vec3& /*position*/) {
    if (m_ProgressInfo) OnGotoBtnClick();
}

// The destination follows the entry's m_RenderType and not the job, so idle entries lead somewhere
// too.
void QuickHintProgressRender::OnGotoBtnClick() {
    SendAnalyticsEvent("btn_queue", m_RenderType);
    switch (m_RenderType) {
    case kBuildings:
        // The target has to be set before the scene is loaded or the view is closed. When the
        // station is already on screen, closing this view is enough to reveal it.
        AimStation();
        if (Scene::ActiveName() != LevelNameEnum::StationScene) {
            ThroughLoading::LoadScene(LevelNameEnum::StationScene);
        } else {
            InfoView()->Destroy();
        }
        return;
    case kResearch: {
        const auto row =
            m_ProgressInfo
                ? ResearchConfProxy::GetInstance()->FindDataVO(SplitToList::Convert<int>(m_ProgressInfo->param))
                : nullptr;
        // Type 0 is passed when nothing is being researched or the row is unknown.
        ResearchView::Create(row ? row->Type : 0)->SetPreView(InfoView(), true);
        return;
    }
    case kRepair: FleetManageInDockView::create()->initView(FleetManageInDockView::kDock); return;
    case kModule: SlotBuildingView::Create(SlotBuildingView::kModulesTab, nullptr)->InitView(InfoView()); return;
    default: return;
    }
}

// Without a job the camera target is the player's own level. The core's upgrade, parameter 11,
// leads to level 1, and any other parameter is taken as a building position, so 205 leads to
// position 205. The core must be tested first, or 11 would be taken for a position too.
void QuickHintProgressRender::AimStation() const {
    if (!m_ProgressInfo) return StationManager::SetMoveToLevel(LoginService::GetInstance()->BaseInfo()->level);
    if (m_ProgressInfo->param == kCoreQueue) return StationManager::SetMoveToLevel(1);
    StationManager::SetMoveToPosition(SplitToList::Convert<int>(m_ProgressInfo->param));
}

void QuickHintProgressRender::OnAccButtonClick() {
    if (!m_ProgressInfo) return;
    New<HandleProgressAccCommand>()->Excute(New<ProgressAccData>(m_ProgressInfo, InfoView()));
    // Whichever of the two buttons is visible is blocked after the press. The hidden one is
    // skipped, since Tick or ShowJob may show it later.
    for (const auto& button : {m_AccButton, m_FreeButton}) {
        if (button && button->IsActive()) DisableButton::Show(button);
    }
}

// A slot of a shipyard.

void QuickHintShipBuildRender::Describe(Type<QuickHintShipBuildRender>& type) {
    type.Field("m_pBGImage", &QuickHintShipBuildRender::m_pBGImage)
        .Field("m_pIconImage", &QuickHintShipBuildRender::m_pIconImage)
        .Field("m_IdleBGSprite", &QuickHintShipBuildRender::m_IdleBGSprite)
        .Field("m_NormalBGSprite", &QuickHintShipBuildRender::m_NormalBGSprite)
        .Field("m_LockBGSprite", &QuickHintShipBuildRender::m_LockBGSprite);
}

// Turns a yard's queue into one number per slot: a design's instance id, 0 for a free place, -1
// for a locked one. Counting starts at 1 because entry 0 is the ship under construction, which the
// yard's row shows itself; it still takes one place of queueSize. With the list 12, 15 and a queue
// of 3, slot 1 gives 15, slot 2 gives 0 and slot 3 gives -1.
List<int> QuickHintShipBuildRender::SlotValues(const List<int>& trainingList, int queueSize, bool running) {
    List<int> slots;
    for (int slot = 1; slot <= kSlots; ++slot) {
        // If the yard is not running, its list is ignored and the slots are just free or locked.
        if (running && slot < trainingList.Count()) {
            slots.Add(trainingList[slot]);
        } else {
            slots.Add(slot >= queueSize ? -1 : 0);
        }
    }
    return slots;
}

void QuickHintShipBuildRender::OnCreate() { m_pImage = GetComponent<Image>(); }

void QuickHintShipBuildRender::OnSetData() {
    // Data that is not a number is shown as a free slot.
    const int value = m_pData.Is<int>() ? m_pData.As<int>() : 0;
    // A locked slot's own image is made fully transparent and not switched off, so the node stays
    // active and keeps its place.
    if (m_pImage) m_pImage->SetColor(value < 0 ? Color(1, 1, 1, 0) : Color(1, 1, 1, 1));
    m_pBGImage->SetPicture(value < 0 ? m_LockBGSprite : value == 0 ? m_IdleBGSprite : m_NormalBGSprite);
    m_pIconImage->GetNode()->SetActive(value > 0);
    if (value <= 0) return;
    const auto plans = ShipDesignService::GetInstance();
    // The design is looked up in the player's record first because the result of
    // GetDesignVOByInstID is used without a check. An id that is not in the record leaves the
    // picture unchanged.
    if (plans->Record()->planing_info.FindBy(&WarShipPlanningInfo::inst_id, value)) {
        m_pIconImage->SetPicture(TResources::LoadSprite(plans->GetDesignVOByInstID(value)->iconStr(), "png"));
    }
}

// A shipyard.

void QuickHintShipyardRender::Describe(Type<QuickHintShipyardRender>& type) {
    type.Field("m_IdlePanel", &QuickHintShipyardRender::m_IdlePanel)
        .Field("m_Panel", &QuickHintShipyardRender::m_Panel)
        .Field("m_IconImage", &QuickHintShipyardRender::m_IconImage)
        .Field("m_Slider", &QuickHintShipyardRender::m_Slider)
        .Field("m_NameText", &QuickHintShipyardRender::m_NameText)
        .Field("m_TimeText", &QuickHintShipyardRender::m_TimeText)
        .Field("m_SimpleVList", &QuickHintShipyardRender::m_SimpleVList)
        .Handler("OnButtonClick", &QuickHintShipyardRender::OnButtonClick)
        .Handler("OnAccButtonClick", &QuickHintShipyardRender::OnAccButtonClick);
}

// Sorts by building type and then by instance: type 12 with instance 3 gives 120003. This holds
// while instances stay below 10000. Widening the type first keeps the product from overflowing an
// int, and a yard without base data gets 0.
int64_t QuickHintShipyardRender::SortKey(const AdvancedBuildingVO& shipyard) {
    constexpr int64_t kRowWeight = 10000;
    const auto& building = shipyard.BuildingBaseInfo;
    return building ? int64_t{building->type} * kRowWeight + building->inst : 0;
}

void QuickHintShipyardRender::OnCreate() {
    // The shipbuilding lesson points at these two buttons by their paths below a shipyard's row.
    m_GotoButton = TExtensionMethods::GetTransform(this, "Button_Goto");
    m_AccButton = TExtensionMethods::GetTransform(this, "Button_Acc");
    // Both listeners hear about every yard, so the handlers compare the yard's instance and
    // rebuild the row only for its own.
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &QuickHintShipyardRender::OnTrainingChange});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &QuickHintShipyardRender::OnProgressUpdate});
}

int QuickHintShipyardRender::ShipyardInst() const {
    return m_AdvancedBuildingVO && m_AdvancedBuildingVO->BuildingBaseInfo ? m_AdvancedBuildingVO->BuildingBaseInfo->inst
                                                                          : 0;
}

void QuickHintShipyardRender::OnTrainingChange(const Ptr<TrainingInfo>& info) {
    if (info && info->ship_yard_id == ShipyardInst()) OnSetData();
}

void QuickHintShipyardRender::OnProgressUpdate(const Ptr<zen::ProgressInfo>& job) {
    // A shipbuilding job carries its yard's instance as text, hence the conversion before
    // comparing.
    if (job && job->type == ProgressType::TraningProgrss && job->param == std::to_string(ShipyardInst())) OnSetData();
}

// Also called by the two listeners, so it reads everything anew from the services instead of
// trusting earlier fields. An inactive row stops its ticker and does nothing more.
void QuickHintShipyardRender::OnSetData() {
    m_Ticker.Cancel();
    m_AdvancedBuildingVO = m_pData.As<AdvancedBuildingVO>();
    if (!m_AdvancedBuildingVO || !GetNode()->IsActive()) return;
    const auto row = m_AdvancedBuildingVO->BuildingVO();
    const auto yard = row ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(row->ID) : nullptr;
    // A yard without a table row gets a queue of 0, which makes its slots appear locked unless
    // ships are waiting in them.
    const int queueSize = yard ? yard->Queue : 0;
    m_NameText->SetText(row ? row->Name : std::string());
    const int inst = ShipyardInst();
    const Ptr<TrainingInfo> training = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(inst);
    m_ProgressInfo = ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss, inst);
    // The job and the training list come from different services and may not arrive together. The
    // row counts as running only when both are there, which also makes reading entry 0 below
    // valid.
    const bool running = m_ProgressInfo && training && !training->training_list.Empty();
    Show(m_IdlePanel, !running);
    Show(m_Panel, running);
    Show(m_AccButton, running);
    Show(m_GotoButton, !running);
    m_SimpleVList->SetDataProvider(
        QuickHintShipBuildRender::SlotValues(training ? training->training_list : List<int>{}, queueSize, running));
    if (!running) {
        m_TotalProgressInfo = {};
        m_TimeText->SetText("");
        return;
    }
    // The row needs two times: the bar follows the current ship, the label the whole queue. The
    // job is therefore copied and the copy's total replaced by the time left for the queue;
    // changing the job itself would distort the bar.
    m_TotalProgressInfo = Share(*m_ProgressInfo);
    m_TotalProgressInfo->totaltime = training->left_time;
    if (const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(training->training_list[0])) {
        m_IconImage->SetPicture(TResources::LoadSprite(design->iconStr(), "png"));
    }
    m_Ticker = CallEvery(0, 1, &QuickHintShipyardRender::Tick);
}

// Works out the progress from the elapsed time and not from the helper the queue entries use,
// because it must be able to exceed 1 to reveal a stale queue. A total of 0 counts as finished.
void QuickHintShipyardRender::Tick() {
    if (!m_ProgressInfo || !m_TotalProgressInfo) return m_Ticker.Cancel();
    // A ship long past its end means the queue here is stale: ask again until it changes.
    constexpr float kStale = 1.1f;
    const float total = static_cast<float>(m_ProgressInfo->totaltime);
    const float passed = static_cast<float>(ProgressUpdateManager::GetPassTime(m_ProgressInfo));
    const float progress = total > 0 ? passed / total : 1;
    // With a total of 100, 105 passed gives 1.05 and just a full bar, while 111 gives 1.11 and a
    // request. The request is repeated on each tick until new data arrives.
    if (progress > kStale) ShipyardService::GetInstance()->ReqTrainingInfo(ShipyardInst());
    // Clamped after the stale test, which needs the unclamped value.
    m_Slider->SetValue(std::clamp(progress, 0.0f, 1.0f));
    m_TimeText->SetText(ProgressUpdateManager::GetTimeString(m_TotalProgressInfo));
}

void QuickHintShipyardRender::OnButtonClick() {
    SendAnalyticsEvent("btn_queue", 4);
    if (m_AdvancedBuildingVO) ShipBuildView::Create(m_AdvancedBuildingVO)->SetPreView(InfoView(), true);
}

void QuickHintShipyardRender::OnAccButtonClick() {
    if (!m_ProgressInfo || !m_AdvancedBuildingVO) return;
    // Unlike the queue entries, the yard is passed along with the job.
    New<HandleProgressAccCommand>()->Excute(New<ProgressAccData>(m_AdvancedBuildingVO, m_ProgressInfo, InfoView()));
}

// The queue tab.

void QuickHintProgressPanel::Describe(Type<QuickHintProgressPanel>& type) {
    type.Field("m_ProgressNumPanel", &QuickHintProgressPanel::m_ProgressNumPanel)
        .Field("m_EnergyHintPanel", &QuickHintProgressPanel::m_EnergyHintPanel)
        .Field("m_BuildingRender", &QuickHintProgressPanel::m_BuildingRender)
        .Field("m_SpaceBuildRender", &QuickHintProgressPanel::m_SpaceBuildRender)
        .Field("m_ModelRender", &QuickHintProgressPanel::m_ModelRender)
        .Field("m_RepairRender", &QuickHintProgressPanel::m_RepairRender)
        .Field("m_ShipBatchBuildPanel", &QuickHintProgressPanel::m_ShipBatchBuildPanel);
}

void QuickHintProgressPanel::OnCreate() {
    // The research and shipbuilding lessons find these two by their paths below the tab.
    const std::string content = "Scroll View/Viewport/Content/";
    m_ReseacheRender =
        TExtensionMethods::GetTUI<QuickHintProgressRender>(this, content + "Panel_Reseache/QuickHintProgressRender");
    m_TraningSimpleVList = TExtensionMethods::GetTUI<SimpleVList>(this, content + "Panel_Traning/List");
    const auto progress = ProgressService::GetInstance();
    progress->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &QuickHintProgressPanel::OnEvent});
}

// Empties the shipyard list when the tab is left. The next RefreshView then finds a different
// count and builds the rows again, so they start with fresh data.
void QuickHintProgressPanel::OnDisable() {
    if (m_TraningSimpleVList) m_TraningSimpleVList->SetDataProvider(List<Value>{});
}

void QuickHintProgressPanel::OnUpdate() {
    // However many changes mark the tab within a frame, it is refreshed once. The mark is cleared
    // before the refresh, so one set during it is kept for the next update.
    if (std::exchange(m_Invalidate, false)) RefreshView();
}

// Goes through the queues in turn, filling each entry and noting its job, and sets the idle number
// and the energy hint at the end. It does nothing until the player is logged in and the progress
// service is ready.
void QuickHintProgressPanel::RefreshView() {
    const auto login = LoginService::Existing();
    const auto progress = ProgressService::Existing();
    if (!login || !login->IsLogined() || !progress || !progress->IsInit()) return;
    int idle = 0;
    bool stopped = false;
    // A missing job counts as idle only for queues the player could fill; the core and repairs
    // pass false. With no building job, a running research, no module building and one of two
    // shipyards busy, the idle count is 2. A job whose stop flag is 1 brings up the energy hint.
    const auto note = [&](const Ptr<ProgressInfo>& job, bool countsIdle) {
        if (!job)
            idle += countsIdle;
        else if (job->stop_flag == 1)
            stopped = true;
    };
    // Shows or hides the entry's parent, so that the whole section goes and not just the entry.
    // True means there is an entry to fill.
    const auto section = [](const Ref<QuickHintProgressRender>& render, bool shown) {
        if (render) render->GetNode()->Parent()->SetActive(shown);
        return shown && render;
    };

    const auto buildings = BuildingService::GetInstance();
    const Ptr<ProgressInfo> core = buildings->StationProgressInfo();
    // The core has its own entry beside the ordinary building queue and appears only while it is
    // being upgraded.
    m_SpaceBuildRender->GetNode()->SetActive(bool(core));
    if (core) m_SpaceBuildRender->SetData(core);
    note(core, false);
    const Ptr<ProgressInfo> building = buildings->BuildingProgressInfo();
    m_BuildingRender->SetData(building);
    note(building, true);

    // Without a research centre the section is hidden and its missing job is not noted, so a queue
    // the player does not have yet never counts as idle. The module queue follows the same rule.
    if (section(m_ReseacheRender, HasBuildingOfType("research_center"))) {
        const auto job = progress->GetProgressInfo(ProgressType::ReseacheProgress);
        m_ReseacheRender->SetData(job);
        note(job, true);
    }
    if (section(m_ModelRender, HasBuildingOfType("plus_module"))) {
        const auto job = progress->GetProgressInfo(ProgressType::ModelProgress);
        m_ModelRender->SetData(job);
        note(job, true);
    }
    const auto repair = progress->GetProgressInfo(ProgressType::RepairProgrss);
    // Repairs have no idle layout here: the section exists only as long as the job does.
    if (section(m_RepairRender, bool(repair))) m_RepairRender->SetData(repair);
    note(repair, false);

    const int shipyardType = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
    const auto shipyards = buildings->GetBuildingListByType(shipyardType);
    // Each shipyard is a queue of its own, so every one without a job adds to the idle count.
    for (const auto& shipyard : shipyards) {
        const auto job = progress->GetProgressInfo(ProgressType::TraningProgrss, shipyard->BuildingBaseInfo->inst);
        note(job, true);
    }
    if (m_TraningSimpleVList) {
        m_TraningSimpleVList->GetNode()->Parent()->SetActive(!shipyards.Empty());
        // A copy is sorted, because the batch panel below needs the same shipyards in a different
        // order.
        List<Ptr<AdvancedBuildingVO>> sorted = shipyards;
        sorted.SortBy([](const Ptr<AdvancedBuildingVO>& yard) { return QuickHintShipyardRender::SortKey(*yard); });
        // The shipyards are compared, not counted: an upgraded one has a row of its own, with more queue places.
        const Ptr<List<Value>> shown = m_TraningSimpleVList->dataProvider();
        const auto sameShipyards = [&] {
            if (!shown || shown->Count() != sorted.Count()) return false;
            for (int i = 0; i < sorted.Count(); ++i) {
                const Ptr<AdvancedBuildingVO> listed = (*shown)[i].As<AdvancedBuildingVO>();
                const BuildingBaseInfo& now = *sorted[i]->BuildingBaseInfo;
                // Sorted order makes a comparison by position enough. The instance tells the yards
                // apart and the type reveals a changed one; a difference in either rebuilds the
                // list.
                if (!listed || listed->BuildingBaseInfo->inst != now.inst || listed->BuildingBaseInfo->type != now.type)
                    return false;
            }
            return true;
        };
        if (shipyards.Empty()) {
            m_TraningSimpleVList->SetDataProvider(List<Value>{});
        } else if (!sameShipyards()) {
            // Unchanged shipyards keep their rows, which follow their jobs through their own
            // listeners.
            m_TraningSimpleVList->SetDataProvider(sorted);
        }
    }
    // Building in batches is offered only after the tutorial; until then the panel is kept hidden.
    if (!TutoManager::IsTutoFinished()) m_ShipBatchBuildPanel->SetActive(false);
    if (TutoManager::IsTutoFinished()) {
        List<Ptr<AdvancedBuildingVO>> sorted = shipyards;
        // SortShipyard returns a signed number, while Sort wants to know whether a comes first, so
        // a negative result becomes true.
        sorted.Sort([](const auto& a, const auto& b) { return ShipyardService::SortShipyard(a, b) < 0; });
        List<Ptr<ProgressInfo>> jobs;
        for (const auto& shipyard : sorted) {
            // Idle yards add no job, so the two lists may differ in length and must not be matched
            // by index.
            if (const auto job =
                    progress->GetProgressInfo(ProgressType::TraningProgrss, shipyard->BuildingBaseInfo->inst))
                jobs.Add(job);
        }
        m_ShipBatchBuildPanel->SetActive(true);
        m_ShipBatchBuildPanel->GetComponent<ShipBatchBuildPanel>()->UpdateBuilding(sorted, jobs);
    }

    m_IdleCount = idle;
    m_ProgressNumPanel->SetValue(idle);
    // The hint appears when a job has been stopped or when no energy is left, even if nothing is
    // running.
    m_EnergyHintPanel->SetActive(stopped || login->GetResource(ResourceEnum::Energy) <= 0);
}

} // namespace zen
