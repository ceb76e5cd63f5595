/*
 * Checks the reports made beside the ordinary analytics: milestones of a player's first week,
 * attribution, social app events and error reports. Milestone counts belong to one account, so
 * InitUser has to name it before anything is counted, and the record is kept as JSON in the
 * preferences. The fixture logs in a player who registered an hour ago and drops the lines that
 * the login caused. Take returns one service's lines and clears the recorder.
 */
#include "core/DeviceInfo.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/AppsFlyerManager.h"
#include "platform/errors/ErrReporter.h"
#include "platform/milestones/SpecialEventManager.h"
#include "platform/social/FacebookManager.h"
#include "platform/social/SocialNetworkSdk.h"
#include "ships/model/ShipDesignService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "store/model/PurchasingManager.h"
#include "support/ExpectError.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReportsTest : public GameTest {
protected:
    ReportsTest() {
        AnalyticsManager::GetInstance()->Initialize();
        LogIn();
        // 3600 seconds ago is well within the first week, outside which nothing would be counted.
        Login()->BaseInfo()->regist_time = Login()->ServerTimeUInt32() - 3600;
        AnalyticsRecorder::Shared().Clear();
    }
    static List<std::string> Take(AnalyticsService service = AnalyticsService::Engine) {
        List<std::string> lines = AnalyticsRecorder::Shared().Lines(service);
        AnalyticsRecorder::Shared().Clear();
        return lines;
    }
    static Ptr<SpecialEventManager> Milestones() { return SpecialEventManager::GetInstance(); }
};

TEST_F(ReportsTest, EachMilestoneIsReportedOnceFromTheHighestDown) {
    Milestones()->InitUser(Login()->UID(), 0);
    // 14 detections stay one short of the milestone. The 15th reaches it, and the 16th must not
    // report it again.
    for (int i = 0; i < 14; ++i) Milestones()->OnDetect();
    EXPECT_THAT(Take(), IsEmpty());
    Milestones()->OnDetect();
    Milestones()->OnDetect();
    EXPECT_THAT(Take(), ElementsAre("scan_15"));

    // A single order of 230 passes three thresholds at once. They are reported from the highest
    // down, 220, 180 and 150.
    Milestones()->OnTraining(1, 230);
    EXPECT_THAT(Take(), ElementsAre("build_ships_220", "build_ships_180", "build_ships_150"));
    // 19 points are enough for all three purchase milestones, including the one named 20, as the
    // next test shows on its own. The 25 that follow add no line.
    Milestones()->OnPurchase(19);
    Milestones()->OnPurchase(25);
    EXPECT_THAT(Take(), ElementsAre("purchase_over_20", "purchase_over_15", "purchase_over_10"));
    Milestones()->OnBuild(1104, 0, -1);
    EXPECT_THAT(Take(), ElementsAre("start_radar_lv4"));
    // Despite the name of the event, 220 load notices with no time passing are enough to reach it.
    for (int i = 0; i < 220; ++i) Scene::OnLoaded()("StationScene");
    EXPECT_THAT(Take(), ElementsAre("scene_duration_220"));
    EXPECT_EQ(Milestones()->Data()->GetData("TotalInstantCount"), 0);

    // Reads the stored text back rather than the live record. The count is 16, so counting goes on
    // after the last report.
    EXPECT_EQ(SpecialEventData::FromJson(Preferences::GetString("SPECIAL_EVENT_DATA")).GetData("TotalDetectCount"), 16);
    EXPECT_THAT(Preferences::GetString("SPECIAL_EVENT_DATA"), testing::StartsWith(R"({"m_UserID":1001,"m_Event)"));
}

TEST_F(ReportsTest, ThePurchasesTheItemPricesAndTheShipClassesComeFromTheirFeatures) {
    ASSERT_TRUE(PurchasingManager::Existing());
    Milestones()->InitUser(Login()->UID(), 0);
    const auto bought = New<CmdRspGetBuyResult>();
    bought->pay = New<DBPay>();
    bought->pay->normal_points = 19;
    // The purchase comes in as the purchasing manager's event and must give the same lines as a
    // direct OnPurchase(19).
    PurchasingManager::Existing()->DispatchEvent(PurchasingManager::ON_PURCHASE_SUCCESS, bought);
    EXPECT_THAT(Take(), ElementsAre("purchase_over_20", "purchase_over_15", "purchase_over_10"));

    // Item 104 is of a counted class at 950; 61 is of a class that is not counted.
    Milestones()->OnBuyItem(61, 1);
    EXPECT_EQ(Milestones()->Data()->GetData("TotalCashCount"), 0);
    // One item at 950 passes both spending milestones, the higher one first, and the total grows
    // by exactly its price.
    Milestones()->OnBuyItem(104, 1);
    EXPECT_THAT(Take(), ElementsAre("reduce_gec_2", "reduce_gec_1"));
    EXPECT_EQ(Milestones()->Data()->GetData("TotalCashCount"), 950);

    // The stock plans of start ships 2 and 4, as plans 2 and 4: only the light carrier's first order is a milestone.
    for (const int ship : {2, 4}) {
        const Ptr<WarShipPlanningInfo> plan =
            ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ship)->shipDesignVO()->warShipPlanningInfo;
        // Both ids are set to the ship's number, so the first argument of OnTraining below, 2 or
        // 4, finds the matching plan.
        plan->inst_id = plan->first_inst_id = ship;
        Login()->Home()->plan_info->planing_info.Add(plan);
    }
    ShipDesignService::GetInstance();
    Milestones()->OnTraining(2, 1);
    EXPECT_THAT(Take(), IsEmpty());
    Milestones()->OnTraining(4, 1);
    EXPECT_THAT(Take(), ElementsAre("build_lc"));
}

TEST_F(ReportsTest, ASecondAccountHasARecordOfItsOwn) {
    Milestones()->InitUser(Login()->UID(), 0);
    for (int i = 0; i < 10; ++i) Milestones()->OnDetect();
    // Switching to another account starts from zero and does not inherit the ten detections.
    Milestones()->InitUser(2002, 0);
    EXPECT_EQ(Milestones()->Data()->UserID(), 2002);
    EXPECT_EQ(Milestones()->Data()->GetData("TotalDetectCount"), 0);
    // Naming the same account again must not make the next detection count twice.
    Milestones()->InitUser(2002, 0);
    Milestones()->OnDetect();
    EXPECT_EQ(Milestones()->Data()->GetData("TotalDetectCount"), 1);
}

TEST_F(ReportsTest, AStoredRecordWhoseCountsDoNotPairUpStartsAfresh) {
    Milestones()->InitUser(2002, 0); // another account first, so that the record is read again
    // Two keys stand against one value, so no count can be matched with certainty. The whole
    // record is dropped with a logged error, and with it the scan_15 event, which would be
    // readable by itself.
    Preferences::SetString("SPECIAL_EVENT_DATA",
                           R"({"m_UserID":1001,"m_EventRecords":["scan_15"],"m_DataKeys":["TotalDetectCount",)"
                           R"("TotalShipCount"],"m_DataValues":[14]})");
    {
        const ExpectError unreadable("unreadable");
        Milestones()->InitUser(Login()->UID(), 0);
    }
    EXPECT_FALSE(Milestones()->Data()->HasEvent("scan_15"));
    EXPECT_EQ(Milestones()->Data()->GetData("TotalShipCount"), 0);
}

TEST_F(ReportsTest, NothingCountsAfterTheFirstWeek) {
    // 604'800 seconds are 7 x 24 x 3600, so exactly one week after registration is already too
    // late.
    Login()->BaseInfo()->regist_time = Login()->ServerTimeUInt32() - 604'800;
    Milestones()->InitUser(Login()->UID(), 30);
    for (int i = 0; i < 20; ++i) Milestones()->OnDetect();
    EXPECT_THAT(Take(), IsEmpty());
    // Outside the first week not even an empty record is written.
    EXPECT_FALSE(Preferences::HasKey("SPECIAL_EVENT_DATA"));
}

TEST_F(ReportsTest, AttributionAndAppEventsWaitForTheirServices) {
    // Events sent before the services start are dropped, not queued: "early" does not turn up
    // after Initialize either.
    AppsFlyerManager::GetInstance()->CustomEvent("early", {});
    FacebookManager::LogJoinAlliance(true);
    EXPECT_THAT(Take(AnalyticsService::Attribution), IsEmpty());
    EXPECT_THAT(Take(AnalyticsService::Social), IsEmpty());

    AppsFlyerManager::GetInstance()->Initialize();
    AppsFlyerManager::GetInstance()->OnPurchase({"pack", "order", 4.99, "EUR"});
    // The currency is set on the service before the purchase that uses it.
    EXPECT_THAT(Take(AnalyticsService::Attribution),
                testing::ElementsAre(testing::StartsWith("start"), "currency EUR",
                                     "af_purchase{af_currency: EUR, af_revenue: 4.99}"));

    DesktopSocialNetwork::Shared().Init([] {}, nullptr);
    FacebookManager::LogJoinAlliance(true);
    FacebookManager::LogPurchaseEvent({"pack", "order", 4.99, "EUR"});
    EXPECT_THAT(Take(AnalyticsService::Social),
                ElementsAre("fb_mobile_join_alliance{value_to_sum: 1, fb_is_first_time: 1}",
                            testing::AllOf(testing::StartsWith("purchase{amount: 4.9"),
                                           testing::EndsWith("currency: EUR, fb_product_id: pack}"))));
}

TEST_F(ReportsTest, AnErrorReportCarriesItsLineAsOneValueAndOnlyWithAnAddress) {
    // Platform and language both become part of the line, so they are fixed here to give a known
    // text.
    DeviceInfo::PretendPlatform(RuntimePlatform::Android);
    DeviceInfo::PretendSystemLanguage("English");
    EXPECT_EQ(ErrReporter::Line("timeout", 2), "timeout----place=2----platform=Android----lang=English");
    // As long as no report address is configured, no reporter is created and the request address
    // is empty.
    EXPECT_FALSE(ErrReporter::create("timeout", 2));
    EXPECT_EQ(ErrReporter::RequestUrl("x"), "");

    PlatformConfig::GetInstance()->ErrorReportURL = "https://reports.example/err";
    // The text has to stay one value of the query: a bare "&" would begin another parameter and a
    // bare "#" would end the query. They become %26 and %23, and spaces become %20.
    EXPECT_EQ(ErrReporter::RequestUrl("a & b #c"), "https://reports.example/err?msg=a%20%26%20b%20%23c");
}

} // namespace
} // namespace zen
