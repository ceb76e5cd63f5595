#pragma once

#include "core/ServerLink.h"
#include "core/TMonoService.h"
#include "platform/store/AppStore.h"

#include <map>

namespace zen {

struct ProductVO;

/// Waits at the game server for the verdict on one store transaction's receipt, and tells the manager.
class PurchaseVerifyControler : public Component, public ServerLink {
public:
    static Ref<PurchaseVerifyControler> Create(const Ptr<StoreProduct>& product);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;
    void OnCreate() override;
    void OnDestroy() override;

    Ptr<StoreProduct> m_Product;

private:
    void RequireReadyToSend() const override {}
};

/// Joins the platform's store to the game server. A purchase is an order at the game server, a sale at the store
/// with the order's serial as payload, the receipt's check at the game server, and only then the store's
/// confirmation. One purchase runs at a time; what ends it, well or badly, raises an event.
class PurchasingManager : public TMonoService<PurchasingManager>, public StoreListener {
public:
    static constexpr Event<> ON_INIT_COMPLETE = "ON_INIT_COMPLETE";
    static constexpr Event<> ON_INIT_FAIL = "ON_INIT_FAIL";
    static constexpr Event<Ptr<CmdRspGetBuyResult>> ON_PURCHASE_SUCCESS = "ON_PURCHASE_SUCCESS";
    static constexpr Event<> ON_PURCHASE_FAIL = "ON_PURCHASE_FAIL";
    static constexpr Event<> ON_PRODUCT_CHANGE = "ON_PRODUCT_CHANGE";
    /// The game server's verdict on a receipt that it had seen already: the purchase is settled.
    static constexpr int kAlreadyVerified = 3;

    bool IsPurchasing() const { return m_IsPurchasing; }

    /// The outcome arrives as events. When no purchase starts after all (another one is under way, or the player
    /// declines to replace the open order) there is none: `onNotStarted` runs instead, so the caller can free its
    /// button.
    void Purchase(const Ptr<ProductVO>& product, const Delegate<void()>& onNotStarted = {});
    void RestoreTransactions();
    /// The game server's verdict on a store transaction.
    void VerifyComplete(const Ptr<StoreProduct>& product, int result);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

    void OnStoreInitialized(const List<Ptr<StoreProduct>>& products) override;
    void OnStoreInitializeFailed(StoreInitFailure reason) override;
    StorePurchaseAnswer ProcessPurchase(const Ptr<StoreProduct>& product) override;
    void OnPurchaseFailed(const Ptr<StoreProduct>& product, StorePurchaseFailure reason) override;

    /// What a support request about a rejected receipt says.
    static std::string SupportMessage(const StoreProduct& product);

protected:
    void OnInitialize() override;

private:
    void RequireStore() const;
    void OnInitializeConfiguration();
    void OnInitializeComplete(bool success, std::string_view result);
    void ReqCreatTradeSeq(int productId);
    void ReqGetBuyResult(const StoreProduct& product);
    void OnTradeSeq(const Ptr<CsInfo>& pCsInfo);
    void OnBuyResult(const Ptr<CsInfo>& pCsInfo);
    void ProcessingBuyResult(const Ptr<CmdRspGetBuyResult>& reply);
    void OnPurchase(const Ptr<ProductVO>& product);
    /// Ends the purchase under way without a sale.
    void FailPurchase();
    void ClearOpenOrder();
    Ptr<PayInfo> OpenOrder() const;
    void ShowSupportAlert(const Ptr<StoreProduct>& product);
    /// After a login: a purchase whose reply was lost ends, and receipts that no verdict settled go again.
    void OnLoggedIn();

    bool m_Listening = false;
    bool m_IsLoading = false;
    bool m_IsPurchasing = false;
    int m_ProductID = 0;
    std::map<std::string, Ref<PurchaseVerifyControler>> m_VerifyControlerDictionary;
    /// Paid transactions that the game server has not settled, to send again after the next login.
    std::map<std::string, Ptr<StoreProduct>> m_Unconfirmed;
    /// The store that has started, which sells and confirms.
    AppStore* m_StoreController = nullptr;
};

} // namespace zen
