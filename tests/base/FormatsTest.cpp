/*
 * Pins down what the base helpers for numbers, text, dates and files return at the edges of their
 * input, where plain C++ would be undefined, round differently or fail halfway. The tests need no
 * fixture and share no state, so each one stands alone and can run in any order. Most call a
 * helper with a literal and compare the result; the power of two test also sweeps float bit
 * patterns against the standard library, and the file test works in a temporary folder of its own.
 */
#include "base/Date.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/PowerOfTwo.h"
#include "base/Strings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

namespace zen {
namespace {

TEST(Numbers, AreDefinedAtTheEdges) {
    EXPECT_EQ(ToInt(-2.9), -2);
    // Too large a value stops at the nearest int, and NaN below becomes 0; a plain cast would be
    // undefined for both.
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToLong(std::nan("")), 0);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(Divide(7, 0, -1), -1);
    // The true quotient, 2147483648, does not fit an int, so the result wraps back to INT32_MIN.
    EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(Remainder(INT32_MIN, -1), 0);
    // The shift count is taken modulo 32: 33 acts as 1, and 1 << 1 is 2.
    EXPECT_EQ(ShiftLeft(1, 33), 2);
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
}

TEST(Numbers, PowerOfTwoAboveIsWhatFrexpFinds) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float value, above;
    };
    // frexp writes a value as a fraction from 0.5 up to 1 times a power of two: 1 is 0.5 * 2, so 2
    // is above it, and -3 is -0.75 * 4, which gives 4 whatever the sign.
    const Case cases[] = {{0, 1},
                          {-0.0f, 1},
                          {1, 2},
                          {0.99f, 1},
                          {-3, 4},
                          {std::numeric_limits<float>::denorm_min(), 2 * std::numeric_limits<float>::denorm_min()},
                          {std::nextafter(std::numeric_limits<float>::min(), 0.0f), std::numeric_limits<float>::min()},
                          {std::numeric_limits<float>::max(), kInfinity},
                          {kInfinity, 1},
                          {std::nanf(""), 1}};
    for (const Case& test : cases) {
        EXPECT_EQ(PowerOfTwoAbove(test.value), test.above) << test.value;
    }
    // Bit patterns spread over every sign and exponent, each as ldexp makes it of the exponent frexp gives.
    int mismatches = 0;
    // The counter has 64 bits because a 32-bit one would wrap before it could pass UINT32_MAX and
    // the loop would not end. The step leaves about a million samples.
    for (uint64_t bits = 0; bits <= UINT32_MAX; bits += 4093) {
        const float value = std::bit_cast<float>(uint32_t(bits));
        int exponent = 0;
        std::frexp(value, &exponent);
        mismatches +=
            std::bit_cast<uint32_t>(PowerOfTwoAbove(value)) == std::bit_cast<uint32_t>(std::ldexp(1.0f, exponent)) ? 0
                                                                                                                   : 1;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Strings, CountAndCutInUtf16Units) {
    const std::string text = "aé🚀b";
    // The rocket lies outside the basic plane and takes two units, so the text counts 1 + 1 + 2 +
    // 1. The cuts at 3 below fall between its halves, and the half left over is dropped on either
    // side.
    EXPECT_EQ(Utf16Length(text), 5);
    EXPECT_EQ(Utf16Substring(text, 0, 3), "aé");
    EXPECT_EQ(Utf16Substring(text, 3), "b");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    // A sequence cut short yields one replacement character for each of its two bytes.
    EXPECT_EQ(ToUtf8(ToUtf16("a\xF0\x9F")), "a\uFFFD\uFFFD");
}

TEST(Strings, ParseOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    for (const char* bad : {"", "1x", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Strings, Format) {
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    // 0.125 is exact in binary, so this is a true tie, and it goes up, where rounding to even
    // would give 0.12.
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(FormatFixed(-0.001, 1), "0.0");
    EXPECT_EQ(FormatShortest(2.0), "2");
    // Doubled braces come out single, and the "{1}" that argument 0 brings in is not expanded
    // again. A number without an argument and a lone brace stay as they are.
    EXPECT_EQ(FormatIndexed("{1}{{{0}}} {2} {", {"{1}", "b"}), "b{{1}} {2} {");
    EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
}

TEST(Strings, Base64) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Three characters are no whole group of four, and "!" below is outside the alphabet.
    EXPECT_FALSE(FromBase64("Zg="));
    EXPECT_FALSE(FromBase64("Z!=="));
}

TEST(Date, ConvertsBothWays) {
    const Date leapDay = Date::FromUnix(1709211909);
    EXPECT_EQ(leapDay.Format("yyyy/MM/dd HH:mm:ss"), "2024/02/29 13:05:09");
    EXPECT_EQ(leapDay.Format("yyy/M/d H:mm"), "2024/2/29 13:05"); // three "y" are the whole year, as four are
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(Date::Parse("2024-2-29 13:05:09")->ToUnix(), 1709211909);
    EXPECT_FALSE(Date::Parse("2023-02-29"));
    EXPECT_EQ(Date::FromUnix(INT64_MAX).year, 9999);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "a/b", "first"));
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "a", "a folder is in the way"));
    EXPECT_EQ(ReadFile(folder.Path() / "a/b"), "first");
    // The folder "a" is the sole entry, so the failed write left no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_FALSE(ReadFile(folder.Path() / "a"));
}

} // namespace
} // namespace zen
