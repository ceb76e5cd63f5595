/*
 * Converts text to and from "/uXXXX" units, and decodes backslash escapes into a zero-padded list
 * of code points. StringToIntArray walks the text with ReadEscape, which reads hex digits through
 * the same ReadHex as the public getters.
 */
#include "core/UnicodeUtil.h"

#include "base/Log.h"
#include "base/Strings.h"

#include <re2/re2.h>

#include <bit>
#include <charconv>

namespace zen {
namespace {

constexpr int kHexBase = 16;

/// Room for a text of that many UTF-16 units and its closing 0.
int PaddedLength(int units) {
    constexpr int kLongestDoubled = 1024;
    constexpr int kSpare = 256;
    // The added 1 is the closing 0: 7 units give 8, but 8 give 16. Above 1024 the room grows by a
    // fixed amount, so 1025 gives 1281.
    return units > kLongestDoubled ? units + kSpare : static_cast<int>(std::bit_ceil(units + 1u));
}

/// Undoes the escape that the text begins with, and says how many characters it took; 0 if it begins with none.
size_t ReadEscape(std::u32string_view text, List<int>& codePoints) {
    if (text.size() < 2 || text[0] != U'\\') return 0;
    const auto hex = [&](size_t digits, int (*read)(std::string_view, int)) -> size_t {
        // With too few characters left this is no escape, and the caller keeps the backslash as
        // plain text.
        if (text.size() < 2 + digits) return 0;
        codePoints.Add(read(ToUtf8(text.substr(2, digits)), 0));
        return 2 + digits;
    };
    const auto control = [&](char character) -> size_t {
        codePoints.Add(character);
        return 2;
    };
    switch (text[1]) {
    case U'r': return control('\r');
    case U't': return control('\t');
    case U'n': return control('\n');
    case U'u': return hex(4, UnicodeUtil::GetUTF16);
    case U'U': return hex(8, UnicodeUtil::GetUTF32);
    case U'\\':
        if (text.size() < 3) return 0;
        // The character after a double backslash is taken as it stands, so an n there stays a
        // letter and makes no line break.
        codePoints.AddRange({'\\', static_cast<int>(text[2])});
        return 3;
    default: return 0;
    }
}

} // namespace

std::string UnicodeUtil::ToUnicode(std::string_view strText) {
    std::string escaped;
    // A character beyond U+FFFF becomes two units: U+1F600 gives /ud83d/ude00.
    for (const char16_t unit : ToUtf16(strText)) escaped += fmt::format("/u{:04x}", static_cast<unsigned>(unit));
    return escaped;
}

std::string UnicodeUtil::ToString(std::string_view strText) {
    const List<std::string> pieces = Split(Replace(strText, "/", ""), 'u');
    std::u16string units;
    // The first piece is whatever precedes the first u, which is empty for ToUnicode's output.
    for (const std::string& piece : pieces.Slice(1, pieces.Count())) {
        uint32_t unit = 0;
        const char* const end = piece.data() + piece.size();
        // The error code catches an empty or overflowing piece; the end check catches stray
        // characters after valid digits.
        if (const auto [stop, error] = std::from_chars(piece.data(), end, unit, kHexBase);
            error != std::errc() || stop != end) {
            Log::Error("UnicodeUtil - \"{}\" is not hexadecimal", piece);
            return std::string(strText);
        }
        units += static_cast<char16_t>(unit);
    }
    return ToUtf8(units);
}

bool UnicodeUtil::HasEmoji(std::string_view strText) {
    // Only lower-case hex matches, which is how ToUnicode writes it.
    static const RE2 kHighUnit("/u[ed][0-9a-f]{3}");
    return RE2::PartialMatch({strText.data(), strText.size()}, kHighUnit);
}

List<int> UnicodeUtil::StringToIntArray(std::string_view strText) {
    const std::u32string characters = ToUtf32(strText);
    List<int> codePoints;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const size_t escapeLength = ReadEscape(rest, codePoints);
        if (escapeLength == 0) codePoints.Add(static_cast<int>(rest.front()));
        // Moving on by at least one character guarantees that the loop ends.
        rest.remove_prefix(std::max<size_t>(escapeLength, 1));
    }
    // Decoding never yields more code points than the text has UTF-16 units, so this only pads.
    // Four characters holding one tab escape give 3 code points in a list of 8.
    codePoints.Resize(PaddedLength(Utf16Length(strText)));
    return codePoints;
}

int UnicodeUtil::HexToInt(char c) {
    // from_chars leaves the value alone on failure, so this start value is the answer for a
    // non-digit.
    int value = kHexBase - 1;
    std::from_chars(&c, &c + 1, value, kHexBase);
    return value;
}

int UnicodeUtil::ReadHex(std::string_view text, int i, int digits) {
    uint32_t value = 0;
    // Unsigned arithmetic lets eight digits fill all 32 bits without signed overflow. The at call
    // throws when the text is too short.
    for (int digit = 0; digit < digits; ++digit) value = value * kHexBase + HexToInt(text.at(i + digit));
    return static_cast<int>(value);
}

} // namespace zen
