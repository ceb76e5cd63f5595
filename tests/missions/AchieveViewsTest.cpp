/*
 * Checks the achievements view from login data to drawn lines. Each test calls Open first, which
 * puts records and claimed ids into the login data, logs in and opens the view; the test then
 * plays the server by passing replies to Receive. Lines are looked up afresh by achievement id
 * after a change, because a reply can swap or remove them. Settle or Frame has to run between a
 * message and the checks so that the lists are redrawn.
 */
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "missions/model/AchieveService.h"
#include "missions/model/DailyService.h"
#include "missions/tables/AchieveVO.h"
#include "missions/views/achieve/AchieveView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr std::string_view kIng = "AchieveView(Clone)/Panel/tabPanel/ingPanel/mask/list";

Ptr<AchieveInfo> Record(int inst, int id, int num) {
    return Share(AchieveInfo{.inst_id = inst, .id = id, .num = num, .type = 0});
}

class AchieveViewsTest : public ViewTest {
protected:
    // Takes the records in progress and the ids already claimed. Both lists go into the player
    // before LogIn, and both services are fetched before it too, so they exist when the login data
    // arrives.
    void Open(List<Ptr<AchieveInfo>> records, List<int> done = {}) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_achieve_info->achieve_list = std::move(records);
        player->home_user_data->db_achieve_info->complete_achieve_list = std::move(done);
        AchieveService::GetInstance();
        DailyService::GetInstance();
        LogIn(player);
        EnterMainScreen();
        AchieveView::Create();
        Settle();
    }
    /// The line that shows that achievement, with a claim button that is shown or not.
    static Ref<Node> Line(std::string_view list, int id) {
        // A row holds either one achievement or a group, and a group is known by its first member.
        // An empty group counts as id 0, which no test asks for.
        for (const Ref<ARender>& row : At(list)->GetComponent<SimpleVList>()->Rows()) {
            const Ptr<AchieveVO> plain = row->data().As<AchieveVO>();
            const Ptr<AchieveGroupVO> group = row->data().As<AchieveGroupVO>();
            const int shown = plain                                 ? plain->ID
                              : group && !group->menberList.Empty() ? group->menberList.First()->ID
                                                                    : 0;
            if (shown == id) return row->GetNode();
        }
        // Null means that no row shows the id. Claimable and Numbers go straight through the node,
        // so check the line first where it may be missing.
        return nullptr;
    }
    static bool Claimable(const Ref<Node>& line) {
        return line->Find("Panel_1_2/Text_1")->GetComponent<FadeGroup>()->Alpha() == 1 &&
               line->Find("Panel_1_2/Text_1")->GetComponent<Button>()->Interactable();
    }
    static std::string Numbers(const Ref<Node>& line) {
        return line->Find("Panel_1_1/Text")->GetComponent<Label>()->Text();
    }
};

TEST_F(AchieveViewsTest, AClaimedHeadGivesWayToTheNextLevelAndJoinsTheDoneTab) {
    // Master Builder II is at 50 of 50; Rising Star I at 1 of 2.
    Open({Record(1, 1, 1), Record(2, 12, 50)}, {11});
    const Ref<Node> builder = Line(kIng, 12);
    ASSERT_TRUE(builder);
    EXPECT_TRUE(Claimable(builder));
    EXPECT_TRUE(builder->Find("bg_1")->ActiveSelf());
    const Ref<Node> star = Line(kIng, 1);
    ASSERT_TRUE(star);
    EXPECT_FALSE(Claimable(star));
    EXPECT_EQ(Numbers(star), "1 / 2");
    EXPECT_TRUE(star->Find("Image")->ActiveSelf()); // the cover of a line in progress
    Shot("achievements");

    Tap(builder->Find("Panel_1_2/Text_1"));
    ASSERT_TRUE(LastSent<CmdReqGetAchieveAward>());
    // The reply carries the whole new list: record 2 moves from 12 to 13 and keeps its count of
    // 50, hence "50 / 200" below.
    Receive(CmdRspGetAchieveAward{.complete_achieve_id = 12, .achieve_list = {Record(1, 1, 1), Record(2, 13, 50)}});
    Settle();
    const Ref<Node> next = Line(kIng, 13);
    ASSERT_TRUE(next);
    EXPECT_EQ(Numbers(next), "50 / 200");
    EXPECT_FALSE(Claimable(next));
    // The done tab has not been opened here, so the check reads the list's data and not its drawn
    // rows.
    const auto done = At("AchieveView(Clone)/Panel/tabPanel")->Find("donePanel/mask/list")->GetComponent<SimpleVList>();
    ASSERT_TRUE(done->dataProvider());
    EXPECT_EQ(done->dataProvider()->Last().As<AchieveVO>()->ID, 12);
}

TEST_F(AchieveViewsTest, TheLastLevelLeavesAndAProgressNoticeRedrawsTheChain) {
    Open({Record(1, 52, 3), Record(2, 1, 0)}, {51}); // Trader II is the chain's last level
    ASSERT_TRUE(Line(kIng, 52));
    AchieveService::GetInstance()->ReqAchieveAward(Login()->Home()->db_achieve_info->achieve_list[0]);
    // The answer's list has neither 52 nor a successor under record 1, so the line must go.
    Receive(CmdRspGetAchieveAward{.complete_achieve_id = 52, .achieve_list = {Record(2, 1, 0)}});
    Settle();
    EXPECT_FALSE(Line(kIng, 52));

    Receive(CmdUpdateAchieve{.achieve_info = Record(2, 1, 1), .type = 0});
    Frame();
    EXPECT_EQ(Numbers(Line(kIng, 1)), "1 / 2");
    Receive(CmdUpdateAchieve{.achieve_info = Record(2, 1, 2), .type = 0}); // claimable now: both tabs are rebuilt
    Settle();
    EXPECT_TRUE(Claimable(Line(kIng, 1)));
}

TEST_F(AchieveViewsTest, RewardSlotsShowFourWithEmptyOnesAndShortenLargeCounts) {
    Open({Record(1, 3, 0)}); // Rising Star III: two rewards
    const Ref<Node> line = Line(kIng, 3);
    ASSERT_TRUE(line);
    Frame();
    const List<Ref<ARender>> slots = line->Find("Panel_2")->GetComponent<SimpleVList>()->Rows();
    // Two rewards still give four slots; the last one stays in place with its background hidden
    // and its text empty.
    ASSERT_EQ(slots.Count(), 4);
    EXPECT_TRUE(slots[0]->GetNode()->Find("icon/bg")->ActiveSelf());
    EXPECT_FALSE(slots[3]->GetNode()->Find("icon/bg")->ActiveSelf());
    EXPECT_EQ(slots[3]->GetNode()->Find("Panel_2/Text")->GetComponent<Label>()->Text(), "");

    // The two counts sit on either side of the limit: 9999 is written in full, while 10000 becomes
    // 10000 / 1000 with one decimal and a K.
    struct Case {
        int count;
        std::string text;
    } cases[] = {{9999, "9999"}, {10000, "10.0K"}};
    for (const Case& c : cases) {
        slots[0]->SetData(New<AwardVO>(1, 1, c.count));
        Frame();
        EXPECT_EQ(slots[0]->GetNode()->Find("Panel_2/Text")->GetComponent<Label>()->Text(), c.text) << c.count;
    }
    // The games service is not connected here: its button shows but cannot be used.
    const Ref<Node> games = At("AchieveView(Clone)/Panel/tabPanel/Panel/Button_OpenUI");
    EXPECT_FALSE(games->GetComponent<Button>()->Interactable());
    // Open got no claimed ids, so this tab is opened with nothing claimed.
    Tap("AchieveView(Clone)/Panel/Tabs/Tab_1");
    Settle();
    Shot("achievements-done");
}

} // namespace
} // namespace zen
