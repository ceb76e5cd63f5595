/*
 * Feeds workshop notices and answers to the service and reads the result straight from the
 * alliance data of the logged-in player. The fixture starts with three of ship 101, one ship build
 * and one item build, then drops the events of the login. Stock is merged entry by entry, while a
 * full answer replaces the whole workshop. The last test needs no messages: it edits the
 * alliance's buildings and asks for the build times.
 */
#include "alliance/model/UnionWorkShopService.h"
#include "alliance/tables/UnionShipConfProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnionWorkShopServiceTest : public GameTest {
protected:
    UnionWorkShopServiceTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data =
            Share(DBUnionData{.union_id = 20001, .user_list = {Share(DBUnionUser{.user_id = kPlayerId})}});
        player->union_data->union_work_shop =
            Share(DBUnionWorkShop{.ship_list = {Ship(101, 3)},
                                  .ship_build_list = {Share(UnionShipBuild{.id = 101})},
                                  .item_build_info = Share(UnionItemBuild{.id = 2, .end_time = 99})});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
        LogIn(player);
        TakeEvents();
    }

    static Ptr<UnionShipInfo> Ship(int id, int num) { return Share(UnionShipInfo{.id = id, .num = num}); }
    static Ptr<UnionIteminfo> Item(int id, int num) {
        return Share(UnionIteminfo{.item_info = Share(DBItemInfo{.item_id = id, .item_num = num})});
    }
    static DBUnionWorkShop& Shop() { return *Login()->LoginInfo()->union_data->union_work_shop; }
    // Packs each entry into one number, id x 100 + count, so 3 of ship 101 read 10103. This stays
    // readable for counts below 100.
    static std::vector<int> Ships() {
        std::vector<int> ships;
        for (const auto& ship : Shop().ship_list) ships.push_back(ship->id * 100 + ship->num);
        return ships;
    }
};

TEST_F(UnionWorkShopServiceTest, ShipNoticesMergeTheStockAndReplaceTheBuilds) {
    Receive(CmdNoticeUnionShipChange{.ship_list = Ship(102, 0)}); // new, even at 0
    EXPECT_THAT(Ships(), ElementsAre(10103, 10200));
    // The build list is replaced whole, so a notice without builds clears the build of ship 101.
    EXPECT_TRUE(Shop().ship_build_list.Empty());
    // Ship 102 is in the stock by now, and a count of 0 for a known ship removes it, where the
    // first notice added it.
    Receive(CmdNoticeUnionShipChange{.ship_list = Ship(102, 0), .ship_build_list = {Share(UnionShipBuild{.id = 102})}});
    Receive(CmdNoticeUnionShipChange{.ship_list = Ship(101, 5), .flag = 1, .buy_uin = kPlayerId});
    EXPECT_THAT(Ships(), ElementsAre(10105));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNIONSHIP_CHANGE", "ON_UNIONSHIP_CHANGE", "ON_UNIONSHIP_CHANGE"));
}

TEST_F(UnionWorkShopServiceTest, ItemNoticesKeepTheBuildUnlessTheyCarryOne) {
    Receive(CmdNoticeUnionItemChange{.item_list = Item(1, 4)});
    EXPECT_EQ(Shop().item_build_info->id, 2);
    // Item 1 held 4 and goes at 0; item 3 is new and stays with its 2.
    Receive(CmdNoticeUnionItemListChange{.item_list = {Item(1, 0), Item(3, 2)}});
    ASSERT_EQ(Shop().item_list.Count(), 1);
    EXPECT_EQ(Shop().item_list[0]->item_info->item_id, 3);
    Receive(CmdRspGetUnionWorkShop{.db_union_work_shop = Share(DBUnionWorkShop{})});
    EXPECT_TRUE(Shop().ship_list.Empty());
    Receive(CmdRspStopWorkShop{.stop_flag = 1});
    EXPECT_EQ(Shop().stop_flag, 1);
    // The full answer accounts for two of these, the third item event and the ship event, because
    // it replaces both stocks.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_UNIONITEM_CHANGE", "ON_UNIONITEM_CHANGE", "ON_UNIONITEM_CHANGE",
                                          "ON_UNIONSHIP_CHANGE", "ON_BUILD_STATU_CHANGE"));
    Refuse(CmdID::RspBuyUnionShip);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Receive(CmdRspBuyUnionShip{.cash = 12});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 12);
}

TEST_F(UnionWorkShopServiceTest, BuildTimesShrinkWithTheAlliancesBuildings) {
    // Parameters: 100 for each level of a kind-1 building, 50 for kind 2.
    const auto at = [](int id, int status, float x) {
        return Share(ExBuildingInfo{.status = status, .bulid_id = id, .pos = Share(Position{.k = 1, .s = 3, .x = x})});
    };
    // The hundreds of these ids give the kind and the rest the level: 103 is kind 1 at level 3.
    // Levels of several buildings of a kind add up.
    Login()->LoginInfo()->union_data->union_build_list = {at(103, 1, 1), at(102, 1, 2), at(201, 1, 3), at(202, 1, 4)};
    EXPECT_EQ(UnionShipVO::GetTime(3600), 3366); // 100 x (3 + 2) + 50 x (1 + 2) = 650 ten-thousandths off
    // Items do count it: its one level of kind 1 adds 100 to the 650.
    Login()->LoginInfo()->union_data->union_build_list.Add(at(101, 5, 5)); // still going up: ships ignore it
    EXPECT_EQ(UnionShipVO::GetTime(3600), 3366);
    EXPECT_EQ(UnionItemVO::GetTime(3600), 3330); // 750 off
    // Without an alliance the two differ: an item's time falls to 0, while a ship keeps its full
    // base time.
    Login()->LoginInfo()->union_data = nullptr;
    EXPECT_EQ(UnionItemVO::GetTime(3600), 0);
    EXPECT_EQ(UnionShipVO::GetTime(3600), 3600);
    const auto levels = UnionItemConfProxy::GetInstance()->GetItemListByUnionLevel();
    ASSERT_EQ(levels.Count(), 5);
    EXPECT_EQ(levels[0].Count(), 1);
    EXPECT_EQ(levels[1].Count(), 1);
    // Rows 2 and 3 both stand for item 18; the lookup gives row 2.
    EXPECT_EQ(UnionItemConfProxy::GetInstance()->GetDataByItemID(18)->ID, 2);
}

} // namespace
} // namespace zen
