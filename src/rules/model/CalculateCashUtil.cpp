/*
 * Converts times and resource amounts into a price: a rate first shrinks the amount, then the
 * amount is divided by what one unit buys, as set in the parameter table. The list overload prices
 * its entries one by one through the single-resource overloads, which also look at the player's
 * stock. The discount is separate: GetTotalCashBuff finds the share and ReducingCash applies it,
 * and the pricing functions call neither.
 */
#include "rules/model/CalculateCashUtil.h"

#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "rules/model/CalculateBuffUtil.h"
#include "store/model/MonthCardService.h"

namespace zen {
namespace {

constexpr float kWhole = CalculateBuffUtil::kWhole;
constexpr int kCostEntries = 4;
constexpr ResourceEnum kForSale =
    ResourceEnum::Energy | ResourceEnum::Mineral | ResourceEnum::Crystal | ResourceEnum::Alloy;

float Parameter(std::string_view key) { return ParamConfProxy::GetInstance()->GetParam<float>(key); }

// A rate of 0 returns the amount untouched by float rounding. Negative rates use the same
// division, unlike in CalculateBuffUtil::Reducing: 1000 at -5000 becomes 2000 here, but 1500
// there.
int64_t ApplyRate(int64_t amount, int64_t rate) {
    return rate == 0 ? amount : ToLong(static_cast<float>(amount) * kWhole / (static_cast<float>(rate) + kWhole));
}

// Rounds down, but never below 1. At 100 per unit, 250 costs 2 and 40 costs 1.
int64_t PriceOf(int64_t amount, float amountPerUnit) {
    return std::max(1, FloorToInt(static_cast<float>(amount) / amountPerUnit));
}

} // namespace

int64_t CalculateCashUtil::GetCashByTime(int64_t lTime, int64_t lRate) {
    return lTime == 0 ? 0 : PriceOf(ApplyRate(lTime, lRate), Parameter("gec_to_time"));
}

int64_t CalculateCashUtil::GetCashByResource(const List<int64_t>& pResourceList, const List<int64_t>& pRateList) {
    if (pResourceList.Count() != kCostEntries) {
        Log::Error("CalculateCashUtil - 传入数据错误!");
        return 0;
    }
    // Rates of any other length are ignored as a whole, and the cost is priced without them.
    const bool hasRates = pRateList.Count() == kCostEntries;
    int64_t price = 0;
    for (int i = 0; i < kCostEntries; ++i) {
        // Resource IDs start at 1, hence i + 1. The minimum price holds per entry, so four small
        // shortages cost at least 4.
        price += GetCashByResource(pResourceList[i], i + 1, hasRates ? pRateList[i] : 0);
    }
    return price;
}

int64_t CalculateCashUtil::GetCashByResource(int64_t lResource, ResourceEnum pResourceEnum, int64_t lRate) {
    if (!ResourceExtension::ContentValue(kForSale, pResourceEnum)) return 0;
    const int64_t cost = ApplyRate(lResource, lRate);
    // The stock is compared with the reduced cost: 1200 at a rate of 2500 is 960, which a stock of
    // 960 already covers.
    return cost <= ResourceUtil::GetValue(pResourceEnum) ? 0 : PriceOf(cost, GetCashToResourceValue(pResourceEnum));
}

int64_t CalculateCashUtil::GetCashByResource(int64_t lResource, int nResourceID, int64_t lRate) {
    return GetCashByResource(lResource, ResourceUtil::GetResourceEnum(nResourceID), lRate);
}

float CalculateCashUtil::GetCashToResourceValue(ResourceEnum pResourceEnum) {
    switch (pResourceEnum) {
    case ResourceEnum::Energy: return Parameter("gec_to_energy");
    case ResourceEnum::Mineral: return Parameter("gec_to_mineral");
    case ResourceEnum::Crystal: return Parameter("gec_to_crystal");
    case ResourceEnum::Alloy: return Parameter("gec_to_alloy");
    default: return 1;
    }
}

int64_t CalculateCashUtil::GetTotalCashBuff() {
    const bool hasPlatinumCard = MonthCardService::HasInstance() && MonthCardService::GetInstance()->isInPlatinumCard();
    // Without the card the result is 0 even if other sources grant such an effect; with it, all
    // sources are summed.
    if (!hasPlatinumCard) return 0;
    return CalculateBuffUtil::GetTotalBuff(ParamConfProxy::GetInstance()->GetListParam("gec_discount_func"),
                                           CalculateBuffData{.ResourceEnum = ResourceEnum::Cash});
}

// A rate of 8000 turns 500 into 400. A rate of 0 would give 0, so callers must handle "no
// discount" before calling this.
int64_t CalculateCashUtil::ReducingCash(int64_t lValue, int64_t lRate) {
    return ToLong(static_cast<float>(lValue) * (static_cast<float>(lRate) / kWhole));
}

} // namespace zen
