/*
 * Looks up the interface texts of the current language, undoes their escapes, fills their numbered
 * placeholders and builds numbers, pairs and owner names from them. The language id, the revision
 * counter and the text table are shared by the whole process. A change of language stores the id
 * and then empties the table, so the next lookup reads the file named after the new language. The
 * slash, colon, percent and name formats are texts too, so their look comes from the language
 * file.
 */
#include "core/LM.h"

#include "core/LangTable.h"
#include "core/Singletons.h"
#include "engine/assets/Resources.h"
#include "protocol/Records.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

// Null until SetProtectZoneCheck is called.
std::atomic<bool (*)(int)> g_IsProtected = nullptr;

constexpr int kEnglish = 0;
constexpr int kDefaultLanguage = 1;
constexpr int kPlaceholderCount = 10;

constexpr int kFightZoneOwner = 8999;
constexpr int kFirstPirateOwner = 9000;
constexpr int kFirstPlayerAlliance = 10000;

std::atomic<int> g_CurrentLang = kDefaultLanguage;
std::atomic<uint32_t> g_Revision = 0;

// Runs under the table's lock. The built-in copy serves only when getABByName gives no bundle; a
// bundle's answer is final, even if it has no such text.
std::optional<std::string> ReadLanguageFile() {
    const std::string code = LM::CurrentLangName();
    if (const Ptr<Bundle> bundle = ABLoader::getABByName(std::string(LM::AssetBundleName)))
        return bundle->ReadText(code);
    return Resources::BuiltIn().ReadText("lang/" + code);
}

LangTable g_Texts(&ReadLanguageFile);

const Singletons::ResetHook kReset([] { LM::SetCURRENT_LANG(kDefaultLanguage); });

/// "-1234.50" becomes "-1,234.50".
std::string GroupThousands(std::string number) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works leftwards from the decimal point, or from the end if there is none, so an inserted
    // comma doesn't shift the digits still to be grouped. For "-1234.50" `at` goes from 5 to 2,
    // and the loop ends there. The bound firstDigit + 3 keeps "-123" from becoming "-,123".
    for (size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3;) {
        at -= 3;
        number.insert(at, 1, ',');
    }
    return number;
}

} // namespace

int LM::CURRENT_LANG() { return g_CurrentLang; }

void LM::SetCURRENT_LANG(int value) {
    // The id must be stored before Reset. The other way round, a lookup on another thread could
    // fill the emptied table with the old language again.
    g_CurrentLang = value >= 0 && value < std::ssize(LANG_ARR) ? value : kEnglish;
    Reset();
}

std::string LM::CurrentLangName() { return GetLangNameByID(g_CurrentLang); }

// `at` throws std::out_of_range for an id outside the array, a negative one included.
std::string LM::GetLangNameByID(int nID) { return std::string(LANG_ARR.at(nID)); }

void LM::SetSource() {
    Reset();
    EnsureLoaded();
}

void LM::EnsureLoaded() { g_Texts.EnsureLoaded(); }

void LM::Reset() {
    g_Texts.Reset();
    // Raised only after the table is empty. If it were raised first, a reader could note the new
    // count together with an old text and keep that text for good.
    ++g_Revision;
}

uint32_t LM::Revision() { return g_Revision; }

bool LM::HasText(std::string_view strKey) { return g_Texts.Find(strKey).has_value(); }

std::string LM::GetText(std::string_view strKey) {
    const std::optional<std::string> text = g_Texts.Find(strKey);
    // A missing key comes back exactly as given, without the escapes being undone.
    return text ? Replace(*text) : std::string(strKey);
}

std::string LM::Fill(std::string_view strKey, const List<Value>& arrParam) {
    std::string text = GetText(strKey);
    // Parameter i takes the place of "#i#". The escapes are undone before each insertion, so an
    // earlier value passes through Replace when another follows, while the last is inserted as it
    // is.
    for (int i = 0; i < arrParam.Count(); ++i) text = zen::Replace(Replace(text), GetParam(i), arrParam[i].ToString());
    return text;
}

std::string LM::Replace(std::string_view strText) {
    // "&amp;" must come last: "&amp;lt;" then ends as the literal "&lt;". If it came first, the
    // result would be "<".
    constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"\\n", "\n"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    std::string text(strText);
    if (text.find_first_of("\\&") == text.npos) return text;
    for (const auto& [escape, meaning] : kEscapes) text = zen::Replace(text, escape, meaning);
    return text;
}

std::string LM::StripTags(std::string_view strText) {
    std::string plain;
    while (true) {
        const size_t open = strText.find('<');
        const size_t close = strText.find('>', open);
        // Ends the loop both when no '<' is left, as a search from npos finds nothing, and when a
        // '<' is never closed. So "a<b" stays whole, while "x<b>y" becomes "xy".
        if (close == strText.npos) return plain.append(strText);
        plain += strText.substr(0, open);
        strText.remove_prefix(close + 1);
    }
}

std::string LM::GetParam(int nNum) { return GetParam(std::to_string(nNum)); }

std::string LM::GetParam(char cChar) { return {WellNumber, cChar, WellNumber}; }

std::string LM::GetParam(std::string_view strText) { return WellNumber + std::string(strText) + WellNumber; }

int LM::GetParamIndex(std::string_view strText) {
    // Goes by number, not by position: "#1# of #0#" gives 7, the place of "#0#". Only "#0#" to
    // "#9#" are tried, so a text with nothing but "#10#" counts as having no placeholder.
    for (int n = 0; n < kPlaceholderCount; ++n) {
        if (const size_t at = strText.find(GetParam(n)); at != strText.npos) return static_cast<int>(at);
    }
    return -1;
}

std::string LM::GetFormat(const Value& pValue, int nDecimal) {
    if (pValue.Is<double>()) return GroupThousands(FormatFixed(pValue.As<double>(), nDecimal));
    if (!pValue.Is<int64_t>()) return pValue.ToString();
    const std::string whole = FormatGrouped(pValue.As<int64_t>());
    // An integer has no fraction, so the decimals asked for are zeros: 1234 with two gives
    // "1,234.00". Values that are neither double nor integer ignore nDecimal.
    return nDecimal > 0 ? whole + '.' + std::string(nDecimal, '0') : whole;
}

std::string LM::GetSlashText(int64_t lValue1, int64_t lValue2) {
    return GetSlashText(GetFormat(lValue1), GetFormat(lValue2));
}

std::string LM::GetSlashText(std::string_view strText1, std::string_view strText2) {
    return GetText(comSlash, strText1, strText2);
}

std::string LM::GetColonText(std::string_view strText1, std::string_view strText2) {
    return GetText(comColon, strText1, strText2);
}

std::string LM::GetSeparateText(int64_t lValue1, int64_t lValue2) {
    return GetSeparateText(GetFormat(lValue1), GetFormat(lValue2));
}

std::string LM::GetSeparateText(std::string_view strText1, std::string_view strText2) {
    return GetText(comSeparate, strText1, strText2);
}

std::string LM::GetPercentText(float fValue) { return GetPercentText(GetFormat(fValue * 100)); }

std::string LM::GetPercentText(std::string_view strText) { return GetText(comPercent, strText); }

std::string LM::GetNameFormat(std::string_view strNick, std::string_view strName) {
    return strNick.empty() ? std::string(strName) : GetText(comNameLable, strNick, strName);
}

void LM::SetProtectZoneCheck(bool (*isProtected)(int nS)) { g_IsProtected = isProtected; }

std::string LM::GetNameFormat(const Ptr<UnionSimpleInfo>& pUnionSimpleInfo, int nS) {
    if (!pUnionSimpleInfo) return GetText("com@Unknown");
    const int owner = pUnionSimpleInfo->union_id;
    // The ranges are tested from the top down: ids from 10000 use the alliance's own tag and name,
    // 9000 to 9999 share one text, and 8999 has its own. Only the ids below that depend on nS.
    if (owner >= kFirstPlayerAlliance) return GetNameFormat(pUnionSimpleInfo->union_nick, pUnionSimpleInfo->union_name);
    if (owner >= kFirstPirateOwner) return GetText("com@haidaoshili_01");
    if (owner == kFightZoneOwner) return GetText("com@FightEventZone");
    // Loaded once, so the pointer tested is the pointer called even if another thread replaces it
    // in between. Without a check the zone counts as unprotected.
    if (const auto isProtected = g_IsProtected.load(); isProtected && isProtected(nS))
        return GetText("com@quyuanquantishi");
    return GetText("com@quyuanquantishi1");
}

std::string LM::UTF8String(std::string_view strInput) {
    std::string bytes;
    // Low byte first: "A" gives 'A' and a zero byte, so the string can hold zeros in its middle.
    for (const char16_t unit : ToUtf16(strInput)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return ToUtf8(ToUtf32(bytes));
}

bool LM::HasChineseCharacters(std::string_view strText) { return std::ranges::any_of(ToUtf32(strText), IsIdeograph); }

} // namespace zen
