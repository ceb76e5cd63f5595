/*
 * Answers questions about resources from one table of facts and formats amounts for display.
 * Names, icons and indices go through FactsOf, while amounts come from the login service. Large
 * amounts are shortened in steps of 1000, byte sizes in steps of 1024.
 */
#include "core/ResourceUtil.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "login/LoginService.h"

#include <span>

namespace zen {
namespace {

using enum ResourceEnum;

// The defaults serve the rows that leave them out: index 0 means that tables have no number for
// the resource, and icon 1 is the one Energy uses.
struct ResourceFacts {
    ResourceEnum resource;
    std::string_view name;
    int index = 0;
    int icon = 1;
};

// None must stay first, since FactsOf falls back on it. The alliance's resources share names and
// icons with the player's but have index 0. Index and icon may differ: Cash has 5 and 6.
constexpr ResourceFacts kResources[] = {
    {None, "None"},
    {Energy, "Energy", 1, 1},
    {Mineral, "Mineral", 2, 2},
    {Crystal, "Crystal", 3, 3},
    {Alloy, "Alloy", 4, 4},
    {Cash, "Cash", 5, 6},
    {Power, "Power"},
    {UnionEnergy, "Energy", 0, 1},
    {UnionMineral, "Mineral", 0, 2},
    {UnionCrystal, "Crystal", 0, 3},
    {UnionAlloy, "Alloy", 0, 4},
    {UserUnionScore, "UserUnionScore"},
    {Other, "Other"},
    {BlackCoin, "BlackCoin", 6, 4096},
};

/// A set of several resources counts as None.
const ResourceFacts& FactsOf(ResourceEnum resource) {
    // Compares whole values, so Energy | Mineral, which is 3, matches no row.
    const auto* found = std::ranges::find(kResources, resource, &ResourceFacts::resource);
    return found == std::end(kResources) ? kResources[0] : *found;
}

std::string WithByteUnit(double value, std::span<const std::string_view> units) {
    constexpr double kStep = 1024;
    // Stops at the last unit however large the value is. 1536 is divided once and gives "1.50 KB".
    for (; value >= kStep && units.size() > 1; units = units.subspan(1)) value /= kStep;
    return fmt::format("{} {}", FormatFixed(value, 2), units.front());
}

} // namespace

int64_t ResourceUtil::GetValue(ResourceEnum resource) {
    const Ptr<LoginService> login = LoginService::Existing();
    if (login && login->IsLogined()) return login->GetResource(resource);
    Log::Error("AttributesUtil - 尚未登陆!");
    return -1;
}

std::string ResourceUtil::GetFormatValue(ResourceEnum resource) {
    // FactsOf turns sets into None, so Energy | Mineral gives "ParamError" just as None does.
    const bool hasAmount = FactsOf(resource).resource != None && resource != Other;
    return hasAmount ? LM::GetFormat(GetValue(resource)) : "ParamError";
}

// With nobody logged in this gives "-1", as the -1 from GetValue is formatted like an amount.
std::string ResourceUtil::GetShortFormatValue(ResourceEnum resource) { return GetShortFormated(GetValue(resource)); }

std::string ResourceUtil::GetShortFormated(int64_t lValue) {
    constexpr double kStep = 1000;
    constexpr double kLargestShown = 999.99;
    // Converted before taking the absolute value, because the smallest int64_t has no positive
    // counterpart.
    double amount = std::abs(static_cast<double>(lValue));
    if (amount < kStep) return std::to_string(lValue);

    std::string_view suffixes = "KMGT";
    // 12,345,678 is divided twice and gives 12.345678 with "M", then "12.35", cut to "12.3M". From
    // 1000 T on the suffixes have run out, and the limit below shows "999T".
    for (amount /= kStep; amount >= kStep && suffixes.size() > 1; amount /= kStep) suffixes.remove_prefix(1);

    // Without the limit, 999.999 would round up to four digits and be cut to "100".
    std::string digits = FormatFixed(std::min(amount, kLargestShown), 2).substr(0, 4);
    // 123,456 gives "123.46", cut to "123.", so the point has to go.
    if (digits.ends_with('.')) digits.pop_back();
    return (lValue < 0 ? "-" : "") + digits + suffixes.front();
}

// Goes through a whole number, so a value below 1000 shows no decimals.
std::string ResourceUtil::ShortenReal(double value) { return GetShortFormated(ToLong(value)); }

// Unlike GetName, this tells the alliance's resources from the player's: UnionEnergy gives
// "UnionEnergy" here, but "com@Energy" there.
std::string_view ResourceUtil::ResourceWord(ResourceEnum resource) {
    switch (resource) {
    case ResourceEnum::Energy: return "Energy";
    case ResourceEnum::Mineral: return "Mineral";
    case ResourceEnum::Crystal: return "Crystal";
    case ResourceEnum::Alloy: return "Alloy";
    case ResourceEnum::Cash: return "Cash";
    case ResourceEnum::UnionEnergy: return "UnionEnergy";
    case ResourceEnum::UnionMineral: return "UnionMineral";
    case ResourceEnum::UnionCrystal: return "UnionCrystal";
    case ResourceEnum::UnionAlloy: return "UnionAlloy";
    default: return "Other";
    }
}

std::string ResourceUtil::GetName(ResourceEnum resource) {
    return LM::GetText(fmt::format("com@{}", FactsOf(resource).name));
}

ResourceEnum ResourceUtil::GetResourceEnum(int nIndex) {
    // The position is the number: 3 gives Crystal, while -1 and 6 give None.
    constexpr ResourceEnum kByIndex[] = {None, Energy, Mineral, Crystal, Alloy, Cash};
    return nIndex >= 0 && nIndex < std::ssize(kByIndex) ? kByIndex[nIndex] : None;
}

int ResourceUtil::GetResourcIndex(ResourceEnum resource) { return FactsOf(resource).index; }

std::string ResourceUtil::GetResourceIconStr(ResourceEnum resource) {
    return fmt::format("icon/resource/{}", FactsOf(resource).icon);
}

std::string ResourceUtil::GetResourceFlatIconStr(ResourceEnum resource) {
    return fmt::format("icon/resourceflat/{}", FactsOf(resource).icon);
}

std::string ResourceUtil::ConvertBytes(double dLength) {
    constexpr std::string_view kUnits[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    return WithByteUnit(dLength, kUnits);
}

std::string ResourceUtil::ConvertBytesPreSecond(double dLength) {
    constexpr std::string_view kUnits[] = {"B/s", "KB/s", "MB/s", "GB/s", "TB/s", "PB/s"};
    return WithByteUnit(dLength, kUnits);
}

} // namespace zen
