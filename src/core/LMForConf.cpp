/*
 * Turns the cells of configuration tables into finished texts by filling the slots of a language
 * text from the columns of a row. It keeps a table of its own beside LM's and borrows the language
 * name, the number formats and the undoing of escapes from LM. LM::SetCURRENT_LANG doesn't empty
 * this table, so a new language shows here only after Reset or SetSource.
 */
#include "core/LMForConf.h"

#include "core/LM.h"
#include "core/LangTable.h"
#include "core/Singletons.h"
#include "core/SplitToList.h"
#include "core/TimeUtil.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

constexpr size_t kSlotLength = 4;

std::optional<std::string> ReadLanguageFile() {
    return ABLoader::ReadText("conf_" + LM::CurrentLangName(), std::string(LMForConf::AssetBundleName));
}

LangTable g_Texts(&ReadLanguageFile);

const Singletons::ResetHook kReset(&LMForConf::Reset);

std::string FindSlot(std::string_view text, int digit) {
    for (size_t at = 0; at + kSlotLength <= text.size(); ++at) {
        // The limit keeps a digit of 10 from matching ':', the character after '9'.
        const bool hasDigit = digit <= 9 && text[at + 2] == '0' + digit;
        if (text[at] == '{' && hasDigit) return std::string(text.substr(at, kSlotLength));
    }
    return {};
}

std::string SlotValue(char kind, std::string_view column, const XmlNode& row) {
    const std::string_view cell = row.TextAt(column).value_or("");
    switch (kind) {
    // 1250 becomes "12.5", and 1200 becomes "12.0" and then "12".
    case 'p': return Replace(LM::GetFormat(SplitToList::Convert<int64_t>(cell) / 100.0, 1), ".0", "");
    case 't': return TimeUtil::GetTimeLangString(SplitToList::Convert<int64_t>(cell));
    case 'd': return LM::GetFormat(SplitToList::Convert<int64_t>(cell));
    case 's': return column.starts_with('@') ? LMForConf::GetText(column.substr(1)) : std::string(cell);
    default: return std::string(cell);
    }
}

} // namespace

void LMForConf::SetSource() {
    Reset();
    EnsureLoaded();
}

void LMForConf::EnsureLoaded() { g_Texts.EnsureLoaded(); }

void LMForConf::Reset() { g_Texts.Reset(); }

std::string LMForConf::GetText(std::string_view strKey) {
    std::optional<std::string> text = g_Texts.Find(strKey);
    return text ? *std::move(text) : std::string(strKey);
}

std::string LMForConf::CombinLang(std::string_view strText, const XmlNode& pXMLNode) {
    const List<std::string> items = Split(strText, ',');
    const std::string pattern = GetText(items[0]);
    std::string text = pattern;
    // Column n + 1 of the list fills slot n: with "key,a,b" and the text "{s0} +{p1}", a cell b of
    // 550 gives "+5.5". Slots are sought in the untouched pattern, so one that only an inserted
    // value contains is not filled.
    for (int digit = 0; items.HasIndex(digit + 1); ++digit) {
        const std::string slot = FindSlot(pattern, digit);
        if (!slot.empty()) text = Replace(text, slot, SlotValue(slot[1], items[digit + 1], pXMLNode));
    }
    // Escapes are undone last because "@key" values are inserted as stored.
    return LM::Replace(text);
}

std::string LMForConf::GetFormat(std::string_view langID, int dex) { return FindSlot(GetText(langID), dex); }

} // namespace zen
