#pragma once

#include <string_view>

namespace zen {

/// Which characters players may type where. Lengths are for the forms to check.
class CheckStringValidUtil {
public:
    /// ASCII letters, digits and most punctuation; no blank, and nothing that reads as a placeholder.
    static bool IsAccountValid(std::string_view strValue);
    /// The same, and Chinese ideographs.
    static bool IsNameValidCN(std::string_view strValue);
    static bool IsMailValid(std::string_view strValue);
};

} // namespace zen
