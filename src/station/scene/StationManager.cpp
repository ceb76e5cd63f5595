/*
 * Turns clicks and outside requests into camera flights to buildings or rings, and opens the view
 * that fits once there. A request is resolved to a target, flown to after a short delay, and
 * finished by writing the selection session and completing it. While focused, the free camera
 * control is off and clicks on the station are ignored; resetting flies back and gives control
 * back at the end. The level of the core sets the distance limits and offset of the free camera.
 */
#include "station/scene/StationManager.h"

#include "core/CP.h"
#include "core/DebugUtil.h"
#include "core/Singletons.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Template.h"
#include "fleet/views/FleetManageInDockView.h"
#include "login/LoginService.h"
#include "pve/scene/InstanceEntranceEffect.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "station/scene/BuildingUtil.h"
#include "station/scene/CameraMove.h"
#include "station/scene/StationArmy.h"
#include "station/scene/StationCameraManager.h"
#include "station/scene/StationMath.h"
#include "station/scene/StationUpgradeUtil.h"
#include "station/scene/StationUtil.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "ui/block/BlockCanvas.h"
#include "ui/camera/UICamera.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

/// A move asked for before the station opened belongs to the session that asked.
const Singletons::ResetHook kReset([] {
    StationManager::SetMoveToLevel(0);
    StationManager::SetMoveToPosition(0);
});

// The level of the building at this position drives the camera limits, so only its changes matter
// to OnCoreChange.
constexpr int kCorePosition = 11;
// A pointer that strays further than this from where it was pressed makes a drag, not a click.
constexpr float kDragPixels = 5;
constexpr float kBlockSeconds = 1;
constexpr float kMoveDelay = 0.015f;

} // namespace

void StationManager::Describe(Type<StationManager>& type) {
    type.Field("m_DistanceLimit", &StationManager::m_DistanceLimit)
        .Field("m_CameraOffset", &StationManager::m_CameraOffset);
}

void StationManager::OnCreate() {
    g_Instance = this;
    m_Camera = Camera::Main();
    if (m_Camera) {
        m_CameraMove = m_Camera->GetComponent<CameraMove>();
        m_StationCameraManager = m_Camera->GetComponent<StationCameraManager>();
    }
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE, {this, &StationManager::OnCoreChange});
    BuildingSelectSession::GetInstance()->Initialize();
    // This comes after the camera lookup, because without a CameraMove it does nothing.
    SetCameraDistance();
}

void StationManager::OnStart() {
    const std::string planetName =
        ServerConfProxy::GetInstance()->IsGoingToBoom() ? "StationPlanet_2" : "StationPlanet";
    const auto planet = ABLoader::loadAsset<Template>(planetName, std::string(STATION_EFFECTS));
    if (!planet) {
        DebugUtil::LogError("StationPlanet is missing!");
        return;
    }
    const Ref<Node> instance = planet->Instantiate(GetNode());
    instance->SetPosition({});
    instance->SetRotation({});
}

void StationManager::OnDestroy() {
    // The instance is cleared only if it is still this one, so that a manager created in the
    // meantime stays registered.
    if (g_Instance == this) g_Instance = {};
    if (BuildingSelectSession::HasInstance()) BuildingSelectSession::GetInstance()->Dispose();
}

int StationManager::StationLevelAhead() const {
    if (!BuildingService::HasInstance()) return 0;
    const Ptr<AdvancedBuildingVO> core = BuildingService::GetInstance()->GetBuildingVOByPos(kCorePosition);
    if (!core || !core->BuildingVO()) return 0;
    int level = core->BuildingVO()->Level;
    // While the core's status is not 0, the camera already uses the next level: a core at level 3
    // counts as 4. At its top level it stays as it is, since there is no next one.
    if (core->BuildingBaseInfo->status != 0 && !core->IsMaxLevel()) ++level;
    return level;
}

Vec2 StationManager::m_CameraDistance() const {
    const int level = StationLevelAhead();
    // Levels count from 1 and the list from 0, so level 1 reads entry 0. A missing core gives
    // level 0, which, like a level beyond the list, yields a zero vector.
    return level >= 1 && level <= m_DistanceLimit.Count() ? m_DistanceLimit[level - 1] : Vec2();
}

Vec2 StationManager::m_pCameraOffset() const {
    const int level = StationLevelAhead();
    return level >= 1 && level <= m_CameraOffset.Count() ? m_CameraOffset[level - 1] : Vec2();
}

void StationManager::OnCoreChange(const Ptr<BuildingBaseInfo>& record) {
    if (record && record->pos == kCorePosition) SetCameraDistance();
}

void StationManager::SetCameraDistance() {
    if (!m_CameraMove) return;
    const Vec2 limit = m_CameraDistance();
    m_CameraMove->SetDistanceLimit(limit);
    // The clamp needs an upper bound no lower than its lower one, which the max guarantees: limits
    // of 50 and 0 pin the distance to 50.
    m_CameraMove->SetDistance(std::clamp(m_CameraMove->Distance(), limit.x, std::max(limit.x, limit.y)));
    m_CameraMove->SetOffset(m_pCameraOffset());
}

void StationManager::OnUpdate() {
    // A position wins over a level when both are set. Both are cleared afterwards, so a request is
    // served once and the losing one is dropped.
    if (g_MoveToPosition != 0) {
        MoveToBuilding(g_MoveToPosition);
    } else if (g_MoveToLevel != 0) {
        MoveToStation(g_MoveToLevel);
    }
    g_MoveToPosition = g_MoveToLevel = 0;

    if (CameraMove::IsZooming()) {
        // A zoom gesture ends the press, so lifting the pointer afterwards does not count as a
        // click.
        m_IsDown = m_IsDrag = false;
        return;
    }
    if (m_StationCameraManager && m_StationCameraManager->IsPlaying()) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed() && !UICamera::IsHitUIOrGlobalCanvas()) {
        m_IsDown = true;
        m_IsDrag = false;
        m_StartPosition = Vec3(pointer, 0);
    } else if (Input::WasPointerReleased() && m_IsDown) {
        // A click has to start and end off the UI without having become a drag in between.
        if (!UICamera::IsHitUIOrGlobalCanvas() && !m_IsDrag) OnClick();
        m_IsDown = false;
    }
    if (m_IsDown && glm::distance(Vec3(pointer, 0), m_StartPosition) > kDragPixels) {
        if (!m_IsDrag) CP::Record("Station - Drag", "", "");
        // The flag holds until the next press: a pointer that moves 8 pixels away and comes back
        // still does not click. It also limits the record to one per drag.
        m_IsDrag = true;
    }
}

void StationManager::OnClick() {
    if (m_Focused || !m_Camera) return;
    // The hits come nearest first.
    for (const RayHit& hit : Collider::RayCastAll(m_Camera->ScreenPointToRay(Input::PointerPosition()))) {
        if (OnHit(hit)) return;
    }
}

// Returns whether the hit used up the click; on false, OnClick tries the next object along the
// ray. Components are looked for in the node's parents too, so a collider may sit deep inside its
// object.
bool StationManager::OnHit(const RayHit& hit) {
    const Ref<Node>& node = hit.node;
    if (const auto target = node->GetComponentInParent<BaseBuildingUtil>()) {
        target->OnClick();
        return true;
    }
    if (const auto army = node->GetComponentInParent<StationArmy>()) {
        // A fleet without show info has nothing to open, so the click goes on to the tests below
        // and perhaps to what lies behind.
        if (army->ArmyInfo() && army->ArmyInfo()->show_info) {
            FleetManageInDockView::create()->initView(army->ArmyInfo()->show_info->inst_id);
            return true;
        }
    }
    if (node->GetComponentInParent<StationUpgradeUtil>()) {
        const auto job = BuildingService::GetInstance()->StationProgressInfo();
        // The click is used up even when there is no job to show.
        if (job) New<HandleProgressAccCommand>()->Excute(New<ProgressAccData>(job, MainViewObject()));
        return true;
    }
    if (const auto gate = node->GetComponentInParent<InstanceEntranceEffect>()) {
        gate->OnClick();
        return true;
    }
    return false;
}

template <class T>
Ref<T> StationManager::FindTarget(const Delegate<bool(const T&)>& match) const {
    for (const Ref<T>& target : GetNode()->GetComponentsInChildren<T>(Search::All)) {
        if (match(*target)) return target;
    }
    return {};
}

// With a matching slot in the scene the camera flies there. Otherwise the session is set directly,
// without a flight, and a view is opened according to the kind of the last target; with no such
// target, none is opened.
void StationManager::MoveToBuilding(int nPosition) {
    const auto found = FindTarget<BaseBuildingUtil>(
        [nPosition](const BaseBuildingUtil& slot) { return slot.PositionID() == nPosition; });
    if (found) {
        MoveToTarget(found);
        // This has to follow MoveToTarget, which sets the core position to 0. It marks a flight to
        // a ring as one meant for the building in it, and OnMove reads it only after the delay.
        if (found.As<StationUtil>()) m_CorePosition = nPosition;
        return;
    }
    const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
    session->ChooseBuilding(nPosition);
    session->SelectStationLevel = BuildingSelectSession::GetStationLevel(nPosition);
    session->SelectBuildingPosition = nPosition;
    const Ref<BaseBuildingUtil>& remembered = m_BaseStationUtil;
    if (remembered.As<BuildingUtil>()) {
        if (IsUpgradeViewOpen()) return;
        // The remembered slot only says which kind of view: what it shows is the position that was asked for.
        if (BuildingService::GetInstance()->GetBuildingBaseInfoByPos(nPosition)) {
            if (!IsMainViewOpen()) OpenMainView();
        } else {
            OpenUpgradeView(nPosition);
        }
    } else if (remembered.As<SpecialBuildingUtil>()) {
        if (!IsMainViewOpen()) OpenMainView();
    }
}

// If no ring has this level, the session is set directly and the main view opens without a flight.
void StationManager::MoveToStation(int nLevel) {
    const auto found = FindTarget<StationUtil>([nLevel](const StationUtil& ring) { return ring.Level() == nLevel; });
    if (found) {
        MoveToTarget(found);
        return;
    }
    const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
    session->ChooseStation(nLevel);
    session->SelectStationLevel = nLevel;
    if (!IsMainViewOpen()) OpenMainView();
}

void StationManager::MoveToTarget(const Ref<BaseBuildingUtil>& target) {
    m_BaseStationUtil = target;
    m_CorePosition = 0;
    if (BlockCanvas::HasInstance()) BlockCanvas::GetInstance()->Show(kBlockSeconds);
    // The delay lets the caller finish its own setup before OnMove reads the target.
    Reschedule(kMoveDelay, &StationManager::OnMove);
}

void StationManager::OnMove() {
    // Focusing comes before the flight because it records the camera's place in the overview,
    // whose distance the way back needs.
    SetFocused(true);
    Vec3 position;
    Quat rotation;
    const Ref<BaseBuildingUtil>& target = m_BaseStationUtil;
    if (target) {
        position = target->CameraPosition();
        rotation = target->CameraRotation();
        if (const auto ring = target.As<StationUtil>()) {
            BuildingSelectSession::GetInstance()->ChooseStation(ring->Level());
            // The ring is chosen first and the building after it, so a flight for the core ends
            // with both chosen.
            if (m_CorePosition != 0) BuildingSelectSession::GetInstance()->ChooseBuilding(m_CorePosition);
        } else {
            BuildingSelectSession::GetInstance()->ChooseBuilding(target->PositionID());
        }
    }
    if (!m_StationCameraManager) {
        OnMoveComplete();
        return;
    }
    if (IsMainViewOpen()) {
        SoundManager::PlaySound(&SoundManager::m_station_swipe);
        m_StationCameraManager->Move(position, rotation);
        // With the main view already open, the selection is completed at once, while the camera
        // still flies. Otherwise the view waits for the end of the flight.
        OnMoveComplete();
    } else {
        SoundManager::PlaySound(&SoundManager::m_station_zoom_in);
        m_StationCameraManager->Move(position, rotation).OnComplete({this, &StationManager::OnMoveComplete});
    }
}

// Writes the final selection, opens a view if one is needed and completes the session. Each way
// out calls Complete, even the one without a target, so whoever waits for the session is not left
// hanging.
void StationManager::OnMoveComplete() {
    const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
    const Ref<BaseBuildingUtil>& target = m_BaseStationUtil;
    if (!target) {
        session->Complete();
        return;
    }
    if (const auto ring = target.As<StationUtil>()) {
        session->SelectStationLevel = ring->Level();
        if (m_CorePosition != 0) session->SelectBuildingPosition = m_CorePosition;
        // A flight for the core is one for a building: the core's upgrade view, when it is open, stays alone.
        const bool coreUpgradeOpen = m_CorePosition != 0 && IsUpgradeViewOpen();
        if (!IsMainViewOpen() && !coreUpgradeOpen) OpenMainView();
        session->Complete();
        return;
    }
    session->SelectStationLevel = BuildingSelectSession::GetStationLevel(target->PositionID());
    session->SelectBuildingPosition = target->PositionID();
    // An upgrade view that is open stays in front: the selection changes beneath it and no other
    // view is opened.
    if (IsUpgradeViewOpen()) {
        session->Complete();
        return;
    }
    const auto slot = target.As<BuildingUtil>();
    // An empty slot leads to the upgrade view for its position, while an occupied slot or a
    // special building leads to the main view.
    if (slot && !slot->HasBuilding()) {
        OpenUpgradeView(target->PositionID());
    } else if (slot || target.As<SpecialBuildingUtil>()) {
        if (!IsMainViewOpen()) OpenMainView();
    }
    session->Complete();
}

void StationManager::SetFocused(bool focused) {
    if (!m_CameraMove || !m_StationCameraManager) {
        m_Focused = focused;
        return;
    }
    if (focused) {
        // The position is recorded only when coming from the overview. Going from one building
        // straight to another keeps the first record, so the way back still ends at the overview's
        // distance.
        if (!m_Focused) m_StationCameraManager->RecordPosition();
        // The free control is switched off so that it does not move the camera during the scripted
        // flight.
        m_CameraMove->SetEnabled(false);
        m_Focused = true;
        return;
    }
    // The focus is given up only in the completion, so clicks stay ignored until the camera is
    // back. The offset is set before the control is enabled, so that it resumes with the right
    // one.
    m_StationCameraManager->Reset(m_pCameraOffset()).OnComplete({this, [this] {
                                                                     m_CameraMove->SetOffset(m_pCameraOffset());
                                                                     m_CameraMove->SetEnabled(true);
                                                                     m_Focused = false;
                                                                 }});
}

void StationManager::Reset() {
    // Flying back is only for a camera that went somewhere: unfocused, it is at the overview already.
    if (m_Focused) SetFocused(false);
    SoundManager::PlaySound(&SoundManager::m_station_zoom_out);
    BuildingSelectSession::GetInstance()->Reset();
}

void StationManager::StationReview() {
    if (!m_CameraMove || !m_StationCameraManager) return;
    m_CameraMove->SetEnabled(false);
    // The completion goes in as an argument because OnComplete refuses one during a review.
    m_StationCameraManager->Review(m_CameraDistance(), m_pCameraOffset(),
                                   {this, [this] {
                                        // The limits are read again at the end, as the core's
                                        // level may have changed during the flight.
                                        const Vec2 limit = m_CameraDistance();
                                        m_CameraMove->SetDistanceLimit(limit);
                                        // The review ends at the upper limit, so the free control
                                        // takes over from that same distance.
                                        m_CameraMove->SetDistance(limit.y);
                                        m_CameraMove->SetOffset(m_pCameraOffset());
                                        m_CameraMove->SetEnabled(true);
                                        m_Focused = false;
                                    }});
    SoundManager::PlaySound(&SoundManager::m_station_zoom_out);
    BuildingSelectSession::GetInstance()->Reset();
}

bool StationManager::IsMainViewOpen() { return BuildingMainView::HasInstance(); }

bool StationManager::IsUpgradeViewOpen() { return BuildingUpgradeView::HasInstance(); }

Ref<Node> StationManager::MainViewObject() {
    // Without a main view this is an empty reference, which the callers pass on as it is.
    return BuildingMainView::HasInstance() ? BuildingMainView::GetInstance()->GetNode() : Ref<Node>();
}

void StationManager::OpenMainView() { BuildingMainView::Create(); }

void StationManager::OpenUpgradeView(int nPosition) {
    BuildingUpgradeView::Create()->InitView(nPosition, MainViewObject());
}

} // namespace zen
