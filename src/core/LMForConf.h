#pragma once

#include "core/Xml.h"

namespace zen {

/// The names and descriptions that configuration tables refer to, in the current language. Any thread may read them.
class LMForConf {
public:
    static constexpr std::string_view AssetBundleName = "xmls/bundle_lang/text";

    /// Reads the texts now, anew.
    static void SetSource();
    static void EnsureLoaded();
    /// The next lookup reads the texts again.
    static void Reset();

    /// As stored, escapes and all. A key without a text gives the key itself.
    static std::string GetText(std::string_view strKey);

    /// The finished text of a cell "key,column,column...". Slot n of the key's text is filled from the n-th column of
    /// the row: {p0} hundredths, {t0} a duration, {d0} a grouped number, {s0} the cell as it is, or for "@key" that
    /// key's text. Throws when a slot needs a number and the cell holds none.
    static std::string CombinLang(std::string_view strText, const XmlNode& pXMLNode);

    /// The slot with the digit `dex` in the text of `langID`, such as "{p0}"; empty if it has none.
    static std::string GetFormat(std::string_view langID, int dex);
};

} // namespace zen
