/*
 * Turns changes of map objects in an instance galaxy into scripted events. A checker waits a
 * second, finds the event row of its object, then attaches an overlay and fills in row and object.
 * The overlay adds listeners, tests the row's conditions at once and again when a service reports
 * a change, and hands met events on after their delay. Source, monster and building overlays
 * compare the live record with a copy from the previous test, renewed after the loop so that all
 * conditions see the same earlier state.
 */
#include "galaxy/objects/GalaxyObjectEvent.h"

#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/objects/GalaxyObjectSource.h"
#include "galaxy/objects/GalaxyObjectStar.h"

#include "core/DelayCall.h"
#include "engine/scene/ComponentType.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventObjectProxies.h"
#include "pve/tables/InstanceEventProxy.h"
#include "radar/model/DetectService.h"

#include <glm/geometric.hpp>

namespace zen {
namespace {

constexpr int kExplored = 2;
constexpr int kCaptured = 3;
// Equal values for different fields: kLostHolder is compared with the type of a building update,
// kBuildingDown with the status of the building inside it.
constexpr int kLostHolder = 2;
constexpr int kBuildingDown = 2;
/// Fleet statuses, as the map shows them.
constexpr int kMarching = 1;
constexpr int kStationed = 2;
constexpr int kChasing = 4;

template <class T>
Ptr<T> Snapshot(const Ptr<T>& record) {
    return record ? New<T>(*record) : nullptr;
}

Ptr<PveInstance> RunningInstance() {
    return InstanceMissionService::GetInstance()->GetPveInstance(InstanceMission::InstanceID());
}

} // namespace

// The delayed call captures the event, node and ID by value and not this, so it still reaches the
// service when the overlay has been removed during the delay.
void GalaxyObjectEvent::OnEventResult(const Ptr<InstanceEventVO>& vo, const Ref<Node>& obj, int ID) {
    if (!vo) return;
    DelayCall::Call([vo, obj, ID](const Value&) { InstanceEventService::GetInstance()->OnEventResult(vo, obj, ID); },
                    float(vo->DelayTime));
}

void GalaxyObjectEvent::OnStart() { Begin(); }

void GalaxyObjectEvent::OnEnable() { Begin(); }

// Both OnStart and OnEnable lead here, and IsAddEvent keeps the listeners from being added twice.
// An overlay whose kind is not set yet has type 0, which matches no Kind(), and so does nothing.
void GalaxyObjectEvent::Begin() {
    if (!Mine()) return;
    if (!IsAddEvent) {
        AddListeners();
        IsAddEvent = true;
    }
    OnConditionCheck();
}

// The rows are cleared first, so a test that still comes in stops for lack of a row. std::exchange
// returns the old value of _removing: the first pass gets false and calls Remove, and if that
// disables the component again, the second pass gets true and stops.
void GalaxyObjectEvent::OnDisable() {
    DataMonster = {};
    DataSource = {};
    DataStar = {};
    DataBuilding = {};
    if (IsAddEvent) RemoveListeners();
    IsAddEvent = false;
    // A hidden object loses its overlay; the checker attaches a fresh one when it shows again.
    if (!std::exchange(_removing, true)) Remove();
}

void GalaxyObjectEvent::OnDestroy() {
    if (IsAddEvent) RemoveListeners();
    IsAddEvent = false;
}

// ---- stars ----

void GalaxyObjectStarEvent::AddListeners() {
    InstanceEventService::GetInstance()->Listen(InstanceEventService::PVE_ONE_STAR_CHANGE,
                                                {this, &GalaxyObjectStarEvent::OnStarChange});
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_CHANGE,
                                         {this, &GalaxyObjectStarEvent::OnDetectChange});
}

// Existing can come back empty, for instance when the services go before the objects, so each
// removal is skipped if its service is not there.
void GalaxyObjectStarEvent::RemoveListeners() {
    if (const auto events = InstanceEventService::Existing()) {
        events->RemoveEventListener(InstanceEventService::PVE_ONE_STAR_CHANGE,
                                    {this, &GalaxyObjectStarEvent::OnStarChange});
    }
    if (const auto detect = DetectService::Existing()) {
        detect->RemoveEventListener(DetectService::ON_DETECT_CHANGE, {this, &GalaxyObjectStarEvent::OnDetectChange});
    }
}

bool GalaxyObjectStarEvent::Ready() const { return DataStar && ObjectStar && GetComponent<GalaxyObjectStar>(); }

void GalaxyObjectStarEvent::OnConditionCheck() {
    if (!Ready()) return;
    IEStarVO = DataStar;
    const Ptr<PvePlanet> planet = DataStar->pvePlanet();
    for (const Ptr<InstanceEventVO>& vo : DataStar->InstanceEventVOList()) {
        // Condition 0 fires at each test, 8 while the planet's status equals ConditionParam0: with
        // 2, a planet of status 2 fires and one of status 1 does not. No earlier status is kept,
        // so a condition that still holds fires again at the next test.
        const bool fires =
            vo->ConditionID == 0 || (vo->ConditionID == 8 && planet && vo->ConditionParam0 == planet->status);
        if (fires) OnEventResult(vo, GetNode(), DataStar->ID);
    }
}

void GalaxyObjectStarEvent::OnStarChange() { OnConditionCheck(); }

void GalaxyObjectStarEvent::OnDetectChange(const Ptr<ExploreInfo>& explore) {
    // The position ties the report to this star. Condition 40 is tested only here, as
    // OnConditionCheck has no exploration to look at.
    if (!explore || !Ready() || explore->status != kExplored) return;
    if (!PositionUtil::isTheSame(explore->pos, ObjectStar->GetPosition())) return;
    IEStarVO = DataStar;
    for (const Ptr<InstanceEventVO>& vo : DataStar->InstanceEventVOList()) {
        if (vo->ConditionID == 40) OnEventResult(vo, GetNode(), DataStar->ID);
    }
}

// ---- resource nodes ----

void GalaxyObjectSourceEvent::AddListeners() {
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_MAP_INFO_CHANGE,
                                         {this, &GalaxyObjectSourceEvent::OnMapChange});
}

void GalaxyObjectSourceEvent::RemoveListeners() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyObjectSourceEvent::OnMapChange});
    }
}

void GalaxyObjectSourceEvent::OnMapChange() { OnConditionCheck(); }

void GalaxyObjectSourceEvent::OnConditionCheck() {
    if (!DataSource || !ObjectSource || !GetComponent<GalaxyObjectSource>()) return;
    const Ptr<MapSouceNode>& current = ObjectSource->sourceInfo();
    if (!current) return;
    m_instanceEventResourceVO = DataSource;
    // The service may patch a node in place, so the earlier state is kept as a copy.
    if (!SNData) SNData = Snapshot(current);
    // On the first test SNData equals the current node, so condition 52, which needs a change,
    // cannot fire before the second. 0 and 19 fire at every test, 20 and 23 whenever nothing is
    // left.
    for (const Ptr<InstanceEventVO>& vo : DataSource->InstanceEventVOList()) {
        bool fires = false;
        switch (vo->ConditionID) {
        case 0:
        case 19: fires = true; break;
        case 20:
        case 23: fires = current->leftnum == 0; break;
        case 52:
            CurrentSNData = Snapshot(current);
            // The speed has just risen from zero: 0 at the last test and 3 now fires. SNData then
            // holds 3, so the next test does not fire again.
            fires = SNData->getspeed == 0 && CurrentSNData->getspeed >= 1;
            break;
        case 21:
        case 22:
            if (current->getspeed >= 1) {
                const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
                const int64_t left = CurrentSNData ? CurrentSNData->leftnum : current->leftnum;
                CurrentSNData = Snapshot(current);
                fires = ValueChangeToTarget(
                    vo->ConditionID - 20, vo->ConditionParam1, left,
                    GalaxyObjectSource::RemainingAmount(current->leftnum, current->begintime, now, current->getspeed),
                    SNData->leftnum, vo->ConditionParam0);
            }
            break;
        default: break;
        }
        if (fires) OnEventResult(vo, GetNode(), DataSource->ID);
    }
    SNData = Snapshot(current);
}

// ---- monster fleets ----

void GalaxyObjectMonsterEvent::AddListeners() {
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE,
                                         {this, &GalaxyObjectMonsterEvent::OnArmyChange});
    const auto events = InstanceEventService::GetInstance();
    events->Listen(InstanceEventService::ON_PVE_MONSTER_DEAD, {this, &GalaxyObjectMonsterEvent::OnDead});
    events->Listen(InstanceEventService::ON_PVE_MONSTER_DISAPPEAR, {this, &GalaxyObjectMonsterEvent::OnDisappear});
}

void GalaxyObjectMonsterEvent::RemoveListeners() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE,
                                 {this, &GalaxyObjectMonsterEvent::OnArmyChange});
    }
    if (const auto events = InstanceEventService::Existing()) {
        events->RemoveEventListener(InstanceEventService::ON_PVE_MONSTER_DEAD,
                                    {this, &GalaxyObjectMonsterEvent::OnDead});
        events->RemoveEventListener(InstanceEventService::ON_PVE_MONSTER_DISAPPEAR,
                                    {this, &GalaxyObjectMonsterEvent::OnDisappear});
    }
}

bool GalaxyObjectMonsterEvent::Ready() const {
    return DataMonster && ObjectArmy && GetComponent<GalaxyObjectArmy>() && ObjectArmy->data();
}

void GalaxyObjectMonsterEvent::OnArmyChange(const List<std::string>& changed) {
    // ASData comes from the first test or from IsThisFleet; until then there is no index to
    // compare, and a change is passed over.
    if (ASData && changed.Contains(ASData->index)) OnConditionCheck();
}

// Tells whether the fleet's target is of the sort the event names. ConditionParam1 picks it: 3 is
// one of the player's own fleets, 2 the instance fleet with id ConditionParam2, 1 the instance
// building with that id at refer_pos. Without a running instance the answer is false for all
// three.
bool GalaxyObjectMonsterEvent::Chases(const ArmyShowInfo& current, const InstanceEventVO& vo, bool& outFired,
                                      bool& gatherFired) const {
    const Ptr<PveInstance> instance = RunningInstance();
    if (!instance) return false;
    switch (vo.ConditionParam1) {
    case 3: {
        const Ptr<DBArmyDesc>& own = LoginService::GetInstance()->Home()->army_info;
        if (!own) return false;
        const auto chased = [&](const Ptr<ArmyInfo>& army) {
            return army && army->show_info && army->show_info->index == current.target_army;
        };
        // The flags last for one test of all rows, so each of the two lists fires at most one row
        // per test. Take two rows with ConditionParam1 = 3 and a target in out_army_list alone:
        // the first fires and sets outFired, the second returns false. A target found in both
        // lists uses up both flags on the first row.
        bool fires = false;
        if (!outFired && own->out_army_list.Any(chased)) fires = outFired = true;
        if (!gatherFired && own->out_source_army_list.Any([&](const Ptr<OutArmySourceInfo>& gathering) {
                return gathering && chased(gathering->army_info);
            })) {
            fires = gatherFired = true;
        }
        return fires;
    }
    case 2:
        return instance->pve_army_info.Any([&](const Ptr<PveMonsterFleet>& fleet) {
            const auto& show = fleet && fleet->army_info ? fleet->army_info->show_info : nullptr;
            return show && show->index == current.target_army && fleet->instance_fleet_id == vo.ConditionParam2;
        });
    case 1:
        return current.refer_pos && instance->pve_build_list.Any([&](const Ptr<PveBuild>& building) {
            return building && PositionUtil::isTheSame(building->pos, current.refer_pos) &&
                   building->id == vo.ConditionParam2;
        });
    default: return false;
    }
}

void GalaxyObjectMonsterEvent::OnConditionCheck() {
    if (!Ready()) return;
    instanceEventFleetVO = DataMonster;
    const Ptr<ArmyShowInfo>& current = ObjectArmy->data();
    if (!ASData) ASData = Snapshot(current);
    // A reference into ASData, so ASData must not be replaced before the loop is done. On the
    // first test it is a copy of the current state, and conditions on a change of status cannot
    // fire.
    const ArmyShowInfo& before = *ASData;
    bool outFired = false;
    bool gatherFired = false;
    for (const Ptr<InstanceEventVO>& vo : DataMonster->InstanceEventVOList()) {
        bool fires = false;
        switch (vo->ConditionID) {
        case 0: fires = true; break;
        case 41: fires = vo->ConditionParam0 == current->status; break;
        // std::exchange gives false once and true from then on, so this fires once in the life of
        // the overlay, for the first row with condition 9.
        case 9: fires = !std::exchange(isShowCondition9, true); break;
        case 14: fires = before.status != kMarching && current->status == kMarching; break;
        // Arrival: status 1 at the last test, 2 now, and an end time of 0. A fleet seen at 2 in
        // both tests does not fire.
        case 15: fires = before.status == kMarching && current->status == kStationed && current->end_time == 0; break;
        case 16: fires = Chases(*current, *vo, outFired, gatherFired); break;
        case 18:
            // The fleet turned from marching to chasing and its target point jumped. The limit is
            // strict: from (100, 100) to (140, 130) is exactly 50 and does not fire, to (140, 140)
            // is about 56.6 and does.
            if (before.status == kMarching && current->status == kChasing && before.target && current->target) {
                const glm::vec2 was{before.target->x, before.target->y};
                const glm::vec2 now{current->target->x, current->target->y};
                fires = glm::distance(was, now) > kTargetMoved;
            }
            break;
        case 11:
        case 12:
            fires = ValueChangeToTarget(vo->ConditionID - 10, vo->ConditionParam1, before.hp, current->hp,
                                        int64_t(before.begin_hp), vo->ConditionParam0);
            break;
        default: break;
        }
        if (fires) OnEventResult(vo, GetNode(), DataMonster->ID);
    }
    ASData = Snapshot(current);
}

// Compares with the kept copy, so a fleet that was tested before is still recognised when its live
// data has gone. A true answer also promises a DataMonster, which both callers use unchecked.
bool GalaxyObjectMonsterEvent::IsThisFleet(const std::string& index) {
    if (!ASData) ASData = ObjectArmy ? Snapshot(ObjectArmy->data()) : nullptr;
    if (!ASData || !DataMonster) return false;
    return index == ASData->index;
}

void GalaxyObjectMonsterEvent::OnDead(const std::string& index) {
    if (!IsThisFleet(index)) return;
    for (const Ptr<InstanceEventVO>& vo : DataMonster->InstanceEventVOList()) {
        if (vo->ConditionID == 13) OnEventResult(vo, GetNode(), DataMonster->ID);
    }
}

void GalaxyObjectMonsterEvent::OnDisappear(const std::string& index) {
    if (!IsThisFleet(index)) return;
    const auto rows = DataMonster->InstanceEventVOList();
    // Unlike death, which hands on every row with condition 13, disappearance uses only the first
    // row with condition 10.
    if (const Ptr<InstanceEventVO> first =
            rows.Find([](const Ptr<InstanceEventVO>& vo) { return vo->ConditionID == 10; }))
        OnEventResult(first, GetNode(), DataMonster->ID);
}

// ---- buildings ----

void GalaxyObjectBuildingEvent::AddListeners() {
    InstanceEventService::GetInstance()->Listen(InstanceEventService::PVE_BULIDING_CHANGE,
                                                {this, &GalaxyObjectBuildingEvent::OnBuildingChange});
}

void GalaxyObjectBuildingEvent::RemoveListeners() {
    if (const auto events = InstanceEventService::Existing()) {
        events->RemoveEventListener(InstanceEventService::PVE_BULIDING_CHANGE,
                                    {this, &GalaxyObjectBuildingEvent::OnBuildingChange});
    }
}

Ptr<MapUnionBuildNode> GalaxyObjectBuildingEvent::CurrentNode() const {
    const auto& cell = ObjectUnionBuilding ? ObjectUnionBuilding->data() : nullptr;
    return cell ? cell->unionBuildNode() : nullptr;
}

// During a test pveBuild is still the copy from the previous one, or a fresh copy if there was
// none. Side 0 takes any holder, 1 the player's alliance, 2 a negative union_id, 3 another
// alliance. With own alliance 7, a union_id of 7 matches side 1, -1 side 2 and 9 side 3; 0 matches
// side 0 alone.
bool GalaxyObjectBuildingEvent::Captured(int64_t side) const {
    if (!pveBuild || pveBuild->status != kCaptured) return false;
    const int own = LoginService::GetInstance()->UnionID();
    switch (side) {
    case 0: return true;
    case 1: return own >= 1 && own == pveBuild->union_id;
    case 2: return pveBuild->union_id < 0;
    case 3: return pveBuild->union_id >= 1 && pveBuild->union_id != own;
    default: return false;
    }
}

void GalaxyObjectBuildingEvent::OnConditionCheck() {
    const Ptr<MapUnionBuildNode> node = CurrentNode();
    if (!DataBuilding || !node) return;
    IDBuildingVO = DataBuilding;
    const Ptr<PveBuild> now = DataBuilding->pveBuilding();
    if (!BuildNode) BuildNode = Snapshot(node);
    if (!pveBuild) pveBuild = Snapshot(now);
    for (const Ptr<InstanceEventVO>& vo : DataBuilding->InstanceEventVOList()) {
        bool fires = false;
        switch (vo->ConditionID) {
        case 0:
        case 1: fires = true; break;
        case 6: fires = Captured(vo->ConditionParam1); break;
        case 7:
            // Fires when the building becomes captured or changes hands while captured. From
            // status 3 with alliance 7 to status 3 with alliance 9 fires; an unchanged pair at the
            // next test does not.
            fires = pveBuild && now && now->status == kCaptured &&
                    (pveBuild->status != kCaptured || pveBuild->union_id != now->union_id);
            break;
        case 3:
        case 4:
            fires = ValueChangeToTarget(vo->ConditionID - 2, vo->ConditionParam1, BuildNode->hp, node->hp,
                                        BuildNode->max_hp, vo->ConditionParam0);
            break;
        default: break;
        }
        if (fires) OnEventResult(vo, GetNode(), DataBuilding->ID);
    }
    BuildNode = Snapshot(node);
    pveBuild = Snapshot(now);
}

void GalaxyObjectBuildingEvent::OnBuildingChange(const Ptr<CmdUpdatePveOnceBuild>& update) {
    // BuildNode is set by the first test, so updates before it are passed over. Its position then
    // filters out updates for other buildings.
    if (!update || !update->pve_build || !BuildNode || !DataBuilding) return;
    if (!PositionUtil::isTheSame(update->pve_build->pos, BuildNode->position)) return;
    if (update->type == kLostHolder) {
        for (const Ptr<InstanceEventVO>& vo : DataBuilding->InstanceEventVOList()) {
            // Condition 5 is tested only here, since it needs the type of the update, which
            // OnConditionCheck does not see.
            if (vo->ConditionID == 5 && update->pve_build->status == kBuildingDown) {
                OnEventResult(vo, GetNode(), DataBuilding->ID);
            }
        }
    }
    // A change of this building is also a moment for its capture and holder conditions.
    OnConditionCheck();
}

// ---- the checker ----

void GalaxyObjectEventChecker::Describe(Type<GalaxyObjectEventChecker>& type) {
    type.Field("GalaxyObjectType", &GalaxyObjectEventChecker::GalaxyObjectType);
}

void GalaxyObjectEventChecker::OnEnable() { StartTask(Check()); }

// Reuses an overlay of this type already on the node. The kind is set after AddComponent: a Begin
// run while adding sees 0 and returns, so listeners and the first test wait for a later Begin,
// which leaves Check room to fill in row and object.
template <class Overlay>
Ref<Overlay> GalaxyObjectEventChecker::Attach() {
    Ref<Overlay> overlay = GetComponent<Overlay>();
    if (!overlay) overlay = GetNode()->AddComponent<Overlay>();
    overlay->GalaxyObjectType = GalaxyObjectType;
    return overlay;
}

Task GalaxyObjectEventChecker::Check() {
    co_await Wait::Seconds(1);
    // The object may have been hidden or the instance left during the wait.
    if (!GetNode()->IsActive() || !GalaxyCreator::InInstanceGalaxy()) co_return;
    const auto events = InstanceEventService::GetInstance();
    switch (static_cast<GalaxyObjectKind>(GalaxyObjectType)) {
    case GalaxyObjectKind::Monster: {
        const auto fleet = GetComponent<GalaxyObjectArmy>();
        // A null row means the instance has no events for this object, and nothing is attached.
        // Fleets and stars are looked up by index, sources and buildings by their position as a
        // string.
        const auto* row = fleet && fleet->data() ? events->InstanceMonsterEventDic.Find(fleet->data()->index) : nullptr;
        if (!row) co_return;
        const auto overlay = Attach<GalaxyObjectMonsterEvent>();
        overlay->DataMonster = *row;
        overlay->ObjectArmy = fleet;
        break;
    }
    case GalaxyObjectKind::Source: {
        const auto source = GetComponent<GalaxyObjectSource>();
        const Ptr<MapSouceNode> node = source ? source->sourceInfo() : nullptr;
        const auto* row = node ? events->InstanceSourceEventDic.Find(PositionUtil::getStr(node->position)) : nullptr;
        if (!row) co_return;
        const auto overlay = Attach<GalaxyObjectSourceEvent>();
        overlay->DataSource = *row;
        overlay->ObjectSource = source;
        break;
    }
    case GalaxyObjectKind::Star: {
        const auto star = GetComponent<GalaxyObjectStar>();
        const auto* row = star && star->star() ? events->InstanceStarEventDic.Find(star->star()->index) : nullptr;
        if (!row) co_return;
        const auto overlay = Attach<GalaxyObjectStarEvent>();
        overlay->DataStar = *row;
        overlay->ObjectStar = star;
        break;
    }
    case GalaxyObjectKind::Building: {
        const auto building = GetComponent<GalaxyObjectBase>();
        const auto& cell = building ? building->data() : nullptr;
        const Ptr<MapUnionBuildNode> node = cell ? cell->unionBuildNode() : nullptr;
        const auto* row = node ? events->InstanceBuildingEventDic.Find(PositionUtil::getStr(node->position)) : nullptr;
        if (!row) co_return;
        const auto overlay = Attach<GalaxyObjectBuildingEvent>();
        overlay->DataBuilding = *row;
        overlay->ObjectUnionBuilding = building;
        break;
    }
    default: break;
    }
}

} // namespace zen
