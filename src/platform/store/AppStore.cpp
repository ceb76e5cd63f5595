/*
 * Plays an in-app store on the desktop: scripted answers decide whether initialising or buying
 * succeeds, fails or gets no reply, and a result reaches the listener within the same call.
 * Initialize must come first, because it sets the listener that purchases report to. A successful
 * purchase enters m_Pending and the preferences before the listener sees it, and leaves when the
 * listener answers Complete or confirms it later. The constructor reads the preference back, and
 * the next successful Initialize delivers those purchases again.
 */
#include "platform/store/AppStore.h"

#include "base/Log.h"
#include "engine/assets/Preferences.h"

#include <nlohmann/json.hpp>

namespace zen {

std::string_view NameOf(StoreInitFailure reason) {
    switch (reason) {
    case StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a number cast to the enumeration that matches none of its values.
    return "Unknown";
}

std::string_view NameOf(StorePurchaseFailure reason) {
    switch (reason) {
    case StorePurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StorePurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case StorePurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case StorePurchaseFailure::SignatureInvalid: return "SignatureInvalid";
    case StorePurchaseFailure::UserCancelled: return "UserCancelled";
    case StorePurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case StorePurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    case StorePurchaseFailure::Unknown: return "Unknown";
    }
    return "Unknown";
}

DesktopAppStore::DesktopAppStore() {
    const std::string text = Preferences::GetString(kStoredPending);
    if (text.empty()) return;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the error below.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        Log::Error("DesktopAppStore - the stored purchases are unreadable");
        return;
    }
    // The counter continues across runs, so a new purchase cannot take the id of one still
    // pending: after a stored 7 the next is "desktop-8".
    m_Transactions = stored.value("transactions", 0);
    for (const nlohmann::json& entry : stored.value("pending", nlohmann::json::array())) {
        if (!entry.is_object()) continue;
        const auto product = New<StoreProduct>();
        product->id = entry.value("id", "");
        product->transactionId = entry.value("transaction", "");
        product->hasReceipt = entry.value("hasReceipt", false);
        product->receipt = entry.value("receipt", "");
        product->availableToPurchase = true;
        // The transaction is the map's key, so an entry without one is dropped.
        if (!product->transactionId.empty()) m_Pending[product->transactionId] = product;
    }
}

// Rewrites the whole preference from memory, so it must run after a change to m_Pending or
// m_Transactions that has to survive this run.
void DesktopAppStore::Store() const {
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& [transaction, product] : m_Pending) {
        pending.push_back({{"id", product->id},
                           {"transaction", transaction},
                           {"hasReceipt", product->hasReceipt},
                           {"receipt", product->receipt}});
    }
    const nlohmann::json stored = {{"transactions", m_Transactions}, {"pending", pending}};
    Preferences::SetString(kStoredPending, stored.dump());
    Preferences::Save();
}

std::string DesktopAppStore::ReceiptOf(const std::string& productId, const std::string& transactionId,
                                       const std::string& payload) {
    return fmt::format("desktop|{}|{}|{}", productId, transactionId, payload);
}

// Prices are copied into products by Initialize, so a new price shows only after the next
// successful one.
void DesktopAppStore::SetPrice(const std::string& productId, double price, std::string text, std::string currency) {
    m_Prices[productId] = {price, std::move(text), std::move(currency)};
}

void DesktopAppStore::Initialize(const List<std::string>& productIds, const std::string&, StoreListener* listener) {
    m_Listener = listener;
    switch (Initializing.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Fail:
    case ServiceAnswer::Cancel: return listener->OnStoreInitializeFailed(StoreInitFailure::PurchasingUnavailable);
    case ServiceAnswer::Succeed: break;
    }
    // Cleared only once success is certain, so a failed or silent attempt leaves the earlier
    // catalogue in place.
    m_Products.clear();
    List<Ptr<StoreProduct>> listed;
    for (const std::string& id : productIds) {
        if (m_Withheld.contains(id)) continue;
        const auto product = New<StoreProduct>();
        product->id = id;
        product->availableToPurchase = true;
        if (const auto price = m_Prices.find(id); price != m_Prices.end()) {
            product->localizedPrice = price->second.value;
            product->localizedPriceString = price->second.text;
            product->isoCurrencyCode = price->second.currency;
        }
        m_Products[id] = product;
        listed.Add(product);
    }
    listener->OnStoreInitialized(listed);
    // What was paid and never confirmed comes back.
    const std::map<std::string, Ptr<StoreProduct>> pending = m_Pending;
    // The loop runs over a copy because the listener may confirm or start a purchase from inside
    // ProcessPurchase, which changes m_Pending. Erasing a transaction that is already gone does
    // nothing.
    for (const auto& [transaction, product] : pending) {
        if (listener->ProcessPurchase(product) == StorePurchaseAnswer::Complete) m_Pending.erase(transaction);
    }
    if (m_Pending.size() != pending.size()) Store();
}

// The product must not be null. A declined, cancelled or silent attempt returns before a
// transaction number is used, and leaves a requested receipt drop waiting for the next success.
void DesktopAppStore::InitiatePurchase(const Ptr<StoreProduct>& product, const std::string& payload) {
    if (!m_Listener) return;
    switch (Purchasing.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Fail: return m_Listener->OnPurchaseFailed(product, StorePurchaseFailure::PaymentDeclined);
    case ServiceAnswer::Cancel: return m_Listener->OnPurchaseFailed(product, StorePurchaseFailure::UserCancelled);
    case ServiceAnswer::Succeed: break;
    }
    // A copy, so the listed product stays without a transaction and two purchases of it remain
    // separate entries.
    const auto bought = New<StoreProduct>(*product);
    bought->transactionId = fmt::format("desktop-{}", ++m_Transactions);
    // The exchange clears the flag as it reads it, so one request drops one receipt.
    bought->hasReceipt = !std::exchange(m_DropReceipt, false);
    if (bought->hasReceipt) bought->receipt = ReceiptOf(bought->id, bought->transactionId, payload);
    // Kept before the listener hears of it: a run that ends while the receipt is checked still has it next time.
    m_Pending[bought->transactionId] = bought;
    Store();
    if (m_Listener->ProcessPurchase(bought) == StorePurchaseAnswer::Complete) {
        m_Pending.erase(bought->transactionId);
        Store();
    }
}

// Matches by transaction id, so another object with the same id also confirms the purchase. A null
// product or an unknown id writes nothing.
void DesktopAppStore::ConfirmPendingPurchase(const Ptr<StoreProduct>& product) {
    if (product && m_Pending.erase(product->transactionId) > 0) Store();
}

} // namespace zen
