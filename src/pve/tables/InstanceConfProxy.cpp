/*
 * Builds instance-zone rows and decides which zones are open to the player, weighing each row
 * against the player's level, main-line missions and the server's record of that instance. Both
 * forms of IsUnLock end in the one that takes a record. GetUnLockDataVOList hands over the record
 * it is already walking, which spares a second search by ID.
 */
#include "pve/tables/InstanceConfProxy.h"

#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"

namespace zen {

// Needs the server's instance data to have arrived, as the list is read straight from it;
// GetUnLockDataVOList asks HasPveInstance first.
bool InstanceVO::IsUnLock() const {
    const Ptr<DBPveInstance> state = InstanceMissionService::GetInstance()->PveInstance();
    return IsUnLock(state->pve_ins_list.Find([&](const Ptr<PveInstance>& record) { return record->id == ID; }));
}

bool InstanceVO::IsUnLock(const Ptr<PveInstance>& record) const {
    if (!record) return false;
    const auto login = LoginService::GetInstance();
    // Until BaseInfo has arrived the zone counts as closed. The limit is inclusive: Level 10 stays
    // shut at 9 and opens at 10.
    if (!login->BaseInfo() || login->BaseInfo()->level < Level) return false;
    const Ptr<DBMissionData> main = MissionService::GetInstance()->MissionData();
    if (!MainMission.All([&](int id) { return main->base_complete_mission.Contains(id); })) return false;
    if (!PreMainMission.All([&](int id) { return main->base_got_mission.Contains(id); })) return false;
    // Running missions are objects and are matched by mission_id, while finished ones below are
    // plain ids.
    if (!InstanceMission.All([&](int id) {
            return record->pve_current_mission.Any([&](const Ptr<PveMission>& m) { return m->mission_id == id; });
        })) {
        return false;
    }
    return PreInstanceMission.All([&](int id) { return record->pve_finished_mission.Contains(id); });
}

List<Ptr<AdvancedInstanceVO>> InstanceConfProxy::GetUnLockDataVOList() {
    List<Ptr<AdvancedInstanceVO>> open;
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return open;
    const Ptr<InstanceMissionService> service = InstanceMissionService::GetInstance();
    if (!service->HasPveInstance()) return open;
    for (const Ptr<PveInstance>& record : service->PveInstance()->pve_ins_list) {
        const Ptr<InstanceVO> row = GetDataVOByID(record->id);
        // A record whose id has no table row is left out of the result.
        if (row && row->IsUnLock(record)) open.Add(New<AdvancedInstanceVO>(record, row));
    }
    return open;
}

Ptr<InstanceVO> InstanceConfProxy::OnParserNode(const ConfRow& row) {
    const auto zone = New<InstanceVO>();
    zone->ID = row.Int("iz_id");
    zone->ResID = row.Int("iz_resid");
    zone->Level = row.Int("iz_level");
    zone->MainMission = row.Ints("iz_onmainmission");
    zone->PreMainMission = row.Ints("iz_premainmission");
    zone->InstanceMission = row.Ints("iz_onmission");
    zone->PreInstanceMission = row.Ints("iz_premission");
    zone->GalaxyInst = row.Int("iz_system");
    zone->Scene = row.Int("iz_scene");
    return zone;
}

} // namespace zen
