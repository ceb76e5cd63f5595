/*
 * Builds modules and module materials from their table rows and answers questions that need more
 * than one field. A module derives its icons, next level, effect description and upgrade time from
 * its own fields, and the proxy filters or groups whole rows for lists. The material count comes
 * from the player's record instead of the table, so it follows the record at each call.
 */
#include "station/slots/tables/ModuleVO.h"

#include "login/PlayerRecord.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/tables/FuncDescVO.h"
#include "station/slots/model/AdvancedModuleVO.h"

namespace zen {
namespace {

constexpr int kModuleUpgradeSpeed = 92;

} // namespace

std::string ModuleVO::IconStr() const { return fmt::format("icon/slotbuilding/{}", ResID); }
std::string ModuleVO::SmallRareIconStr() const { return fmt::format("icon/slotbuilding/rank_{}", Grade); }
std::string ModuleVO::BigRareIconStr() const { return fmt::format("icon/slotbuilding/rank_big_{}", Grade); }

Ptr<ModuleVO> ModuleVO::NextLevelModule() const {
    // Either test ends the chain: a module at its maximum level has no next one even if the row
    // names an ID, and an ID of 0 is never looked up.
    if (IsMaxLevel() || NextLevelID == 0) return nullptr;
    return SlotBuildingModuleConfProxy::GetInstance()->GetDataVOByID(NextLevelID);
}

Ptr<FuncDescVO> ModuleVO::FuncDes() const {
    // Built from the fields as they are at the first call; a later change to Func, Param0 or
    // Param1 would not show in the kept object.
    if (!m_FuncDes) m_FuncDes = New<FuncDescVO>(Func, Param0, Param1);
    return m_FuncDes;
}

int64_t ModuleVO::GainCostTime() const {
    // UpdateTime keeps the table's base value. The bonus is worked out again at each call, so the
    // result should not be stored for long.
    return CalculateBuffUtil::GetReducingValue(UpdateTime, {kModuleUpgradeSpeed});
}

List<Ptr<ModuleVO>>
SlotBuildingModuleConfProxy::GetRemainMinLevelModuleListByClass(const List<Ptr<AdvancedModuleVO>>& owned) {
    List<Ptr<ModuleVO>> remaining = GetDataVOList().Where([&](const Ptr<ModuleVO>& row) {
        // Class and grade must both match, but the owned module's level does not matter. Owning
        // class 7, grade 2 at level 4 removes the level 1 row of class 7, grade 2, while that of
        // class 7, grade 3 stays.
        return row->Level == 1 && !owned.Any([&](const Ptr<AdvancedModuleVO>& module) {
            const Ptr<ModuleVO> kind = module->ModuleVO();
            // An owned module without a table row matches nothing, so it hides no entry.
            return kind && kind->ClassID == row->ClassID && kind->Grade == row->Grade;
        });
    });
    // Orders by class alone; rows of one class but different grades compare as equal.
    remaining.Sort([](const Ptr<ModuleVO>& a, const Ptr<ModuleVO>& b) { return a->ClassID > b->ClassID; });
    return remaining;
}

OrderedMap<int, List<Ptr<ModuleVO>>> SlotBuildingModuleConfProxy::GetMuduleDicByType() {
    OrderedMap<int, List<Ptr<ModuleVO>>> byType;
    // The index operator makes the list when a type first appears, so a type without rows has no
    // entry.
    for (const Ptr<ModuleVO>& row : GetDataVOList()) byType[row->Type].Add(row);
    return byType;
}

Ptr<ModuleVO> SlotBuildingModuleConfProxy::OnParserNode(const ConfRow& row) {
    const auto module = New<ModuleVO>();
    module->ID = row.Int("br_id");
    module->ResID = row.Int("br_resid");
    module->Name = row.Lang("br_name");
    module->SkillDes = row.Lang("br_skilldesc");
    module->Grade = row.Int("br_grade");
    module->Type = row.Int("br_type");
    module->ClassID = row.Int("br_class");
    module->Level = row.Int("br_level");
    module->UpdateTime = row.Long("br_updatetime");
    module->UpdateCostID = row.Ints("br_updatecost");
    module->UpdateCostCount = row.Split<int64_t>("br_updatecount");
    module->UpdateResCostID = row.Ints("br_rescost");
    module->UpdateResCount = row.Split<int64_t>("br_rescount");
    module->NextLevelID = row.Int("br_nextlevel");
    module->MaxLevel = row.Int("br_maxlevel");
    module->GetAway = row.Lang("br_getway");
    module->DismatleIDList = row.Ints("br_dismantle");
    module->DismatleCountList = row.Ints("br_dcount");
    module->DismatleBlackCoin = row.Int("br_scoin");
    module->Func = row.Int("br_func");
    module->Param0 = row.Int("br_param0");
    module->Param1 = row.Int("br_param1");
    module->LongName = row.Lang("br_longname");
    return module;
}

std::string ModuleResourceVO::IconStr() const { return fmt::format("icon/slotbuilding/res_{}", ResID); }

int ModuleResourceVO::ServerRemainCount() const {
    const Ptr<DBModelMaterial> store = FindPlayerRecord(&CUserData::db_model_material);
    const Ptr<ModelMaterial> held = store ? store->model_materials.FindBy(&ModelMaterial::id, ID) : nullptr;
    // A missing store and a material not in it both count as 0, so callers need no check of their
    // own.
    return held ? held->count : 0;
}

Ptr<ModuleResourceVO> ModuleResourceConfProxy::OnParserNode(const ConfRow& row) {
    const auto material = New<ModuleResourceVO>();
    material->ID = row.Int("ur_id");
    material->ResID = row.Int("ur_resid");
    material->ItemType = row.Int("ur_itemtype");
    material->Grade = row.Int("ur_grade");
    material->Name = row.Lang("ur_name");
    material->DesStr = row.Lang("ur_desc");
    return material;
}

} // namespace zen
