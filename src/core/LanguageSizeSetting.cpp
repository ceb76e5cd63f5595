/*
 * Fills four parallel lists of font-size data from a built-in XML resource, one child element for
 * each language. Position alone links an entry to its language, so the elements must stand in the
 * order of LanguageType.
 */
#include "core/LanguageSizeSetting.h"

#include "core/Xml.h"
#include "engine/assets/Resources.h"

namespace zen {

LanguageSizeSetting::LanguageSizeSetting() {
    const std::optional<std::string> xml = Resources::ReadText(LanguageSizeSettingsAssetName);
    if (!xml) return;
    for (const XmlNode& language : XmlNode::Parse(*xml).Find(LanguageSizeSettingsAssetName).Children()) {
        beforeSizeList.Add(language.Attribute("before").value_or(""));
        afterSizeList.Add(language.Attribute("after").value_or(""));
        textMachingList.Add(language.Attribute("texts").value_or(""));
        textFontSizeList.Add(language.Attribute("sizes").value_or(""));
    }
}

int LanguageSizeSetting::GetNumByType(int languageId) {
    const int position = languageId - static_cast<int>(LanguageType::frFR);
    // Id 6 gives 0 and id 14 gives 8; id 1 would give -5 and so yields -1.
    return position >= 0 && position < LanguageTypeNum ? position : -1;
}

const List<std::string>& LanguageSizeSetting::Whole(List<std::string>& entries) {
    // Replaces the stored list itself, so its old entries are lost, but GetNumByType's positions
    // are then valid indexes.
    if (entries.Count() != LanguageTypeNum) {
        entries.Clear();
        entries.Resize(LanguageTypeNum);
    }
    return entries;
}

} // namespace zen
