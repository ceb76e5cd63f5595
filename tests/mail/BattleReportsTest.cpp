#include "core/LM.h"
#include "mail/views/MailDescRobRender.h"
#include "mail/views/ReportInfoVO.h"
#include "mail/views/ReportPanel.h"
#include "mail/views/SpyPanel.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class BattleReportsTest : public GameTest {
protected:
    BattleReportsTest() { LogIn(); }

    static Ptr<MailFightResult> Fighter(int id, uint64_t power, uint64_t left, int alliance = 0, int city = 0) {
        return Share(MailFightResult{.id = id,
                                     .total_fight_power = power,
                                     .left_fight_power = left,
                                     .union_id = alliance,
                                     .city_total_power = city});
    }
};

TEST_F(BattleReportsTest, PowerIsSplitByTheSidesAndOnlyTheFirstBuildingCounts) {
    const PowerContrastVO duel(FightData{.fight_result = {Fighter(kPlayerId, 1000, 400), Fighter(77, 500, 0)}});
    EXPECT_FLOAT_EQ(duel.ourPower, 1000);
    EXPECT_FLOAT_EQ(duel.enemyPowerLeft, 0);
    EXPECT_FLOAT_EQ(duel.ourPowerValueForSlider(), 1);
    EXPECT_FLOAT_EQ(duel.enemyPowerValueForSlider(), 0.5f);
    EXPECT_FLOAT_EQ(duel.ourPowerLeftValueForSlider(), 0.4f);
    EXPECT_FLOAT_EQ(duel.enemyPowerLeftValueForSlider(), 0);

    const PowerContrastVO sieges(
        FightData{.fight_result = {Fighter(77, 100, 0, 0, 300), Fighter(kPlayerId, 100, 50, 0, 300)}});
    EXPECT_FLOAT_EQ(sieges.enemyPower, 400);
    EXPECT_FLOAT_EQ(sieges.ourPower, 100);
    EXPECT_TRUE(sieges.IsAddedCityPower);

    // Without the player among them and without an alliance, only the server's marks make the player's side.
    const PowerContrastVO watched(FightData{.fight_result = {Fighter(5, 200, 0, -1), Fighter(6, 300, 0, 9)}});
    EXPECT_FLOAT_EQ(watched.ourPower, 200);
    EXPECT_FLOAT_EQ(watched.enemyPower, 300);
}

TEST(ReportFiguresTest, GradesPlunderAmountsAndFleetNames) {
    const std::pair<int, int> grades[] = {{0, 0}, {99, 1}, {100, 2}, {150, 3}, {200, 4}};
    for (const auto& [score, grade] : grades) EXPECT_EQ(ReportPanel::GradeIndex(score, 100), grade) << score;

    EXPECT_EQ(MailDescRobRender::Amount(1'000'000), "1,000,000");
    EXPECT_NE(MailDescRobRender::Amount(1'000'001), "1,000,001");

    const auto ships = [](int num) { return List<Ptr<ScoutArmyDesc>>{Share(ScoutArmyDesc{.ship_id = 1, .num = num})}; };
    EXPECT_EQ(SpyReportSubRender::FleetName(ScoutArmy{.inst_id = 0, .army_desc = ships(4)}),
              LM::GetText("com@MotherPort"));
    EXPECT_EQ(SpyReportSubRender::FleetName(ScoutArmy{.inst_id = 0, .army_desc = ships(0)}),
              LM::GetText("com@UnknownFleet"));
    EXPECT_EQ(SpyReportSubRender::FleetName(ScoutArmy{.inst_id = 0}), LM::GetText("com@UnknownFleet"));
    EXPECT_EQ(SpyReportSubRender::FleetName(ScoutArmy{.inst_id = 7}), LM::GetText("com@UnknownFleet"));
    EXPECT_EQ(SpyReportSubRender::FleetName(ScoutArmy{.inst_id = 7, .fleet_name = "Ember Wing"}), "Ember Wing");
}

} // namespace
} // namespace zen
