/*
 * Checks the quick-buy windows from the outside: QuickBuyData wraps a job or a missing resource,
 * the command opens the window for it, and the tests read the rows and the requests that taps
 * send. The fixture logs in with a few credits and plays the server by hand, through Receive and
 * SetUserItemCount. Windows share one counted QuickBuySession, so several tests also check that it
 * goes when the window does. The cost button is tested alone, in a window of its own.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/quickbuy/CashButton.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyItemRender.h"
#include "items/quickbuy/QuickBuyResourceView.h"
#include "items/quickbuy/QuickBuySession.h"
#include "rules/model/ProgressService.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using enum QuickBuyType;

constexpr int kMinute = 17;      // a one-minute speed-up, 2 credits
constexpr int kFiveMinutes = 18; // 8 credits
constexpr int kJobInst = 77;

// The job starts at the server's present time, so all of its seconds are still left. Every job
// made here has the instance kJobInst, so a later one stands for the same job and not for a second
// one.
Ptr<ProgressInfo> JobOf(ProgressType type, uint32_t seconds) {
    return Share(ProgressInfo{.progress_inst = kJobInst,
                              .begin = LoginService::GetInstance()->ServerTimeUInt32(),
                              .totaltime = seconds,
                              .type = type,
                              .param = type == ProgressType::ReseacheProgress ? "10101" : "11"});
}

class QuickBuyTest : public ViewTest {
protected:
    // Logging in comes first, because the balance and the building list belong to the player whom
    // the login brings in.
    QuickBuyTest() {
        LogIn();
        Login()->UpdateResource(ResourceEnum::Cash, 100);
        Login()->Home()->building_info->building_list.Add(Share(BuildingBaseInfo{.inst = 1, .pos = 11, .type = 102}));
    }

    /// What was sent since the last call, without the requests that go out by themselves.
    std::vector<CmdID> ItemRequests() {
        // Taking the record also empties it, so tests call this just to forget earlier requests
        // before the step they watch.
        std::vector<CmdID> sent = TakeSent();
        std::erase(sent, CmdID::ReqReportTime);
        return sent;
    }

    /// Opens the window for a build job with that much time left.
    Ptr<ProgressInfo> OpenFor(ProgressType type, uint32_t seconds) {
        const Ptr<ProgressInfo> job = JobOf(type, seconds);
        Receive(CmdRspProgressChange{.progress_list = {job}});
        // The record is looked up again after delivery, since the window has to work on the one
        // that ProgressService holds, whether or not that is the object made above.
        const auto held =
            ProgressService::GetInstance()->GetProgressInfoList().FindBy(&ProgressInfo::progress_inst, kJobInst);
        New<HandleQuickBuyCommand>()->Excute(New<QuickBuyData>(held));
        Settle();
        return held;
    }

    static List<Ref<ARender>> Rows() {
        return At("QuickBuyItemView(Clone)")->GetComponentInChildren<SimpleVList>()->Rows();
    }
    // Finds a row by the item it shows, not by its position. A row without an item is passed over,
    // so the null check must come before the ID is read. An unlisted item gives an empty
    // reference, which TextOf does not check for.
    static Ref<QuickBuyItemRender> RowOf(int item) {
        for (const Ref<ARender>& row : Rows()) {
            const auto quick = row->GetNode()->GetComponent<QuickBuyItemRender>();
            if (quick->Item() && quick->Item()->ID == item) return quick;
        }
        return {};
    }
    static std::string TextOf(int item, std::string_view path) {
        return RowOf(item)->GetNode()->Find(path)->GetComponent<Label>()->Text();
    }
    void TapRow(int item, std::string_view button) {
        const Ref<QuickBuyItemRender> row = RowOf(item);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(row) << item;
        Tap(row->GetNode()->Find(button));
    }
};

TEST_F(QuickBuyTest, TheSessionTakesItsKindFromWhatTheRecordNames) {
    const auto session = QuickBuySession::Join();
    const auto training = JobOf(ProgressType::TraningProgrss, 60);
    const auto building = JobOf(ProgressType::BuildProgress, 60);
    // The kind follows from the type of the record, or from a resource being named. The last case
    // leaves the session at Resource, which the checks after the loop build on.
    const std::pair<Ptr<QuickBuyData>, QuickBuyType> cases[] = {
        {New<QuickBuyData>(building), Progress},
        {New<QuickBuyData>(Share(ArmyInfo{})), Army},
        {New<QuickBuyData>(Share(DBItemInfo{.item_id = kMinute, .item_num = 1}), true), Item},
        {New<QuickBuyData>(ResourceEnum::Alloy), Resource},
    };
    for (const auto& [data, kind] : cases) {
        session->SetData(data);
        EXPECT_EQ(session->QuickBuyType(), kind);
    }
    {
        // ResourceEnum::None names nothing to buy: the session must report an error and keep its
        // former kind.
        const ExpectError error("QuickBuyData");
        session->SetData(New<QuickBuyData>(ResourceEnum::None));
    }
    EXPECT_EQ(session->QuickBuyType(), Resource);

    // A progress update is dropped while the session is about a resource. Once a build job has
    // been set, the same call replaces it, even with a job of another type.
    session->UpdateProgress(training);
    EXPECT_FALSE(session->ProgressInfo());
    session->SetData(New<QuickBuyData>(building));
    session->UpdateProgress(training);
    EXPECT_EQ(session->ProgressInfo(), training);
    session->UpdatePreView(Open("Owner", "<kit.View/>"));
    EXPECT_TRUE(session->PreView());
    QuickBuySession::Leave();
}

TEST_F(QuickBuyTest, TheSessionLastsUntilItsLastWindowHasGone) {
    // Two joins need two leaves. After the first Leave the kind and the job must still be there
    // for the other window.
    QuickBuySession::Join()->SetData(New<QuickBuyData>(JobOf(ProgressType::BuildProgress, 60)));
    QuickBuySession::Join();
    QuickBuySession::Leave();
    ASSERT_TRUE(QuickBuySession::HasInstance());
    EXPECT_EQ(QuickBuySession::GetInstance()->QuickBuyType(), Progress);
    EXPECT_TRUE(QuickBuySession::GetInstance()->ProgressInfo());
    QuickBuySession::Leave();
    EXPECT_FALSE(QuickBuySession::HasInstance());
}

TEST_F(QuickBuyTest, ABuildJobOffersTheFreeFinishFirstAndUsesAHeldItemOnIt) {
    ItemService::GetInstance()->SetUserItemCount(kFiveMinutes, 2);
    const Ptr<ProgressInfo> job = OpenFor(ProgressType::BuildProgress, 3600);
    Shot("quick-buy-build");
    const List<Ref<ARender>> rows = Rows();
    ASSERT_GE(rows.Count(), 2);
    // The first row carries the job itself instead of an item. With 3600 seconds left its button
    // cannot be pressed yet.
    EXPECT_TRUE(rows.First()->data().As<ProgressInfo>());
    EXPECT_FALSE(rows.First()->GetNode()->Find("Button_Use")->GetComponent<Button>()->Interactable());
    EXPECT_EQ(TextOf(kFiveMinutes, "Button_Use/Text"), "Use");
    EXPECT_EQ(TextOf(kMinute, "Button_Use/Text"), "Buy & Use");
    // Speed-ups that the player holds none of and cannot buy are not offered.
    for (const Ref<ARender>& row : rows) {
        const auto item = row->data().As<ItemVO>();
        if (item) EXPECT_TRUE(item->IsProduct || ItemService::GetInstance()->GetUserItemCountByID(item->ID) > 0);
    }

    TapRow(kFiveMinutes, "Button_Use");
    const auto sent = LastSent<CmdReqProgressSpeed>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->item_id, kFiveMinutes);
    EXPECT_EQ(sent->progress_inst_id, kJobInst);
    EXPECT_EQ(QuickBuyItemRender::MultipItemID(), kFiveMinutes);
}

TEST_F(QuickBuyTest, TheBatchIsCountedAfreshAndNeverSentEmpty) {
    ItemService::GetInstance()->SetUserItemCount(kFiveMinutes, 5);
    OpenFor(ProgressType::BuildProgress, 1000); // three five-minute speed-ups cover it
    TapRow(kFiveMinutes, "Button_Use");
    ItemRequests();
    // Plays the server's part: one of the five has been used. The time left, not the stock of
    // four, limits the button to three.
    ItemService::GetInstance()->SetUserItemCount(kFiveMinutes, 4);
    Pass(0.3);
    const Ref<QuickBuyItemRender> row = RowOf(kFiveMinutes);
    ASSERT_TRUE(row->GetNode()->Find("Button_Multiple")->ActiveSelf());
    EXPECT_EQ(TextOf(kFiveMinutes, "Button_Multiple/Text"), "Use ×3");

    ItemService::GetInstance()->SetUserItemCount(kFiveMinutes, 2); // fewer than the button said
    row->OnMultipleConfirm(false);
    EXPECT_EQ(LastSent<CmdReqBatchOperation>()->use_num, 2);
    EXPECT_EQ(LastSent<CmdReqBatchOperation>()->progress_inst_id, kJobInst);
    EXPECT_TRUE(QuickBuyItemRender::InMultipAction());
    ItemRequests();

    // The first batch has not been answered and InMultipAction still holds. A second click may
    // ask, but confirming it must send nothing.
    row->OnMultipleBtnClick();
    Settle();
    EXPECT_TRUE(Alert::HasInstance());
    Tap("Button_OK");
    EXPECT_THAT(ItemRequests(), ElementsAre());
}

TEST_F(QuickBuyTest, WithTooLittleCurrencyNothingIsSent) {
    Login()->UpdateResource(ResourceEnum::Cash, 1);
    OpenFor(ProgressType::BuildProgress, 3600);
    TapRow(kMinute, "Button_Use");
    Settle();
    EXPECT_THAT(ItemRequests(), ElementsAre());
    EXPECT_TRUE(Alert::HasInstance());
}

TEST_F(QuickBuyTest, TheWindowClosesWhenTheJobIsGone) {
    const Ptr<ProgressInfo> job = OpenFor(ProgressType::RepairProgrss, 3600);
    EXPECT_FALSE(Rows().First()->data().As<ProgressInfo>());
    EXPECT_EQ(Rows().First()->data().As<ItemVO>()->ItemFunc, 3);
    // A notice about another instance, 78 instead of 77, must leave the window open. The next one
    // names job 77 without a total time, which ends the job.
    Receive(CmdRspProgressChange{.progress_list = {Share(ProgressInfo{.progress_inst = kJobInst + 1})}});
    Settle();
    EXPECT_TRUE(Scene::Find("QuickBuyItemView(Clone)"));
    Receive(CmdRspProgressChange{.progress_list = {Share(ProgressInfo{.progress_inst = kJobInst})}});
    Settle();
    EXPECT_FALSE(Scene::Find("QuickBuyItemView(Clone)"));
    EXPECT_FALSE(QuickBuySession::HasInstance());
}

TEST_F(QuickBuyTest, AMissingResourceOpensItsOwnTabAndARunningBoostShowsOverItsJob) {
    New<HandleQuickBuyCommand>()->Excute(New<QuickBuyData>(ResourceEnum::Alloy));
    Settle();
    Shot("quick-buy-alloy");
    EXPECT_EQ(At("QuickBuyResourceView(Clone)")->GetComponent<QuickBuyResourceView>()->ResourceID(), 4);
    const List<Ref<ARender>> rows = At("QuickBuyResourceView(Clone)")->GetComponentInChildren<SimpleVList>()->Rows();
    ASSERT_FALSE(rows.Empty());
    for (const Ref<ARender>& row : rows) EXPECT_EQ(row->data().As<ItemVO>()->ItemFunc, 7);
    PressBack();
    Settle();
    EXPECT_FALSE(QuickBuySession::HasInstance());

    const uint32_t now = Login()->ServerTimeUInt32();
    // The boost ends 90 seconds from now, shown as 00:01:30. After 91 seconds the header must hide
    // it without a further message.
    Receive(CmdRspNoticeBuffChange{.item_buff = {Share(ItemBuff{.item_id = 208, .buff_id = 6, .end_time = now + 90})}});
    OpenFor(ProgressType::ReseacheProgress, 600);
    Shot("quick-buy-research");
    const Ref<Node> buff = At("QuickBuyItemView(Clone)")->Find("Panel/Panel/Header/Buff");
    EXPECT_TRUE(buff->ActiveSelf());
    EXPECT_EQ(buff->Find("Time")->GetComponent<Label>()->Text(), "00:01:30");
    Pass(91);
    EXPECT_FALSE(buff->ActiveSelf());
}

TEST_F(QuickBuyTest, TheCostButtonShowsTheLastPriceAndPaysOnlyWhatIsThere) {
    const Ref<Node> root = Open("Owner", R"(<kit.View><BaseCanvas/><ui.item.CashButton name="Pay"/></kit.View>)");
    const auto button = root->Find("Pay")->GetComponent<CashButton>();
    int paid = 0;
    button->onClick().Add([&] { ++paid; });
    // The text follows the value late: 0.2 seconds after the first change it still shows 0, and at
    // 0.3 seconds it shows 500. The 400 is not seen at either check.
    button->SetValue(400);
    Pass(0.1);
    button->SetValue(500);
    Pass(0.1);
    EXPECT_EQ(button->priceText(), "0");
    Pass(0.1);
    EXPECT_EQ(button->priceText(), "500");
    EXPECT_FALSE(button->discountActive());
    EXPECT_EQ(button->value(), 500);

    Tap("Owner(Clone)/Pay");
    Settle();
    EXPECT_EQ(paid, 0);
    Tap("Button_OK");
    Settle();
    Ref<Node> shop = Scene::Find("BuyResourceView(Clone)");
    if (!shop) shop = Scene::Find("ProductInitView(Clone)");
    ASSERT_TRUE(shop) << "the way to the credits shop, through the store's start";
    shop->Destroy();
    Settle();
    // A price equal to the balance of 100 can be paid. The tap follows without a wait, so the
    // click goes by the new value and not by the text.
    button->SetValue(100);
    Tap("Owner(Clone)/Pay");
    EXPECT_EQ(paid, 1);
}

} // namespace
} // namespace zen
