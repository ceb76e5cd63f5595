/*
 * Joins a core's table row with the player's record, starting from whichever of the two the caller
 * has; if the other is not found, it stays empty.
 */
#include "station/slots/model/AdvancedBuildingCoreVO.h"

#include "login/PlayerRecord.h"
#include "station/slots/tables/BuildingCoreProxy.h"

namespace zen {

AdvancedBuildingCoreVO::AdvancedBuildingCoreVO(Ptr<BuildingCoreVO> pBuildingCoreVO)
    : buildingCoreVO(std::move(pBuildingCoreVO)) {
    const Ptr<DBNewBuildCore> state = FindPlayerRecord(&CUserData::db_new_build_core);
    if (state && buildingCoreVO) dbBuildCore = state->build_cores.FindBy(&DBBuildCore::type, buildingCoreVO->CoreType);
}

AdvancedBuildingCoreVO::AdvancedBuildingCoreVO(Ptr<DBBuildCore> pDBBuildCore) : dbBuildCore(std::move(pDBBuildCore)) {
    if (dbBuildCore) buildingCoreVO = BuildingCoreProxy::GetInstance()->FindDataVO(dbBuildCore->build_core_id);
}

bool AdvancedBuildingCoreVO::IsActive() const {
    if (!dbBuildCore) return false;
    // An id of 0 or less is an empty slot. With three slots, {5, 7, 0} fails here and {5, 7} fails
    // on the count below.
    if (dbBuildCore->build_model_ids.Any([](int id) { return id <= 0; })) return false;
    return buildingCoreVO && dbBuildCore->build_model_ids.Count() == buildingCoreVO->SlotTypeList.Count();
}

} // namespace zen
