/*
 * Checks the player's map bookmarks, the queue of hero results after fights, and the window that
 * shows those results. Each fixture logs in with a prepared record before it starts its service or
 * manager, and server messages then change that record or fill the queue. The results manager and
 * its show-all preference are shared by the whole process, so the fixtures that use them put both
 * back when they end.
 */
#include "core/TEvent.h"
#include "engine/assets/Preferences.h"
#include "mail/model/BattleRewardManager.h"
#include "mail/model/BattleRewardService.h"
#include "mail/model/MapMarkService.h"
#include "mail/model/MapMarkVO.h"
#include "mail/views/BattleRewardView.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class BookmarksTest : public GameTest {
protected:
    // The record's bookmarks are in place before Started is called. Both lie in the same k and s
    // and differ by coordinates, and 5 is the capacity that a later reply raises.
    BookmarksTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->bookmark_info = Share(DBBookmarkInfo{
            .max_num = 5, .bookmark_info_list = {Mark(1, "Gate", 1, 12, 100.5f, 20), Mark(2, "Ore", 1, 12, 40, 40)}});
        LogIn(player);
        MapMarkService::Started();
    }
    static Ptr<BookmarkInfo> Mark(int id, std::string title, int k, int s, float x, float y) {
        return Share(BookmarkInfo{
            .intst_id = id, .title = std::move(title), .position = Share(Position{.k = k, .s = s, .x = x, .y = y})});
    }
    // Gives the ids in the order of the record, so a test can check position as well as presence.
    static List<int> Ids() {
        return MapMarkService::Record()->bookmark_info_list.Map(
            [](const Ptr<BookmarkInfo>& mark) { return mark->intst_id; });
    }
    // Gives a place that matches bookmark 1 in k, s and y, which leaves x to decide whether the
    // two are the same.
    static MapMarkVO At(float x) {
        MapMarkVO vo;
        vo.pos = Share(Position{.k = 1, .s = 12, .x = x, .y = 20});
        return vo;
    }
};

TEST_F(BookmarksTest, TheSamePlaceIsRefusedAndARenamedBookmarkMovesToTheEnd) {
    const auto service = MapMarkService::GetInstance();
    // Drops what the login sent, so that the empty list below speaks for addMapMark alone.
    TakeSent();
    EXPECT_EQ(service->addMapMark(At(100.5f)), 0u);
    EXPECT_THAT(TakeSent(), testing::IsEmpty());
    // Coordinates are compared exactly. Floats near 100.5 lie about 0.0000076 apart, so 100.50001
    // is stored as a different number and counts as a new place.
    EXPECT_NE(service->addMapMark(At(100.50001f)), 0u);
    EXPECT_EQ(LastSent<CmdReqAddBookmark>()->bookmark_info->intst_id, 0);

    // The changed bookmark is taken out and added at the end, which turns 1, 2 into 2, 1. Code
    // that holds an index into the list cannot rely on it after a change.
    Receive(CmdRspChangeBookmark{.bookmark_info = Mark(1, "Home gate", 1, 12, 100.5f, 20)});
    EXPECT_THAT(Ids(), ElementsAre(2, 1));
    Refuse(CmdID::RspDeleteBookmark);
    EXPECT_THAT(Ids(), ElementsAre(2, 1));
    Receive(CmdRspDeleteBookmark{.inst_id = 2});
    EXPECT_THAT(Ids(), ElementsAre(1));
    EXPECT_EQ(LastEvent(MapMarkService::DELETE_MAPMARK_SUCCESS).Data().As<int>(), 2);

    // The reply brings the new credits along with the capacity, and both are taken over.
    Receive(CmdRspAddBookmarkCap{.cash = 77, .bookmark_cap = 15});
    EXPECT_EQ(service->Capacity(), 15);
    EXPECT_EQ(Login()->BaseInfo()->credits, 77);
}

class HeroResultsTest : public GameTest {
protected:
    // Fleet 21 is led by hero 5, while 22 and 23 have no captain. Hero 6 belongs to the player but
    // leads none of them. Both heroes start at level 1, the level against which a rise is judged.
    HeroResultsTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        for (const int fleet : {21, 22, 23}) {
            player->home_user_data->army_info->out_army_list.Add(Share(
                ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = fleet}), .hero_inst_id = fleet == 21 ? 5 : 0}));
        }
        player->home_user_data->hero_info->hero_list = {
            Share(HeroInfo{.hero_inst_id = 5, .hero_id = 2, .hero_level = 1}),
            Share(HeroInfo{.hero_inst_id = 6, .hero_id = 2, .hero_level = 1})};
        LogIn(player);
        BattleRewardManager::GetInstance()->Initialize();
    }
    // The manager and the preference outlive the fixture; left as they are, they would carry
    // results and the show-all setting into the next test.
    ~HeroResultsTest() override {
        BattleRewardManager::GetInstance()->Dispose();
        Preferences::SetInt(BattleRewardManager::kShowAllPreference, 0);
    }
    static Ptr<BattleRewardManager> Manager() { return BattleRewardManager::GetInstance(); }
    void Battle(List<int> fleets, uint64_t area = 9) {
        Receive(CmdNoticeHeroResult{.fight_pos = area, .type = 0, .army_inst_list = std::move(fleets)});
    }
};

TEST_F(HeroResultsTest, EachFleetIsShownOnceAndTheNoticeLeavesWithItsLast) {
    // With show-all on, fleets are kept whether or not a captain rose a level. It is set before
    // the notices arrive.
    Preferences::SetInt(BattleRewardManager::kShowAllPreference, 1);
    Battle({21, 22, 23});
    Battle({}, 10);
    EXPECT_EQ(Manager()->ShowNum(), 3);
    EXPECT_TRUE(Manager()->isHasResultByInstId(9));
    EXPECT_FALSE(Manager()->isHasResultByInstId(10)); // no fleet: not kept
    const Ptr<CmdNoticeHeroResult> first = Manager()->GetHeroEndResult();
    // The caller strikes out the fleet it has shown, and the manager sees this because it handed
    // out the same object. Of three fleets one is left after two removals; the call that returns
    // it also takes the notice out, so the next call gives null.
    first->army_inst_list.RemoveAt(0);
    EXPECT_EQ(Manager()->GetHeroEndResult(), first);
    first->army_inst_list.RemoveAt(0);
    EXPECT_EQ(Manager()->GetHeroEndResult(), first); // the last fleet takes it out
    EXPECT_FALSE(Manager()->GetHeroEndResult());
}

TEST_F(HeroResultsTest, ByDefaultOnlyFleetsWhoseCaptainRoseALevelAreKept) {
    // The show-all preference is off here. 100,000 experience lifts hero 5 above level 1, while 1
    // point does not lift hero 6.
    Receive(CmdNoticeHeroResult{.hero_list = {Share(HeroEndResult{.hero_inst_id = 5, .add_exp = 100'000}),
                                              Share(HeroEndResult{.hero_inst_id = 6, .add_exp = 1})},
                                .type = 0,
                                .army_inst_list = {21, 22, 99}});
    const auto kept = Manager()->GetHeroEndResult();
    ASSERT_TRUE(kept);
    EXPECT_THAT(kept->army_inst_list, ElementsAre(21)); // 22 has no captain, 99 is gone
    ASSERT_EQ(kept->hero_list.Count(), 1);
    EXPECT_EQ(kept->hero_list[0]->hero_inst_id, 5); // 6 stayed within its level
    Receive(CmdNoticeHeroResult{.win_flag = 4, .type = 1});
    Receive(CmdNoticeHeroResult{.type = 2, .army_inst_list = {21}});
    // The kept notice held a single fleet and left the queue when it was fetched above, so a count
    // of 0 means that neither of the two later notices was queued.
    EXPECT_EQ(Manager()->ShowNum(), 0);
    EXPECT_FALSE(Manager()->GetExploreResultByInstId(4));
}

// Prepares one fleet with a captain and one without, so that the two results call for different
// layouts of the window.
class HeroResultViewTest : public ViewTest {
protected:
    HeroResultViewTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        for (const int fleet : {21, 22}) {
            player->home_user_data->army_info->out_army_list.Add(Share(
                ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = fleet}), .hero_inst_id = fleet == 21 ? 5 : 0}));
        }
        player->home_user_data->hero_info->hero_list = {
            Share(HeroInfo{.hero_inst_id = 5, .hero_id = 2, .hero_level = 1})};
        LogIn(player);
        BattleRewardManager::GetInstance()->Initialize();
        Preferences::SetInt(BattleRewardManager::kShowAllPreference, 1);
    }
    ~HeroResultViewTest() override {
        BattleRewardManager::GetInstance()->Dispose();
        Preferences::SetInt(BattleRewardManager::kShowAllPreference, 0);
    }
    // A path that does not exist reads as not shown, the same as a hidden node. A false answer
    // proves little alone, so the tests pair it with a true one for the other layout.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(fmt::format("BattleRewardView(Clone)/{}", path));
        return node && node->IsActive();
    }
};

TEST_F(HeroResultViewTest, TheOpenWindowLaysItselfOutAgainForTheNextResult) {
    Receive(CmdNoticeHeroResult{.hero_list = {Share(HeroEndResult{.hero_inst_id = 5, .add_exp = 10})},
                                .fight_pos = 9,
                                .type = 0,
                                .army_inst_list = {21}});
    Receive(CmdNoticeHeroResult{.fight_pos = 10, .type = 0, .army_inst_list = {22}});
    // 9 and 10 are the fight_pos values of the two notices, and they choose which result the
    // window shows.
    BattleRewardView::Creat(BattleRewardView::CONST_FIGHT, int64_t{9});
    Settle();
    EXPECT_TRUE(Shown("Panel/Captain"));
    EXPECT_FALSE(Shown("Panel/NoCaptain"));

    // The next fight's fleet has no captain: the window still open shows that result, not the last one.
    BattleRewardView::Creat(BattleRewardView::CONST_FIGHT, int64_t{10});
    Settle();
    // The second Creat uses the open window again instead of stacking another on top.
    EXPECT_EQ(Scene::FindComponents<BattleRewardView>().Count(), 1);
    EXPECT_FALSE(Shown("Panel/Captain"));
    EXPECT_TRUE(Shown("Panel/NoCaptain"));
}

} // namespace
} // namespace zen
