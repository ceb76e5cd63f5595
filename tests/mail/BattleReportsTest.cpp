/*
 * Checks how a battle report turns fight data into power figures, participant rows, portraits and
 * texts. The first tests work on value objects and static helpers alone; the later ones build real
 * views and read labels, images and lists from the node tree. Views fill in over time: Settle lets
 * the pending work finish, Pass moves the clock so that batched summary requests go out, and a
 * reply has to carry the trans_id of the request it answers. LastSent is therefore read after the
 * time has passed and before the reply is made.
 */
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "mail/model/MailVO.h"
#include "mail/views/MailContentPanels.h"
#include "mail/views/MailDescRobRender.h"
#include "mail/views/ReportInfoVO.h"
#include "mail/views/ReportInfoView.h"
#include "mail/views/ReportPanel.h"
#include "mail/views/SpyPanel.h"
#include "social/PlayerIconConfProxy.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

class BattleReportsTest : public GameTest {
protected:
    BattleReportsTest() { LogIn(); }

    // Builds one participant. The defaults of 0 mean no alliance and no power from a building, so
    // a test names just what matters to it.
    static Ptr<MailFightResult> Fighter(int id, uint64_t power, uint64_t left, int alliance = 0, int city = 0) {
        return Share(MailFightResult{.id = id,
                                     .total_fight_power = power,
                                     .left_fight_power = left,
                                     .union_id = alliance,
                                     .city_total_power = city});
    }
};

TEST_F(BattleReportsTest, PowerIsSplitByTheSidesAndOnlyTheFirstBuildingCounts) {
    // The player's 1000 is the larger total and sets the scale: 1000/1000 = 1 and 400/1000 = 0.4
    // for our side, 500/1000 = 0.5 and 0/1000 = 0 for the enemy. Dividing the enemy's 500 by its
    // own total would fill both bars and hide the difference.
    const PowerContrastVO duel(FightData{.fight_result = {Fighter(kPlayerId, 1000, 400), Fighter(77, 500, 0)}});
    EXPECT_FLOAT_EQ(duel.ourPower, 1000);
    EXPECT_FLOAT_EQ(duel.enemyPowerLeft, 0);
    EXPECT_FLOAT_EQ(duel.ourPowerValueForSlider(), 1);
    EXPECT_FLOAT_EQ(duel.enemyPowerValueForSlider(), 0.5f);
    EXPECT_FLOAT_EQ(duel.ourPowerLeftValueForSlider(), 0.4f);
    EXPECT_FLOAT_EQ(duel.enemyPowerLeftValueForSlider(), 0);

    const PowerContrastVO sieges(
        FightData{.fight_result = {Fighter(77, 100, 0, 0, 300), Fighter(kPlayerId, 100, 50, 0, 300)}});
    // The enemy comes first in the list and gets its building's 300 on top of 100. The player's
    // fighter brings 300 as well, but comes second, so that side stays at 100.
    EXPECT_FLOAT_EQ(sieges.enemyPower, 400);
    EXPECT_FLOAT_EQ(sieges.ourPower, 100);
    EXPECT_TRUE(sieges.IsAddedCityPower);

    // Without the player among them and without an alliance, only the server's marks make the player's side.
    const PowerContrastVO watched(FightData{.fight_result = {Fighter(5, 200, 0, -1), Fighter(6, 300, 0, 9)}});
    // The mark here is an alliance id of -1: fighter 5 carries it and its 200 counts as ours,
    // while fighter 6 with id 9 makes up the enemy's 300.
    EXPECT_FLOAT_EQ(watched.ourPower, 200);
    EXPECT_FLOAT_EQ(watched.enemyPower, 300);
}

TEST(ReportFiguresTest, GradesPlunderAmountsAndFleetNames) {
    // Each pair is a score and its grade against a base of 100. A score that reaches a limit gets
    // the higher grade: 99 gives 1 and exactly 100 gives 2, and so on at 150 and 200. The streamed
    // score names the pair that failed.
    const std::pair<int, int> grades[] = {{0, 0}, {99, 1}, {100, 2}, {150, 3}, {200, 4}};
    for (const auto& [score, grade] : grades) EXPECT_EQ(ReportPanel::GradeIndex(score, 100), grade) << score;

    // One million is still written out in full; one more switches to another form.
    EXPECT_EQ(MailDescRobRender::Amount(1'000'000), "1,000,000");
    EXPECT_NE(MailDescRobRender::Amount(1'000'001), "1,000,001");

    // Builds a list with one ship entry; a num of 0 gives a list that has an entry but no ships.
    const auto ships = [](int num) { return List<Ptr<ScoutArmyDesc>>{Share(ScoutArmyDesc{.ship_id = 1, .num = num})}; };
    // Instance 0 stands for the station's own fleet, but takes that name only when its list holds
    // ships. An entry with 0 ships and a missing list both give the unknown name, as does another
    // instance without a fleet name.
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

namespace zen {
namespace {

class ReportPanelTest : public ViewTest {
protected:
    ReportPanelTest() { LogIn(); }
};

TEST_F(ReportPanelTest, TheDetailsWriteThePlaceInSevenSignificantDigits) {
    const Ref<ReportInfoView> view = ReportInfoView::Create();
    // 123.456789 rounds to 123.4568 at seven digits. The float nearest to -0.1 is not exactly
    // -0.1, and the same limit keeps its stray digits out of the text.
    view->initView(Share(FightData{.fight_pos = Share(Position{.s = 12, .x = 123.456789f, .y = -0.1f})}));
    Settle();
    EXPECT_EQ(view->GetNode()->Find("Panel/Panel/posText")->GetComponent<Label>()->Text(),
              "S : 12  X : 123.4568  Y : -0.1");
}

TEST_F(ReportPanelTest, AReusedParticipantRowTakesNoLateSummaryOfTheOneBefore) {
    const Ref<ReportInfoView> view = ReportInfoView::Create();
    // The alliance id 7 makes the row ask for an alliance summary, which is the reply that comes
    // late below.
    view->initView(Share(FightData{
        .fight_pos = Share(Position{.s = 12}),
        .fight_result = {Share(MailFightResult{.id = 501, .name = "Ash", .total_fight_power = 10, .union_id = 7})}}));
    Settle();
    // The fight has a single participant, so the row found is the one for "Ash".
    const Ref<ReportInfoRender> row = Scene::FindComponent<ReportInfoRender>();
    ASSERT_TRUE(row);
    Pass(1.5); // summaries are asked in batches
    ASSERT_TRUE(LastSent<CmdReqGetUnionSimpleInfo>());
    // The row takes its new data while the request for the old is still open. This order is the
    // point of the test: answered earlier, the summary would belong to the row's current data.
    row->SetData(Share(MailFightResult{.id = 502, .name = "Bee", .total_fight_power = 5}));
    Settle();
    Server().Reply(
        CmdRspGetUnionSimpleInfo{.union_simple_info_list = {Share(UnionSimpleInfo{.union_id = 7, .union_nick = "ASH"})},
                                 .trans_id = LastSent<CmdReqGetUnionSimpleInfo>()->trans_id});
    Settle();
    // The late reply would add the nick "ASH" to a participant who has no alliance, so the plain
    // name shows that it was dropped.
    EXPECT_EQ(row->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text(), "Bee");
}

// Opens the same kind of fight twice, with ids 7 and 8. The player and the building's alliance
// share the number, so summaries kept under the bare number would be confused and a row could be
// lost. The first view gets both summaries, the second gets the alliance's but is refused the
// player's, and both must list two rows.
TEST_F(ReportPanelTest, AcrossServersAPlayerAndABuildingOfTheSameIdAreBothListedOnceEverySummaryIsInOrFailed) {
    const int home = Login()->BaseK();
    // A player without an alliance, and a building of the alliance of the same id that fought without ships.
    const auto open = [this](int id) {
        const Ref<ReportInfoView> view = ReportInfoView::Create();
        view->initView(
            Share(FightData{.fight_pos = Share(Position{.s = 12}),
                            .fight_result = {Share(MailFightResult{.id = id, .name = "Ash", .total_fight_power = 10}),
                                             Share(MailFightResult{.id = 900,
                                                                   .name = "Bastion",
                                                                   .total_fight_power = 5,
                                                                   .union_id = id,
                                                                   .city_flag = 2,
                                                                   .build_id = 1})},
                            .fight_flag = 1}));
        Settle();
        Pass(1.5); // summaries are asked in batches
        return view;
    };
    // Adds up both sides, since a participant may be listed on either. A side that was given no
    // data has no provider and adds nothing.
    const auto rows = [](const Ref<ReportInfoView>& view) {
        int count = 0;
        for (const char* side : {"leftPanel", "rightPanel"}) {
            const auto list =
                view->GetNode()->Find(fmt::format("Panel/Panel/Panel/{}/mask/list", side))->GetComponent<SimpleVList>();
            if (list->dataProvider()) count += list->dataProvider()->Count();
        }
        return count;
    };
    // The fatal check inside leaves this lambda alone; the test itself goes on after it.
    const auto answerAlliance = [&](int id) {
        const auto asked = LastSent<CmdReqGetUnionSimpleInfo>();
        ASSERT_TRUE(asked);
        Server().Reply(CmdRspGetUnionSimpleInfo{.union_simple_info_list = {Share(UnionSimpleInfo{
                                                    .union_id = id, .union_nick = "BST", .union_server = home})},
                                                .trans_id = asked->trans_id});
        Settle();
    };

    const Ref<ReportInfoView> answered = open(7);
    answerAlliance(7);
    // The request is held in a variable because LastSent moves on as soon as a row asks for a
    // summary of its own.
    const auto askedPlayer = LastSent<CmdReqGetUserSimpleInfo>();
    ASSERT_TRUE(askedPlayer);
    Server().Reply(CmdRspGetUserSimpleInfo{
        .user_simplet_info_list = {Share(UserSimpleInfo{.uin = 7, .name = "Ash", .server = home})},
        .trans_id = askedPlayer->trans_id});
    Settle();
    EXPECT_EQ(rows(answered), 2);
    // The rows ask for their own summaries, which go out one request at a time.
    Pass(1.5);
    Server().Reply(
        CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Share(UserSimpleInfo{.uin = 900, .server = home})},
                                .trans_id = LastSent<CmdReqGetUserSimpleInfo>()->trans_id});
    // The first view is removed before the second opens, so that the requests and rows below
    // belong to id 8.
    answered->GetNode()->Destroy();
    Settle();

    // The player's summary cannot be had: the details are filled all the same.
    const Ref<ReportInfoView> refused = open(8);
    answerAlliance(8);
    // The list holds 8 alone: the building is not asked for as a player. It also shows that this
    // is the second view's request and not one left from the first.
    ASSERT_EQ(LastSent<CmdReqGetUserSimpleInfo>()->uin_list, List<int>{8});
    Server().Refuse(CmdID::RspGetUserSimpleInfo, 1);
    Settle();
    EXPECT_EQ(rows(refused), 2);
}

TEST_F(ReportPanelTest, AParticipantShowsItsCommandersPortraitOrThePiratesEmblem) {
    const Ref<ReportInfoView> view = ReportInfoView::Create();
    view->initView(
        Share(FightData{.fight_pos = Share(Position{.s = 12}),
                        .fight_result = {Share(MailFightResult{.id = 501, .name = "Ash", .total_fight_power = 10})}}));
    Settle();
    const Ref<ReportInfoRender> row = Scene::FindComponent<ReportInfoRender>();
    ASSERT_TRUE(row);
    const auto picture = [&] { return row->GetNode()->Find("Panel/Img_1")->GetComponent<Image>()->GetPicture(); };
    EXPECT_EQ(picture(), TResources::LoadSprite("icon/head/0")) << "no portrait before the summary";
    Pass(1.5); // summaries are asked in batches
    ASSERT_TRUE(LastSent<CmdReqGetUserSimpleInfo>());
    // The portrait number 3 comes with the summary and is turned into a picture path by the icon
    // configuration.
    Server().Reply(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Share(UserSimpleInfo{.uin = 501, .user_pic = 3})},
                                           .trans_id = LastSent<CmdReqGetUserSimpleInfo>()->trans_id});
    Settle();
    EXPECT_EQ(picture(), TResources::LoadSprite(PlayerIconConfProxy::GetInstance()->GetPlayerIcon(3)));

    // The same row is reused for a pirate, marked by ani_param and without a player id, so the
    // portrait already loaded has to give way.
    row->SetData(Share(MailFightResult{.name = "Void Corsairs", .ani_param = 1}));
    Settle();
    // Checked first because two sprites that both failed to load would compare equal and let the
    // next line pass.
    ASSERT_TRUE(TResources::LoadSprite("ui/monster/PirateStandard"));
    EXPECT_EQ(picture(), TResources::LoadSprite("ui/monster/PirateStandard")) << "the portrait before goes";
}

TEST_F(ReportPanelTest, AFightShowsBothSidesPowerAndTheWinnersBarIsFull) {
    MailVO mail;
    mail.MessageID = 26;
    mail.ParamList = List<std::string>{"1_12", "Raiders"};
    mail.MailType = MailType::Report;
    const Ref<Node> view =
        Open("Report", R"(<kit.View><Node name="Area" anchor="stretch" margin="560 80 24 24"/></kit.View>)");
    const Ref<Node> panel = Instantiate("ui/mail/content/MPanel_Report");
    panel->SetParent(view->Find("Area"), Keep::Local);
    panel->GetComponent<MPanel_Report>()->InitView(Share(mail), {}, {});
    Settle();
    // InitView has asked for the contents by now; the figures checked below come with the reply
    // that follows.
    EXPECT_EQ(LastSent<CmdReqGetMailDesc>()->type, 2);
    // The player has 1000 with 400 left, and the pirates 500 with none left. The 1000 is the
    // larger total, so it is what the bars are measured against.
    Receive(CmdRspGetMailDesc{
        .type = 2,
        .desc = Share(MailDesc{
            .type = 1,
            .fight_data = Share(FightData{
                .win_flag = 1,
                .rob_source1 = 300,
                .fight_result = {Share(MailFightResult{
                                     .id = kPlayerId, .total_fight_power = 1000, .left_fight_power = 400}),
                                 Share(MailFightResult{.name = "Raiders", .total_fight_power = 500, .ani_param = 1})},
                .award_info = {Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 3, .param = 1500})}})})});
    Settle();
    Shot("report-panel");
    const auto fill = [&](std::string_view side) {
        return panel->Find(fmt::format("Mask/List/powerSliderPanel/Panel/{}/ProgressBar", side))
            ->GetComponent<Image>()
            ->FillAmount();
    };
    // Panel_4's bar has to be one image that fills from the right. A second image on the node
    // could leave the fill amount set on one and drawn by the other.
    EXPECT_EQ(panel->Find("Mask/List/powerSliderPanel/Panel/Panel_4/ProgressBar")->GetComponents<Image>().Count(), 1);
    EXPECT_EQ(panel->Find("Mask/List/powerSliderPanel/Panel/Panel_4/ProgressBar")->GetComponent<Image>()->GetFill(),
              Image::Fill::Right);
    // 1000/1000 fills the winner's bar, and 500/1000 fills half of the other.
    EXPECT_FLOAT_EQ(fill("Panel_3"), 1);
    EXPECT_FLOAT_EQ(fill("Panel_4"), 0.5f);
    EXPECT_EQ(panel->Find("Mask/List/Panel_Message/Text_Name")->GetComponent<Label>()->Text(),
              LM::GetText("com@FightingWin"));
    EXPECT_EQ(panel->Find("Mask/List/powerSliderPanel/Panel/Panel_2/ProgressBar/Text")->GetComponent<Label>()->Text(),
              "0");
    EXPECT_EQ(panel->Find("Mask/List/powerSliderPanel/Panel/Panel_3/ProgressBar/Text")->GetComponent<Label>()->Text(),
              "1,000");
    EXPECT_TRUE(panel->Find("btnPanel/infoBtn")->ActiveSelf());

    // The contents of another mail, asked before Next or by another panel, leave this report as it is.
    Receive(CmdRspGetMailDesc{
        .index = 99,
        .type = 2,
        .desc = Share(MailDesc{
            .type = 1,
            .fight_data = Share(FightData{
                .fight_result = {
                    Share(MailFightResult{.id = kPlayerId, .total_fight_power = 10}),
                    Share(MailFightResult{.name = "Raiders", .total_fight_power = 1000, .ani_param = 1})}})})});
    Settle();
    // The other mail's figures are 10 against 1000, so had they been taken, the player's bar would
    // have dropped to 0.01 and the pirates' risen to 1.
    EXPECT_FLOAT_EQ(fill("Panel_3"), 1);
    EXPECT_FLOAT_EQ(fill("Panel_4"), 0.5f);
    EXPECT_EQ(panel->Find("Mask/List/Panel_Message/Text_Name")->GetComponent<Label>()->Text(),
              LM::GetText("com@FightingWin"));
}

} // namespace
} // namespace zen
