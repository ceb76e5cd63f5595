#pragma once

#include "protocol/Records.h"
#include "rules/model/CalculateBuffUtil.h"
#include "ships/tables/ShipDesignRows.h"

namespace zen {

class ShipArmorTypeVO;

/// What a plan's name shows. A name with "ship_class_name_" and a number is that stock design's configuration text,
/// or empty for a number below 1; with anything else after the marker it shows as it stands. Other names are the
/// player's own.
std::string PlanDisplayName(const std::string& strName);

/// A ship plan joined with its rows and summed into the figures that the game shows. It is made anew at every lookup
/// and never changes: the base values are summed once, and the Gain values apply the player's present bonuses at
/// every read. It keeps the plan object itself, so the name and the part lists follow later changes to that plan.
///
/// Making one throws if the plan names a row that does not exist, or has no special parts.
class ShipDesignVO {
public:
    explicit ShipDesignVO(Ptr<WarShipPlanningInfo> wspInfo);

    int instID = 0;
    /// The ship class; DesignInitialShipVO::kCivilShipType is the engineering ship.
    int type = 0;
    Ptr<WarShipPlanningInfo> warShipPlanningInfo;
    Ptr<DesignInitialShipVO> designInitialShipVO;
    Ptr<ShipArmorTypeVO> shipArmorTypeVO;
    /// Shared by every design of the class.
    Ptr<DesignBaseShipVO> BaseShipVO;
    /// A section that the plan lacks is a blank row of this design's own.
    Ptr<DesignModVO> modVO_1 = New<DesignModVO>();
    Ptr<DesignModVO> modVO_2 = New<DesignModVO>();
    Ptr<DesignModVO> modVO_3 = New<DesignModVO>();
    int FTLDriveID = 0;
    int SOLDriveID = 0;
    int DetectorID = 0;
    int BattleAIID = 0;
    int CargoHoldID = 0;

    /// "com@ShipDesignName" with the plan's name and the hull's.
    std::string nameStr() const;
    std::string iconStr() const;
    std::string iconMiniStr() const;
    int ShipModleID() const;
    bool isCivilShip() const;
    /// The weapons of all sections in order; 0 is an empty slot.
    List<int> allWeaponIDList() const;
    List<int> allPowerPartIDList() const;

    // Sums of the table values, by fire speed for the damage.
    float DamageBasc() const { return m_DamageBasc; }
    /// With the player's weapon bonuses.
    float Damage() const { return m_Damage; }
    /// With those bonuses, but not the fleet-wide one.
    float DamageWitho32() const { return m_DamageWitho32; }
    int ShieldPointBase() const { return m_ShieldPointBase; }
    /// What the player's bonuses add to the power parts' shields.
    int ShieldPointIncrementForPP() const { return m_ShieldPointIncrementForPP; }
    int ArmorClassBase() const { return m_ArmorClassBase; }
    int AttackRateBase() const { return m_AttackRateBase; }
    int EvadeBase() const { return m_EvadeBase; }
    int SOLSpeed() const { return m_SOLSpeed; }
    int FTLSpeed() const { return m_FTLSpeed; }
    int FTLcd() const { return m_FTLcd; }
    /// The sum over every row of the design.
    const ShipTypeCostAndUpkeepVO& CostUpkeepVO() const { return m_CostUpkeepVO; }
    int64_t HPBase() const;

    // The figures that players see: the base values with the player's bonuses, worked out at each read. Those that
    // take the skills of a fleet's captain count those too.
    using HeroSkills = CalculateBuffUtil::HeroSkills;

    int64_t GainHP() const;
    int HP() const { return static_cast<int32_t>(GainHP()); }
    int64_t GetGainHP(const HeroSkills& pHeroSkillVOList) const;
    int64_t GainShieldPoint() const;
    int64_t GetGainShieldPoint(const HeroSkills& pHeroSkillVOList) const;
    int64_t GainArmorClass() const;
    int64_t GetGainArmorClass(const HeroSkills& pHeroSkillVOList) const;
    int AttackRate() const;
    int64_t GetGainAttackRate(const HeroSkills& pHeroSkillVOList) const;
    int64_t GainEvade() const;
    int64_t GetGainEvade(const HeroSkills& pHeroSkillVOList) const;
    int64_t GainSOLSpeed() const;
    int64_t GetGainSOLSpeed(const HeroSkills& pHeroSkillVOList) const;
    int64_t GainFTLSpeed() const;
    int64_t GetGainFTLSpeed(const HeroSkills& pHeroSkillVOList) const;
    /// Seconds for one ship.
    int64_t GainBuildTime() const;
    /// In that shipyard, whose bonus alone counts among the buildings; 0 for all.
    int64_t GetGainBuildTime(int nInstID) const;
    int64_t GainRepairTime() const;
    int64_t GainPowerCost() const;
    int64_t GainMineralCost() const;
    int64_t GainCrystalCost() const;
    int64_t GainAlloyCost() const;
    int64_t GainPowerUpkeep() const;
    int64_t GainMineUpkeep() const;

private:
    void SumModules();
    void SumWeapons();
    void SumPowerParts();
    void SumSpecialParts();
    int64_t ModuleHP() const;
    int64_t PowerPartHP() const;
    CalculateBuffData Filter() const { return {.ShipType = type}; }

    float m_DamageBasc = 0;
    float m_Damage = 0;
    float m_DamageWitho32 = 0;
    int m_ShieldPointBase = 0;
    int m_ShieldPointIncrementForPP = 0;
    int m_ArmorClassBase = 0;
    int m_AttackRateBase = 0;
    int m_EvadeBase = 0;
    int m_SOLSpeed = 0;
    int m_FTLSpeed = 0;
    int m_FTLcd = 0;
    ShipTypeCostAndUpkeepVO m_CostUpkeepVO;
};

} // namespace zen
