/*
 * Chooses which running timed job the summary button shows, and switches the panels around it to
 * suit the scene, the server on view and the tutorial. Progress updates lead to RefreshView, which
 * ranks the jobs and passes the winner's rank to ShowJob; from then on Tick updates the time and
 * the slider until the next choice. Tick and OnUpdate share m_Invalidate, through which a
 * countdown that runs out asks for a new choice. SelectLayout works apart from this, on start and
 * on home or move events, while ReCheckEventPanelShow answers building and event changes.
 * Visibility hangs on a static hide counter, so each Hide needs its own Show.
 */
#include "hud/sidepanel/QuickHintView.h"

#include "base/Strings.h"
#include "core/CanvasGroupExtensionMethods.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/Singletons.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/EventXMLManager.h"
#include "events/model/PvPService.h"
#include "events/views/EventChooseWithXMLView.h"
#include "events/views/EventPanel.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipyardService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/ModuleVO.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/camera/ScreenEdges.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr float kFadeTime = 0.6f;
constexpr float kMenuHideDelay = 0.5f;
// Ranks share one scale with the time left on a job, and the lower one wins. Starting from the
// largest value lets the first timed job in; -1 and 0 then hold off every job whose time left is
// zero or more.
constexpr int64_t kNoRank = std::numeric_limits<int64_t>::max();
constexpr int64_t kRankFree = -1;
constexpr int64_t kRankHelp = 0;
/// Indices of m_ProgressSprites and m_InfoColors.
constexpr int kLookOngoing = 0;
constexpr int kLookHelp = 1;
constexpr int kLookFree = 2;
constexpr std::string_view kRepairIcon = "icon/other/Repair";
constexpr int kStoryInstance = 1;

// Asks for the service only if it already exists, so the answer is no until it is there and
// initialised.
bool EventsAllowed() {
    const auto events = PvPService::Existing();
    return events && events->IsInit() && events->QuickHintViewCanShowEventPanel();
}

// The parameter names a setting that holds the type number, not the type itself.
bool HasBuildingOfType(std::string_view parameter) {
    const int type = ParamConfProxy::GetInstance()->GetParam<int>(parameter);
    return !BuildingService::GetInstance()->GetBuildingListByType(type).Empty();
}

// For a building job, param holds the position as a list of numbers. A missing building or table
// row gives an empty path, which RefreshView takes as "leave the picture alone".
std::string BuildingIcon(const ProgressInfo& job) {
    const auto building = BuildingService::GetInstance()->GetBuildingVOByPos(SplitToList::Convert<int>(job.param));
    const auto row = building ? building->BuildingVO() : nullptr;
    return row ? row->Icon() : std::string();
}

// Here the same param field is the key of a research row, so the two icon helpers can't be
// swapped.
std::string ResearchIcon(const ProgressInfo& job) {
    const auto row = ResearchConfProxy::GetInstance()->FindDataVO(SplitToList::Convert<int>(job.param));
    return row ? row->Icon() : std::string();
}

} // namespace

void QuickHintView::Describe(Type<QuickHintView>& type) {
    // Node and widget members with no entry here, such as m_StationPanel and m_InfoText, are
    // looked up by path in OnCreate.
    type.Field("m_ProgressSprites", &QuickHintView::m_ProgressSprites)
        .Field("m_InfoColors", &QuickHintView::m_InfoColors)
        .Field("m_Slider", &QuickHintView::m_Slider)
        .Field("m_SliderImage", &QuickHintView::m_SliderImage)
        .Field("m_TimeText", &QuickHintView::m_TimeText)
        .Field("m_GalaxyPanel", &QuickHintView::m_GalaxyPanel)
        .Field("m_StarCloudPanel", &QuickHintView::m_StarCloudPanel)
        .Field("m_EventPanel", &QuickHintView::m_EventPanel)
        .Field("m_Telportanel", &QuickHintView::m_Telportanel)
        .Field("m_BeMovePanel", &QuickHintView::m_BeMovePanel)
        .Handler("OnBtnClick", &QuickHintView::OnBtnClick)
        .Handler("OnEventPanelClick", &QuickHintView::OnEventPanelClick)
        .Handler("OnBeMovePanelClick", &QuickHintView::OnBeMovePanelClick);
}

void QuickHintView::Show() {
    // Stopping at zero keeps a surplus Show from cancelling a later Hide. After two Hides, the
    // first Show leaves the count at 1 and the panel stays hidden; the second brings it back.
    if (g_HideCallCount > 0) --g_HideCallCount;
    if (g_HideCallCount == 0 && g_Instance) g_Instance->OnSetActive(true);
}

void QuickHintView::Hide() {
    ++g_HideCallCount;
    if (g_Instance) g_Instance->OnSetActive(false);
}

void QuickHintView::OnSetActive(bool bActive) {
    // The running fade is stopped first, so that a quick Hide and Show don't leave two fades
    // driving the same group.
    m_Tweener.Kill();
    m_Tweener = CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, bActive, true, kFadeTime);
    GetNode()->BroadcastMessage(bActive ? "OnShowPreView" : "OnHidePreView");
    if (const auto idle = IdletutoBtn::View()) bActive ? idle->ShowEffect() : idle->HideEffect();
}

void QuickHintView::OnCreate() {
    g_Instance = this;
    m_CanvasGroup = GetComponent<FadeGroup>();
    // The lessons and the unlocks find the hint button, its icon and its text, and the station, instance and bottom
    // panels by these paths, and the buttons below them by name.
    const auto find = [this](std::string_view path) { return TExtensionMethods::GetTransform(this, path); };
    const Ref<Node> button = find("QuickHintButton");
    m_Animator = button->GetComponent<Animator>();
    m_QuickHintIcon = find("QuickHintButton/Image_Icon")->GetComponent<Image>();
    m_DefaultSprite = m_QuickHintIcon->GetPicture();
    m_InfoText = find("QuickHintButton/Text_Info")->GetComponent<Label>();
    m_StationPanel = find("SpecificPanel/StationPanel");
    m_BottomPanel = find("BottomPanel");
    m_InstancePanel = find("SpecificPanel/InstancePanel");
    // Kept before SelectLayout first moves the panel, because every later shift is worked out from
    // this position.
    if (m_BottomPanel) m_BottomPosition = m_BottomPanel->AnchoredPosition();

    LoginService::GetInstance()->Listen(LoginService::ON_BASE_K_CHANGE, {this, &QuickHintView::SelectLayout});
    const auto progress = ProgressService::GetInstance();
    progress->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &QuickHintView::OnProgressUpdate});
    const auto buildings = BuildingService::GetInstance();
    buildings->Listen(BuildingService::ON_BUILDING_CHANGE, {this, &QuickHintView::ReCheckEventPanelShow});
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_BE_MOVE, {this, &QuickHintView::SelectLayout});
    const auto events = PvPService::GetInstance();
    events->Listen(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &QuickHintView::ReCheckEventPanelShow});
    events->Listen(PvPService::ON_WORLD_EVENT_STATUS_CHANGE, {this, &QuickHintView::ReCheckEventPanelShow});
    events->Listen(PvPService::ON_FIGHT_EVENT_INFO_STATUS_CHANGE, {this, &QuickHintView::ReCheckEventPanelShow});
    events->Listen(PvPService::ON_UNION_EVENT_INFO_STATUS_CHANGE, {this, &QuickHintView::ReCheckEventPanelShow});
}

void QuickHintView::OnStart() { SelectLayout(); }

void QuickHintView::OnEnable() {
    if (!m_Animator) return;
    // Speed zero at the start holds the animation still, and SetAttention reads that speed to tell
    // whether it is already running.
    m_Animator->SetSpeed(0);
    m_Animator->Restart();
}

void QuickHintView::OnDisable() {
    // ShowJob starts a ticker only when none is pending, so the handle is emptied as well as
    // cancelled.
    m_Ticker.Cancel();
    m_Ticker = {};
}

// m_Invalidate starts out true, so the first update makes the first choice without waiting for a
// progress event.
void QuickHintView::OnUpdate() {
    if (m_Invalidate) RefreshView();
}

void QuickHintView::OnDestroy() {
    // The check keeps a panel that is going away from unregistering another that has already taken
    // its place.
    if (g_Instance == this) g_Instance = {};
    g_HideCallCount = 0;
    m_Tweener.Kill();
}

void QuickHintView::OnProgressUpdate() { Reschedule(0.15f, &QuickHintView::RefreshView); }

// Sets all five panels on each call, so none stays on from the previous layout. A panel that
// wasn't found is skipped.
void QuickHintView::SetPanels(bool station, bool galaxy, bool starCloud, bool transfer, bool instance) {
    for (const auto& [panel, on] :
         {std::pair{m_StationPanel, station}, std::pair{m_GalaxyPanel, galaxy}, std::pair{m_StarCloudPanel, starCloud},
          std::pair{m_Telportanel, transfer}, std::pair{m_InstancePanel, instance}}) {
        if (panel) panel->SetActive(on);
    }
}

void QuickHintView::SelectLayout() {
    if (m_BottomPanel) {
        const float inset = ScreenEdges::BottomSize();
        // Adds to the stored position rather than the current one, so repeated calls don't push
        // the panel further each time. A bottom inset of 40 moves it by 20.
        m_BottomPanel->SetAnchoredPosition(m_BottomPosition + Vec2(0, inset > 0 ? inset / 2 : 0));
    }
    const auto map = GalaxyService::Existing();
    m_BeMovePanel->SetActive(map && map->IsBeMovedBtnShow);

    const auto login = LoginService::GetInstance();
    const auto story = login->IsLogined() ? login->Home()->instance_monster : nullptr;
    // The story instance overrides the scene: only the station panel stays on, without the event
    // entry and two of its buttons. It has to be tested before the scene rules below, which would
    // choose by scene name.
    if (story && story->instance_id == kStoryInstance) {
        SetPanels(true, false, false, false, false);
        m_EventPanel->SetActive(false);
        for (const std::string_view name : {"Button_Daily", "Button_Card"}) {
            if (const Ref<Node> button = m_StationPanel ? m_StationPanel->Find(name) : Ref<Node>())
                button->SetActive(false);
        }
        return;
    }
    // A negative K means there is no node to look up, here and in ReCheckEventPanelShow.
    const Ptr<NodeProxy> cloud = NodeProxy::K() >= 0 ? NodeProxy::getProxyByK(NodeProxy::K()) : nullptr;
    if (cloud && cloud->isInstanceNode(GalaxyCreator::S()) && NodeProxy::K() == login->BaseK() &&
        Scene::ActiveName() != LevelNameEnum::StarCloudScene) {
        return SetPanels(false, false, false, false, true);
    }

    const bool inTutorial = !OpenFuncManager::IsTutoFinished() && login->IsInTutoGalaxy();
    // An unfinished tutorial hides the entry only while the player is in the tutorial galaxy.
    m_EventPanel->SetActive(EventsAllowed() && OpenFuncManager::getEventCanShow() && !inTutorial);

    const std::string& scene = Scene::ActiveName();
    const int shown = NodeProxy::K();
    const auto pvp = PvPService::Existing();
    // Besides the home server, a PvP target or enemy server counts as own, so the player keeps the
    // normal panels there.
    const bool ownServer =
        shown == login->BaseK() || (pvp && (pvp->IsInTargetServerPVPK(shown) || pvp->IsEnemyServer(shown)));
    const bool galaxy = scene == LevelNameEnum::_GalaxyScene || scene == LevelNameEnum::_GalaxySceneMini;
    if (scene == LevelNameEnum::StationScene) {
        SetPanels(true, false, false, false, false);
    } else if (galaxy || scene == LevelNameEnum::StarCloudScene) {
        // The galaxy panel depends on the scene alone, the star cloud panel also needs an own
        // server, and the transfer panel appears on any other. With home 7 and server 12 on view
        // outside PvP, a galaxy scene shows galaxy and transfer, the star cloud scene transfer
        // only.
        SetPanels(false, galaxy, !galaxy && ownServer, !ownServer, false);
        if (!ownServer) {
            if (m_BottomPanel) m_BottomPanel->SetActive(false);
            // MainMenuView counts its hides, so a layout chosen again within the delay must
            // replace the pending call, or the menu would be hidden twice.
            m_MenuHideCall.Cancel();
            m_MenuHideCall = CallLater(kMenuHideDelay, [] { MainMenuView::Hide(); });
        }
    } else {
        SetPanels(false, false, false, false, false);
        return;
    }
    SetEventStatus();
}

void QuickHintView::SetEventStatus() {
    if (const auto entry = m_EventPanel->GetComponent<EventPanel>()) entry->setStatusText();
}

void QuickHintView::ReCheckEventPanelShow() {
    const Ptr<NodeProxy> layout = NodeProxy::K() >= 0 ? NodeProxy::getProxyByK(NodeProxy::K()) : nullptr;
    const bool instance = layout && layout->isInstanceNode(GalaxyCreator::S());
    // Stricter than SelectLayout about the tutorial: it must be finished, whichever galaxy the
    // player is in.
    const bool shown = LoginService::GetInstance()->IsLogined() && EventsAllowed() &&
                       OpenFuncManager::IsTutoFinished() && OpenFuncManager::getEventCanShow() && !instance;
    m_EventPanel->SetActive(shown);
    if (shown) m_EventPanel->SendMessage("OnEventPanelChange");
}

// Clears the last choice, then offers the jobs in a fixed order: building, station, research,
// module, repair, shipyards. Jobs that are free or can still ask for help are taken outright and
// make the button act on them; the rest compete by time left. The order matters, since an outright
// take replaces whatever was chosen before it.
void QuickHintView::RefreshView() {
    m_Invalidate = false;
    m_ProgressInfo = {};
    m_ProgressAction = false;
    const auto login = LoginService::Existing();
    const auto progress = ProgressService::Existing();
    if (!login || !login->IsLogined() || !progress || !progress->IsInit()) return ShowNothing();

    int64_t rank = kNoRank;
    std::string icon;
    const int64_t freeTime = ProgressUpdateManager::GetFreeTime();
    // Replaces the choice without comparing ranks, so the caller must have decided that this job
    // wins.
    const auto take = [&](const Ptr<ProgressInfo>& job, std::string path, int64_t jobRank, bool action) {
        m_ProgressInfo = job;
        icon = std::move(path);
        rank = jobRank;
        if (action) m_ProgressAction = true;
    };
    // Returns the time left even when the job loses, because the building branches need it for
    // m_BuildingFreeTime. On equal times the earlier job stays.
    const auto byTime = [&](const Ptr<ProgressInfo>& job, std::string path) {
        const int64_t left = ProgressUpdateManager::GetLeftTime(job);
        if (left < rank) take(job, std::move(path), left, false);
        return left;
    };

    const auto buildings = BuildingService::GetInstance();
    if (const auto job = buildings->BuildingProgressInfo(); !job) {
        m_BuildingFreeTime = -1;
    } else if (ProgressUpdateManager::IsFree(job)) {
        take(job, BuildingIcon(*job), kRankFree, true);
    } else if (progress->HasSendHelp(job)) {
        // Counts down to the moment the job becomes free, even if another job is shown. With 900
        // left and a free time of 300, it starts at 600.
        m_BuildingFreeTime = byTime(job, BuildingIcon(*job)) - freeTime;
    } else {
        take(job, BuildingIcon(*job), kRankHelp, true);
    }

    if (const auto job = buildings->StationProgressInfo()) {
        if (ProgressUpdateManager::IsFree(job)) {
            // A free station job replaces even a free building job, as both have the same rank and
            // this one comes later.
            take(job, BuildingIcon(*job), kRankFree, true);
        } else if (rank == kRankFree || progress->HasSendHelp(job)) {
            // Once a free job is chosen, a station job that isn't free goes through byTime, where
            // it can't displace it, whether or not help was asked.
            const int64_t untilFree = byTime(job, BuildingIcon(*job)) - freeTime;
            // Keeps the nearer of the two moments, with -1 standing for none. After 600 from the
            // building, a station job with 500 left gives 200, so 200 is kept.
            if (m_BuildingFreeTime == -1 || untilFree < m_BuildingFreeTime) m_BuildingFreeTime = untilFree;
        } else {
            take(job, BuildingIcon(*job), kRankHelp, true);
        }
    }

    if (HasBuildingOfType("research_center")) {
        if (const auto job = progress->GetProgressInfo(ProgressType::ReseacheProgress)) {
            // Research that can still ask for help displaces a building job of the same rank, but
            // not a free one.
            if (rank != kRankFree && !progress->HasSendHelp(job)) {
                take(job, ResearchIcon(*job), kRankHelp, true);
            } else {
                byTime(job, ResearchIcon(*job));
            }
        }
    }
    if (HasBuildingOfType("plus_module")) {
        if (const auto job = progress->GetProgressInfo(ProgressType::ModelProgress)) {
            // A module job's param is a single instance id; text that isn't a number becomes 0.
            const auto module =
                SlotBuildingService::GetInstance()->GetModuleVOByInstID(ParseInt(job->param).value_or(0));
            byTime(job, module ? module->IconStr() : std::string());
        }
    }
    if (const auto job = progress->GetProgressInfo(ProgressType::RepairProgrss)) byTime(job, std::string(kRepairIcon));
    const int shipyardType = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
    for (const auto& shipyard : buildings->GetBuildingListByType(shipyardType)) {
        const int inst = shipyard->BuildingBaseInfo->inst;
        const auto job = progress->GetProgressInfo(ProgressType::TraningProgrss, inst);
        const auto training = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(inst);
        // Jobs are kept per shipyard, hence the instance id in the lookup. The empty check also
        // protects the read of the first design, which supplies the icon.
        if (!job || !training || training->training_list.Empty()) continue;
        const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(training->training_list[0]);
        byTime(job, design ? design->iconStr() : std::string());
    }

    if (!m_ProgressInfo) return ShowNothing();
    // Loads a picture only when the path changes. The path is stored before loading, so one that
    // fails isn't tried again on every refresh.
    if (m_LastIcon.empty() || m_LastIcon != icon) {
        m_LastIcon = icon;
        // A picture that is missing keeps the one shown before.
        if (const auto picture = icon.empty() ? nullptr : TResources::LoadSprite(icon, "png")) {
            m_QuickHintIcon->SetPicture(picture);
        }
    }
    ShowJob(rank);
}

void QuickHintView::ShowJob(int64_t rank) {
    if (rank == kRankHelp) {
        SetLook(kLookHelp, "com@Help");
        SetAttention(true);
    } else if (rank == kRankFree) {
        SetLook(kLookFree, "com@Free");
        SetAttention(true);
    } else {
        SetLook(kLookOngoing, "com@Action");
        SetAttention(false);
    }
    // A ticker already running is left alone: restarting it on each refresh would add extra ticks
    // and make m_BuildingFreeTime run down too fast.
    if (!m_Ticker.IsPending()) m_Ticker = CallEvery(0, 1, &QuickHintView::Tick);
}

void QuickHintView::ShowNothing() {
    m_QuickHintIcon->SetPicture(m_DefaultSprite);
    // Forgetting the path makes the next job load its picture again, even if it is the same job as
    // before.
    m_LastIcon.clear();
    SetLook(kLookOngoing, "com@Idle");
    m_TimeText->SetText("");
    m_Slider->SetValue(0);
    SetAttention(false);
    m_Ticker.Cancel();
    m_Ticker = {};
}

void QuickHintView::SetLook(int index, std::string_view key) {
    // Sprites and colours come from lists filled outside the code, so an index beyond their end
    // keeps the current look.
    if (m_ProgressSprites.HasIndex(index)) m_SliderImage->SetPicture(m_ProgressSprites[index]);
    if (m_InfoColors.HasIndex(index)) m_InfoText->SetColor(m_InfoColors[index]);
    m_InfoText->SetKey(key);
}

void QuickHintView::SetAttention(bool on) {
    if (!m_Animator) return;
    // Tick calls this every second while a job is free; without this return the animation would
    // jump back to its start each time.
    if (on ? m_Animator->Speed() >= 1 : m_Animator->Speed() <= 0) return;
    m_Animator->SetSpeed(on ? 1 : 0);
    m_Animator->Restart();
}

void QuickHintView::Tick() {
    if (!m_ProgressInfo) return;
    // A job chosen by its time left can become free between two refreshes. Setting the action here
    // makes the next tap act on it instead of opening the information view.
    if (ProgressUpdateManager::IsFree(m_ProgressInfo)) {
        SetLook(kLookFree, "com@Free");
        m_ProgressAction = true;
        SetAttention(true);
    }
    m_TimeText->SetText(ProgressUpdateManager::GetTimeString(m_ProgressInfo));
    m_Slider->SetValue(ProgressUpdateManager::GetProgress(m_ProgressInfo));
    // Covers a building job that is about to become free while another kind is shown; a shown job
    // is already checked above. From 1, one tick brings the count to 0 and the next asks for a
    // refresh, which can then put the free job on the button.
    if (m_BuildingFreeTime > 0) {
        --m_BuildingFreeTime;
    } else if (m_BuildingFreeTime == 0 && m_ProgressInfo->type != ProgressType::BuildProgress) {
        m_Invalidate = true;
    }
}

void QuickHintView::OnBtnClick() {
    TutoSession::GetInstance()->CustomAnalytics("QuickHintView/QuickHintButton");
    SendAnalyticsEvent("btn_queue", 0);
    // ShowNothing can leave no job to act on, and a tap then opens the information view like any
    // other.
    if (m_ProgressAction && m_ProgressInfo) {
        return New<HandleProgressAccCommand>()->Excute(New<ProgressAccData>(m_ProgressInfo));
    }
    New<DestroyAllPopupViewsCommand>()->Excute();
    QuickHintInfoView::Create();
}

void QuickHintView::OnEventPanelClick() {
    // With no events to list, the tap removes the entry instead of opening an empty view.
    if (EventXMLManager::Ready()->GetEventXMLVOList().Empty()) {
        m_EventPanel->SetActive(false);
        return;
    }
    SendAnalyticsEvent("btn_event");
    EventChooseWithXMLView::create();
}

void QuickHintView::OnBeMovePanelClick() {
    // SelectLayout shows the panel from this flag, so hiding the panel alone would let the next
    // layout bring it back.
    if (const auto map = GalaxyService::Existing()) map->IsBeMovedBtnShow = false;
    m_BeMovePanel->SetActive(false);
    Alert::Show(
        [](const Value&) {
            // K is read when the callback runs, not when the panel is tapped, so the request is
            // for the server on view at that moment.
            InfluenceService::GetInstance()->ReqStarCloud(NodeProxy::K(), 1);
            ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
        },
        LM::GetText("com@YouBeenRemoved"));
}

// The header names this type as a friend, which is what lets it reach the private statics.
struct QuickHintViewReset {
    static void Reset() {
        QuickHintView::g_HideCallCount = 0;
        QuickHintView::g_Instance = {};
    }
};

namespace {
// Creating this constant registers the reset, so nothing here has to call it by name.
const Singletons::ResetHook kResetQuickHint(&QuickHintViewReset::Reset);
}

} // namespace zen
