// The result runner of the scripted instance events, with the lookups that only it uses.
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/objects/GalaxyObjectEvent.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/PositionUtil.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/InstanceEffctManager.h"
#include "pve/scene/InstanceMission.h"
#include "pve/scene/MarkTargetManager.h"
#include "pve/tables/InstanceEventObjectProxies.h"
#include "pve/tables/InstanceEventProxy.h"
#include "pve/views/InstanceStoryDialogView.h"
#include "pve/views/InstanceStoryView.h"
#include "social/model/ChatService.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

/// The kinds of object that marks, the camera and the lookup share.
enum Kind { kOwnFleet = 2, kStar = 3, kBuilding = 4, kMonster = 5, kResource = 6, kPoint = 7 };
/// Result 9's kind that removes every mark.
constexpr int kAllMarks = 1;

// Narrows an event parameter to its lower 32 bits, read as signed: 4294967301 gives 5, and -1
// stays -1.
int Low(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// Gives an empty reference when there is no main camera or it lacks the component, so callers test
// the result before moving it.
Ref<CamControler> GalaxyCamera() {
    const Ref<Node> camera = Scene::FindWithTag("MainCamera");
    return camera ? camera->GetComponent<CamControler>() : Ref<CamControler>();
}

Ref<ZoomControler> GalaxyZoom() {
    const Ref<Node> world = Scene::FindWithTag("World");
    return world ? world->GetComponent<ZoomControler>() : Ref<ZoomControler>();
}

template <class T>
Ref<T> OnWorld() {
    const Ref<Node> world = Scene::FindWithTag("World");
    return world ? world->GetComponent<T>() : Ref<T>();
}

// Counts as far while no galaxy session exists, so OnZoom then zooms in and MoveCamera does not
// zoom out.
bool CameraIsNear() { return GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear(); }

// Finds the block by its name in the scene and does nothing when none is open.
void CloseInputBlock() {
    if (const Ref<Node> block = Scene::Find("GalaxyUIBlock(Clone)")) {
        if (const auto component = block->GetComponent<GalaxyUIBlock>()) component->OnCloseBtn();
    }
}

// Returns the drawn object of the first army that passes the test. Objects that are gone, or have
// no army data yet, are skipped, so the test can rely on the data being there.
Ref<Node> FleetObject(const std::function<bool(const ArmyShowInfo&)>& matches) {
    const auto armies = OnWorld<RefreshGalaxyArmyManager>();
    if (!armies) return {};
    for (const Ref<Node>& object : armies->getArmyObjectList()) {
        const auto army = object ? object->GetComponent<GalaxyObjectArmy>() : Ref<GalaxyObjectArmy>();
        if (army && army->data() && matches(*army->data())) return object;
    }
    return {};
}

/// Where the player's own fleet in the shown galaxy is now, along its leg.
std::optional<Vec3> OwnFleetPoint() {
    if (!FleetManageService::HasInstance()) return std::nullopt;
    for (const Ptr<ArmyInfo>& fleet : FleetManageService::GetInstance()->getFleetList()) {
        const Ptr<ArmyShowInfo> show = fleet ? fleet->show_info : nullptr;
        // A fleet that starts in another galaxy is passed over, even if it is heading for the
        // shown one.
        if (!show || !show->from || !show->target || show->from->s != GalaxyCreator::S()) continue;
        const Vec3 from(show->from->x, 0, show->from->y);
        const Vec3 to(show->target->x, 0, show->target->y);
        // Also keeps the division below away from a total time of zero.
        if (show->total_time < 1) return to;
        const double gone = double(LoginService::GetInstance()->ServerTimeInt64() - show->begin_time);
        // With begin_time 100, total_time 40 and a server time of 130, t is 30 / 40 = 0.75, so a
        // leg from x 0 to x 20 gives x 15. The clamp holds the fleet at its start before the leg
        // begins and at its target after it ends.
        const float t = std::clamp(float(gone / double(show->total_time)), 0.0f, 1.0f);
        return from + (to - from) * t;
    }
    return std::nullopt;
}

} // namespace

// Turns a kind and a row id into the object now drawn in the shown galaxy. The result is empty
// when the thing lies in another galaxy or is not drawn, so callers must test it.
Ref<Node> InstanceEventService::GetObjectByType(int type, int id) {
    const int shown = GalaxyCreator::S();
    switch (type) {
    case kOwnFleet: {
        // The id argument plays no part for this kind; the player's UID picks the fleet.
        const int me = LoginService::GetInstance()->UID();
        return FleetObject([me](const ArmyShowInfo& show) { return show.id == me; });
    }
    case kStar: {
        const Ptr<InstanceEventStarVO> row = InstanceEventStarproxy::GetInstance()->GetDataVOByID(id);
        const auto creator = OnWorld<GalaxyCreator>();
        if (row->S != shown || !creator) return {};
        for (const Ref<Node>& object : creator->starObjects) {
            const auto star = object ? object->GetComponent<GalaxyObjectStar>() : Ref<GalaxyObjectStar>();
            // The id names an event row, and the row's StarID is what is compared with the star's
            // index.
            if (star && star->getStarVO() && star->getStarVO()->index == row->StarID) return object;
        }
        return {};
    }
    case kBuilding: {
        const Ptr<zen::PveInstance> instance =
            InstanceMissionService::GetInstance()->GetPveInstance(InstanceMission::InstanceID());
        const auto objects = RefreshGalaxyObjectManager::GetInstance();
        if (!instance || !objects) return {};
        const List<Ref<Node>> onMap = objects->getMapObjectList();
        // The record has no link to its drawn object, so the two are joined by position. When a
        // matching building is not drawn, the search goes on with the next record.
        for (const Ptr<PveBuild>& building : instance->pve_build_list) {
            if (!building || building->id != id || !building->pos || building->pos->s != shown) continue;
            const Ref<Node> found = onMap.Find([&](const Ref<Node>& object) {
                const auto drawn = object ? object->GetComponent<GalaxyObjectBase>() : Ref<GalaxyObjectBase>();
                const auto& cell = drawn ? drawn->data() : nullptr;
                return cell && cell->unionBuildNode() &&
                       PositionUtil::isTheSame(cell->unionBuildNode()->position, building->pos);
            });
            if (found) return found;
        }
        return {};
    }
    case kMonster: {
        const Ptr<zen::PveInstance> instance =
            InstanceMissionService::GetInstance()->GetPveInstance(InstanceMission::InstanceID());
        if (!instance) return {};
        // Works in two steps: the row id finds the fleet's record, then the start position finds
        // the drawn army that shares it.
        for (const Ptr<PveMonsterFleet>& fleet : instance->pve_army_info) {
            const Ptr<ArmyShowInfo> show = fleet->army_info ? fleet->army_info->show_info : nullptr;
            if (fleet->instance_fleet_id != id || !show || !show->from || show->from->s != shown) continue;
            if (const Ref<Node> object = FleetObject(
                    [&](const ArmyShowInfo& other) { return PositionUtil::isTheSame(other.from, show->from); }))
                return object;
        }
        return {};
    }
    case kResource: {
        const auto objects = RefreshGalaxyObjectManager::GetInstance();
        if (!objects) return {};
        for (const Ref<Node>& object : objects->getMapObjectList()) {
            // Only a resource whose object carries an event row can be found, as the id is
            // compared with that row.
            const auto watcher = object ? object->GetComponent<GalaxyObjectSourceEvent>() : nullptr;
            if (watcher && watcher->instanceEventResourceVO() && watcher->instanceEventResourceVO()->ID == id)
                return object;
        }
        return {};
    }
    default: return {};
    }
}

// Brings the camera to a point: it glides there when already near, and zooms in when far. A
// request made during a running zoom is dropped, not queued, and leaves the popups open.
void InstanceEventService::OnZoom(const Vec3& point) {
    const Ref<CamControler> camera = GalaxyCamera();
    if (!camera || !GalaxyZoom() || ZoomControler::isZooming()) return;
    DestroyAllPopupViewsCommand().Excute();
    if (CameraIsNear()) {
        CloseInputBlock();
        camera->moveTo(point, {}, true, false);
    } else {
        camera->zoomIn(point);
    }
}

// Tests all the conditions before it changes anything, then runs the event's results in order. A
// failed condition ends the call without a trace, so the same event can be tried again later.
void InstanceEventService::OnEventResult(const Ptr<InstanceEventVO>& vo, const Ref<Node>& obj, int ID) {
    if (!vo || !LevelNameEnum::GetActiveSceneIs(LevelNameEnum::GalaxyScene())) return;
    const auto missions = InstanceMissionService::GetInstance();
    // Ids below 1 are empty entries and set no condition. Each real id must be in progress here,
    // and finished in the loop below.
    for (const int id : vo->CurrentMissionID)
        if (id >= 1 && !missions->IsMissionInProgress(id)) return;
    for (const int id : vo->NeedMissionIDList)
        if (id >= 1 && !missions->IsMissionCompelte(id)) return;
    if (RemoveEventID.Contains(vo->ID)) return;
    // The step is recorded before the results run, so an event with a step fires once, even if one
    // of its own results leads back here. A TutoID below 1 records nothing, and such an event may
    // fire again.
    if (vo->TutoID >= 1) {
        if (InstanceMissionStepUtil::HasStep(vo->TutoID)) return;
        InstanceMissionStepUtil::SetStep(vo->TutoID);
    }
    for (int i = 0; i < vo->ResultID.Count(); ++i) {
        // The first index without a result ends the run, so entries behind a gap are not reached.
        if (!vo->HasResult(i)) return;
        const int64_t p0 = vo->ResultParam0[i], p1 = vo->ResultParam1[i], p2 = vo->ResultParam2[i];
        Log::Info("instance event {} step {}: result {} ({}, {}, {})", vo->ID, vo->TutoID, vo->ResultID[i], p0, p1, p2);
        RunResult(*vo, vo->ResultID[i], p0, p1, p2, obj, ID);
    }
}

// Carries out one result. What p0, p1 and p2 mean depends on the type, and a type without a case
// does nothing. Managers that belong to the scene are tested with HasInstance first, as the event
// may come when they are not there.
void InstanceEventService::RunResult(const InstanceEventVO& vo, int type, int64_t p0, int64_t p1, int64_t p2,
                                     const Ref<Node>& obj, int ID) {
    // True when the event came from an object with an id; results that act on the firing object
    // need both.
    const bool fired = obj && ID != 0;
    switch (type) {
    case 1:
        if (ChatService::HasInstance()) ChatService::GetInstance()->InsertLocalMsg(Low(p0));
        return;
    case 2:
        if (InstanceEventManager::HasInstance())
            InstanceEventManager::GetInstance()->OnOpenSpecialInstanceEventView(Low(p0), p1, p2);
        return;
    case 3: InstanceStoryDialogView::Creat()->InitView(Low(p0)); return;
    case 4: InstanceStoryView::Creat()->InitView(Low(p0)); return;
    case 5: InstanceMission::LoadScene(); return;
    case 7: {
        if (!MarkTargetManager::HasInstance()) return;
        const Ref<MarkTargetManager> marks = MarkTargetManager::GetInstance();
        const int kind = Low(p0), number = Low(p2);
        // A p2 of 0 marks the firing object under its ID; any other p2 names the target itself.
        // For example, p0 5 and p2 12 mark the monster fleet of row 12 under GetKey(5, 12). Result
        // 9 builds its keys the same way, so it must get the same p0 and p2 to remove that mark.
        if (number == 0) {
            if (fired) marks->AddMark(GetKey(p0, ID), Low(p1), obj);
        } else if (kind >= kOwnFleet && kind <= kResource) {
            if (const Ref<Node> target = GetObjectByType(kind, number)) marks->AddMark(GetKey(p0, p2), Low(p1), target);
        } else if (kind == kPoint) {
            // A point has no object to follow, so the mark is given the position from the row.
            marks->AddMark(GetKey(p0, p2), Low(p1), InstanceEventPosProxy::GetInstance()->GetDataVOByID(number)->pos());
        }
        return;
    }
    case 9: {
        if (!MarkTargetManager::HasInstance()) return;
        const Ref<MarkTargetManager> marks = MarkTargetManager::GetInstance();
        // Tested before the kind, so p0 1 with p2 0 removes only the firing object's mark;
        // clearing every mark needs a p2 other than 0.
        if (Low(p2) == 0) {
            if (fired) marks->RemoveMark(GetKey(p0, ID));
        } else if (Low(p0) == kAllMarks) {
            marks->RemoveAllMark();
        } else {
            marks->RemoveMark(GetKey(p0, p2));
        }
        return;
    }
    case 10: return MoveCamera(Low(p0), Low(p1), Low(p2), obj, ID);
    case 11: {
        if (!InstanceEffctManager::HasInstance()) return;
        // The army data goes along when the object is a fleet, and null otherwise. The key is made
        // of p0 and ID, without p2, and result 12 needs the same pair to take the effect away.
        const auto army = obj ? obj->GetComponent<GalaxyObjectArmy>() : Ref<GalaxyObjectArmy>();
        InstanceEffctManager::GetInstance()->OnAddEffct(Low(p0), float(p1), obj, Low(p2), GetKey(p0, ID),
                                                        army ? army->data() : nullptr);
        return;
    }
    case 12:
        if (InstanceEffctManager::HasInstance()) InstanceEffctManager::GetInstance()->OnRemoveEffct(GetKey(p0, ID));
        return;
    // Blocks later calls for this event in OnEventResult. The results that follow in the current
    // run are still carried out, because that test lies before the loop.
    case 13: RemoveEventID.Add(vo.ID); return;
    case 14: InstanceMissionService::GetInstance()->ReqFinishCurrentMission(Low(p0)); return;
    case 17:
        if (p0 != 1 && p0 != 2) return;
        (p0 == 1 ? StartTuto27 : StartTuto28) = true;
        DispatchEvent(START_TUTO);
        return;
    case 18: InstanceMissionService::GetInstance()->ReqUpdateMissionProgress(Low(p0), Low(p1)); return;
    default: return;
    }
}

// Mode 0 zooms out and ignores the target. Any other mode looks for a point and leaves the camera
// alone when there is none.
void InstanceEventService::MoveCamera(int mode, int target, int number, const Ref<Node>& obj, int ID) {
    if (mode == 0) {
        const Ref<CamControler> camera = GalaxyCamera();
        // Zooming out makes sense only from near, and not while another zoom runs.
        if (!camera || !GalaxyZoom() || ZoomControler::isZooming() || !CameraIsNear()) return;
        CloseInputBlock();
        DestroyAllPopupViewsCommand().Excute();
        camera->zoomOut();
        return;
    }
    std::optional<Vec3> point;
    // These numbers agree with Kind only from 3 to 6. Here 1 is the player's fleet and 2 a row of
    // fixed positions, whereas kOwnFleet is 2.
    switch (target) {
    case 0:
        if (obj && ID != 0) point = obj->Position();
        break;
    case 1: point = OwnFleetPoint(); break;
    case 2: {
        const Ptr<InstanceEventPosVO> row = InstanceEventPosProxy::GetInstance()->GetDataVOByID(number);
        // A position in another galaxy gives no point, since its coordinates would mean a
        // different place in the shown one.
        if (row->s == GalaxyCreator::S()) point = Vec3(float(row->x), 0, float(row->y));
        break;
    }
    case kStar:
    case kBuilding:
    case kMonster:
    case kResource:
        if (const Ref<Node> object = GetObjectByType(target, number)) point = object->Position();
        break;
    default: break;
    }
    if (point) OnZoom(*point);
}

} // namespace zen
