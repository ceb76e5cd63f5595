/*
 * Runs the item, chest, gift, supply and trade services against the sandbox server instead of
 * canned replies. LogIn takes the state that the player starts with, Answer carries a request
 * through to its reply, and Skip moves the time on. The tests then compare balances, stock and
 * records, mostly on the client and in places on the sandbox as well.
 */
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/chests/ChestForSaleConfProxy.h"
#include "items/chests/ChestForSaleService.h"
#include "items/chests/SaleRules.h"
#include "items/gifts/SystemAwardService.h"
#include "items/supply/PrizeBoxService.h"
#include "items/trade/BlackGoodsInfo.h"
#include "items/trade/BlackHeartShopService.h"
#include "rules/model/ProgressService.h"
#include "support/game/LinkedTest.h"

namespace zen {
namespace {

using ShoppingTest = LinkedTest;

bool IsListed(int offer) {
    return bool(ChestForSaleConfProxy::GetInstance()->GetAvailableDataVOList().FindBy(&ChestForSaleVO::ID, offer));
}

TEST_F(ShoppingTest, BuyingAndUsingTakesThePlatinumPriceAndGivesTheResource) {
    m_Link.LogIn({"cash 100", "card 3"});
    const uint64_t energy = Login()->BaseInfo()->energy;
    Answer(ItemService::GetInstance()->UseItem(102, true));
    // The item cost 36 of the 100 credits at this card level. Two more would cost 72, over the 64
    // that are left, so the next purchase must fail.
    EXPECT_EQ(Cash(), 64);
    EXPECT_EQ(Login()->BaseInfo()->energy, energy + 10'000);
    Answer(ItemService::GetInstance()->BuyItem(102, 2));
    EXPECT_EQ(TakeEvents().back(), "ON_BUY_ITEM_FAIL");
}

TEST_F(ShoppingTest, EveryItemThatIsUsedPlainlyKeepsBothSidesInStep) {
    m_Link.LogIn({"full-bag"});
    for (const int function : {4, 5, 6, 7, 8, 9, 13, 15, 16, 17, 18}) {
        for (const Ptr<ItemVO>& item : ItemConfProxy::GetInstance()->GetItemVOListByFuncID(function)) {
            Answer(ItemService::GetInstance()->UseMultipleItem(item->ID, 10, false));
            EXPECT_THAT(TakeEvents(), testing::Contains("ON_USE_ITEM_SUCCESS"))
                << item->Name; // progress notices follow
            // The client's balance has to equal the sandbox's after each item, so that a drift is
            // reported with the item that caused it.
            EXPECT_EQ(Cash(), m_Link.GetPlayer().Cash()) << item->Name;
        }
    }
}

TEST_F(ShoppingTest, ASpeedUpIsBoughtWhenNoneIsHeld) {
    m_Link.LogIn({"empty-bag", "cash 100"});
    const Ptr<ProgressInfo> job = m_Link.GetPlayer().StartJob(ProgressType::RadarProgress, "1", 5000);
    Answer(ProgressService::GetInstance()->ReqProgressSpeed(job, 18));
    Answer(ItemService::GetInstance()->UseMultipleItem(18, 3, job, true));
    // One speed-up and then three more are bought at 8 credits each, which leaves 68. Four times
    // 300 seconds make the 1200 below.
    EXPECT_EQ(Cash(), 100 - 4 * 8);
    EXPECT_EQ(m_Link.GetPlayer().Job(job->progress_inst)->speedtime, 1200);
}

TEST_F(ShoppingTest, ASoldOutChestComesBackOnlyIfItHasPeriods) {
    m_Link.LogIn();
    const auto free = ChestForSaleConfProxy::GetInstance()->GetDataVOByID(1);
    Answer(ChestForSaleService::GetInstance()->ReqBuyChest(1, 1));
    // The sold-out chest stays listed but moves to the end, and a second order fails.
    EXPECT_EQ(ChestForSaleConfProxy::GetInstance()->GetAvailableDataVOList().Last(), free);
    Answer(ChestForSaleService::GetInstance()->ReqBuyChest(1, 1));
    EXPECT_EQ(TakeEvents().back(), "ON_BUYBOX_FAIL");
    // The limit is strict: exactly at RefreshTime nothing is left for sale yet, and one second
    // later there is one again.
    Skip(free->RefreshTime);
    EXPECT_EQ(free->RemainNum(), 0);
    Skip(1);
    EXPECT_EQ(free->RemainNum(), 1);

    constexpr int kOneTimeOffer = 6;
    // This offer appears only after a day has passed. Once bought it leaves the list, where the
    // chest above merely moved to its end.
    EXPECT_FALSE(IsListed(kOneTimeOffer));
    Skip(kSecondsPerDay);
    EXPECT_TRUE(IsListed(kOneTimeOffer));
    Answer(ChestForSaleService::GetInstance()->ReqBuyChest(kOneTimeOffer, 1));
    EXPECT_FALSE(IsListed(kOneTimeOffer));

    const int64_t now = SaleRules::WindowTime();
    EXPECT_FALSE(SaleRules::IsInWindow(now, 0));
    EXPECT_FALSE(SaleRules::IsInWindow(0, now));
    EXPECT_TRUE(SaleRules::IsInWindow(now - 1, now + 1));
}

TEST_F(ShoppingTest, GiftsArePaidOnce) {
    m_Link.LogIn({"cash 0"});
    m_Link.Seed("gift 6 0 7");
    // Delivers the gifts that are already held once more. The count must stay at two, or the same
    // gift would be paid twice.
    Receive(CmdNoticeGiftAdd{.gift_add_list = SystemAwardService::Gifts()});
    EXPECT_EQ(SystemAwardService::Gifts().Count(), 2);
    Answer(SystemAwardService::GetInstance()->ReqReceiveGift(SystemAwardService::kAllGifts));
    EXPECT_TRUE(SystemAwardService::Gifts().Empty());
    EXPECT_EQ(Cash(), 107);
}

TEST_F(ShoppingTest, TheSupplyBoxOpensWhenItIsFull) {
    m_Link.LogIn();
    const auto box = PrizeBoxService::GetInstance();
    Answer(box->reqPrizeBox());
    EXPECT_EQ(box->Record()->get_times, 0);
    for (int opened = 0; opened < 5; ++opened) {
        Skip(box->Record()->cost_time);
        Answer(box->reqPrizeBox());
    }
    EXPECT_EQ(box->Record()->get_times, 5);
    // The fifth box alone does not make this true; it turns true when the day has passed. The
    // request for the new day then sets the count back to 0.
    EXPECT_FALSE(box->haveGetAllToday());
    Skip(kSecondsPerDay);
    EXPECT_TRUE(box->haveGetAllToday());
    Answer(box->reqPrizeOverDay());
    EXPECT_EQ(box->Record()->get_times, 0);
}

TEST_F(ShoppingTest, TheTraderSellsUpToHisLimit) {
    m_Link.LogIn({"full-station", "tokens 1000"});
    const auto trade = BlackHeartShopService::GetInstance();
    ASSERT_TRUE(trade->IsOpenTrade());
    const int before = Held(20);
    Answer(trade->ReqExChange(trade->GetGameTradeHistory()->npc_inst_id, 5, 4));
    // Four pieces cost 280 of the 1000 tokens, 70 each. One is left under the limit, so an order
    // for two is refused as a whole: the stock stays at four more, the coins at 720, and one can
    // still be bought.
    Answer(trade->ReqExChange(trade->GetGameTradeHistory()->npc_inst_id, 5, 2));
    EXPECT_EQ(Held(20), before + 4);
    EXPECT_EQ(Login()->BaseInfo()->black_coin, 720u);
    EXPECT_EQ(trade->GetAllGoodsInfo().FindBy(&BlackGoodsInfo::InstId, 5)->CanBuyNum(), 1);
    Login()->BaseInfo()->level = 2;
    EXPECT_FALSE(trade->IsOpenTrade());
}

} // namespace

} // namespace zen
