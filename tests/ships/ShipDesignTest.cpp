/*
 * Checks the figures that ShipDesignVO works out from a plan against sums made here from the same
 * table rows. A test takes a plan from PlanOf, changes it, and only then builds the design,
 * because the constructor looks up the rows and throws if one is missing. The Base getters give
 * the bare sums, while the Gain getters add the player's bonuses at the time of the call. The
 * name, too, is read from the plan on each call.
 */
#include "heroes/tables/HeroRows.h"
#include "rules/tables/FuncDescVO.h"
#include "ships/ShipsTest.h"
#include "ships/model/ShipDesignVO.h"

namespace zen {
namespace {

using ShipDesignTest = ShipsTest;

// Ids of the bonus functions. Their values are in ten-thousandths, so 2500 means a quarter more,
// except for evasion, where the value is added as it is.
enum Func { kShipbuildingSpeed = 6, kArmor = 20, kEvasion = 23, kFleetAccuracy = 47, kHitPoints = 57 };

// Gives a fresh plan on each call, so a test may change its plan freely.
// SectionsCountOnlyForOneToThree relies on this: it adds a section to one plan of ship 4 and
// expects the next plan to have three again.
Ptr<WarShipPlanningInfo> PlanOf(int startShip) {
    return ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(startShip)->shipDesignVO()->warShipPlanningInfo;
}

TEST_F(ShipDesignTest, SumsTheRowsOfThePlan) {
    const auto plan = PlanOf(4);
    const ShipDesignVO design(plan);
    EXPECT_EQ(design.type, 4);
    EXPECT_EQ(design.modVO_3->id, 431);
    EXPECT_EQ(design.FTLDriveID, 41);
    int armour = design.modVO_1->_ac + design.modVO_2->_ac + design.modVO_3->_ac;
    int64_t hp = design.modVO_1->_hp + design.modVO_2->_hp + design.modVO_3->_hp;
    for (const int id : design.allPowerPartIDList()) {
        armour += Tables()->getDesignPowerPartVOByid(id)->_ac;
        hp += Tables()->getDesignPowerPartVOByid(id)->_hp;
    }
    EXPECT_EQ(design.ArmorClassBase(), armour);
    EXPECT_EQ(design.HPBase(), hp);
    // No bonus is set yet, so the shown values must equal the bare sums.
    EXPECT_EQ(design.GainHP(), hp);
    EXPECT_EQ(design.GainArmorClass(), armour);

    const int64_t time = design.CostUpkeepVO().buildTime;
    Bonus(kShipbuildingSpeed, 5000);
    // A speed bonus divides the time and does not subtract from it: 5000 makes the yard 1.5 times
    // as fast, so 300 would become 200. The sum goes through float and is then cut off, in the
    // order the design is expected to use, since the comparison is exact.
    EXPECT_EQ(design.GainBuildTime(), static_cast<int64_t>(static_cast<float>(time) * 10000 / 15000));
    EXPECT_EQ(design.GetGainBuildTime(0), design.GainBuildTime());
    // Faster building does not shorten repairs, which keep the plain build time.
    EXPECT_EQ(design.GainRepairTime(), time);
}

TEST_F(ShipDesignTest, HitRateCountsTheFittedWeaponsOnly) {
    const auto plan = PlanOf(1);
    plan->war_ship_component = Share(WarShipComponent{});
    // The 0 is an empty slot. The rate is the mean of the two fitted weapons, so it is divided by
    // 2 and not by the 3 entries.
    plan->module_list[0]->weapon_list = {11, 0, 21};
    const int first = Tables()->getDesignWeaponVOByid(11)->_ar;
    const int second = Tables()->getDesignWeaponVOByid(21)->_ar;
    EXPECT_EQ(ShipDesignVO(plan).AttackRateBase(), (first + second) / 2);

    // With no weapons there is nothing to divide by, and all three figures must come out as 0.
    plan->module_list[0]->weapon_list = {};
    const ShipDesignVO unarmed(plan);
    EXPECT_EQ(unarmed.AttackRateBase(), 0);
    EXPECT_EQ(unarmed.DamageBasc(), 0.0f);
    EXPECT_EQ(unarmed.Damage(), 0.0f);
}

TEST_F(ShipDesignTest, BattleComputersCompoundTheDamage) {
    const auto plan = PlanOf(4);
    plan->war_ship_component = Share(WarShipComponent{});
    const float bare = ShipDesignVO(plan).DamageBasc();
    plan->war_ship_component->fight_ai = 44; // +10% each
    plan->war_ship_component->load_id = 44;
    const ShipDesignVO boosted(plan);
    // The two parts multiply, 1.1 times 1.1, which gives 1.21 and not 1.2.
    EXPECT_FLOAT_EQ(boosted.DamageBasc(), bare * 1.21f);
    EXPECT_FLOAT_EQ(boosted.DamageWitho32(), bare);
}

TEST_F(ShipDesignTest, SectionsCountOnlyForOneToThree) {
    // Takes the field as a member pointer, so the same loop adds up armour and hit points.
    const auto sumOfParts = [&](const ShipDesignVO& design, int DesignPowerPartVO::*field) {
        int64_t sum = 0;
        for (const int id : design.allPowerPartIDList()) sum += (*Tables()->getDesignPowerPartVOByid(id)).*field;
        return sum;
    };
    const auto four = PlanOf(4);
    // A fourth section switches off all of them: even modVO_1 becomes the blank row with id 0, and
    // only the power parts are left in the sums.
    four->module_list.Add(Clone(*four->module_list[2]));
    const ShipDesignVO crowded(four);
    EXPECT_EQ(crowded.modVO_1->id, 0);
    EXPECT_EQ(crowded.ArmorClassBase(), sumOfParts(crowded, &DesignPowerPartVO::_ac));
    EXPECT_EQ(crowded.HPBase(), sumOfParts(crowded, &DesignPowerPartVO::_hp));

    const auto two = PlanOf(4);
    // Too few sections are treated differently from too many: the missing third one is blank, and
    // the first two still count.
    two->module_list.RemoveLast();
    const ShipDesignVO shortened(two);
    EXPECT_EQ(shortened.modVO_3->id, 0);
    EXPECT_EQ(shortened.HPBase(),
              shortened.modVO_1->_hp + shortened.modVO_2->_hp + sumOfParts(shortened, &DesignPowerPartVO::_hp));
}

TEST_F(ShipDesignTest, BonusesChangeWhatIsShownNotTheBase) {
    const ShipDesignVO design(PlanOf(2));
    // Read before the bonuses are set. The same design object is asked again afterwards, which
    // shows that it keeps no stale results.
    const int armour = design.ArmorClassBase();
    const int64_t hp = design.GainHP();
    Bonus(kArmor, 2500);
    Bonus(kEvasion, 300);
    Bonus(kFleetAccuracy, 1000);
    EXPECT_EQ(design.GainArmorClass(), static_cast<int64_t>(static_cast<float>(armour) * 12500 / 10000));
    EXPECT_EQ(design.GainEvade(), design.EvadeBase() + 300);
    EXPECT_EQ(design.AttackRate(), static_cast<int>(static_cast<float>(design.AttackRateBase()) * 1.1f));
    EXPECT_EQ(design.ArmorClassBase(), armour);
    EXPECT_EQ(design.GainHP(), hp);

    const auto skill = New<HeroSkillVO>();
    // A hero's skill counts only in the call it is passed to; the call with an empty list gives
    // the old value again.
    skill->FuncDescVOList.Add(New<FuncDescVO>(kHitPoints, 1000, 0));
    EXPECT_GT(design.GetGainHP({skill}), hp);
    EXPECT_EQ(design.GetGainHP({}), hp);
}

TEST_F(ShipDesignTest, NamesComeFromTheStockDesignOrThePlayer) {
    const auto plan = PlanOf(1);
    const ShipDesignVO design(plan);
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"ship_class_name_1", "Lancer (Corvette)"},
        {"ship_class_name_0", " (Corvette)"},
        {"ship_class_name_", "ship_class_name_ (Corvette)"},
        {"ship_class_name_x1", "ship_class_name_x1 (Corvette)"},
        {"Nightjar", "Nightjar (Corvette)"},
    };
    // The design is built once and only the plan's name changes. Digits after the prefix pick a
    // stock name: 1 gives "Lancer", and 0 has none, so only the class remains. A prefix without
    // digits, or with other characters after it, is shown as typed.
    for (const auto& [name, shown] : cases) {
        plan->name = name;
        EXPECT_EQ(design.nameStr(), shown) << name;
    }
}

TEST_F(ShipDesignTest, APlanWithAMissingRowMakesNoDesign) {
    const auto unknownWeapon = PlanOf(1);
    unknownWeapon->module_list[0]->weapon_list = {999};
    EXPECT_THROW(ShipDesignVO{unknownWeapon}, Error);
    const auto noSpecials = PlanOf(1);
    // An empty WarShipComponent is fine, as the tests above use one, but a null one is not.
    noSpecials->war_ship_component = nullptr;
    EXPECT_THROW(ShipDesignVO{noSpecials}, Error);
    const auto unknownShip = PlanOf(1);
    unknownShip->start_ship_id = 42;
    EXPECT_THROW(ShipDesignVO{unknownShip}, Error);
}

} // namespace
} // namespace zen
