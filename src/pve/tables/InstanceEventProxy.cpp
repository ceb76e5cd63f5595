/*
 * Parses the scripted events of instance galaxies and the map objects that carry them, and links
 * those rows to live server state. An object's event ids are resolved through InstanceEventProxy
 * when asked for. Stars and buildings are looked up in the instance that InstanceMission currently
 * names, so the same row can give another answer once that instance changes. Positions in the
 * tables hold no k, which is filled in from the player's base.
 */
#include "pve/tables/InstanceEventProxy.h"

#include "login/LoginService.h"
#include "protocol/ProtoExtensionMethods.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventObjectProxies.h"

namespace zen {
namespace {

// Null when nobody is logged in, so the lookups below test the result before they touch its lists.
Ptr<PveInstance> CurrentInstance() {
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return nullptr;
    return InstanceMissionService::GetInstance()->GetPveInstance(InstanceMission::InstanceID());
}

// Falls back to 0 without a login service, so a position can still be built, though it then holds
// no real k.
int HomeK() { return LoginService::HasInstance() ? LoginService::GetInstance()->BaseK() : 0; }

} // namespace

Ptr<InstanceEventVO> InstanceEventProxy::OnParserNode(const ConfRow& row) {
    const auto event = New<InstanceEventVO>();
    event->ID = row.Int("ie_id");
    event->CurrentMissionID = row.Ints("ie_onmission");
    event->NeedMissionIDList = row.Ints("ie_premission");
    event->ConditionID = row.Int("ie_condition");
    event->ConditionParam0 = row.Long("ie_conditionparm0");
    event->ConditionParam1 = row.Long("ie_conditionparm1");
    event->ConditionParam2 = row.Long("ie_conditionparm2");
    event->ResultID = row.Ints("ie_result");
    // The result parameters are lists, split in 64 bits and matched to ResultID by index, whereas
    // the condition above has single values.
    event->ResultParam0 = row.Split<int64_t>("ie_resultparm0");
    event->ResultParam1 = row.Split<int64_t>("ie_resultparm1");
    event->ResultParam2 = row.Split<int64_t>("ie_resultparm2");
    event->DelayTime = row.Int("ie_delay");
    event->TutoID = row.Int("ie_tuto");
    return event;
}

// Looks the ids up afresh on each call and keeps duplicates, so an id listed twice gives its event
// twice.
List<Ptr<InstanceEventVO>> InstanceEventGalaxyObjectBaseVO::InstanceEventVOList() const {
    List<Ptr<InstanceEventVO>> events;
    for (const int id : EventID) events.Add(InstanceEventProxy::GetInstance()->GetDataVOByID(id));
    return events;
}

// StarID counts within one galaxy, so S must match too: index 3 in galaxy 5 is another star than
// index 3 in galaxy 6. The row's PveInstanceID takes no part in the search.
Ptr<PvePlanet> InstanceEventStarVO::pvePlanet() const {
    const Ptr<PveInstance> instance = CurrentInstance();
    if (!instance) return nullptr;
    return instance->pve_planet_list.Find(
        [&](const Ptr<PvePlanet>& planet) { return planet->s == S && planet->index == StarID; });
}

// A row of 12, 340, 95 gives s 12, x 340 and y 95, with k from HomeK. Numbers after the third are
// ignored. Each call makes a new Position.
Ptr<Position> InstanceEventBuildingVO::InitPosition() const {
    if (InitPosList.Count() < 3) return nullptr;
    return Share(Position{.k = HomeK(), .s = InitPosList[0], .x = float(InitPosList[1]), .y = float(InitPosList[2])});
}

// The server's buildings are matched by position rather than by ID or BuildingID, so a row whose
// position is incomplete finds nothing.
Ptr<PveBuild> InstanceEventBuildingVO::pveBuilding() const {
    const Ptr<PveInstance> instance = CurrentInstance();
    const Ptr<Position> place = InitPosition();
    if (!instance || !place) return nullptr;
    // The test for pos must come first, because the comparison dereferences it.
    return instance->pve_build_list.Find(
        [&](const Ptr<PveBuild>& building) { return building->pos && IsEquals(*building->pos, *place); });
}

Ptr<Position> InstanceEventPosVO::pos() const {
    return Share(Position{.k = HomeK(), .s = s, .x = float(x), .y = float(y)});
}

Ptr<InstanceEventStarVO> InstanceEventStarproxy::OnParserNode(const ConfRow& row) {
    const auto star = New<InstanceEventStarVO>();
    star->ID = row.Int("is_id");
    star->EventID = row.Ints("is_event_c");
    star->S = row.Int("is_starsystem");
    star->StarID = row.Int("is_starindex");
    star->PveInstanceID = row.Int("is_instance");
    return star;
}

Ptr<InstanceEventFleetVO> InstanceEventFleetProxy::OnParserNode(const ConfRow& row) {
    const auto fleet = New<InstanceEventFleetVO>();
    fleet->ID = row.Int("ift_id");
    fleet->EventID = row.Ints("ift_event_c");
    fleet->Camp = row.Int("ift_faction");
    fleet->FightUIResID = row.Int("ift_resid");
    fleet->MonsterID = row.Int("ift_fleet");
    return fleet;
}

Ptr<InstanceEventResourceVO> InstanceEventResourceProxy::OnParserNode(const ConfRow& row) {
    const auto mine = New<InstanceEventResourceVO>();
    mine->ID = row.Int("im_id");
    mine->EventID = row.Ints("im_event_c");
    mine->ResourceID = row.Int("im_mine");
    mine->OccupyMonsterID = row.Int("im_fleet");
    return mine;
}

Ptr<InstanceEventBuildingVO> InstanceEventBuildingProxy::OnParserNode(const ConfRow& row) {
    const auto building = New<InstanceEventBuildingVO>();
    building->ID = row.Int("ib_id");
    building->EventID = row.Ints("ib_event_c");
    building->BuildingID = row.Int("ib_build");
    // Kept as the raw list; its length is checked in InitPosition, so a short list does not stop
    // the table from loading.
    building->InitPosList = row.Ints("ib_position");
    building->Camp = row.Int("ib_faction");
    return building;
}

Ptr<InstanceEventPosVO> InstanceEventPosProxy::OnParserNode(const ConfRow& row) {
    const auto point = New<InstanceEventPosVO>();
    point->ID = row.Int("sp_id");
    point->s = row.Int("sp_system");
    point->x = row.Int("sp_x");
    point->y = row.Int("sp_y");
    return point;
}

} // namespace zen
