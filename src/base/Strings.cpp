/*
 * Trims, cuts, converts, parses and formats text, returning new strings and keeping no state
 * between calls. Inside, the work is done on string_views that shrink from the front as pieces are
 * consumed, so each loop must remove at least one byte per round. The number parsers share one
 * template, and the UTF conversions meet in UTF-32: malformed input becomes U+FFFD either on the
 * way into it or on the way out to UTF-8.
 */
#include "base/Strings.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zen {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacement = 0xFFFD;

// The result is a view into the caller's text, so it is valid only as long as that memory is. Text
// of nothing but white space gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // therefore refused; without the second test it would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "12px", the error covers numbers out of T's
    // range, and isfinite turns down "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges, so they pass
        // unchanged and the length in bytes stays the same.
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return result;
}

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsLeadSurrogate(char32_t unit) { return IsSurrogate(unit) && unit < 0xDC00; }
bool IsTrailSurrogate(char32_t unit) { return IsSurrogate(unit) && unit >= 0xDC00; }
int Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

} // namespace

List<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator would be found at 0 forever, so it ends the loop at once and the whole
    // text becomes the one piece. What follows the last separator is added after the loop, even if
    // empty.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.Add(std::string(text.substr(0, end)));
        text.remove_prefix(end + separator.size());
    }
    pieces.Add(std::string(text));
    return pieces;
}

List<std::string> Words(std::string_view text) {
    List<std::string> words;
    while (!(text = Trimmed(text)).empty()) {
        // Trimming has put a non-space character first, so a word is never empty and the loop
        // always advances. For the last word find_first_of gives npos, and substr takes all that
        // is left.
        const std::string_view word = text.substr(0, text.find_first_of(kWhiteSpace));
        words.Add(std::string(word));
        text.remove_prefix(word.size());
    }
    return words;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match without end, so the text is then returned as it is. Matches do
    // not overlap: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Changing case keeps the byte length, so texts of different sizes cannot match and are told
    // apart without making copies.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool IsValidUtf8(std::string_view text) {
    // Gathers the bits of all bytes: if the top bit was never set, the text is plain ASCII, hence
    // valid, and needs no decoding.
    unsigned char allBits = 0;
    for (const char byte : text) allBits |= byte;
    const bool isAscii = allBits < 0x80;
    return isAscii || utf8::is_valid(text.begin(), text.end());
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        // The unchecked decoder may only see valid bytes, so it gets the stretch before the first
        // fault. Then one U+FFFD stands for one skipped byte, and the search resumes behind it:
        // "a", 0xFF, "b" becomes three characters, while a sequence cut short after two bytes
        // gives two replacements.
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(result));
        if (invalid == text.end()) break;
        result += kReplacement;
        text.remove_prefix(invalid - text.begin() + 1);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    // Repairs the text by a round trip through UTF-32. Its result is valid UTF-8, so this calls
    // itself only once.
    if (!IsValidUtf8(text)) return ToUtf16(ToUtf8(ToUtf32(text)));
    std::u16string result;
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        // The unchecked append does not test its input, so surrogates and values beyond the
        // Unicode range must be replaced here.
        const bool valid = character <= 0x10FFFF && !IsSurrogate(character);
        utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(result));
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (IsLeadSurrogate(character) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i consumes the trail
            // unit; a surrogate without its partner goes on as it is and becomes U+FFFD in the
            // UTF-32 overload.
            character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        characters += character;
    }
    return ToUtf8(characters);
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Utf16Substring(std::string_view text, int start, int length) {
    // Summed in 64 bits, since the default length of INT32_MAX plus any positive start would
    // overflow an int.
    const int64_t end = int64_t{start} + length;
    std::u32string kept;
    int64_t at = 0;
    for (const char32_t character : ToUtf32(text)) {
        // With "a", U+1F600, "b" the units begin at 0, 1 and 3. Start 0 and length 2 keep only
        // "a", as the pair would end at 3; start 2 keeps only "b", as the pair begins before it.
        if (at >= start && at + Utf16Units(character) <= end) kept += character;
        at += Utf16Units(character);
    }
    return ToUtf8(kept);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }

std::optional<uint64_t> ParseULong(std::string_view text) { return Parse<uint64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatShortest(float value) { return fmt::format("{}", value); }

std::string FormatShortest(double value) { return fmt::format("{}", value); }

std::string FormatFixed(double value, int decimals) {
    // Rounded before formatting because the formatter would take the exact half 0.125 to "0.12",
    // where this gives "0.13". Negative decimals round left of the point: 1270 with -2 is "1300".
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, std::max(decimals, 0));
}

std::string FormatGrouped(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from right to left so that an insertion does not shift the places still to come.
    // Stopping at the first digit keeps "-123" from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string FormatIndexed(std::string_view pattern, const List<std::string>& arguments) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        // An index of -1 stands for no placeholder. In "{{0}}" the text up to the first closing
        // brace is "{0", which is no number, so the doubled braces are reduced below and "{0}"
        // comes out.
        const int index = close == pattern.npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        if (arguments.HasIndex(index)) {
            result += arguments[index];
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        buffer = buffer << 8 | byte;
        // Emits a digit whenever six bits are waiting; older bits stay in the buffer but are
        // masked off. "A" (0x41) gives 16, "Q", and leaves the bits 01, which are padded below to
        // 010000, another "Q", making "QQ==".
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[buffer >> (bits - 6) & 63];
    }
    if (bits > 0) text += kBase64Digits[buffer << (6 - bits) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are padding; a third stays and is refused below, as it is no digit.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const size_t digit = kBase64Digits.find(c);
        if (digit == kBase64Digits.npos) return std::nullopt;
        buffer = buffer << 6 | static_cast<uint32_t>(digit);
        // Up to eight bits wait for the next digit, and those left at the end are dropped: "QQ"
        // holds 12 bits, one byte and four of filling.
        if ((bits += 6) >= 8) bytes += static_cast<char>(buffer >> (bits -= 8));
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string PercentEncode(std::string_view text) {
    // The first 62 Base64 digits are just the letters and numerals, without "+" and "/".
    constexpr std::string_view kAlphanumerics = kBase64Digits.substr(0, 62);
    std::string result;
    for (const char c : text) {
        // Works byte by byte, so a character of two bytes becomes two escapes: U+00E9 is "%C3%A9".
        const bool plain = Contains(kAlphanumerics, {&c, 1}) || Contains("-._~", {&c, 1});
        result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

} // namespace zen
