/*
 * Reads two tables: the buffs themselves, and which buffs each contested building grants.
 * EventBuffProxy answers a building's query by taking the ids from EventBuffBuildingProxy and
 * looking each one up among its own rows.
 */
#include "events/tables/EventBuffProxy.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "rules/tables/FuncDescVO.h"

namespace zen {

std::string EventBuffBaseVO::NameStr() const { return LM::GetText(_NameStr); }

// The number shown comes from its own column, mapbuff_param0format, and not from param0, so
// changing one doesn't change the other.
std::string EventBuffBaseVO::DescStr() const { return LM::GetText(_DescStr, FormatShortest(ParamValue)); }

Ptr<EventBuffBaseVO> EventBuffProxy::OnParserNode(const ConfRow& row) {
    const auto buff = New<EventBuffBaseVO>();
    buff->ID = row.Int("mapbuff_id");
    buff->ResID = row.Int("mapbuff_resid");
    buff->Type = row.Int("mapbuff_label");
    buff->BuffTime = row.Int("mapbuff_bufftime");
    buff->isUnionBuff = row.Int("mapbuff_isunion") == 1;
    buff->FuncID = row.Int("mapbuff_func");
    buff->param0 = row.Int("mapbuff_param0");
    buff->param1 = row.Int("mapbuff_param1");
    buff->_NameStr = row.String("mapbuff_name");
    buff->_DescStr = row.String("mapbuff_desc");
    buff->ParamValue = row.Float("mapbuff_param0format");
    // Built from the same three columns as FuncID, param0 and param1 above.
    buff->FuncDescVO = FuncDescVO::FromColumns(row, "mapbuff_func", "mapbuff_param0", "mapbuff_param1");
    return buff;
}

List<Ptr<EventBuffBaseVO>> EventBuffProxy::GetEventBuffBaseVOListBySpaceBuildID(int nBuildingID) {
    List<Ptr<EventBuffBaseVO>> buffs;
    const Ptr<EventBuffBuildingVO> building = EventBuffBuildingProxy::GetInstance()->FindDataVO(nBuildingID);
    if (!building) return buffs;
    for (const int id : building->BuffIDList) buffs.Add(GetDataVOByID(id));
    return buffs;
}

Ptr<EventBuffBaseVO> EventBuffProxy::GetEventBuffBaseVOByFuncID(int nFuncID) {
    List<Ptr<EventBuffBaseVO>> rows = GetDataVOList();
    // Sorting makes the answer independent of table order: if buffs 305 and 301 share a function,
    // 301 is returned.
    rows.SortBy(&TDataVO::ID);
    return rows.Find([&](const Ptr<EventBuffBaseVO>& row) { return row->FuncID == nFuncID; });
}

Ptr<EventBuffBuildingVO> EventBuffBuildingProxy::OnParserNode(const ConfRow& row) {
    const auto building = New<EventBuffBuildingVO>();
    // The building's number serves as the row id, which lets FindDataVO find the row by building.
    building->ID = row.Int("contend_build");
    building->BuildingID = building->ID;
    building->BuffIDList = row.Ints("contend_buff");
    return building;
}

} // namespace zen
