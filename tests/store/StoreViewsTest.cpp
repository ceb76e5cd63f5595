/*
 * Tries the store's sale rules, pop-up rules and windows on the loaded tables. The constructor
 * logs in and strips each pack of its restrictions; a test then sets a rule on a pack or on the
 * account and asks the filter, a static helper or a view for the outcome. Packs, account and
 * parameters are live objects changed in place, so what a test sets stays in force for its later
 * lines until it is set anew or Plain takes it off the pack. Times are measured on the server's
 * clock.
 */
#include "base/Date.h"
#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "store/views/HandleABPackPopupCommand.h"
#include "store/views/HandleOpenShopCommand.h"
#include "store/views/ProductInfoView.h"
#include "store/views/ProductPanel.h"
#include "store/views/ProductRender.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

class StoreViews : public ViewTest {
protected:
    // The login comes first, as Home() reads the account it brings. Level 10 is what the level
    // rule is tried against.
    StoreViews() {
        LogIn();
        Home().base_info->level = 10;
        // The rules below are tried one at a time on plain packs.
        for (const Ptr<ProductVO>& pack : Packs()->GetDataVOList()) Plain(*pack);
    }

    static CUserData& Home() { return *Login()->Home(); }
    static Ptr<ProductConfProxy> Packs() { return ProductConfProxy::GetInstance(); }
    // Zero means no rule in these fields: no purchase limit, no prerequisite, no condition, no
    // end. Type, Sort and RecycleCount keep their values.
    static void Plain(ProductVO& pack) {
        pack.ShowLevel.Clear();
        pack.ServerGroup.Clear();
        pack.BuyCount = pack.ShowRelyon = pack.ConditionType = pack.ABRule = 0;
        pack.BeginTime = pack.EndTime = 0;
        pack.RegistTime = 0;
    }
    static bool OnSale(int id) {
        return Packs()->GetAvailableDataVOList().Any([id](const Ptr<ProductVO>& pack) { return pack->ID == id; });
    }
    static ProductVO& Pack(int id) { return *Packs()->GetDataVOByID(id); }
    static DBPay& Pay() { return Home().pay.Ensure(); }
    static int64_t Now() { return Login()->ServerTimeInt64(); }
};

TEST_F(StoreViews, TheFilterAppliesEachRuleOfAPack) {
    EXPECT_TRUE(OnSale(11));
    Pack(11).ShowLevel = {10, 11};
    EXPECT_TRUE(OnSale(11));
    Home().base_info->level = 12;
    EXPECT_FALSE(OnSale(11)) << "not for level 12";
    // Without this the level rule would go on hiding pack 11, and the next check would pass for
    // the wrong reason.
    Plain(Pack(11));

    Pack(11).BuyCount = 1;
    Pay().product_id.Add(11);
    EXPECT_FALSE(OnSale(11)) << "a one-time pack that was bought";
    Pack(12).ShowRelyon = 11;
    EXPECT_TRUE(OnSale(12)) << "its prerequisite was bought";
    Pack(13).ShowRelyon = 14;
    EXPECT_FALSE(OnSale(13));

    // Condition 6 wants no payment so far and more than ConditionParam1 seconds since
    // registration: 86400 is not enough, 86401 is.
    Pack(14).ConditionType = 6;
    Pack(14).ConditionParam1 = 86400;
    Home().base_info->pay_count = 0;
    Home().base_info->regist_time = static_cast<uint32_t>(Now() - 86400);
    EXPECT_FALSE(OnSale(14)) << "exactly a day since registration";
    Home().base_info->regist_time = static_cast<uint32_t>(Now() - 86401);
    EXPECT_TRUE(OnSale(14));
    Home().base_info->pay_count = 1;
    EXPECT_FALSE(OnSale(14)) << "after the first payment";
    for (const int never : {7, 10}) {
        Pack(15).ConditionType = never;
        EXPECT_FALSE(OnSale(15)) << never;
    }
    Pack(15).ConditionType = 1;
    EXPECT_FALSE(OnSale(15)) << "an event condition without the event service";

    // Both ends are exclusive: the pack sells only while BeginTime < now < EndTime, and an EndTime
    // of 0 sets no end.
    Pack(16).BeginTime = Now();
    EXPECT_FALSE(OnSale(16)) << "begins at this very second";
    Pack(16).BeginTime = Now() - 10;
    Pack(16).EndTime = Now();
    EXPECT_FALSE(OnSale(16)) << "ends at this very second";
    Pack(16).EndTime = 0;
    Pack(16).RegistTime = 604800;
    Home().base_info->regist_time = static_cast<uint32_t>(Now() - 3600);
    EXPECT_TRUE(OnSale(16)) << "in the first week after registration";

    const List<Ptr<ProductVO>> onSale = Packs()->GetAvailableDataVOList();
    for (int i = 1; i < onSale.Count(); ++i) EXPECT_GE(onSale[i - 1]->Sort, onSale[i]->Sort);
}

TEST_F(StoreViews, ABoughtOneTimePackMakesWayForItsSuccessor) {
    Pack(11).BuyCount = 1;
    Pack(12).ShowRelyon = 11;
    PurchasingManager::GetInstance()->Initialize();
    Pass(0.1);
    BuyProductView::Create(nullptr);
    Settle();
    const auto listed = [] {
        return Scene::FindComponents<ProductRender>().Map(
            [](const Ref<ProductRender>& row) { return row->data().As<ProductVO>()->ID; });
    };
    ASSERT_TRUE(listed().Contains(11));
    EXPECT_FALSE(listed().Contains(12));

    // As many packs as before, but not the same ones.
    Pay().product_id.Add(11);
    // The purchase is recorded first, because the window filters the packs again when this event
    // arrives.
    PurchasingManager::GetInstance()->DispatchEvent(PurchasingManager::ON_PURCHASE_SUCCESS, nullptr);
    Settle();
    EXPECT_FALSE(listed().Contains(11));
    EXPECT_TRUE(listed().Contains(12));
    for (const Ref<ProductRender>& row : Scene::FindComponents<ProductRender>()) {
        EXPECT_GT(row->GetNode()->Size().y, 100) << "every new row is laid out as a page";
    }
}

TEST_F(StoreViews, TheRecommendedPackFollowsThePriorityAndTheCycleLimits) {
    // The ids stand in order of priority: the first that is on sale with purchases left is chosen.
    ParamConfProxy::GetInstance()->SetParam("package_smallicon_sort", "8|12|13");
    EXPECT_EQ(ProductPanel::ChooseRecommended()->ID, 12) << "8 is no pack on sale";
    ProductVO& pack = Pack(12);
    pack.Type = ProductVO::kGift;
    pack.RecycleCount = 2;
    // Two purchases of two allowed leave pack 12 out until the limit is dropped, and it goes only
    // once clear_time lies before now.
    Pay().limit_pay_list.Add(Share(LimitPay{.product_id = 12, .num = 2, .clear_time = uint32_t(Now())}));
    EXPECT_EQ(ProductPanel::ChooseRecommended()->ID, 13) << "its purchases of this cycle are used up";

    EXPECT_FALSE(ProductPanel::DropExpiredLimits()) << "a limit that ends now stays";
    Pass(1.5);
    EXPECT_TRUE(ProductPanel::DropExpiredLimits());
    EXPECT_TRUE(Pay().limit_pay_list.Empty());
    EXPECT_EQ(ProductPanel::ChooseRecommended()->ID, 12);

    ParamConfProxy::GetInstance()->SetParam("package_smallicon_sort", "8");
    EXPECT_FALSE(ProductPanel::ChooseRecommended());
}

TEST_F(StoreViews, PopUpModesCountDaysStartsAndIntervals) {
    Preferences::SetInt(HandleABPackPopupCommand::kStartsKey, 2);
    Preferences::SetInt(HandleABPackPopupCommand::kCountKey, 1);
    // With 2 starts, mode 2 allows a pop-up at a count of 1 but not at 2, where mode 3 still does.
    // Mode 5 wants more than the interval: 3600 seconds are not enough, 3601 are.
    EXPECT_TRUE(HandleABPackPopupCommand::ModeAllows(2));
    Preferences::SetInt(HandleABPackPopupCommand::kCountKey, 2);
    EXPECT_FALSE(HandleABPackPopupCommand::ModeAllows(2));
    EXPECT_TRUE(HandleABPackPopupCommand::ModeAllows(3));
    EXPECT_FALSE(HandleABPackPopupCommand::ModeAllows(0));
    ParamConfProxy::GetInstance()->SetParam("package_pop_interval", "3600");
    Preferences::SetInt(HandleABPackPopupCommand::kTimeKey, Login()->ServerTimeInt32() - 3600);
    EXPECT_FALSE(HandleABPackPopupCommand::ModeAllows(5));
    Preferences::SetInt(HandleABPackPopupCommand::kTimeKey, Login()->ServerTimeInt32() - 3601);
    EXPECT_TRUE(HandleABPackPopupCommand::ModeAllows(5));
    Preferences::SetInt(HandleABPackPopupCommand::kTimeKey, Login()->ServerTimeInt32());
    EXPECT_FALSE(HandleABPackPopupCommand::ModeAllows(1)) << "already shown today";
    // A rule that compared the day of the month alone would refuse both rounds: one month back,
    // then one year back.
    for (const auto& [months, years] : {std::pair{1, 0}, {0, 1}}) {
        Date earlier = Date::FromUnix(Now());
        earlier.month -= months;
        earlier.year -= years;
        // One month before January is December of the year before: month 0 of 2024 becomes month
        // 12 of 2023.
        if (earlier.month < 1) earlier = {earlier.year - 1, 12, earlier.day};
        // Day 28 exists in every month, so 31 March is paired with 28 February; today then takes
        // the same day. Noon keeps both times away from the change of day.
        earlier.day = std::min(earlier.day, 28);
        earlier.hour = 12;
        Date today = Date::FromUnix(Now());
        today.day = earlier.day;
        today.hour = 12;
        Login()->SetServerTimeInt64(today.ToUnix());
        Preferences::SetInt(HandleABPackPopupCommand::kTimeKey, int(earlier.ToUnix()));
        EXPECT_TRUE(HandleABPackPopupCommand::ModeAllows(1)) << "the same day of another month or year";
    }
}

TEST_F(StoreViews, PricesColoursPagesAndCash) {
    EXPECT_EQ(ProductRender::FormerPrice("$", 4.99, 300), "$14.97");
    EXPECT_EQ(ProductRender::FormerPrice("€", 4000, 100), "€4,000.00");
    // The index ends up between 1 and the 5 passed in: an id ending in 3 gives 3, one ending in 0
    // is raised to 1, and one ending in 9 is held at 5.
    for (const auto [gift, index] : {std::pair{2003, 3}, {1000, 1}, {1009, 5}})
        EXPECT_EQ(ProductInfoView::GiftColorIndex(gift, 5), index) << gift;
    EXPECT_EQ(BuyProductView::NearestIndex({0, 500, 1000}, 250), 0) << "halfway goes to the earlier row";
    EXPECT_EQ(BuyProductView::NearestIndex({0, 500, 1000}, 760), 2);
    Login()->UpdateResource(ResourceEnum::Cash, 300);
    EXPECT_TRUE(HandleOpenShopCommand::CheckCash(300));
    EXPECT_FALSE(HandleOpenShopCommand::CheckCash(301));
}

TEST_F(StoreViews, APacksWindowIsAsTallAsItsContents) {
    // Picked by its contents, not by an id, so the test does not hang on one row of the table.
    // HasPackage is asked first, because Split needs the package's awards.
    const Ptr<ProductVO> pack = Packs()->GetDataVOList().Find([](const Ptr<ProductVO>& each) {
        if (!each->HasPackage() || each->HasFuncDesc() || each->UnionGiftID != 0) return false;
        const auto split = ProductInfoView::Split(each->GetPackageVO()->AwardVOList);
        return !split.awards.Empty() && split.heroes.Empty() && split.specials.Empty();
    });
    ASSERT_TRUE(pack) << "a pack of awards alone";
    const Ref<ProductInfoView> view = ProductInfoView::Create(pack, true);
    Settle();
    const Ref<Node> window = view->GetNode()->Find("Panel/Panel");
    const Ref<Node> viewport = window->Find("Panel/Scroll View/Viewport");
    EXPECT_LT(window->Size().y, 560) << "shorter than a full window";
    EXPECT_NEAR(viewport->Size().y, viewport->Find("Content")->Size().y, 1) << "no empty room under the awards";
    Shot("pack-details");
}

} // namespace
} // namespace zen
