/*
 * Pushes shop messages at the alliance shop's service and checks the stock it keeps, the player's
 * pack and the events it sends. The fixture logs in a player whose alliance stocks 5 of item 17,
 * marks the scene as loaded so that changes apply at once, and drops the events recorded so far.
 * Change plays the server's part: its record carries the stock left after the change, not the
 * amount moved.
 */
#include "alliance/model/UnionShopService.h"
#include "items/bag/ItemService.h"
#include "support/game/GameTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kItem = 17;
constexpr int kOther = 18;

class UnionShopServiceTest : public GameTest {
protected:
    UnionShopServiceTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->union_data =
            Share(DBUnionData{.union_id = 20001, .user_list = {Share(DBUnionUser{.user_id = kPlayerId})}});
        player->union_data->store_info = {Record(kItem, 5)};
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = 20001});
        LogIn(player);
        Shop()->SetSceneLoad(true);
        TakeEvents();
    }

    static Ptr<UnionShopService> Shop() { return UnionShopService::GetInstance(); }
    static Ptr<DBUnionStoreInfo> Record(int id, int count, List<int> wishes = {}) {
        return Share(DBUnionStoreInfo{.item_info = Share(DBItemInfo{.item_id = id, .item_num = count}),
                                      .request_uin_list = std::move(wishes)});
    }
    void Change(int type, int user, const Ptr<DBUnionStoreInfo>& record) {
        Receive(CmdRspUnionItemChange{.store_info = record, .type = type, .user = user});
    }
    static int InPack(int id) { return ItemService::GetInstance()->GetUserItemCountByID(id); }
};

TEST_F(UnionShopServiceTest, PurchasesMoveStockIntoTheBuyersPack) {
    const int before = InPack(kItem);
    Change(2, 999, Record(kItem, 4)); // someone else's: the stock drops, nothing for the player
    EXPECT_EQ(Shop()->GetUnionShopItemCountByID(kItem), 4);
    EXPECT_EQ(InPack(kItem), before);
    // The pack gains the old stock less the new, 4 - 0 = 4, so the old record must be read before
    // it is dropped.
    Change(2, kPlayerId, Record(kItem, 0)); // the last of them: the record goes
    EXPECT_FALSE(Shop()->GetDBUnionStoreInfoByID(kItem));
    EXPECT_EQ(InPack(kItem), before + 4);
    // Without a record there is nothing to tell how many were bought.
    Change(2, kPlayerId, Record(kOther, 3));
    EXPECT_EQ(InPack(kOther), 0);
    EXPECT_FALSE(Shop()->GetDBUnionStoreInfoByID(kOther));
    // The player's own purchase of a known item adds the pack event, ahead of its item event. The
    // other two changes send an item event alone.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_ITEM_CHANGE", "ON_USER_PACK_CHANGE", "ON_ITEM_CHANGE", "ON_ITEM_CHANGE"));
}

TEST_F(UnionShopServiceTest, ChangesWaitForAGameSceneInOrder) {
    Shop()->SetSceneLoad(false);
    Change(1, kPlayerId, Record(kItem, 9));
    Change(1, kPlayerId, Record(kOther, 2));
    // The wish list holds one user, which gives the collection count of 1 below.
    Change(3, kPlayerId, Record(kOther, 2, {kPlayerId}));
    EXPECT_EQ(Shop()->Queued().Count(), 3);
    // A queued change is not visible yet: the stock still reads 5, not 9.
    EXPECT_EQ(Shop()->GetUnionShopItemCountByID(kItem), 5);
    // The queue drains inside this call, in the order of arrival; no frame runs before the checks.
    Shop()->SetSceneLoad(true);
    EXPECT_TRUE(Shop()->Queued().Empty());
    EXPECT_EQ(Shop()->GetUnionShopItemCountByID(kItem), 9);
    EXPECT_EQ(Shop()->GetUnionShopDirectoryItemCollectionCountByID(kOther), 1);
    EXPECT_TRUE(Alert::HasInstance());
    EXPECT_EQ(Shop()->GetUnionShopItemVOList().Count(), 2);
    // A stock of 0 drops the record whoever bought the last ones, so the list shrinks from 2 to 1.
    Change(2, 999, Record(kOther, 0));
    EXPECT_EQ(Shop()->GetUnionShopItemVOList().Count(), 1);
    EXPECT_ANY_THROW(Shop()->BuyItem(kItem, 0));
}

TEST_F(UnionShopServiceTest, HistoryAnswers) {
    Shop()->GetUnionShopHistory();
    EXPECT_EQ(LastSent<CmdReqGetUnionstoreHistory>()->union_id, 20001);
    // The refusal sends the first event below and the answer after it the second.
    Refuse(CmdID::RspGetUnionstoreHistory);
    Receive(CmdRspGetUnionstoreHistory{.hitory_list = {Share(UnionStoreHistory{.user_id = 5})}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GET_SHOP_HISTORY_FAIL", "ON_GET_SHOP_HISTORY_SUCCESS"));
}

} // namespace
} // namespace zen
