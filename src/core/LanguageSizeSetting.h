#pragma once

#include "base/List.h"
#include "core/TInstance.h"

namespace zen {

/// The languages whose texts may need other font sizes. The numbers are their ids in LM.
enum class LanguageType { frFR = 6, deDE, ptPT, esSP, itIT, trTR, viVN, idID, thTH };

/// Font sizes for those languages, from the built-in resource "LanguageSizeSetting".
///
/// Each list has one entry for each language, at GetNumByType, and each entry is values joined by ';'. A text with the
/// i-th size of the before list gets the i-th of the after list; one that reads as the k-th text of the matching list
/// gets the k-th size of the font-size list.
class LanguageSizeSetting : public TInstanceLite<LanguageSizeSetting> {
public:
    static constexpr std::string_view LanguageSizeSettingsAssetName = "LanguageSizeSetting";
    static constexpr int LanguageTypeNum = 9;

    LanguageSizeSetting();

    static constexpr int GetNumLength() { return LanguageTypeNum; }
    /// -1 for a language that has no entry.
    static int GetNumByType(int languageId);
    static int GetNumByType(LanguageType type) { return GetNumByType(static_cast<int>(type)); }

    /// A list that was set with the wrong length reads as empty entries.
    const List<std::string>& BeforeSizeList() { return Whole(beforeSizeList); }
    const List<std::string>& AfterSizeList() { return Whole(afterSizeList); }
    const List<std::string>& TextMachingList() { return Whole(textMachingList); }
    const List<std::string>& TextFontSizeList() { return Whole(textFontSizeList); }
    void SetBeforeSizeList(List<std::string> value) { beforeSizeList = std::move(value); }
    void SetAfterSizeList(List<std::string> value) { afterSizeList = std::move(value); }
    void SetTextMachingList(List<std::string> value) { textMachingList = std::move(value); }
    void SetTextFontSizeList(List<std::string> value) { textFontSizeList = std::move(value); }

private:
    static const List<std::string>& Whole(List<std::string>& entries);

    List<std::string> beforeSizeList;
    List<std::string> afterSizeList;
    List<std::string> textMachingList;
    List<std::string> textFontSizeList;
};

} // namespace zen
