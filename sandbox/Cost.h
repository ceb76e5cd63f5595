#pragma once

#include "protocol/Records.h"
#include "sandbox/Table.h"

namespace zen::sandbox {

/// Amounts of resources: a price, a refund or a stock.
struct Cost {
    int64_t energy = 0;
    int64_t mineral = 0;
    int64_t crystal = 0;
    int64_t alloy = 0;
    int64_t power = 0;
    int64_t cash = 0;
    int64_t blackCoin = 0;

    /// From a cell that lists energy, mineral, crystal and alloy; it may stop early.
    static Cost FromList(const Cell& cell);

    /// From a resource id as awards use it: 1 energy, 2 mineral, 3 crystal, 4 alloy, 5 jump power, 6 cash.
    static Cost OfResource(int id, int64_t amount);

    Cost operator+(const Cost& other) const;
    Cost operator*(int64_t factor) const;
    Cost operator/(int64_t divisor) const;
    bool operator==(const Cost&) const = default;

    bool Covers(const Cost& price) const;
};

/// The premium price of finishing that much sooner.
int64_t CashForTime(int64_t seconds);

/// What is paid instead of `price` by one who buys their way past a shortage: each of the four basic resources that
/// `stock` does not cover is replaced, whole, by its premium price.
Cost BuyMissing(Cost price, const Cost& stock);

using Awards = List<Ptr<AwardInfo>>;

Ptr<AwardInfo> MakeAward(AwardType type, int id, int amount);

/// From a row's three parallel lists.
Awards MakeAwards(const Cell& types, const Cell& ids, const Cell& amounts);

} // namespace zen::sandbox
