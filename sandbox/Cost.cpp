/*
 * Does arithmetic on bundles of resources, converts resources and time into cash, and builds
 * awards from table cells. The operators and Covers loop over kAmounts, a table of member
 * pointers, so a new resource takes part only once it is listed there. Its position also fixes its
 * id, starting at 1.
 */
#include "sandbox/Cost.h"

#include "sandbox/Result.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zen::sandbox {
namespace {

/// In the order of the resource ids.
constexpr std::array kAmounts{&Cost::energy, &Cost::mineral, &Cost::crystal,  &Cost::alloy,
                              &Cost::power,  &Cost::cash,    &Cost::blackCoin};
// Runs parallel to the first four entries of kAmounts, since BuyMissing uses one index for both.
constexpr std::array kCashRates{"gec_to_energy", "gec_to_mineral", "gec_to_crystal", "gec_to_alloy"};

// Rounds down but charges at least 1: at a rate of 100, 250 units cost 2 and 50 units cost 1.
int64_t CashFor(int64_t amount, std::string_view rate) {
    const float price = std::floor(static_cast<float>(amount) / Table::Param(rate).Float());
    return std::max<int64_t>(1, static_cast<int64_t>(price));
}

} // namespace

// The position in the list is the resource id, so 5, 0, 3 adds 5 energy and 3 crystal. More
// entries than kAmounts has are refused by OfResource.
Cost Cost::FromList(const Cell& cell) {
    Cost cost;
    int id = 0;
    for (const int64_t amount : cell.Longs()) {
        cost = cost + OfResource(++id, amount);
    }
    return cost;
}

Cost Cost::OfResource(int id, int64_t amount) {
    Require(id >= 1 && id <= std::ssize(kAmounts));
    Cost cost;
    cost.*kAmounts[id - 1] = amount;
    return cost;
}

Cost Cost::operator+(const Cost& other) const {
    Cost sum = *this;
    for (const auto amount : kAmounts) {
        sum.*amount += other.*amount;
    }
    return sum;
}

Cost Cost::operator*(int64_t factor) const {
    Cost product = *this;
    for (const auto amount : kAmounts) {
        product.*amount *= factor;
    }
    return product;
}

// Each amount is rounded toward zero separately, so 7 / 2 gives 3 and multiplying back may lose
// units.
Cost Cost::operator/(int64_t divisor) const {
    Require(divisor > 0);
    Cost share = *this;
    for (const auto amount : kAmounts) {
        share.*amount /= divisor;
    }
    return share;
}

bool Cost::Covers(const Cost& price) const {
    return std::all_of(kAmounts.begin(), kAmounts.end(), [&](auto amount) { return this->*amount >= price.*amount; });
}

// Zero needs its own case, as CashFor would charge 1 for it.
int64_t CashForTime(int64_t seconds) { return seconds == 0 ? 0 : CashFor(seconds, "gec_to_time"); }

// Power, cash and black coins have no rate and stay in the price as they are. The added cash is
// not compared with the stock here.
Cost BuyMissing(Cost price, const Cost& stock) {
    for (size_t i = 0; i < kCashRates.size(); ++i) {
        if (price.*kAmounts[i] > stock.*kAmounts[i]) {
            price.cash += CashFor(std::exchange(price.*kAmounts[i], 0), kCashRates[i]);
        }
    }
    return price;
}

Ptr<AwardInfo> MakeAward(AwardType type, int id, int amount) {
    return New<AwardInfo>(AwardInfo{.type = type, .id = id, .param = amount});
}

Awards MakeAwards(const Cell& types, const Cell& ids, const Cell& amounts) {
    const std::vector<int> typeList = types.Ints();
    const std::vector<int> idList = ids.Ints();
    const std::vector<int> amountList = amounts.Ints();
    // Entry i of the three lists makes one award, so the lengths must agree before indexing. Three
    // empty lists give no awards.
    if (idList.size() != typeList.size() || amountList.size() != typeList.size()) {
        Fail("The award lists {}, {} and {} differ in length", types.Text(), ids.Text(), amounts.Text());
    }
    Awards awards;
    for (size_t i = 0; i < typeList.size(); ++i) {
        awards.Add(MakeAward(static_cast<AwardType>(typeList[i]), idList[i], amountList[i]));
    }
    return awards;
}

} // namespace zen::sandbox
