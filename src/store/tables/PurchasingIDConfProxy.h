#pragma once

#include "core/TConfProxy.h"

#include <map>

namespace zen {

struct StoreProduct;

/// A product of the platform's store: the game's recharge id, the store's product id and a price tier.
struct PurchasingIDVO : TDataVO {
    int Tier = 0;
    std::string PurchasingID;
    /// The store's listing, once the store has said it sells it.
    Ptr<StoreProduct> Product;

    /// The store's, or else that of the device's language.
    std::string Currency() const;
    std::string CurrencySymbol() const;
    double Price() const;
    /// The store's own text, or the symbol and the tier's price with two decimals, or "Tier" and the tier.
    std::string PriceString() const;

private:
    /// Whether the store listed the product with a price of its own.
    bool HasStorePrice() const;
};

class PurchasingIDConfProxy : public TConfProxy<PurchasingIDConfProxy, PurchasingIDVO> {
public:
    PurchasingIDConfProxy() : TConfProxy({"recharge_c", "Recharge_Tab", "Recharge", ConfBundle::kCommon}) {}

    /// Empty when no row has that store id.
    Ptr<PurchasingIDVO> GetPurchasingIDVOByPurchaseID(const std::string& purchaseId);

private:
    Ptr<PurchasingIDVO> OnParserNode(const ConfRow& row) override;
};

/// One price tier in every currency that it names.
struct ProductPricingVO : Object {
    int Tier = 0;
    std::map<std::string, double, std::less<>> PricingDirectory;

    bool ContainsCurrency(std::string_view currency) const { return PricingDirectory.contains(currency); }
    /// 0 for a currency that the tier lacks.
    double GetPriceByCurrency(std::string_view currency) const;
};

class PurchasingPriceConfProxy : public TInstance<PurchasingPriceConfProxy> {
public:
    PurchasingPriceConfProxy();

    void SetSource();
    /// Throws for a tier without a row.
    Ptr<ProductPricingVO> GetProductPricingVOByTier(int tier);
    std::map<int, Ptr<ProductPricingVO>>& PriceDictionary();

protected:
    void OnDispose() override;

private:
    std::optional<std::map<int, Ptr<ProductPricingVO>>> m_Prices;
};

/// The currency of each of the device's languages, and the symbol of each currency.
class LanguageToCurrency : public TInstance<LanguageToCurrency> {
public:
    LanguageToCurrency();

    void SetSource();
    /// Throws for a language without a row.
    std::string GetCurrencyByLanguage(const std::string& language) const;
    /// The device's language.
    std::string GetCurrencyByLanguage() const;
    /// The code itself when it has no symbol.
    std::string GetSymbolByCurrency(const std::string& currency) const;

protected:
    void OnDispose() override;

private:
    std::map<std::string, std::string, std::less<>> m_Currencies;
    std::map<std::string, std::string, std::less<>> m_Symbols;
};

} // namespace zen
