#pragma once

#include "base/List.h"
#include "core/ResourceEnum.h"

namespace zen {

/// What time and resources cost in the premium currency. A rate, in basis points, first reduces what is bought; it
/// must be above -10000. Like the server, this works in single precision.
class CalculateCashUtil {
public:
    /// Any time but 0 costs at least 1.
    static int64_t GetCashByTime(int64_t lTime, int64_t lRate = 0);

    /// For a cost of energy, mineral, crystal and alloy. Any other length is logged and priced 0.
    static int64_t GetCashByResource(const List<int64_t>& pResourceList, const List<int64_t>& pRateList = {});

    /// 0 if the player has that much. Otherwise the price of all of it, not only of what is missing.
    static int64_t GetCashByResource(int64_t lResource, ResourceEnum pResourceEnum, int64_t lRate = 0);
    static int64_t GetCashByResource(int64_t lResource, int nResourceID, int64_t lRate = 0);

    /// How much of the resource one unit of the currency buys.
    static float GetCashToResourceValue(ResourceEnum pResourceEnum);

    /// The share of a price that the holder of a platinum card pays, in basis points; 0 means no discount.
    static int64_t GetTotalCashBuff();

    /// That share of a price.
    static int64_t ReducingCash(int64_t lValue, int64_t lRate);
};

} // namespace zen
