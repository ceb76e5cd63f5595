/*
 * Pins down the arithmetic behind bonuses and prices: how a rate changes a value, which sources
 * add up to a rate, what missing time or resources cost in cash, and how an effect reads as text.
 * Bonus rates are in ten-thousandths, so 2500 is 25%. The sums draw on the buildings, research and
 * core buffs that a test first places in the player's data, and a filter can narrow them to one
 * building or resource.
 */
#include "core/TimeUtil.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/model/CalculateCashUtil.h"
#include "rules/tables/FuncDescVO.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using Buffs = CalculateBuffUtil;
using Cash = CalculateCashUtil;

constexpr int kOutput = 1;
constexpr int kFreeTime = 4;
constexpr int kResearchSpeed = 5;
constexpr int kShipbuildingSpeed = 6;
constexpr int kFleets = 10;

TEST(BuffArithmetic, ScalesInSinglePrecisionAndCutsTowardsZero) {
    // A negative rate swaps multiplying and dividing: 3600 at -2000 increases to 3600 / 1.2 = 3000
    // and reduces to 3600 * 1.2 = 4320. The last value, 2^24 + 1, is the first whole number a
    // float cannot hold, so it loses its one even at rate 0.
    const struct {
        int64_t value, rate, increased, reduced;
    } cases[] = {
        {1000, 2500, 1250, 800}, {3600, -2000, 3000, 4320},  {3600, -10000, 1800, 7200},
        {10, 3333, 13, 7},       {-1000, 2500, -1250, -800}, {(1 << 24) + 1, 0, 1 << 24, 1 << 24},
    };
    for (const auto& [value, rate, increased, reduced] : cases) {
        EXPECT_EQ(Buffs::Increasing(value, rate), increased) << value << " at " << rate;
        EXPECT_EQ(Buffs::Reducing(value, rate), reduced) << value << " at " << rate;
    }
}

using BuffSumTest = StationTest;

TEST_F(BuffSumTest, CountsStandingBuildingsAndCanSingleOneOut) {
    Put(21, 402);    // 5%
    Put(22, 403, 1); // 10%, being upgraded
    Put(23, 406, 2);
    Put(24, 406, 3);
    Put(25, 9999);
    Know(30601); // 4%
    // 500 and 1000 from positions 21 and 22 plus 400 from research. A building being upgraded
    // keeps its bonus; those at 23, 24 and 25 add nothing.
    EXPECT_EQ(Buffs::GetTotalBuff({kShipbuildingSpeed}), 1900);
    // Naming a building keeps its own share and drops the other buildings', while research still
    // counts: 500 + 400.
    EXPECT_EQ(Buffs::GetTotalBuff({kShipbuildingSpeed}, CalculateBuffData{.BuildingInst = 1021}), 900);

    // Without user data the sum is zero, so the value comes back unchanged.
    Login()->CleanUserData();
    EXPECT_EQ(Buffs::GetValue(7, {kShipbuildingSpeed}), 7);
}

TEST_F(BuffSumTest, AFilterKeepsWhatAppliesToAllOrToWhatItNames) {
    Know(10103); // energy 12%
    Know(10201); // mineral 4%
    Know(99901);
    Home().db_new_build_core->core_buff_list = {
        Share(CoreBuff{.func_id = kOutput, .param = 1}),
        Share(CoreBuff{.func_id = kOutput, .func_param = 2, .param = 20, .end_time = Now() + 1}),
        Share(CoreBuff{.func_id = kOutput, .param = 5000, .end_time = Now()}),
    };
    const auto sumFor = [](ResourceEnum resource) {
        return Buffs::GetTotalBuff({kOutput}, CalculateBuffData{.ResourceEnum = resource});
    };
    // 1200 + 400 + 1 + 20. The core buff without an end time counts, the one ending this second
    // does not.
    EXPECT_EQ(Buffs::GetTotalBuff({kOutput}), 1621);
    EXPECT_EQ(sumFor(ResourceEnum::Energy), 1201);
    EXPECT_EQ(sumFor(ResourceEnum::Mineral), 421);
    // Two resources at once match no effect made for a single one, which leaves the 1 that applies
    // to all.
    EXPECT_EQ(sumFor(ResourceEnum::Energy | ResourceEnum::Mineral), 1);

    FuncVO ofUnknownKind;
    ofUnknownKind.ParamType = static_cast<FuncParamType>(7);
    // An empty CalculateBuffData is still a filter and turns an unknown kind away; {} means no
    // filter and lets it pass.
    EXPECT_FALSE(Buffs::IsFuncValidate(ofUnknownKind, 1, CalculateBuffData{}));
    EXPECT_TRUE(Buffs::IsFuncValidate(ofUnknownKind, 1, {}));
}

using CashPriceTest = StationTest;

TEST_F(CashPriceTest, TimeCostsAtLeastOne) {
    // Two cash a minute, cut to a whole number but at least 1 unless the time is zero: 3599 / 30 =
    // 119.97 gives 119.
    for (const auto& [seconds, price] : {std::pair{0, 0}, {1, 1}, {59, 1}, {60, 2}, {3599, 119}, {-5, 1}}) {
        EXPECT_EQ(Cash::GetCashByTime(seconds), price) << seconds;
    }
    EXPECT_EQ(Cash::GetCashByTime(120, 2500), 3);
    // Here the rate is the share left to pay: 90% of 999 is 899.1, cut to 899. There is no
    // minimum, so 1 drops to 0.
    EXPECT_EQ(Cash::ReducingCash(999, 9000), 899);
    EXPECT_EQ(Cash::ReducingCash(1, 9000), 0);
}

TEST_F(CashPriceTest, AShortageIsPricedWhole) {
    Login()->UpdateResource(ResourceEnum::Energy, 4000);
    Login()->UpdateResource(ResourceEnum::Mineral, 6000);
    // Just the shortage costs: 1000 energy comes to 25, mineral is covered, and a single unit of
    // the third kind still costs 1.
    EXPECT_EQ(Cash::GetCashByResource({5000, 5000, 1, 0}), 25 + 0 + 1);
    // The rate lowers the need to 5000 / 1.25 = 4000, exactly the stock. The single-entry rate
    // list below does not fit four amounts and has no effect.
    EXPECT_EQ(Cash::GetCashByResource({5000, 0, 0, 0}, {2500, 0, 0, 0}), 0);
    EXPECT_EQ(Cash::GetCashByResource({5000, 0, 0, 0}, {2500}), 25);
    EXPECT_EQ(Cash::GetCashByResource(5000, ResourceEnum::Power), 0);

    const ExpectError malformed("CalculateCashUtil");
    EXPECT_EQ(Cash::GetCashByResource({5000, 0, 0}), 0);
}

using EffectTextTest = GameTest;

TEST_F(EffectTextTest, FillsInTheValueAndWhatItAppliesTo) {
    EXPECT_EQ(FuncDescVO(kResearchSpeed, 250, 0).GetDesc(), "Research speed +2.5%");
    EXPECT_EQ(FuncDescVO(kResearchSpeed, -500, 0).GetDesc(), "Research speed -5.0%");
    // The text holds effect, value and target, split by bars; target 0 stands for all.
    EXPECT_EQ(FuncDescVO("1|400|3").GetDesc(), "Crystal output +4.0%");
    EXPECT_EQ(FuncDescVO("1|400|0").GetDesc(), "All output +4.0%");
    EXPECT_EQ(FuncDescVO("1|400|3").GetDesc(false, false), " output +");
    // Fleets are plain numbers, not percentages, and a second value makes the text a range.
    EXPECT_EQ(FuncDescVO(kFleets, -10, 2000, 0).GetDesc(), "Fleets -10 - 2,000");
    EXPECT_EQ(FuncDescVO(kFreeTime, 600, 0).GetValue(), TimeUtil::GetTimeLangString(600));

    EXPECT_THROW(FuncDescVO("1|400"), Error);
    EXPECT_THROW(FuncDescVO(9999, 1, 0), Error);
}

} // namespace
} // namespace zen
