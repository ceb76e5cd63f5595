/*
 * Checks how texts reach the player: looked up by key in the current language, filled with
 * parameters, and formatted as numbers, times, amounts or messages. It also covers the opposite
 * direction, where typed text is masked, validated or escaped. Most tests run a list of inputs and
 * expected strings through one static function. State is shared through the current language, the
 * filter's word lists and the login, so tests that need server time log in first, and those that
 * check behaviour without a login or word list make that check before setting one up.
 */
#include "core/CheckStringValidUtil.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/LanguageFilter.h"
#include "core/LanguageSizeSetting.h"
#include "core/MessageConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "core/UnicodeUtil.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using TextsTest = GameTest;

// Pairs an input with the string expected for it; naming the type lets a loop run over a braced
// list written in place.
template <class Input>
using Cases = std::vector<std::pair<Input, std::string>>;

// A key without a text is its own template, which lets these tests write their templates in place.

TEST_F(TextsTest, EveryLanguageHasEveryTextWithOrWithoutBundles) {
    for (const bool hasBundles : {true, false}) {
        // The second round repeats every lookup after the loader was reset, so the texts must also
        // be found without its bundles.
        if (!hasBundles) ABLoader::Reset();
        for (int id = 0; id < std::ssize(LM::LANG_ARR); ++id) {
            LM::SetCURRENT_LANG(id);
            EXPECT_TRUE(LM::HasText(fmt::format("com@langName{}", id))) << LM::CurrentLangName();
        }
    }
    LM::SetCURRENT_LANG(15);
    EXPECT_EQ(LM::CurrentLangName(), "en-US");
    // A text kept with the revision it was read at is read again after a new language or a reset, and only then.
    const uint32_t read = LM::Revision();
    LM::GetText("com@langName0");
    EXPECT_EQ(LM::Revision(), read);
    LM::SetCURRENT_LANG(1);
    EXPECT_NE(LM::Revision(), read);
    const uint32_t chinese = LM::Revision();
    LM::Reset();
    EXPECT_NE(LM::Revision(), chinese);
    // A type without an entry gives -1, so the result may be used as an index only for a type
    // known to have one.
    EXPECT_EQ(LanguageSizeSetting::GetNumByType(5), -1);
    EXPECT_EQ(LanguageSizeSetting::GetInstance()->AfterSizeList()[LanguageSizeSetting::GetNumByType(14)], "26;22");
}

TEST_F(TextsTest, PlaceholdersAndEscapes) {
    // Numbers pick the arguments by position, in whatever order they appear. #2# has no argument
    // and stays as written.
    EXPECT_EQ(LM::GetText("#1#-#0#-#2#", 5, "x"), "x-5-#2#");
    EXPECT_EQ(LM::GetText("#0#!", List<std::string>{"a"}), "a!");
    // GetText leaves the backslash and the n as two characters; it is Replace that makes a line
    // break of them.
    EXPECT_EQ(LM::GetText("a\\nb"), "a\\nb");
    // Entities are decoded once: &amp;lt; becomes &lt; and is not decoded again into a bracket.
    EXPECT_EQ(LM::Replace("a\\nb&amp;lt;&gt;"), "a\nb&lt;>");
    // The result is a position in the text: #1# begins at 8, and the earlier #3# is passed over.
    EXPECT_EQ(LM::GetParamIndex("#3# and #1#"), 8);
    EXPECT_EQ(LM::GetParamIndex("#a#"), -1);
    EXPECT_EQ(LM::StripTags("<b>1</b> < 2"), "1 < 2");
}

TEST_F(TextsTest, NumbersAndNames) {
    EXPECT_EQ(LM::GetFormat(-1234567), "-1,234,567");
    EXPECT_EQ(LM::GetFormat(-123456.5, 2), "-123,456.50");
    EXPECT_EQ(LM::GetFormat(999.6f), "1,000");
    EXPECT_EQ(LM::GetPercentText(0.5f), "50%");
    EXPECT_EQ(LM::GetSlashText(0, 1200), "0/1,200");
    EXPECT_EQ(FontColorExtensionMethods::GetColorRrichText(FontColor::RED, "x"), "<color=#C63A3AFF>x</color>");

    const auto owner = New<UnionSimpleInfo>();
    owner->union_nick = "VG";
    owner->union_name = "Vanguard";
    // The first two ids give fixed names although the owner has a nick and a name; 10000 is the
    // first one here that uses them.
    for (const auto& [id, name] : Cases<int>{{8999, "War Zone"}, {9999, "Pirate Clans"}, {10000, "(VG) Vanguard"}}) {
        owner->union_id = id;
        EXPECT_EQ(LM::GetNameFormat(owner, 1), name);
    }
}

TEST_F(TextsTest, ConfigurationCellsAreFilledFromTheirRow) {
    const XmlNode row = XmlNode::Parse("<r><a>2550</a><b>3600</b><c>150000</c><n>Ion</n></r>").Find("r");
    // The template is followed by column names, and the digit in a placeholder picks one by
    // position. p divides by 100, so 2550 gives 25.5, and t turns 3600 seconds into 1h.
    EXPECT_EQ(LMForConf::CombinLang("+{p0} for {t1} ({p0}),a,b", row), "+25.5 for 1h (25.5)");
    // Position 3 is @key, a text key instead of a column, and position 4 is not listed, so {d4}
    // stays as it is.
    EXPECT_EQ(LMForConf::CombinLang("{p0} {d1} {s2} {s3} {d4},c,c,n,@key", row), "1,500 150,000 Ion key {d4}");
    EXPECT_EQ(LMForConf::CombinLang("", row), "");
    EXPECT_THROW(LMForConf::CombinLang("{d0},n", row), Error);
}

TEST_F(TextsTest, MessageParametersByKind) {
    // Parameters that do not fit a known form come out unchanged. In the long res_ form each place
    // stands for one resource and zero amounts are left out. Text that was put in is not filled
    // again, so "#0##1#" does not pick up "next".
    const Cases<std::string> cases = {
        {"com@Alloy", "Alloy"}, {"res@3", "Crystal"}, {"res@9", "None"},
        {"res@x", "res@x"},     {"K:xS:1", "K:xS:1"}, {"res_0_1000_0_0_25", "Minerals x1,000 Credits x25"},
        {"res_5", "res_5"},     {"#0##1#", "#0##1#"},
    };
    for (const auto& [parameter, text] : cases) EXPECT_EQ(MessageVO::ReplaceParam("#0#", {parameter, "next"}), text);
    EXPECT_EQ(MessageVO::ReplaceParam("#1# #0# #0# #2# #", {"a", "b"}), "b a a #2# #");

    const ExpectError error("Exception : ");
    // The first amount is already written when the x fails, so that much is returned, trailing
    // blank included, and the error is reported.
    EXPECT_EQ(MessageVO::ReplaceParam("#0#", {"res_1_x_0_0_0"}), "Energy x1 ");
}

TEST_F(TextsTest, Times) {
    for (const auto& [seconds, text] : Cases<int>{{-5, "00:00"}, {3725, "01:02:05"}, {86400, "1d 00:00:00"}}) {
        EXPECT_EQ(TimeUtil::GetTimeString(seconds), text);
    }
    // Two neighbouring units at most are shown: 3601 seconds have no full minute, so the leftover
    // second is not mentioned.
    for (const auto& [seconds, text] : Cases<int>{{0, "0s"}, {61, "1m 1s"}, {3601, "1h"}, {90000, "1d 1h"}}) {
        EXPECT_EQ(TimeUtil::GetTimeLangString(seconds), text);
    }

    // The ages below count back from the server's clock, which is known only after a login. A time
    // in the future shows as 0s ago.
    LogIn();
    for (const auto& [age, text] : Cases<int>{{-9, "0s ago"}, {60, "1m ago"}, {3661, "1h 1m ago"}, {86700, "1d ago"}}) {
        EXPECT_EQ(TimeUtil::GetTimeStringFromNow(int64_t{kLoginTime} - age), text);
    }
    // Months count as 30 days and years as 365, but the day count still covers 30 and the month
    // count 365, so the next unit starts one day later.
    for (const auto& [days, text] : Cases<int>{{30, "30d ago"}, {31, "1mo ago"}, {365, "12mo ago"}, {400, "1y ago"}}) {
        EXPECT_EQ(TimeUtil::GetTimeStringFromNowShort(kLoginTime - days * kSecondsPerDay), text);
    }
    // Moving the server's clock on by a day changes the date asked for with true and not the one
    // asked for with false.
    Login()->SetServerTimeInt64(kLoginTime + kSecondsPerDay);
    EXPECT_EQ(TimeUtil::GetDateString(true, "MM-dd HH"), "01-02 12");
    EXPECT_EQ(TimeUtil::GetDateString(false, "MM-dd HH"), "01-01 12");
}

TEST_F(TextsTest, Amounts) {
    // Three digits are kept. 99,999 rounds up to 100K, while 999,999 is cut to 999K and does not
    // move on to 1.00M. INT64_MIN has no positive counterpart in 64 bits, and its size is capped
    // at 999T.
    const Cases<int64_t> cases = {
        {999, "999"},         {1000, "1.00K"},      {12345, "12.3K"},  {99'999, "100K"},
        {999'999, "999K"},    {1'000'000, "1.00M"}, {-1500, "-1.50K"}, {2'500'000'000'000, "2.50T"},
        {INT64_MIN, "-999T"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(ResourceUtil::GetShortFormated(amount), text);
    EXPECT_EQ(ResourceUtil::ConvertBytes(1536), "1.50 KB");
    EXPECT_EQ(ResourceUtil::ConvertBytesPreSecond(500), "500.00 B/s");
    EXPECT_EQ(ResourceUtil::GetName(ResourceEnum::UnionAlloy), "Alloy");
    EXPECT_EQ(ResourceUtil::GetFormatValue(ResourceEnum::Other), "ParamError");

    // No login has happened in this test, so there is no amount to read: the error is reported and
    // -1 stands in for the value.
    const ExpectError error("尚未登陆");
    EXPECT_EQ(ResourceUtil::GetFormatValue(ResourceEnum::Cash), "-1");
}

TEST_F(TextsTest, TheFilterMasksWholeWordsAndFragments) {
    EXPECT_EQ(LanguageFilter::FilterText("bad"), "bad");
    // Words under with_blank must stand alone between blanks or text ends, so "badge" and "bad,"
    // pass. Those under with_out_blank are found inside words too. Both ignore case, Cyrillic
    // included, and a mask has one star per character, not per byte.
    LanguageFilter::GetInstance()->OnParser(
        R"({"with_blank": ["bad", "idiot", "*", ""], "with_out_blank": ["xyz", "**", "q*", "жук"]})");
    const Cases<std::string> cases = {
        {"Bad guy", "*** guy"},         {"bad bad bad", "*** *** ***"}, {"badge bad,", "badge bad,"},
        {"a badge bad", "a badge ***"}, {"aXYZb xyz", "a***b ***"},     {"qqxyz *", "***** *"},
        {"é ЖУКи", "é ***и"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(LanguageFilter::FilterText(text), masked);
    EXPECT_TRUE(LanguageFilter::HasKeyWordText("Sinbad"));
    EXPECT_FALSE(LanguageFilter::HasKeyWordText("idiot"));

    const ExpectError error("LanguageFilter");
    // The object is no word and ends the reading: "one" before it is in force, "two" after it is
    // not.
    LanguageFilter::GetInstance()->OnParser(R"({"with_blank": ["one", {}, "two"]})");
    EXPECT_EQ(LanguageFilter::FilterText("one two"), "*** two");
}

TEST_F(TextsTest, TheFilterMayBeUsedWhileItsWordsLoad) {
    // The results inside the loop are ignored, because the words may or may not have arrived yet;
    // only the call after it has a definite answer.
    LanguageFilter::GetInstance()->Initialize();
    while (!LanguageFilter::GetInstance()->IsInit()) LanguageFilter::FilterText("you moron");
    EXPECT_EQ(LanguageFilter::FilterText("you moron"), "you *****");
}

TEST_F(TextsTest, WhatPlayersMayType) {
    using Check = CheckStringValidUtil;
    for (const char* good : {"", "Star_01!", "a;:\""}) EXPECT_TRUE(Check::IsAccountValid(good)) << good;
    // The last entry is a lone byte that is not valid UTF-8, which has to be refused and not trip
    // the check.
    for (const char* bad : {"Star 01", "Ab#3#", "é", "星", "\xFF"}) EXPECT_FALSE(Check::IsAccountValid(bad)) << bad;
    EXPECT_TRUE(Check::IsNameValidCN("星_1"));
    EXPECT_FALSE(Check::IsNameValidCN("😀"));
    for (const char* good : {"a.b-c@x.y.org", "é@[10.0.0.1]"}) EXPECT_TRUE(Check::IsMailValid(good)) << good;
    for (const char* bad : {"a@b", "a b@c.de", "a@b.museum"}) EXPECT_FALSE(Check::IsMailValid(bad)) << bad;
}

TEST_F(TextsTest, EscapeForms) {
    const std::string escaped = UnicodeUtil::ToUnicode("é😀");
    // The emoji lies above 0xFFFF and therefore takes two escapes, a surrogate pair: 0x1F600 less
    // 0x10000 is 0xF600, which splits into d83d and de00.
    EXPECT_EQ(escaped, "/u00e9/ud83d/ude00");
    EXPECT_EQ(UnicodeUtil::ToString(escaped), "é😀");
    EXPECT_TRUE(UnicodeUtil::HasEmoji(escaped));
    EXPECT_FALSE(UnicodeUtil::HasEmoji(UnicodeUtil::ToUnicode("星")));

    EXPECT_THAT(UnicodeUtil::StringToIntArray(""), ElementsAre(0));
    // The backslash and t become one tab, code 9. The array is longer than its content and filled
    // up with zeros.
    EXPECT_THAT(UnicodeUtil::StringToIntArray("a\\tb"), ElementsAre(97, 9, 98, 0, 0, 0, 0, 0));
    EXPECT_THAT(UnicodeUtil::StringToIntArray("\\u00eg😀\\u1").Slice(0, 6),
                ElementsAre(0xEF, 0x1F600, '\\', 'u', '1', 0));

    const ExpectError error("not hexadecimal");
    EXPECT_EQ(UnicodeUtil::ToString("/uzz"), "/uzz");
}

} // namespace
} // namespace zen
