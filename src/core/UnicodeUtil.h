#pragma once

#include "base/List.h"

#include <string>
#include <string_view>

namespace zen {

/// Texts and their escape forms.
class UnicodeUtil {
public:
    /// Each UTF-16 unit as "/u" and four hex digits.
    static std::string ToUnicode(std::string_view strText);
    /// The reverse. A malformed text is logged and comes back as it is.
    static std::string ToString(std::string_view strText);
    /// Takes what ToUnicode gives: whether it has a unit from D000 to EFFF, as every emoji beyond U+FFFF does.
    static bool HasEmoji(std::string_view strText);

    /// The code points, with backslash escapes undone, in a list that is padded with at least one 0.
    static List<int> StringToIntArray(std::string_view strText);

    /// The four, or eight, hex digits from position i on.
    static int GetUTF16(std::string_view text, int i) { return ReadHex(text, i, 4); }
    static int GetUTF32(std::string_view text, int i) { return ReadHex(text, i, 8); }
    /// 15 for what is no hex digit.
    static int HexToInt(char c);

private:
    static int ReadHex(std::string_view text, int i, int digits);
};

} // namespace zen
