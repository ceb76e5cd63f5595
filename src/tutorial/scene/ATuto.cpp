/*
 * Decides when a lesson may run and carries it from step to step. A timer, server messages, scene
 * loads and a fleet event lead to onStatusChange, which stores the joint result of the gates as
 * canStart. OnUpdate reads that flag and lets the subclass search for its step; a new step opens a
 * dialogue, and pointers remember the step they were placed for. Activated follows the current
 * mission through its own event. OnDestroy has to undo the subscriptions made in OnStart and
 * RegisterListeners.
 */
#include "tutorial/scene/ATuto.h"

#include "engine/scene/Scene.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "net/SocketWrapper.h"
#include "radar/model/DetectService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "station/model/BuildingService.h"
#include "tutorial/scene/TutoEffect.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/tables/TutoConfProxy.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "tutorial/views/TutoView.h"

namespace zen {
namespace {

constexpr float kFirstCheck = 1;
constexpr float kPollInterval = 5;
constexpr float kAfterMessages = 0.1f;
constexpr float kAfterSceneLoad = 0.5f;
constexpr float kAfterGuide = 0.05f;
/// The station slot whose building waits for its own lesson once the player has left the tutorial galaxy.
constexpr int kGuardedSlot = 30;

const List<int>& DoneList() { return LoginService::GetInstance()->BaseInfo()->step_list; }

/// A waiting result of an advanced exploration holds every lesson back until its own lesson has run.
bool ExplorationHolds() {
    if (DoneList().Contains(ATuto::kFirstScanResult)) return false;
    const auto detect = DetectService::Existing();
    return detect && detect->IsInit() && !detect->FinishedAdvancedDetectVOList().Empty();
}

// Inside the tutorial galaxy, or while slot 30 has no building, nothing is held back. Otherwise
// lesson 27 must be done first. The gate does not look at which lesson asks, so lesson 27 is held
// too unless its script overrides onStatusChange.
bool SlotGatePasses() {
    const auto login = LoginService::GetInstance();
    if (login->IsInTutoGalaxy()) return true;
    const auto buildings = BuildingService::Existing();
    if (!buildings || !buildings->GetBuildingBaseInfoByPos(kGuardedSlot)) return true;
    return DoneList().Contains(ATuto::kSlotBuilding);
}

bool FormationGuideRuns() {
    const Ref<FleetManageInDockView>& editor = FleetManageInDockView::View();
    return editor && editor->IsTips;
}

} // namespace

bool ATuto::InReturnRewards() {
    const auto backFlow = BackFlowService::Existing();
    return backFlow && backFlow->IsInit() && backFlow->IsAnyBackFlow();
}

bool ATuto::InMapScene() {
    const std::string& scene = Scene::ActiveName();
    return scene == LevelNameEnum::_GalaxyScene || scene == LevelNameEnum::_GalaxySceneMini ||
           scene == LevelNameEnum::StationScene;
}

bool ATuto::ShowsInstanceGalaxy() {
    const Ptr<StarNode>& open = GalaxyCreator::currentStarNode();
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(NodeProxy::K());
    return open && proxy && proxy->isInstanceNode(open->index());
}

// The same value returns early, so a step search may set its step every frame without reopening
// the dialogue. The field is written before onStepChange because currentVO and popUp read it from
// there.
void ATuto::SetcurrentStep(int value) {
    if (_currentStep == value) return;
    _currentStep = value;
    onStepChange(value);
}

Ptr<SubTutoVO> ATuto::currentVO() const { return TutoConfProxy::GetInstance()->getSubTutoVO(tutoID, _currentStep); }

bool ATuto::isAleadyFinished() const {
    const auto login = LoginService::Existing();
    return login && login->IsLogined() && login->BaseInfo()->step_list.Contains(tutoID);
}

// The id > 0 test keeps a mission whose TutoID is 0 from matching a script whose tutoID is still
// at its default 0.
bool ATuto::MissionCarriesThis() const {
    const auto missions = MissionService::Existing();
    if (!missions || !missions->CurrentMission()) return false;
    const int id = missions->CurrentMission()->TutoID;
    return id > 0 && id == tutoID;
}

void ATuto::OnStart() {
    if (!GameConfig::enableTuto || isAleadyFinished()) return GetNode()->Destroy();
    _socket = SocketWrapper::GetInstance();
    _socket->onServerMsgEvent.Add({this, &ATuto::onServerMsg});
    Scene::OnLoaded().Add({this, &ATuto::onSceneLoaded});
    // Read here because afterwards only the mission change event refreshes it.
    Activated = MissionCarriesThis();
    RegisterListeners();
    CallEvery(kFirstCheck, kPollInterval, &ATuto::onStatusChange);
}

// Either service may not exist yet when the lesson starts, so onStatusChange calls this again; the
// flags keep a listener from being added twice.
void ATuto::RegisterListeners() {
    if (!hasAddEventListenerMissionService) {
        if (const auto missions = MissionService::Existing()) {
            hasAddEventListenerMissionService = true;
            missions->AddEventListener(MissionService::ON_CURRENT_MISSION_CHANGE_SUCCESS, {this, &ATuto::OnEvent});
        }
    }
    if (!IsListenerFleet) {
        if (const auto fleets = FleetManageService::Existing()) {
            IsListenerFleet = true;
            fleets->AddEventListener(FleetManageService::START_GUIDE, {this, &ATuto::OnFleetEvent});
        }
    }
}

// Dropping the waiting check and starting a new wait makes a burst of messages end in one check,
// 0.1 after the last message.
void ATuto::onServerMsg() {
    CancelCall(&ATuto::onStatusChange);
    CallLater(kAfterMessages, &ATuto::onStatusChange);
}

void ATuto::onSceneLoaded(const std::string&) { CallLater(kAfterSceneLoad, &ATuto::onStatusChange); }

void ATuto::OnFleetEvent() {
    if (!FleetManageInDockView::View()) return;
    CallLater(kAfterGuide, &ATuto::onStatusChange);
}

void ATuto::OnEvent() { Activated = MissionCarriesThis(); }

void ATuto::onStatusChange() {
    if (InReturnRewards() || (InMapScene() && ShowsInstanceGalaxy())) return;
    RegisterListeners();
    const bool exploration = ExplorationHolds();
    const bool slot = SlotGatePasses();
    const bool formation = FormationGuideRuns();
    // The flag can fall back to false. If the mission moves from TutoID 5 to 6, Activated of
    // lesson 5 drops at once, but its step search runs on until the next check gets here.
    SetcanStart(commomStartCheck() && checkCanStart() && slot && !formation && !exploration && Activated);
    if (canStart()) checkTutoFinish();
}

bool ATuto::commomStartCheck() {
    const auto login = LoginService::Existing();
    return login && login->IsLogined() && !isAleadyFinished();
}

void ATuto::OnUpdate() {
    if (canStart()) checkStepStart();
}

void ATuto::onStepChange(int) {
    const Ptr<SubTutoVO> row = currentVO();
    if (row && !row->descArr.Empty()) popUp(row);
}

void ATuto::highLightObj(const Ref<Node>& target, Vec3 offset, float rotation, bool anniIsVertical, float scal) {
    // A pointer already there is left as it is, even one from an earlier step. If step 3 wants the
    // button that step 2 pointed at, the old pointer first removes itself because its step no
    // longer matches, and a later call places the new one.
    if (!target || target->GetComponent<TutoIndicator>()) return;
    const Ref<TutoIndicator> pointer = target->AddComponent<TutoIndicator>();
    pointer->offset = offset;
    pointer->rota = rotation;
    pointer->AnniIsVertical = anniIsVertical;
    pointer->tuto = this;
    pointer->step = currentStep();
    pointer->ATutoId = tutoID;
    if (scal != -1) pointer->setscale = scal;
}

bool ATuto::PointStep(int step, const Ref<Node>& target, Vec3 offset, float rotation, bool anniIsVertical, float scal) {
    if (!target) return false;
    // The step goes first because highLightObj copies currentStep into the pointer; the other way
    // round the pointer would hold the old step and remove itself.
    SetcurrentStep(step);
    highLightObj(target, offset, rotation, anniIsVertical, scal);
    return true;
}

void ATuto::EffObj(const Ref<Node>& target) {
    if (target && !target->GetComponent<TutoEffect>()) target->AddComponent<TutoEffect>();
}

void ATuto::popUp(const Ptr<SubTutoVO>& row) {
    const Ref<TutoView> view = TutoView::create(row);
    view->step = currentStep();
    view->tuto = this;
}

void ATuto::onTutoFinish() {
    TutoCheckBtnClick::RecordTuto(tutoID);
    GetNode()->Destroy();
}

// Row 1 names the mission, and an id below 1 means the lesson is bound to none. The claim itself
// is looked up in the login data; MissionService only has to exist.
bool ATuto::isBoundMissionCollected() const {
    const Ptr<SubTutoVO> first = TutoConfProxy::GetInstance()->getSubTutoVO(tutoID, 1);
    if (!first || first->MissionID < 1 || !MissionService::Existing()) return false;
    const auto& missions = LoginService::GetInstance()->Home()->mission_info;
    return missions && missions->base_got_mission.Contains(first->MissionID);
}

void ATuto::FinishOnBoundMission() {
    if (isAleadyFinished() || isBoundMissionCollected()) onTutoFinish();
}

void ATuto::OnDestroy() {
    CancelCall(&ATuto::onStatusChange);
    _destroyted = true;
    if (_socket) {
        _socket->onServerMsgEvent.RemoveTarget(this);
        _socket = {};
    }
    Scene::OnLoaded().RemoveTarget(this);
    if (const auto missions = MissionService::Existing()) {
        missions->RemoveEventListener(MissionService::ON_CURRENT_MISSION_CHANGE_SUCCESS, {this, &ATuto::OnEvent});
    }
    if (const auto fleets = FleetManageService::Existing()) {
        fleets->RemoveEventListener(FleetManageService::START_GUIDE, {this, &ATuto::OnFleetEvent});
    }
    DoDestroy();
}

} // namespace zen
