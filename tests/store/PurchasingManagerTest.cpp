/*
 * Drives the purchase manager against a desktop store, with the server's replies given by hand.
 * Purchase sends an order request; the order in the reply leads to the store's payment, whose
 * receipt goes out in a CmdReqGetBuyResult; the verdict on that settles the transaction or leaves
 * it pending for the next login. SetUp installs the store, and Open then logs in and starts the
 * manager, so the tests set prices and withheld products on m_Store before Open. The last test
 * asks the sandbox server directly, without the manager.
 */
#include "store/model/PurchasingManager.h"
#include "core/DeviceInfo.h"
#include "engine/scene/Scene.h"
#include "items/awards/AwardVO.h"
#include "platform/store/AppStore.h"
#include "store/model/MonthCardService.h"
#include "store/tables/ProductConfProxy.h"
#include "store/tables/PurchasingIDConfProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBuilderPack = 12;

class PurchasingManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Prices from the tables follow this language: the same 0.99 reads "$0.99" in English and
        // "€0.99" in German.
        DeviceInfo::PretendSystemLanguage("English");
        AppStore::Install(m_Store);
    }

    /// Logs in and starts the store.
    void Open() {
        LogIn();
        Manager()->Initialize();
        Pass(0.1);
        // Checked only after some time has passed, as the start need not be done when Initialize
        // returns. A failed ASSERT leaves Open alone; the test that called it goes on.
        ASSERT_TRUE(Manager()->IsInit());
        // Drops the events of the login and the start, so that a test's ElementsAre sees only its
        // own.
        TakeEvents();
    }

    static Ref<PurchasingManager> Manager() { return PurchasingManager::GetInstance(); }
    static Ptr<ProductVO> Pack(int id) { return ProductConfProxy::GetInstance()->GetDataVOByID(id); }
    // One order, not a list: an empty orderserial means that none is open.
    Ptr<PayInfo> Order() { return Login()->Home()->pay->google_pay_info_list; }

    /// Buys the builder's pack up to the receipt's check; gives the transaction.
    std::string BuyUpToTheCheck() {
        // The order's reply carries the whole chain on: the store has taken the payment and the
        // receipt's check is sent by the time Receive returns. The manager stays locked until a
        // verdict for the returned transaction comes in.
        Manager()->Purchase(Pack(kBuilderPack));
        EXPECT_EQ(LastSent<CmdReqCreatTradeSeq>()->product_id, kBuilderPack);
        EXPECT_EQ(LastSent<CmdReqCreatTradeSeq>()->pay_type, 11);
        Receive(CmdRspCreatTradeSeq{.pay_info = Share(PayInfo{.orderserial = "S1", .product_id = kBuilderPack})});
        const Ptr<CmdReqGetBuyResult> check = LastSent<CmdReqGetBuyResult>();
        EXPECT_TRUE(check);
        return check ? check->guid : "";
    }

    // The result travels on the envelope and the transaction in the body's guid. 0 and
    // kAlreadyVerified settle the transaction, 1010 leaves it pending.
    void Verdict(const std::string& transaction, int result) {
        const Ptr<CsInfo> envelope = MakeEnvelope(CmdRspGetBuyResult{.guid = transaction});
        envelope->result = result;
        Receive(envelope);
    }

    Ptr<DesktopAppStore> m_Store = New<DesktopAppStore>();
};

TEST_F(PurchasingManagerTest, PricesComeFromTheStoreOrFromTheTables) {
    m_Store->SetPrice("zentarion.builder", 5.49, "5,49 €", "EUR");
    Open();
    const Ptr<PurchasingIDConfProxy> catalogue = PurchasingIDConfProxy::GetInstance();
    EXPECT_EQ(catalogue->GetDataVOByID(12)->PriceString(), "5,49 €");
    EXPECT_EQ(catalogue->GetDataVOByID(12)->Currency(), "EUR");
    EXPECT_EQ(catalogue->GetDataVOByID(11)->PriceString(), "$0.99"); // the store gave no price
    EXPECT_EQ(Pack(1)->GetPurchasingIDVO()->Price(), 0.99);

    const Ptr<PurchasingIDVO> row = catalogue->GetDataVOByID(11);
    // With no store product the row falls back on its tier's price, in the currency of the system
    // language.
    row->Product = nullptr;
    DeviceInfo::PretendSystemLanguage("German");
    EXPECT_EQ(row->PriceString(), "€0.99");
    // An unknown tier or language is an error, while a currency missing from a known tier reads as
    // 0; ContainsCurrency tells that from a real price.
    row->Tier = 12345;
    EXPECT_THROW(row->PriceString(), Error);
    DeviceInfo::PretendSystemLanguage("Klingon");
    EXPECT_THROW(row->Currency(), Error);

    ProductPricingVO tier;
    tier.PricingDirectory["USD"] = 4.5;
    EXPECT_EQ(tier.GetPriceByCurrency("USD"), 4.5);
    EXPECT_EQ(tier.GetPriceByCurrency("JPY"), 0);
    EXPECT_FALSE(PurchasingPriceConfProxy::GetInstance()->GetProductPricingVOByTier(1)->ContainsCurrency("IER"));
}

TEST_F(PurchasingManagerTest, APurchaseRunsFromOrderToConfirmation) {
    Open();
    const std::string transaction = BuyUpToTheCheck();
    EXPECT_TRUE(Manager()->IsPurchasing());
    EXPECT_EQ(Order()->orderserial, "S1");
    EXPECT_NE(LastSent<CmdReqGetBuyResult>()->session.find("S1"), std::string::npos);
    EXPECT_EQ(m_Store->Pending().size(), 1u);

    Manager()->Purchase(Pack(kBuilderPack)); // one at a time
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqCreatTradeSeq, CmdID::ReqGetBuyResult));

    // The empty PayInfo closes the order S1, the guid picks the pending transaction to confirm,
    // and the cards raise the second event.
    Receive(
        CmdRspGetBuyResult{.pay = Share(DBPay{.google_pay_info_list = New<PayInfo>(), .product_id = {12}}),
                           .guid = transaction,
                           .card_list = Share(DBCardInfo{.card_list = {Share(CardInfo{.type = 3, .end_time = 1})}})});
    EXPECT_FALSE(Manager()->IsPurchasing());
    EXPECT_TRUE(Order()->orderserial.empty());
    EXPECT_TRUE(m_Store->Pending().empty());
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PURCHASE_SUCCESS", "ON_MONTH_CARD_CHANGE"));
}

TEST_F(PurchasingManagerTest, ACallerHearsWhenNoPurchaseStarts) {
    Open();
    int notStarted = 0;
    const Delegate<void()> count = [&notStarted] { ++notStarted; };
    const std::string transaction = BuyUpToTheCheck();
    Manager()->Purchase(Pack(kBuilderPack), count); // another one is under way
    EXPECT_EQ(notStarted, 1);
    Scene::FindComponents<Alert>().Last()->OnYesBtnClick();
    Verdict(transaction, 0);

    // The player keeps the open order: nothing is asked, and the caller frees its button.
    Login()->Home()->pay.Ensure().google_pay_info_list = Share(PayInfo{.orderserial = "S9"});
    TakeSent();
    // An open order makes Purchase ask first. The count stays at 1 while the alert is up, goes to
    // 2 on Cancel, and stays there on Yes, where a new order is sent.
    Manager()->Purchase(Pack(kBuilderPack), count);
    EXPECT_EQ(notStarted, 1);
    Scene::FindComponents<Alert>().Last()->OnCancelBtnClick();
    EXPECT_EQ(notStarted, 2);
    EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqCreatTradeSeq)));
    Manager()->Purchase(Pack(kBuilderPack), count);
    Scene::FindComponents<Alert>().Last()->OnYesBtnClick();
    EXPECT_EQ(notStarted, 2);
    EXPECT_THAT(TakeSent(), testing::Contains(CmdID::ReqCreatTradeSeq));
}

// Each case has to leave the manager unlocked and no order open, or the next Purchase would be
// refused or stop at the question about the open order and send nothing.
TEST_F(PurchasingManagerTest, EveryWayAPurchaseCanBreakUnlocksIt) {
    m_Store->Withhold("zentarion.architect");
    Open();
    Manager()->Purchase(Pack(13)); // the store does not sell it: no order
    EXPECT_THAT(TakeSent(), IsEmpty());

    m_Store->Purchasing.Then(ServiceAnswer::Cancel);
    Manager()->Purchase(Pack(kBuilderPack));
    Receive(CmdRspCreatTradeSeq{.pay_info = Share(PayInfo{.orderserial = "S1", .product_id = kBuilderPack})});
    EXPECT_FALSE(Manager()->IsPurchasing());
    EXPECT_TRUE(Order()->orderserial.empty());

    m_Store->DropNextReceipt();
    Manager()->Purchase(Pack(kBuilderPack));
    Receive(CmdRspCreatTradeSeq{.pay_info = Share(PayInfo{.orderserial = "S2", .product_id = kBuilderPack})});
    EXPECT_FALSE(Manager()->IsPurchasing());

    Manager()->Purchase(Pack(kBuilderPack));
    Receive(CmdRspCreatTradeSeq{.pay_info = Share(PayInfo{.orderserial = "S3", .product_id = 999})}); // no such pack
    EXPECT_FALSE(Manager()->IsPurchasing());

    Manager()->Purchase(Pack(kBuilderPack));
    Refuse(CmdID::RspCreatTradeSeq, 1001);
    EXPECT_FALSE(Manager()->IsPurchasing());

    Manager()->Purchase(Pack(kBuilderPack));
    Receive(MakeEnvelope(NewPlayer())); // logged in anew: the order's reply was lost with the connection
    EXPECT_FALSE(Manager()->IsPurchasing());
    std::vector<std::string> fails;
    // Other events may be mixed in, so only the failures are picked out before counting: six
    // purchases, six failures.
    for (const std::string& event : TakeEvents()) {
        if (event == "ON_PURCHASE_FAIL") fails.push_back(event);
    }
    EXPECT_EQ(fails.size(), 6u);
}

// A rejection frees the manager but keeps the transaction in the store, to be tried again. The
// next login is what sends it.
TEST_F(PurchasingManagerTest, ARejectedReceiptGoesAgainAfterTheNextLogin) {
    Open();
    const std::string transaction = BuyUpToTheCheck();
    Verdict(transaction, 1010);
    EXPECT_FALSE(Manager()->IsPurchasing());
    EXPECT_EQ(m_Store->Pending().size(), 1u); // not confirmed
    EXPECT_THAT(TakeEvents(), testing::Contains("ON_PURCHASE_FAIL"));

    TakeSent();
    Receive(MakeEnvelope(NewPlayer()));
    EXPECT_EQ(LastSent<CmdReqGetBuyResult>()->guid, transaction);
    // This code ends the transaction too: left pending, the receipt would go out again after the
    // next login.
    Verdict(transaction, PurchasingManager::kAlreadyVerified);
    EXPECT_TRUE(m_Store->Pending().empty()); // settled, though not by this run
}

TEST_F(PurchasingManagerTest, AnUnconfirmedPurchaseOutlivesARestart) {
    Open();
    const std::string transaction = BuyUpToTheCheck();
    const std::string receipt = LastSent<CmdReqGetBuyResult>()->session;

    // The next run's store knows of it, and hands it over again at its start.
    const Ptr<DesktopAppStore> next = New<DesktopAppStore>();
    ASSERT_EQ(next->Pending().size(), 1u);
    EXPECT_EQ(next->Pending().begin()->second->receipt, receipt);
    AppStore::Install(next);
    TakeSent();
    Receive(MakeEnvelope(NewPlayer()));
    ASSERT_TRUE(LastSent<CmdReqGetBuyResult>());
    EXPECT_EQ(LastSent<CmdReqGetBuyResult>()->guid, transaction);
    EXPECT_EQ(LastSent<CmdReqGetBuyResult>()->session, receipt);

    // Confirmed, it is gone for good; a new purchase does not reuse its transaction.
    Verdict(transaction, 0);
    EXPECT_TRUE(New<DesktopAppStore>()->Pending().empty());
    EXPECT_NE(BuyUpToTheCheck(), transaction);
}

TEST_F(PurchasingManagerTest, TheSupportMessageCarriesTheOrderInBase64) {
    Open();
    StoreProduct product;
    product.id = "zentarion.builder";
    product.transactionId = "T9";
    product.receipt = "{\"x\":1}";
    const std::string message = PurchasingManager::SupportMessage(product);
    const List<std::string> lines = Split(message, '\n');
    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[1], "ID : " + std::to_string(Login()->UID()));
    // The prefix is cut off first, as only what follows "Data : " is Base64. In the decoded block
    // the transaction is the OrderId and the receipt stands unchanged.
    const std::optional<std::string> block = FromBase64(lines[4].substr(std::string("Data : ").size()));
    ASSERT_TRUE(block);
    EXPECT_EQ(Split(*block, '\n')[2], "OrderId : T9");
    EXPECT_EQ(Split(*block, '\n')[4], "OriginalJson : {\"x\":1}");
}

TEST_F(PurchasingManagerTest, CardsRunAndPayOncePerServerDay) {
    Open();
    const uint32_t now = Login()->ServerTimeUInt32();
    // Integer division drops the seconds since midnight UTC: 200000 / 86400 * 86400 = 172800. So
    // today - 1 is still yesterday, and a card last paid then may pay again.
    const uint32_t today = now / 86400 * 86400;
    Login()->Home()->db_card_info = Share(DBCardInfo{
        .card_list = {
            Share(CardInfo{.type = 1, .end_time = now - 1}), // a month card that ran out
            Share(CardInfo{.type = 2, .end_time = 0, .get_award_time = today - 1}),
            Share(CardInfo{.type = 2, .end_time = 5, .get_award_time = today}), // a second one: the first decides
            Share(CardInfo{.type = 3, .end_time = now + 60}),
        }});
    const Ptr<MonthCardService> cards = MonthCardService::GetInstance();
    EXPECT_FALSE(cards->isInMonthCard());
    EXPECT_FALSE(cards->isInMonthCardAndCanGetAward());
    EXPECT_TRUE(cards->isInLifeCard());
    EXPECT_TRUE(cards->isInLifeCardAndCanGetAward());
    EXPECT_TRUE(cards->isInPlatinumCard());

    cards->ReqGetCardAward(2);
    EXPECT_EQ(LastSent<CmdReqGetCardAward>()->type, 2);
    Receive(CmdRspGetCardAward{.cash = 1200, .get_award_time = now, .type = 2});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 1200);
    // Index 2 is the second card of type 2. The reply stamps the first as well, or the check
    // below, which goes by the first, would still allow a claim.
    EXPECT_EQ(Login()->Home()->db_card_info->card_list[2]->get_award_time, now);
    EXPECT_FALSE(cards->isInLifeCardAndCanGetAward());
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MONTH_CARD_GIFT", "ON_MONTH_CARD_CHANGE"));
    cards->UpdateCardInfo(nullptr);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PurchasingManagerTest, PacksReadTheirContentsAndOrder) {
    Open();
    const Ptr<PackageVO> contents = Pack(11)->GetPackageVO();
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->AwardVOList.Count(), 5); // four listed, then the credits
    EXPECT_EQ(contents->AwardVOList.Last()->AwardInfo->type, AwardType::AWARD_CASH);
    EXPECT_EQ(contents->AwardVOList.Last()->AwardInfo->param, 300);
    EXPECT_TRUE(Pack(11)->IsShowTime);
    // A positive result puts pack 12 behind pack 11: the larger Sort comes first.
    EXPECT_GT(Pack(12)->CompareTo(Pack(11)), 0); // 1000 sorts before 990
    EXPECT_EQ(Pack(11)->CompareTo(nullptr), 1);
    // 259200 seconds are three days from registration. After 100000 of them 159200 are left; later
    // than three days the result is held at 0 instead of going negative.
    EXPECT_EQ(Pack(11)->GetCountDown(),
              std::max<int64_t>(0, int64_t{Login()->BaseInfo()->regist_time} + 259200 - Login()->ServerTimeInt64()));
    EXPECT_EQ(Pack(41)->FuncDescVOList().Count(), 2);
    // Rule 4 gives the text of rule_1, and a resource that has no row gives null rather than an
    // error.
    EXPECT_EQ(ProductRuleConfigProxy::GetInstance()->GetDataVOByID(1)->GetRule(4),
              ProductRuleConfigProxy::GetInstance()->GetDataVOByID(1)->rule_1);
    EXPECT_FALSE(ProductResourceConfProxy::GetInstance()->GetDataVOByID(*Pack(11), 2));
}

TEST(SandboxStore, AnOrderIsDeliveredOnceForItsReceipt) {
    SandboxPlayer me;
    const Ptr<CmdRspCreatTradeSeq> order =
        me.Ask<CmdRspCreatTradeSeq>(CmdReqCreatTradeSeq{.product_id = 21, .pay_type = 11});
    ASSERT_TRUE(order);
    const std::string serial = order->pay_info->orderserial;
    // Built by hand in the desktop store's format, so that the sandbox can match it to the order
    // by its serial.
    const std::string receipt = DesktopAppStore::ReceiptOf("zentarion.monthly", "desktop-1", serial);
    const int cash = me.Cash();
    const Ptr<CmdRspGetBuyResult> bought =
        me.Ask<CmdRspGetBuyResult>(CmdReqGetBuyResult{.session = receipt, .pay_type = 11, .guid = "desktop-1"});
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->souce_change_info != nullptr, true);
    EXPECT_EQ(me.Cash(), cash + 500);
    EXPECT_EQ(bought->card_list->card_list.FindBy(&CardInfo::type, 1)->type, 1);
    EXPECT_THAT(bought->pay->product_id, ElementsAre(21));
    EXPECT_TRUE(bought->pay->google_pay_info_list->orderserial.empty());
    // The first delivery closed the order, so the same receipt now gets 3. Text that is no receipt
    // at all is a bad request.
    EXPECT_EQ(static_cast<int>(me.ResultOf(CmdReqGetBuyResult{.session = receipt, .guid = "desktop-1"})), 3);
    EXPECT_EQ(me.ResultOf(CmdReqGetBuyResult{.session = "forged", .guid = "desktop-2"}), sandbox::Result::BadRequest);
}

} // namespace
} // namespace zen
