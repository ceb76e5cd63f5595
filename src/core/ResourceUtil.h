#pragma once

#include "core/ResourceEnum.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace zen {

/// The player's resources: amounts, names and icons.
class ResourceUtil {
public:
    /// -1, with an error logged, when nobody is logged in.
    static int64_t GetValue(ResourceEnum resource);
    /// "1,234,567"
    static std::string GetFormatValue(ResourceEnum resource);
    /// "1.23M"
    static std::string GetShortFormatValue(ResourceEnum resource);

    /// Three digits and a suffix: "999", "1.00K", "12.3K", "123K", "1.23M".
    static std::string GetShortFormated(int64_t lValue);
    static std::string GetShortFormated(std::floating_point auto fValue) { return ShortenReal(fValue); }

    static std::string GetName(ResourceEnum resource);
    /// The resource's name in text keys such as "com@ConsumeMineral"; "Other" for one without.
    static std::string_view ResourceWord(ResourceEnum resource);
    /// Tables and messages number the resources from 1: energy, mineral, crystal, alloy, cash. Anything else is None.
    static ResourceEnum GetResourceEnum(int nIndex);
    /// The reverse, with 6 for BlackCoin and 0 for the rest.
    static int GetResourcIndex(ResourceEnum resource);
    static std::string GetResourceIconStr(ResourceEnum resource);
    static std::string GetResourceFlatIconStr(ResourceEnum resource);

    /// "1.50 KB"
    static std::string ConvertBytes(double dLength);
    /// "1.50 KB/s"
    static std::string ConvertBytesPreSecond(double dLength);

private:
    static std::string ShortenReal(double value);
};

} // namespace zen
