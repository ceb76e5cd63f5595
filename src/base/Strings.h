#pragma once

#include "base/List.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Strings are UTF-8. Nothing here depends on the locale.
namespace zen {

/// Keeps empty pieces: "a||b" has three, and "" has one.
List<std::string> Split(std::string_view text, char separator);
List<std::string> Split(std::string_view text, std::string_view separator);
/// The runs between white space.
List<std::string> Words(std::string_view text);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

/// Every occurrence, left to right; inserted text is not scanned again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool IsValidUtf8(std::string_view text);
/// The conversions turn whatever is malformed into U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// Servers state their length limits in UTF-16 units.
int Utf16Length(std::string_view text);
/// The characters that lie wholly within the given UTF-16 units; a surrogate pair is never split.
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);

/// The whole text must be the number, apart from white space around it; a leading "+" is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<uint64_t> ParseULong(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The fewest digits that read back as the same number: 0.1f is "0.1", 2.0 is "2".
std::string FormatShortest(float value);
std::string FormatShortest(double value);
/// Exactly `decimals` places; halves round away from zero.
std::string FormatFixed(double value, int decimals);
/// 1234567 is "1,234,567".
std::string FormatGrouped(int64_t value);

/// Fills "{0}", "{1}"... of a pattern that is only known at run time, such as a translated text. "{{" and "}}" are
/// braces. A placeholder without an argument stays as it is; arguments are not scanned.
std::string FormatIndexed(std::string_view pattern, const List<std::string>& arguments);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// Lower-case digits.
std::string ToHex(std::string_view bytes);
/// For a value inside a web address: escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

/// Lets a map with std::string keys be searched by string_view: `unordered_map<string, V, StringHash, equal_to<>>`.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace zen
