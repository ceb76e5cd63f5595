/*
 * Checks how ship design rows are read, grouped, filtered and turned into designs, and how player
 * bonuses change the figures they give. Rows come either from the loaded tables through Tables(),
 * when the test is about their content, or are built on the spot when a sum or a grouping needs
 * known numbers. The player's state from the fixture is the shared input: a test adds a bonus or
 * an unlock to Home() and reads the same rows again. Setters of the design session are judged by
 * the events they raise, in order.
 */
#include "ships/ShipsTest.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "startup/Configuration.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ShipTablesTest = ShipsTest;

// Effect numbers handed to Bonus() as its func. The enum is unscoped so that they convert to int
// without a cast. Their values differ in scale: kAccuracy and kShieldGenerators count in
// ten-thousandths, so 1000 is 10%, while kTargeting is a flat amount.
enum Func { kAccuracy = 17, kShieldGenerators = 28, kTargeting = 63 };

TEST_F(ShipTablesTest, StartShipsReadTheirFlagsAsTheTableMeansThem) {
    const auto stock = Tables()->GetDesignInitialShipVOByID(1);
    EXPECT_TRUE(stock->IsShowWeapon);
    EXPECT_TRUE(stock->isShowDesign);
    EXPECT_FALSE(stock->isLock);
    EXPECT_FALSE(stock->IsNotShowInBaseDesign);
    EXPECT_THAT(stock->modIDList, ElementsAre(111, 121, 131));
    EXPECT_EQ(stock->weaponDic.Count(), 3);

    // Row 1501 has the opposite value of row 1 for isLock and IsNotShowInBaseDesign, so a reader
    // that gave one fixed answer for these flags would fail on one of the two rows.
    const auto licensed = Tables()->GetDesignInitialShipVOByID(1501);
    EXPECT_TRUE(licensed->isLock);
    EXPECT_TRUE(licensed->isTimeDesign);
    EXPECT_TRUE(licensed->IsNotShowInBaseDesign);
    EXPECT_FALSE(licensed->CanselDesc.empty());
    // This lookup goes by ship_id, not by the row's own id as getDesignBaseShipVOByid(11) does
    // below. For an unknown key both kinds of lookup give null instead of throwing, so callers
    // have to test the result.
    EXPECT_EQ(Tables()->getDesignBaseShipVOByShip_id(1501)->name, "Corvette");
    EXPECT_FALSE(Tables()->getDesignBaseShipVOByShip_id(99));
    EXPECT_FALSE(Tables()->getDesignWeaponVOByid(99));

    const auto hull = Tables()->getDesignBaseShipVOByid(11);
    EXPECT_THAT(hull->specialPartType, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(hull->iconMiniStr(), "icon/shipdesign/MiniIcon_11");
}

TEST_F(ShipTablesTest, EveryStartShipMakesADesignOfItsOwn) {
    for (const auto& [id, startShip] : *Tables()->InitialShipDic) {
        const Ptr<ShipDesignVO> first = startShip->shipDesignVO();
        const Ptr<ShipDesignVO> second = startShip->shipDesignVO();
        // Two calls must give separate designs with separate plans, since a caller may edit one.
        // The weapon lists still have to be equal, because both start from the same row.
        EXPECT_NE(first, second);
        EXPECT_NE(first->warShipPlanningInfo, second->warShipPlanningInfo);
        EXPECT_EQ(first->allWeaponIDList(), second->allWeaponIDList()) << id;
        EXPECT_GT(first->CostUpkeepVO().buildTime, 0) << id;
        EXPECT_GT(first->HPBase(), 0) << id;
        EXPECT_EQ(first->type, startShip->ShipType);
    }
    const auto stock = Tables()->GetDesignInitialShipVOByID(1);
    // Emptying the weapons of a design's first module must not reach back into the table row. If
    // the list were shared, later designs of this start ship would come out unarmed.
    stock->shipDesignVO()->warShipPlanningInfo->module_list[0]->weapon_list.Clear();
    EXPECT_FALSE(stock->weaponDic.GetOr(0).Empty());
}

TEST_F(ShipTablesTest, WeaponsAndPartsApplyTheirBonusesAtEachRead) {
    // Built by hand, so the figures don't depend on table data. The fields with a leading
    // underscore hold the base values; the methods of the same name add the bonuses.
    DesignWeaponVO weapon;
    weapon._ar = 70;
    weapon._damage = 150;
    weapon.fireSpeed = 2;
    EXPECT_EQ(weapon.damage(), 150.0f);
    EXPECT_EQ(weapon.totalBuffDamage(), 0.0f);
    // Damage divided by fireSpeed: 150 / 2 = 75. A larger fireSpeed therefore means fewer shots.
    EXPECT_EQ(weapon.DPR(), 75.0f);
    // A weapon that does not fire deals nothing a round, rather than without end.
    DesignWeaponVO still = weapon;
    still.fireSpeed = 0;
    EXPECT_EQ(still.DPR(), 0.0f);
    EXPECT_EQ(weapon.ar(), 70);
    Bonus(kTargeting, 500);
    Bonus(kAccuracy, 1000);
    // The percentage applies to the base alone and the flat bonus comes after it: 70 * 1.1 + 500 =
    // 577. The other order would give 570 * 1.1 = 627. The weapon itself was not touched between
    // the two reads, so nothing may be cached in it.
    EXPECT_EQ(weapon.ar(), 577);

    DesignPowerPartVO shield;
    shield._shield = 100;
    Bonus(kShieldGenerators, 2000);
    EXPECT_EQ(shield.shield(), 120);
    EXPECT_EQ(shield.ShieldIncrement(), 20);
    // Changes the bonus already in the list instead of adding another. A negative bonus divides
    // where a positive one multiplies: 100 * 1.2 = 120, but 100 / 1.2 = 83.3, cut to 83, and not
    // 80. ShieldIncrement() is the distance from the base, so it goes from 20 to -17.
    Home().db_new_build_core->core_buff_list.Last()->param = -2000;
    EXPECT_EQ(shield.shield(), 83);
    EXPECT_EQ(shield.ShieldIncrement(), -17);
}

TEST_F(ShipTablesTest, DamageAgainstArmourFollowsTheArmourTable) {
    const auto weapon = Tables()->getDesignWeaponVOByid(11);
    const auto armour = ShipArmorTypeProxy::GetInstance()->GetDataVOList();
    // The percentages are matched to the armour types by count, so a new armour row needs a
    // further entry in the weapon rows as well.
    EXPECT_EQ(weapon->DamageToArmorPercentList.Count(), armour.Count());
    EXPECT_THAT(weapon->DamageToArmorPercentStrList(), ElementsAre("120%", "90%", "70%"));
    EXPECT_EQ(weapon->sizeIcon(), "icon/shipdesign/size_1");
}

TEST_F(ShipTablesTest, SlotsListWhatFitsAndIsOpen) {
    const auto sizesOf = [](const List<Ptr<DesignWeaponVO>>& weapons) {
        return weapons.Map([](const Ptr<DesignWeaponVO>& weapon) { return weapon->size; });
    };
    // The last digit of a slot code is the size that fits: 22 takes size 2 and 25 takes size 5.
    // The repeated 22 must not list weapon 12 twice.
    const auto open = Tables()->getDWeaponVOListBySizeList({22, 22, 25});
    EXPECT_TRUE(open.All([](const auto& weapon) { return weapon->size == 2 || weapon->size == 5; }));
    EXPECT_EQ(open.CountIf([](const auto& weapon) { return weapon->id == 12; }), 1);
    // Weapons of class 5 are missing here because the player has not unlocked them, while the
    // lookup by class below lists them regardless of unlocks.
    EXPECT_FALSE(open.Any([](const auto& weapon) { return weapon->classID == 5; }));
    EXPECT_THAT(sizesOf(Tables()->GetDesignWeaponVOListByClassID(5)), ElementsAre(2, 3, 4));

    Home().piece_info->unlock_list.Add(102); // the mass driver's blueprint
    // The same query is asked again with nothing reloaded, so the unlock list has to be consulted
    // at the time of the call.
    EXPECT_TRUE(Tables()->getDWeaponVOListBySizeList({22}).Any([](const auto& weapon) { return weapon->id == 52; }));
    EXPECT_FALSE(
        Tables()->getDPowerPartVOListBySizeList({13}).Any([](const auto& part) { return part->classID == 5; }));
    EXPECT_THAT(Tables()->getDWeaponVOListBySizeList({}), IsEmpty());
}

TEST_F(ShipTablesTest, PackagingGroupsByClassInTheOrderTheyCome) {
    const auto row = [](int classID, int size, int id) {
        return Share(DesignWeaponVO{.id = id, .size = size, .classID = classID});
    };
    // Groups keep the order in which their class first appears, so 7 comes before 4 although 4 is
    // smaller. Within a group the size decides the place: the rows arrive as 73, 71, 72 and end up
    // as 71, 72, 73.
    const auto groups =
        ShipDesignProxy::packagingDesignWeaponGroupVOList({row(7, 3, 73), row(4, 1, 41), row(7, 1, 71), row(7, 2, 72)});
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups[0]->classID, 7);
    // Places() has five entries even when fewer rows came in. An unfilled place shows id 0 here,
    // whereas matchSizeVO(4) gives null for it.
    EXPECT_THAT(groups[0]->Places().Map([](const auto& place) { return place->id; }), ElementsAre(71, 72, 73, 0, 0));
    EXPECT_EQ(groups[1]->dwVO_1->id, 41);
    EXPECT_EQ(groups[0]->matchSizeVO(2)->id, 72);
    EXPECT_FALSE(groups[0]->matchSizeVO(4));

    // Six rows of one class are more than the five places of a group. None is then found under its
    // size, and asking for size 0 gives the first place.
    List<Ptr<DesignWeaponVO>> six;
    for (int size = 1; size <= 6; ++size) six.Add(row(9, size, 90 + size));
    const auto crowded = ShipDesignProxy::packagingDesignWeaponGroupVOList(six).First();
    EXPECT_FALSE(crowded->IsUnique());
    EXPECT_FALSE(crowded->matchSizeVO(1));
    EXPECT_EQ(crowded->matchSizeVO(0), crowded->dwVO_1);
    EXPECT_TRUE(crowded->hasThisSize(0));
    EXPECT_THAT(ShipDesignProxy::packagingDesignWeaponGroupVOList({}), IsEmpty());
}

TEST_F(ShipTablesTest, PartGroupsTakeTheirSkillsAndSetsFromTheirSizes) {
    const auto part = [](int size, int suit, List<int> skills) {
        return Share(
            DesignPowerPartVO{.id = 80 + size, .size = size, .classID = 8, .SuitID = suit, .SkillIDList = skills});
    };
    const auto group = ShipDesignProxy::packagingDesignPowerPartGroupVOList(
                           {part(1, 0, {}), part(2, 1, {5, 6}), part(3, 0, {}), part(4, 2, {})})
                           .First();
    // SuitID() is 0 although sizes 2 and 4 carry sets 1 and 2, yet SuitName() still finds a name.
    // An id of 0 therefore does not mean that the group has no set.
    EXPECT_EQ(group->SuitID(), 0);
    EXPECT_EQ(group->SuitName(), "Tempest");
    EXPECT_EQ(group->PartsClassID(), 8);
    EXPECT_THAT(group->skillList(), ElementsAre(5, 6));
    EXPECT_EQ(group->SkillVOList().Last()->NameStr, "Phase Shift");

    const SlotFixedVO slot{.Size = 3};
    EXPECT_EQ(slot.BoxColor(), Color::FromBytes(170, 63, 190));
    // A size without a colour of its own falls back to white.
    EXPECT_EQ(SlotFixedVO{.Size = 6}.BoxColor(), Color::FromBytes(255, 255, 255));
    EXPECT_EQ(SlotFixedVO{.Size = 4}.SizeIconStr(), "icon/shipdesign/size_4");
}

TEST_F(ShipTablesTest, SkillsSetsAndArmoursReadTheirRows) {
    EXPECT_TRUE(ShipDesignSkillProxy::GetInstance()->GetDataVOByID(1)->IsWeapon());
    EXPECT_FALSE(ShipDesignSkillProxy::GetInstance()->GetDataVOByID(5)->IsWeapon());
    EXPECT_THAT(SuitProxy::GetInstance()->GetDataVOByID(1)->SkillIDList, ElementsAre(7, 8));
    EXPECT_NEAR(SuitVO::SuitBlue.a, 0.882f, 0.001f);
    EXPECT_THAT(ShipArmorTypeProxy::GetInstance()->GetDataVOList().Map([](const auto& row) { return row->ID; }),
                ElementsAre(1, 2, 3));
    // Unlike the lookups in Tables(), which give null, this one throws for an unknown id.
    EXPECT_THROW(SuitProxy::GetInstance()->GetDataVOByID(99), Error);
}

TEST_F(ShipTablesTest, AResetOfTheServerTypeReadsTheTablesAgain) {
    const Ptr<DesignWeaponVO> before = Tables()->getDesignWeaponVOByid(11);
    // Picks whichever of the two types is not set now, so the call is a real change whatever the
    // configuration started with.
    Configuration::SetServerType(Configuration::ServerType() == 1 ? 2 : 1);
    // The change only empties the tables; the next lookup fills them again. The row taken earlier
    // stays readable because its pointer shares ownership, but it is no longer the object that the
    // tables hand out.
    EXPECT_TRUE(Tables()->WeaponDic->Empty());
    const Ptr<DesignWeaponVO> after = Tables()->getDesignWeaponVOByid(11);
    EXPECT_NE(before, after);
    EXPECT_EQ(before->name, after->name);
    EXPECT_FALSE(Tables()->InitialShipDic->Empty());
}

TEST_F(ShipTablesTest, TheSessionRaisesAnEventForEverySetting) {
    const auto session = ShipDesignSession::GetInstance();
    const auto design = Tables()->GetDesignInitialShipVOByID(2)->shipDesignVO();
    session->SetcurrentShipDesignVO(design);
    // Setting the same design twice must raise the event twice. Suppressing equal values would
    // leave listeners unaware of a design that was edited in place.
    session->SetcurrentShipDesignVO(design);
    session->SetselectedSpecialPartVO(Tables()->getDesignSpecialPartVOByid(21));
    session->SetCheckSuit(3);
    session->SetNewDefault(4);
    EXPECT_THAT(TakeEvents(), ElementsAre("SET_CURRENT_DESIGN", "SET_CURRENT_DESIGN", "CLICK_SHIP_PART_VO",
                                          "CHECK_SUIT", "SET_DEFAULT_DESIGN"));
    EXPECT_EQ(LastEvent(ShipDesignSession::SET_DEFAULT_DESIGN).Data().As<int>(), 4);
}

} // namespace
} // namespace zen
