/*
 * Gives a store product the price, currency and text to show: the store's own listing wins when it
 * carries a localized price text, and the game's tables fill in otherwise. The fallback goes from
 * the device's language to a currency in LanguageToCurrency, then from the recharge row's tier to
 * that currency's price in PurchasingPriceConfProxy. Those two load their tables in their
 * constructors, while the recharge rows arrive through TConfProxy and OnParserNode. An unknown
 * language or tier fails, but a currency that the tier lacks counts as 0 and a currency without a
 * symbol shows its code.
 */
#include "store/tables/PurchasingIDConfProxy.h"

#include "core/DeviceInfo.h"
#include "platform/store/AppStore.h"

namespace zen {
namespace {

constexpr std::string_view kTierColumn = "exchange_tier";
constexpr size_t kCurrencyLength = 3;

/// The currency of a price column: the part after its one "_", when that is three characters long.
std::optional<std::string> CurrencyOfColumn(std::string_view name) {
    const size_t bar = name.find('_');
    // A second bar rules the column out: "price_usd" gives "usd", "price_usd_old" gives nothing,
    // and "exchange_tier" falls to the length check below. The case is kept, so a column has to
    // spell the currency as the language table does.
    if (bar == std::string_view::npos || name.find('_', bar + 1) != std::string_view::npos) return std::nullopt;
    const std::string_view code = name.substr(bar + 1);
    if (code.size() != kCurrencyLength) return std::nullopt;
    return std::string(code);
}

} // namespace

// Currency, Price and PriceString all turn on this one test, so a store price is not paired with a
// currency from the tables.
bool PurchasingIDVO::HasStorePrice() const { return Product && !Product->localizedPriceString.empty(); }

std::string PurchasingIDVO::Currency() const {
    if (HasStorePrice()) return Product->isoCurrencyCode;
    return LanguageToCurrency::GetInstance()->GetCurrencyByLanguage();
}

std::string PurchasingIDVO::CurrencySymbol() const {
    return LanguageToCurrency::GetInstance()->GetSymbolByCurrency(Currency());
}

double PurchasingIDVO::Price() const {
    if (HasStorePrice()) return Product->localizedPrice;
    return PurchasingPriceConfProxy::GetInstance()->GetProductPricingVOByTier(Tier)->GetPriceByCurrency(Currency());
}

std::string PurchasingIDVO::PriceString() const {
    if (HasStorePrice()) return Product->localizedPriceString;
    const double price = Price();
    // 0 is what a tier gives for a currency it lacks, so it is not printed as an amount; 4.5 is
    // printed as 4.50.
    const std::string number = price != 0 ? fmt::format("{:.2f}", price) : fmt::format("Tier {}", Tier);
    return CurrencySymbol() + number;
}

Ptr<PurchasingIDVO> PurchasingIDConfProxy::OnParserNode(const ConfRow& row) {
    const auto product = New<PurchasingIDVO>();
    product->ID = row.Int("recharge_id");
    product->Tier = row.Int("recharge_tier");
    product->PurchasingID = row.String("recharge_androidid");
    return product;
}

Ptr<PurchasingIDVO> PurchasingIDConfProxy::GetPurchasingIDVOByPurchaseID(const std::string& purchaseId) {
    return GetDataVOList().Find([&](const Ptr<PurchasingIDVO>& row) { return row->PurchasingID == purchaseId; });
}

double ProductPricingVO::GetPriceByCurrency(std::string_view currency) const {
    const auto price = PricingDirectory.find(currency);
    return price == PricingDirectory.end() ? 0 : price->second;
}

PurchasingPriceConfProxy::PurchasingPriceConfProxy() {
    SetSource();
    Initialize();
}

std::map<int, Ptr<ProductPricingVO>>& PurchasingPriceConfProxy::PriceDictionary() {
    // Recreates the map after OnDispose has dropped it; it then stays empty until SetSource runs
    // again.
    if (!m_Prices) m_Prices.emplace();
    return *m_Prices;
}

void PurchasingPriceConfProxy::SetSource() {
    for (const ConfRow& row :
         ConfRow::Load({"conf_exchange_c", "Conf_Exchange_Tab", "Conf_Exchange", ConfBundle::kCommon})) {
        const auto tier = New<ProductPricingVO>();
        tier->Tier = row.Int(kTierColumn);
        std::map<std::string, int> seen;
        const List<XmlNode> cells = row.Children();
        // Names are counted before any price is read, so both copies of a repeated column are
        // dropped, not just the second.
        for (const XmlNode& cell : cells) ++seen[std::string(cell.Name())];
        for (const XmlNode& cell : cells) {
            const std::optional<std::string> currency = CurrencyOfColumn(cell.Name());
            // A column written twice prices nothing.
            if (!currency || seen[std::string(cell.Name())] != 1) continue;
            tier->PricingDirectory[*currency] = SplitToList::Convert<double>(cell.Text());
        }
        // A later row with the same tier replaces the earlier one whole; their prices are not
        // merged.
        PriceDictionary()[tier->Tier] = tier;
    }
}

Ptr<ProductPricingVO> PurchasingPriceConfProxy::GetProductPricingVOByTier(int tier) {
    const auto found = PriceDictionary().find(tier);
    if (found == PriceDictionary().end()) Fail("无法找到定价,Tier : {}", tier);
    return found->second;
}

void PurchasingPriceConfProxy::OnDispose() {
    m_Prices.reset();
    TInstance::OnDispose();
}

LanguageToCurrency::LanguageToCurrency() {
    SetSource();
    Initialize();
}

void LanguageToCurrency::SetSource() {
    for (const ConfRow& row :
         ConfRow::Load({"conf_language_c", "Conf_Language_Tab", "Conf_Language", ConfBundle::kCommon})) {
        const std::string currency = row.String("language_moneytype");
        m_Currencies[row.String("language_nation")] = currency;
        const std::string symbol = row.String("language_moneysymbol");
        // Several languages may share a currency, which keeps the first non-empty symbol found. A
        // repeated language instead takes the currency of its last row.
        if (!symbol.empty() && !m_Symbols.contains(currency)) m_Symbols[currency] = symbol;
    }
}

std::string LanguageToCurrency::GetCurrencyByLanguage(const std::string& language) const {
    const auto found = m_Currencies.find(language);
    if (found == m_Currencies.end()) Fail("无法找到货币,Language : {}", language);
    return found->second;
}

std::string LanguageToCurrency::GetCurrencyByLanguage() const {
    return GetCurrencyByLanguage(DeviceInfo::SystemLanguage());
}

std::string LanguageToCurrency::GetSymbolByCurrency(const std::string& currency) const {
    const auto found = m_Symbols.find(currency);
    return found == m_Symbols.end() ? currency : found->second;
}

void LanguageToCurrency::OnDispose() {
    m_Currencies.clear();
    m_Symbols.clear();
    TInstance::OnDispose();
}

} // namespace zen
