/*
 * Checks how the client keeps resource amounts moving between server snapshots. A snapshot stores
 * amount, hourly rate, cap and charge time; the manager added in the fixture then recomputes the
 * shown amounts as time passes and announces changes in batches. The station's hull and the
 * alliance's stock grow in a similar way, each with its own limits.
 */
#include "map/model/GalaxyService.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/UpdateSourceManager.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using enum ResourceEnum;

class ResourcesTest : public StationTest {
protected:
    ResourcesTest() { Node::Create("Growth")->AddComponent<UpdateSourceManager>(); }

    static int64_t Amount(ResourceEnum resource) { return Login()->GetResource(resource); }
    // Hands the snapshot straight to the command, without a message; fields a test leaves out are
    // zero.
    static void Apply(SourceChangeInfo snapshot) { HandleSourceChangeInfoCommand::Run(Share(snapshot)); }
};

TEST_F(ResourcesTest, AStockGrowsFromItsSnapshotBetweenZeroAndItsCap) {
    // Net growth is recovery less upkeep: 100 - 40 = 60 an hour, so half an hour turns 900 into
    // 930. An upkeep of 900 would take 10 below zero and stops at 0, a charge time in the future
    // adds nothing, and 1200, already above the cap, is neither cut nor drained.
    const struct {
        uint64_t amount, upkeep;
        int age;
        int64_t shown;
        bool isFull;
    } cases[] = {
        {900, 40, 1800, 930, false}, {900, 160, 1800, 870, false}, {990, 40, 1800, 1000, false},
        {10, 900, 1800, 0, false},   {900, 40, -1800, 900, false}, {1200, 900, 1800, 1200, true},
    };
    for (const auto& [amount, upkeep, age, shown, isFull] : cases) {
        Apply({.energy = amount,
               .energy_charge_time = Now() - age,
               .energy_recover = 100,
               .energy_max = 1000,
               .upkeep = upkeep});
        // Gives the manager time to recompute; growth within this second is too small to show.
        Pass(1.1);
        EXPECT_EQ(Amount(Energy), shown) << amount << " less " << upkeep;
        EXPECT_EQ(UpdateSourceManager::GetInstance()->EnergyFull(), isFull);
    }
}

TEST_F(ResourcesTest, TheHullRegainsUpToItsMaximumAndNoFurther) {
    const Ptr<GalaxyService> galaxy = GalaxyService::GetInstance();
    if (!galaxy->IsInit()) galaxy->Initialize();
    const int64_t max = StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO()->HP;
    DBBaseInfo& base = *Home().base_info;
    // Ten points short with an hour to regain them, so the repair has to stop at the maximum.
    base.hp = static_cast<int>(max - 10);
    base.charge_time = Now() - kSecondsPerHour;
    Pass(1.1);
    EXPECT_EQ(galaxy->CurrentSelfStationHP(), max);
    base.hp = static_cast<int>(max);
    Pass(1.1);
    EXPECT_EQ(galaxy->CurrentSelfStationHP(), max);
}

TEST_F(ResourcesTest, CrystalAndAlloyDoNotGrowTwice) {
    // The snapshot's amounts already include past growth. Applying it has to restart these charge
    // times, or the old hour would add another 100.
    Home().base_info->crystal_charge_time = Home().base_info->alloy_charge_time = Now() - kSecondsPerHour;
    Apply({.crystal = 500,
           .alloy = 300,
           .crystal_recover = 100,
           .alloy_recover = 100,
           .crystal_max = 9000,
           .alloy_max = 9000});
    Pass(1.1);
    EXPECT_EQ(Amount(Crystal), 500);
    EXPECT_EQ(Amount(Alloy), 300);

    Login()->SetServerTimeInt64(Now() + kSecondsPerHour);
    Pass(1.1);
    EXPECT_EQ(Amount(Crystal), 600);
    EXPECT_EQ(Amount(Power), 100) << "jump power has been charging since time 0, up to its cap";
}

TEST_F(ResourcesTest, ABurstOfChangesIsAnnouncedOnceWithCashApart) {
    // Lets earlier changes be announced first, so they do not mix with the burst.
    Pass(0.5);
    TakeEvents();
    Apply({});
    Pass(0.1);
    Login()->UpdateResource(Cash, 5);
    Pass(0.1);
    // Still quiet 0.2 seconds after the first change; by 0.3 both events are out.
    EXPECT_THAT(TakeEvents(), ElementsAre());
    Pass(0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CASH_CHANGE", "ON_RESOURCE_CHANGE"));
    // The data is a set of flags joined into one value; Cash is missing because it has its own
    // event.
    EXPECT_EQ(LastEvent("ON_RESOURCE_CHANGE").Data().As<ResourceEnum>(),
              Energy | Mineral | Crystal | Alloy | Power | Other);
}

TEST_F(ResourcesTest, ExplorationsKeepTheirChargeTimeUntilTheirNumberChanges) {
    Apply({.explore_time = 2, .explore_charge_time = 50});
    // The number is still 2, so the newer charge time of 99 is ignored.
    Apply({.explore_time = 2, .explore_charge_time = 99});
    EXPECT_EQ(Home().explore_info->charge_time, 50u);
}

TEST_F(ResourcesTest, TheAlliancesStockNeedsAnAllianceAndHasNoCap) {
    const auto snapshot = Share(UnionSourceChangeInfo{
        .energy = 100, .crystal = 7, .energy_charge_time = Now() - kSecondsPerHour, .energy_recover = 50});
    HandleSourceChangeInfoCommand::Run(snapshot);
    EXPECT_EQ(Amount(UnionEnergy), 0);

    JoinAlliance().union_city_count.Ensure().upkeep = 20;
    HandleSourceChangeInfoCommand::Run(snapshot);
    Pass(1.1);
    // 100 + (50 - 20) after one hour; crystal has no rate here and stays at 7.
    EXPECT_EQ(Amount(UnionEnergy), 130);
    EXPECT_EQ(Amount(UnionCrystal), 7);
}

TEST_F(ResourcesTest, ASecondManagerRemovesItself) {
    const Ref<UpdateSourceManager> first = UpdateSourceManager::GetInstance();
    const Ref<Node> second = Node::Create("Growth");
    second->AddComponent<UpdateSourceManager>();
    // The Ref turns false once its node is gone: the whole second node goes, not just the
    // component.
    EXPECT_FALSE(second);
    EXPECT_EQ(UpdateSourceManager::GetInstance(), first);
}

} // namespace
} // namespace zen
