/*
 * Carries a purchase from the player's tap to the store's confirmation. Purchase asks the game
 * server for an order, OnTradeSeq keeps it and opens the store's sale, ProcessPurchase sends the
 * receipt for checking, and a verifier component for that transaction passes the verdict to
 * VerifyComplete, which confirms the sale. The buy reply is heard in two places: the manager hands
 * out the goods from it, the verifier settles the transaction. The store must have started first.
 * Receipts without a settling verdict stay in m_Unconfirmed and go out again after a login.
 */
#include "store/model/PurchasingManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "items/awards/HandleAwardListCommand.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "net/SocketWrapper.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/AppsFlyerManager.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "platform/social/FacebookManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "startup/GameConfig.h"
#include "store/tables/ProductConfProxy.h"
#include "store/tables/PurchasingIDConfProxy.h"
#include "ui/view/Alert.h"

#include <chrono>

namespace zen {
namespace {

/// The wait before the store is asked to start, so that the login's own work goes first.
constexpr float kStoreStartDelay = 0.085f;

// The receipt is left out of what analytics and attribution are given.
PurchasedProduct Reported(const StoreProduct& product) {
    return {product.id, product.transactionId, product.localizedPrice, product.isoCurrencyCode};
}

// Works on bytes, not characters: a two-byte UTF-8 letter such as é becomes two question marks,
// and the length stays the same.
std::string AsAscii(std::string_view text) {
    std::string ascii(text);
    for (char& c : ascii) {
        if (static_cast<unsigned char>(c) > 0x7F) c = '?';
    }
    return ascii;
}

} // namespace

// The product is set only after the component has been added; until then the null check in
// OnSeverMsg ignores replies.
Ref<PurchaseVerifyControler> PurchaseVerifyControler::Create(const Ptr<StoreProduct>& product) {
    const Ref<Node> node = Node::Create("PurchaseVerifyControler_" + product->transactionId);
    // The verdict may come after a change of scene, and the node must still be there to hear it.
    node->KeepAcrossScenes();
    const Ref<PurchaseVerifyControler> verifier = node->AddComponent<PurchaseVerifyControler>();
    verifier->m_Product = product;
    return verifier;
}

void PurchaseVerifyControler::OnCreate() {
    Component::OnCreate();
    StartListening(this);
}

void PurchaseVerifyControler::OnDestroy() {
    StopListening();
    Component::OnDestroy();
}

void PurchaseVerifyControler::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->cmd != CmdID::RspGetBuyResult || !m_Product) return;
    const Ptr<CmdRspGetBuyResult> reply = BodyOf<CmdRspGetBuyResult>(*pCsInfo);
    // Several verifiers can wait at once and hear the same reply. ReqGetBuyResult sends the
    // transaction id as guid, so the guid in the reply tells whose verdict it is.
    if (!reply || reply->guid != m_Product->transactionId) return;
    if (const Ref<PurchasingManager> manager = PurchasingManager::Existing())
        manager->VerifyComplete(m_Product, pCsInfo->result);
    // Listening ends before the node goes, and the cleared product makes a further reply for this
    // transaction drop out at the first check.
    StopListening();
    m_Product = nullptr;
    GetNode()->Destroy();
}

const HeardBy<PurchaseVerifyControler> kPurchaseVerifyControlerHears{CmdID::RspGetBuyResult};

// May run again to retry a failed start: the catalogue is parsed only if it is not done yet, and
// the store is asked again unless a start is still pending.
void PurchasingManager::OnInitialize() {
    // Once a run: a second registration would hear each reply twice, and after the card service.
    if (!std::exchange(m_Listening, true)) MonoService::OnInitialize();
    const Ptr<PurchasingIDConfProxy> catalogue = PurchasingIDConfProxy::GetInstance();
    if (!catalogue->IsDone()) catalogue->ParseConfig();
    // A catalogue that did not parse or has no rows ends the attempt before m_IsLoading is raised,
    // so a later call is free to try again.
    if (!catalogue->IsDone() || catalogue->GetDataVOList().Empty()) return DispatchEvent(ON_INIT_FAIL);
    // Stays up from here until OnInitializeComplete, so a second call in between does not start
    // the store twice.
    if (m_IsLoading) return;
    m_IsLoading = true;
    CancelCalls();
    CallLater(kStoreStartDelay, &PurchasingManager::OnInitializeConfiguration);
    // m_Unconfirmed is left alone, so OnLoggedIn can still send those receipts again.
    m_VerifyControlerDictionary.clear();
}

// The answer comes back to this object as listener, through OnStoreInitialized or
// OnStoreInitializeFailed.
void PurchasingManager::OnInitializeConfiguration() {
    List<std::string> products;
    for (const Ptr<PurchasingIDVO>& row : PurchasingIDConfProxy::GetInstance()->GetDataVOList()) {
        products.Add(row->PurchasingID);
    }
    AppStore::Current().Initialize(products, PlatformConfig::GetInstance()->StorePublicKey, this);
}

// Links the store's products to the catalogue rows by store id. Purchase and OnTradeSeq later take
// a row's Product as the sign that the store sells it, so a product that cannot be bought is
// skipped and sets none.
void PurchasingManager::OnStoreInitialized(const List<Ptr<StoreProduct>>& products) {
    m_StoreController = &AppStore::Current();
    Log::Info("the store lists {} products", products.Count());
    for (const Ptr<StoreProduct>& product : products) {
        if (!product->availableToPurchase) continue;
        if (const Ptr<PurchasingIDVO> row =
                PurchasingIDConfProxy::GetInstance()->GetPurchasingIDVOByPurchaseID(product->id)) {
            row->Product = product;
        }
    }
    // Runs after the rows are linked, so a listener of ON_INIT_COMPLETE finds the products in
    // place.
    OnInitializeComplete(true, "Success");
}

void PurchasingManager::OnStoreInitializeFailed(StoreInitFailure reason) {
    Log::Warning("the store did not start: {}", NameOf(reason));
    OnInitializeComplete(false, NameOf(reason));
}

// Both outcomes end here. The flags change before the event goes out, so a listener that buys or
// retries at once is not stopped by RequireStore or by m_IsLoading.
void PurchasingManager::OnInitializeComplete(bool success, std::string_view result) {
    m_IsInit = success;
    m_IsLoading = false;
    DispatchEvent(success ? ON_INIT_COMPLETE : ON_INIT_FAIL);
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->OnPurchasingInitializeResult(result);
}

// Guards the calls that go through m_StoreController, which is null until the store has started.
void PurchasingManager::RequireStore() const {
    if (!m_IsInit) Fail("TMonoInstance Error - {},Has not initialized!", "PurchasingManager");
}

// The order lives in the login reply's home data, not in this class. The result is never null:
// without a login it is a fresh empty order that nobody keeps, and after a login a missing order
// is created in place, so that later calls see the same one.
Ptr<PayInfo> PurchasingManager::OpenOrder() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()) return New<PayInfo>();
    DBPay& pay = login->Home()->pay.Ensure();
    if (!pay.google_pay_info_list) pay.google_pay_info_list = New<PayInfo>();
    return pay.google_pay_info_list;
}

// Puts a new object in place instead of blanking the old one, so whoever holds the old order keeps
// its values. The empty serial lets the next Purchase start without asking the player.
void PurchasingManager::ClearOpenOrder() {
    const auto login = LoginService::GetInstance();
    if (login->LoginInfo() && login->Home()) login->Home()->pay.Ensure().google_pay_info_list = New<PayInfo>();
}

void PurchasingManager::Purchase(const Ptr<ProductVO>& product, const Delegate<void()>& onNotStarted) {
    RequireStore();
    if (m_IsPurchasing) {
        Alert::Show(nullptr, LM::GetText("com@ProductPurchasing"));
        if (onNotStarted) onNotStarted();
        return;
    }
    // An order for something that the store cannot sell would be left open at the game server.
    const Ptr<PurchasingIDVO> row =
        product ? PurchasingIDConfProxy::GetInstance()->FindDataVO(product->PurchasingID) : nullptr;
    if (!row || !row->Product) {
        Log::Warning("the store does not sell pack {}", product ? product->ID : 0);
        Alert::Show(nullptr, LM::GetText("com@CreatTradeSeqFail"));
        DispatchEvent(ON_PURCHASE_FAIL);
        return;
    }
    // An empty serial means that no order is open. The flag must go up before the request: when
    // nothing can be sent, FailPurchase runs inside the call and lowers it, and raising it
    // afterwards would block the purchases that follow.
    if (OpenOrder()->orderserial.empty()) {
        m_IsPurchasing = true;
        return ReqCreatTradeSeq(product->ID);
    }
    // The dialog answers later, so it carries the pack's id by value. The flag goes up only on
    // confirmation, which leaves nothing to undo when the player declines.
    const int id = product->ID;
    Alert::Show(LM::GetText("com@PayAlert"),
                {this,
                 [this, id](const Value&) {
                     m_IsPurchasing = true;
                     ReqCreatTradeSeq(id);
                 }},
                {this,
                 [onNotStarted](const Value&) {
                     if (onNotStarted) onNotStarted();
                 }},
                {}, LM::GetText("com@Confirmed"), LM::GetText("com@Cancel"));
}

void PurchasingManager::ReqCreatTradeSeq(int productId) {
    // With the connection down no reply can come: the purchase ends here.
    if (Send(CmdReqCreatTradeSeq{.product_id = productId, .pay_type = PlatformConfig::Platform()}) == 0) FailPurchase();
}

// Leaves the open order as it is, so the next Purchase may ask before replacing it. The flag drops
// before the event, so a listener can start a new purchase at once.
void PurchasingManager::FailPurchase() {
    m_IsPurchasing = false;
    m_ProductID = 0;
    DispatchEvent(ON_PURCHASE_FAIL);
}

void PurchasingManager::RestoreTransactions() {
    RequireStore();
    m_StoreController->RestoreTransactions();
}

void PurchasingManager::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    // Until the store has started there is nothing to apply a reply to.
    if (!m_IsInit) return;
    MonoService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspCreatTradeSeq: return OnTradeSeq(pCsInfo);
    case CmdID::RspGetBuyResult: return OnBuyResult(pCsInfo);
    case CmdID::RspNewLogin:
        if (pCsInfo->result == 0) OnLoggedIn();
        return;
    default: return;
    }
}

// Holds the same three commands as the switch in OnSeverMsg; keep the two in step.
const HeardBy<PurchasingManager> kPurchasingManagerHears{CmdID::RspCreatTradeSeq, CmdID::RspGetBuyResult,
                                                         CmdID::RspNewLogin};

void PurchasingManager::OnTradeSeq(const Ptr<CsInfo>& pCsInfo) {
    // A failed result, a body that cannot be read and a reply without pay_info all end the same
    // way.
    const Ptr<CmdRspCreatTradeSeq> reply = pCsInfo->result == 0 ? Body<CmdRspCreatTradeSeq>(pCsInfo) : nullptr;
    if (!reply || !reply->pay_info) {
        m_IsPurchasing = false;
        ClearOpenOrder();
        Alert::Show(nullptr, LM::GetText("com@CreatTradeSeqFail"));
        DispatchEvent(ON_PURCHASE_FAIL);
        return;
    }
    // Must be stored before OnPurchase, which reads the serial and the product id back through
    // OpenOrder.
    LoginService::GetInstance()->Home()->pay.Ensure().google_pay_info_list = reply->pay_info;
    m_ProductID = reply->pay_info->product_id;
    const Ptr<ProductVO> pack = ProductConfProxy::GetInstance()->FindDataVO(m_ProductID);
    const Ptr<PurchasingIDVO> row =
        pack ? PurchasingIDConfProxy::GetInstance()->FindDataVO(pack->PurchasingID) : nullptr;
    // Purchase made this test on the pack that the player chose; here it is made on the pack that
    // the reply names.
    if (!row || !row->Product) {
        Log::Warning("an order for pack {}, which the store does not sell", m_ProductID);
        return FailPurchase();
    }
    OnPurchase(pack);
}

// Relies on OnTradeSeq having found the row and its store product, and so does not test them
// again. The order's serial goes along with the sale.
void PurchasingManager::OnPurchase(const Ptr<ProductVO>& product) {
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("purchase_pack", OpenOrder()->product_id);
    const Ptr<PurchasingIDVO> row = PurchasingIDConfProxy::GetInstance()->GetDataVOByID(product->PurchasingID);
    m_StoreController->InitiatePurchase(row->Product, OpenOrder()->orderserial);
}

// Pending keeps the sale open at the store until VerifyComplete confirms it, while Complete closes
// it at once. A delivery may also come with no purchase under way; without a receipt it then ends
// with no event.
StorePurchaseAnswer PurchasingManager::ProcessPurchase(const Ptr<StoreProduct>& product) {
    Log::Info("the store delivers {}, {}", product->transactionId,
              product->hasReceipt ? "with its receipt" : "without a receipt");
    if (!product->hasReceipt) {
        // Nothing can be verified: the purchase ends without goods.
        if (m_IsPurchasing) FailPurchase();
        return StorePurchaseAnswer::Complete;
    }
    // A repeated delivery of a transaction that is still being checked sends no second request and
    // makes no second verifier.
    if (m_VerifyControlerDictionary.contains(product->transactionId)) return StorePurchaseAnswer::Pending;
    ReqGetBuyResult(*product);
    m_VerifyControlerDictionary[product->transactionId] = PurchaseVerifyControler::Create(product);
    // Kept apart from the verifiers because it outlives them: the entry goes only with a verdict
    // of 0 or kAlreadyVerified.
    m_Unconfirmed[product->transactionId] = product;
    return StorePurchaseAnswer::Pending;
}

// The result of Send is not looked at, as the receipt waits in m_Unconfirmed and goes again after
// a login.
void PurchasingManager::ReqGetBuyResult(const StoreProduct& product) {
    Send(CmdReqGetBuyResult{
        .session = product.receipt, .pay_type = PlatformConfig::Platform(), .guid = product.transactionId});
}

// Deals with the goods and the events; confirming the sale at the store is left to the verifier.
// With kAlreadyVerified, for example, no goods are handed out and ON_PURCHASE_FAIL is raised here,
// while VerifyComplete still confirms the transaction.
void PurchasingManager::OnBuyResult(const Ptr<CsInfo>& pCsInfo) {
    m_IsPurchasing = false;
    if (pCsInfo->result == 0) {
        if (const Ptr<CmdRspGetBuyResult> reply = Body<CmdRspGetBuyResult>(pCsInfo)) ProcessingBuyResult(reply);
        return;
    }
    ClearOpenOrder();
    DispatchEvent(ON_PURCHASE_FAIL);
}

void PurchasingManager::ProcessingBuyResult(const Ptr<CmdRspGetBuyResult>& reply) {
    const auto login = LoginService::GetInstance();
    HandleSourceChangeInfoCommand::Run(reply->souce_change_info);
    login->HandleCityShowInfo(reply->city_show_info);
    // Replaces the payment data whole, the open order included. An empty DBPay stands in when the
    // reply has none, and the swap comes before the event, so listeners read the new list of
    // bought packs.
    login->Home()->pay = reply->pay ? reply->pay : New<DBPay>();
    HandleAwardListCommand::Run(reply->award_list);
    HandleAwardListCommand::Run(reply->ext_award_list);
    DispatchEvent(ON_PURCHASE_SUCCESS, reply);
}

void PurchasingManager::VerifyComplete(const Ptr<StoreProduct>& product, int result) {
    RequireStore();
    // Goes whatever the verdict, so that OnLoggedIn can make a new verifier if the receipt is
    // still unsettled.
    m_VerifyControlerDictionary.erase(product->transactionId);
    Log::Info("the game server's verdict on {}: {}", product->transactionId, result);
    // With 0 or 3 the store is told to close the sale and the receipt is forgotten. With any other
    // result, say 5, the sale stays open at the store and the receipt goes again after the next
    // login.
    if (result == 0 || result == kAlreadyVerified) {
        m_StoreController->ConfirmPendingPurchase(product);
        m_Unconfirmed.erase(product->transactionId);
    }
    if (result != 0) ShowSupportAlert(product);
    if (AnalyticsManager::HasInstance()) {
        AnalyticsManager::GetInstance()->OnPurchase(m_ProductID, Reported(*product), result,
                                                    PlatformConfig::GetInstance()->StorePublicKey);
    }
    // Attribution and social tracking hear of 0 only, so a receipt that the server had seen before
    // adds no revenue to them.
    if (result == 0) {
        if (const Ref<AppsFlyerManager> attribution = AppsFlyerManager::Existing())
            attribution->OnPurchase(Reported(*product));
        FacebookManager::LogPurchaseEvent(Reported(*product));
        // Found by the store's product id, so it does not depend on m_ProductID. A row of tier 5
        // gives the event purchase_5.
        const Ptr<PurchasingIDVO> row =
            PurchasingIDConfProxy::GetInstance()->GetPurchasingIDVOByPurchaseID(product->id);
        if (row && AnalyticsManager::HasInstance())
            AnalyticsManager::GetInstance()->CustomEvent("purchase_" + std::to_string(row->Tier));
    }
    // Cleared last, because the analytics call above still reports it.
    m_ProductID = 0;
}

// The account and both clocks stay readable, while the order block with its receipt travels as
// Base64. Bytes outside ASCII are replaced before the encoding, so the decoded block is plain
// ASCII.
std::string PurchasingManager::SupportMessage(const StoreProduct& product) {
    const auto login = LoginService::GetInstance();
    const std::string block =
        fmt::format("Order Information\nProductId : {}\nOrderId : {}\nPackageName : {}\n"
                    "OriginalJson : {}\n",
                    product.id, product.transactionId, PlatformConfig::GetInstance()->ApplicationID, product.receipt);
    const int64_t systemTime =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return fmt::format("LoginName : {}\nID : {}\nServerTime : {}\nSystemTime : {}\nData : {}",
                       login->LoginInfo() ? login->LoginInfo()->login_name : "", login->UID(), login->ServerTimeInt64(),
                       systemTime, ToBase64(AsAscii(block)));
}

void PurchasingManager::ShowSupportAlert(const Ptr<StoreProduct>& product) {
    // Built now and captured by value, so it carries the time of the verdict and not that of the
    // player's tap.
    const std::string message = SupportMessage(*product);
    Alert::Show(LM::GetText("com@VerifyFail") + product->transactionId,
                {this,
                 [message](const Value&) {
                     if (const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing()) {
                         if (helpDesk->IsInit()) helpDesk->OnPurchaseFail(message);
                         return;
                     }
                     SendEmailUtil::Send(GameConfig::support_email, LM::GetText("com@PurchaseFail"), message);
                 }},
                nullptr, {}, LM::GetText("com@ContactSupport"), LM::GetText("com@Cancel"))
        ->SetCantDestroy();
}

// Clears the order, so the next attempt starts without the question about replacing it. A player
// who cancelled gets no alert, but the event still goes out so that the waiting interface is
// released. The product may be null, and is then reported with an empty id.
void PurchasingManager::OnPurchaseFailed(const Ptr<StoreProduct>& product, StorePurchaseFailure reason) {
    ClearOpenOrder();
    const std::string text = fmt::format("The store could not complete the purchase.\nError : {}", NameOf(reason));
    Log::Warning("{}", text);
    if (reason != StorePurchaseFailure::UserCancelled) Alert::Show(nullptr, text);
    m_IsPurchasing = false;
    DispatchEvent(ON_PURCHASE_FAIL);
    if (AnalyticsManager::HasInstance()) {
        AnalyticsManager::GetInstance()->OnPurchasingFailResult(m_ProductID, product ? product->id : "",
                                                                NameOf(reason));
    }
    m_ProductID = 0;
}

void PurchasingManager::OnLoggedIn() {
    // A reply that a lost connection swallowed will not come: the purchase under way is over.
    if (m_IsPurchasing) FailPurchase();
    // A verifier that still waits under its transaction is used again. With two unsettled receipts
    // and one verifier waiting, one verifier is made and two requests go out.
    for (const auto& [transaction, product] : m_Unconfirmed) {
        if (!m_VerifyControlerDictionary.contains(transaction))
            m_VerifyControlerDictionary[transaction] = PurchaseVerifyControler::Create(product);
        ReqGetBuyResult(*product);
    }
}

} // namespace zen
