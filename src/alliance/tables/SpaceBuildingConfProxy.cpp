/*
 * Turns table rows into building descriptions, derives combat figures from their weapons and
 * checks whether the player can afford a building and has its prerequisite. The weapon text is
 * kept as read and expanded on first request into one entry per gun, which the damage total and
 * the averages then walk. Prerequisites follow one of two paths: alliance buildings are compared
 * with placed space buildings, others with the buildings of the player's station. A placed
 * building is paired with its row when its wrapper is constructed.
 */
#include "alliance/tables/SpaceBuildingConfProxy.h"

#include "base/Log.h"
#include "core/ResourceUtil.h"
#include "login/LoginService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/tables/BuildingConfProxy.h"

namespace zen {
namespace {

// Statuses in which a placed space building does not count towards a prerequisite.
constexpr int kGone = 6;
constexpr int kIdle = 0;
/// A first level that is still going up.
constexpr int kRising = 5;

} // namespace

Ptr<SpaceBuildingVO> SpaceBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto building = New<SpaceBuildingVO>();
    building->ID = row.Int("sb_id");
    building->ResID = row.Int("sb_resid");
    building->FullName = row.Lang("sb_name");
    building->Name = row.Lang("sb_classname");
    building->Desc = row.Lang("sb_desc");
    building->Type = row.Int("sb_type");
    building->Class = row.Int("sb_class");
    building->BuildType = row.Int("sb_onstar");
    building->Level = row.Int("sb_rank");
    building->MaxLevel = row.Int("sb_maxrank");
    building->NextBuildingID = row.Int("sb_nextbuild");
    building->PreBuilding = row.Int("sb_prebuild");
    building->ResourceType = row.Enum<ResourceEnum>("sb_restype");
    building->ResourceCost = row.Int("sb_needres");
    building->RepairResourceCost = row.Int("sb_repairres");
    building->HP = row.Int("sb_hp");
    building->HPRecoverySpeed = row.Int("sb_hpr");
    building->IsUnionBuilding = row.Int("sb_isunionbuild") != 0;
    building->UnionBaseControldLevel = row.Int("sb_restrictions") == 0; // the column says the opposite
    building->RequireUnionAuthority = row.Int("sb_needrank");
    building->EngshipsCount = row.Int("sb_workshipcount");
    building->MainSpeed = row.Int("sb_mainspeed");
    building->SubSpeed = row.Int("sb_subspeed");
    building->RepairSpeed = row.Int("sb_repairspeed");
    building->CoverRange = row.Int("sb_coverrange");
    building->Influenc = row.Int("sb_influence");
    building->ArmorClass = row.Int("sb_ac");
    building->ShieldPoint = row.Int("sb_shield");
    building->ShieldRegain = row.Int("sb_sr");
    building->AttackRange = row.Int("sb_attackrange");
    building->TrapRange = row.Int("sb_traprange");
    building->ProtectRange = row.Int("sb_defencerange");
    // Only split at the commas here; WeaponList resolves the ids later, so parsing this table does
    // not need the ship design table.
    building->WeaponStringList = row.Split<std::string>("sb_wp", ',');
    return building;
}

const List<Ptr<DesignWeaponVO>>& SpaceBuildingVO::WeaponList() const {
    // The expanded list is kept, so a later change to WeaponStringList would not show.
    if (m_pWeaponList) return *m_pWeaponList;
    List<Ptr<DesignWeaponVO>> weapons;
    for (const std::string& entry : WeaponStringList) {
        const List<int> parts = SplitToList::Split<int>(entry, '|');
        // An entry is a weapon id and a count, and an incomplete one or an unknown id is skipped.
        // The text "12|3,15|1" gives weapon 12 three times and weapon 15 once.
        if (parts.Count() < 2) continue;
        const Ptr<DesignWeaponVO> weapon = ShipDesignProxy::GetInstance()->getDesignWeaponVOByid(parts[0]);
        if (!weapon) continue;
        for (int i = 0; i < parts[1]; ++i) weapons.Add(weapon);
    }
    return m_pWeaponList.emplace(std::move(weapons));
}

int SpaceBuildingVO::Damage() const {
    float sum = 0;
    for (const Ptr<DesignWeaponVO>& weapon : WeaponList()) sum += weapon->damageWithout32();
    // The fraction is cut off after summing, not per gun: two guns of 10.6 give 21, not 20.
    return static_cast<int>(sum);
}

// The average is per gun, not per kind of weapon, since the list repeats a weapon for its count:
// three guns at 10 and one at 30 average 15. A building without weapons gives 0, which also avoids
// dividing by zero.
template <class Stat>
float SpaceBuildingVO::Mean(Stat stat) const {
    const List<Ptr<DesignWeaponVO>>& weapons = WeaponList();
    if (weapons.Empty()) return 0;
    float sum = 0;
    for (const Ptr<DesignWeaponVO>& weapon : weapons) sum += static_cast<float>(stat(*weapon));
    return sum / static_cast<float>(weapons.Count());
}

float SpaceBuildingVO::AttackRate() const {
    return Mean([](const DesignWeaponVO& weapon) { return weapon.ar(); });
}
float SpaceBuildingVO::FireSpeed() const {
    return Mean([](const DesignWeaponVO& weapon) { return weapon.fireSpeed; });
}
float SpaceBuildingVO::ArmorPierce() const {
    return Mean([](const DesignWeaponVO& weapon) { return weapon.ap; });
}
float SpaceBuildingVO::ShieldPierce() const {
    return Mean([](const DesignWeaponVO& weapon) { return weapon.sp; });
}

// Having exactly the cost is enough.
bool SpaceBuildingVO::FillSource() const { return ResourceUtil::GetValue(ResourceType) >= ResourceCost; }

Ptr<TDataVO> SpaceBuildingVO::PreBuildingVO() const {
    if (PreBuilding == 0) return nullptr;
    // The building's own flag picks the table in which the id is looked up, so the returned row is
    // of one of two types and the caller must check the same flag before casting it.
    if (IsUnionBuilding) return SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(PreBuilding);
    return BuildingConfProxy::GetInstance()->FindDataVO(PreBuilding);
}

bool SpaceBuildingVO::FillPreBuilding() const {
    if (PreBuilding == 0) return true;
    if (IsUnionBuilding) {
        // Without an alliance the prerequisite cannot be met, so the lists are not searched.
        if (!LoginService::GetInstance()->HasUnion()) return false;
        const Ptr<SpaceBuildingVO> needed = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(PreBuilding);
        return BuildingService::GetInstance()->GetAdvancedSpaceBuildingVOList().Any(
            [&](const Ptr<AdvancedSpaceBuildingVO>& placed) {
                const int status = placed->ExBuildingInfo->status;
                const SpaceBuildingVO& row = *placed->SpaceBuildingVO;
                // Any building of the same type at the needed level or above will do, not just the
                // very row named: if level 3 is needed, level 4 passes. Status 5 rules out only
                // level 1; a level 2 building in that status still counts with its row's level.
                return row.Type == needed->Type && status != kIdle && status != kGone &&
                       !(status == kRising && row.Level == 1) && row.Level >= needed->Level;
            });
    }
    const Ptr<BuildingVO> needed = BuildingConfProxy::GetInstance()->FindDataVO(PreBuilding);
    // An id that the station table lacks is logged and counts as not met, so the building stays
    // locked.
    if (!needed) {
        Log::Error("Can not find building : {}", PreBuilding);
        return false;
    }
    return BuildingService::GetInstance()->GetBuildingBaseInfoList().Any([&](const Ptr<BuildingBaseInfo>& placed) {
        // The placed record's type is a row id, while the row's Type is the kind shared by all
        // levels, and it is the latter that is compared. Statuses 2 and 3 do not count.
        const Ptr<BuildingVO> row = BuildingConfProxy::GetInstance()->FindDataVO(placed->type);
        return row && row->Type == needed->Type && placed->status != 2 && placed->status != 3 &&
               row->Level >= needed->Level;
    });
}

// The id is read through the ExBuildingInfo member because pInfo has been moved from by then. That
// member must therefore stay declared before SpaceBuildingVO, as members are initialised in
// declaration order, and pInfo must not be null.
AdvancedSpaceBuildingVO::AdvancedSpaceBuildingVO(Ptr<zen::ExBuildingInfo> pInfo)
    : ExBuildingInfo(std::move(pInfo)),
      SpaceBuildingVO(SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(ExBuildingInfo->bulid_id)) {}

} // namespace zen
