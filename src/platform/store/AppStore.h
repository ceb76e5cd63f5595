#pragma once

#include "platform/OutsideService.h"

#include <map>

namespace zen {

/// One product as the platform's store lists it, and after a purchase the transaction that bought it.
struct StoreProduct : Object {
    std::string id;
    bool availableToPurchase = false;
    /// In the store's currency; 0 and an empty text when the store gave no price.
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    std::string transactionId;
    bool hasReceipt = false;
    std::string receipt;
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
enum class StorePurchaseAnswer { Complete, Pending };

std::string_view NameOf(StoreInitFailure reason);
std::string_view NameOf(StorePurchaseFailure reason);

/// What the store reports back, on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnStoreInitialized(const List<Ptr<StoreProduct>>& products) = 0;
    virtual void OnStoreInitializeFailed(StoreInitFailure reason) = 0;
    /// A purchase is paid, now or in an earlier run; Pending keeps it to be delivered again until confirmed.
    virtual StorePurchaseAnswer ProcessPurchase(const Ptr<StoreProduct>& product) = 0;
    virtual void OnPurchaseFailed(const Ptr<StoreProduct>& product, StorePurchaseFailure reason) = 0;
};

class DesktopAppStore;

/// The platform's in-app store: it sells consumable products for real money.
class AppStore : public OutsideService<AppStore, DesktopAppStore> {
public:
    /// The listener must outlive the store's use of it.
    virtual void Initialize(const List<std::string>& productIds, const std::string& publicKey,
                            StoreListener* listener) = 0;
    /// The payload travels with the purchase into its receipt.
    virtual void InitiatePurchase(const Ptr<StoreProduct>& product, const std::string& payload) = 0;
    virtual void ConfirmPendingPurchase(const Ptr<StoreProduct>& product) = 0;
    virtual void RestoreTransactions() = 0;
};

/// The desktop's stand-in: a store that sells everything asked of it at no listed price and answers at once, as
/// its scripts say. Paid purchases stay pending until confirmed and come back at the next initialisation, also in a
/// later run: like a real store, it keeps them on the device until they are finished.
class DesktopAppStore : public AppStore {
public:
    /// Takes up the purchases that an earlier run left unconfirmed.
    DesktopAppStore();

    void Initialize(const List<std::string>& productIds, const std::string& publicKey,
                    StoreListener* listener) override;
    void InitiatePurchase(const Ptr<StoreProduct>& product, const std::string& payload) override;
    void ConfirmPendingPurchase(const Ptr<StoreProduct>& product) override;
    void RestoreTransactions() override {}

    /// Gives a product a price, as a real store would list it.
    void SetPrice(const std::string& productId, double price, std::string text, std::string currency);
    /// Leaves a product out of the catalogue.
    void Withhold(const std::string& productId) { m_Withheld.insert(productId); }
    /// Paid purchases that were not confirmed yet, by transaction.
    const std::map<std::string, Ptr<StoreProduct>>& Pending() const { return m_Pending; }
    /// Makes the next purchase arrive without its receipt.
    void DropNextReceipt() { m_DropReceipt = true; }
    /// The receipt that the stand-in writes: the product, the transaction and the payload.
    static std::string ReceiptOf(const std::string& productId, const std::string& transactionId,
                                 const std::string& payload);
    /// The preference that holds the unconfirmed purchases and the last transaction number.
    static constexpr std::string_view kStoredPending = "DesktopStorePending";

    AnswerScript Initializing;
    /// Fail declines the payment, Cancel is the player's, Silent never answers.
    AnswerScript Purchasing;

private:
    struct Price {
        double value = 0;
        std::string text;
        std::string currency;
    };

    StoreListener* m_Listener = nullptr;
    std::map<std::string, Ptr<StoreProduct>> m_Products;
    std::map<std::string, Price> m_Prices;
    std::set<std::string> m_Withheld;
    std::map<std::string, Ptr<StoreProduct>> m_Pending;
    int m_Transactions = 0;
    bool m_DropReceipt = false;

    void Store() const;
};

} // namespace zen
