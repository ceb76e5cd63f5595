/*
 * Keeps texts by key for each language and writes them out as one XML file per language and
 * prefix. Read fills the languages from files and AddEnglish adds the texts found in tables, both
 * through Add, where the first definition wins. English decides which keys exist, so Write belongs
 * after all texts are in, and before the Report is judged, since it can still add errors.
 */
#include "TextTable.h"

#include "Csv.h"
#include "engine/assets/AssetPath.h"

#include <fmt/format.h>

namespace zen::packer {

namespace {

constexpr std::string_view kEnglish = "en-US";
constexpr std::string_view kLanguages[] = {kEnglish, "zh-CN", "zh-HK", "ru-RU", "ko-KR", "ja-JP", "fr-FR", "de-DE",
                                           "pt-PT",  "es-SP", "it-IT", "tr-TR", "vi-VN", "id-ID", "th-TH"};

std::string_view LanguageOf(const Source& source) {
    const std::string_view stem = WithoutExtension(AssetPath::Name(source.path));
    // "shop.de-DE.csv" gives "de-DE". Any other dot in the name counts as well, so "shop.v2.csv"
    // is refused as the language "v2". The result points into source.path.
    const size_t dot = stem.rfind('.');
    return dot == std::string_view::npos ? kEnglish : stem.substr(dot + 1);
}

} // namespace

void TextTable::Read(const Source& source) {
    const std::string_view code = LanguageOf(source);
    if (std::ranges::find(kLanguages, code) == std::end(kLanguages)) {
        return m_Report.Error(source.origin, fmt::format("\"{}\" is not a language of the game", code));
    }
    Language& language = code == kEnglish ? m_English : m_Translations[std::string(code)];
    for (const Line& line : LinesOf(source)) {
        if (line.text.starts_with('#')) {
            continue;
        }
        // Only the first comma separates: "greet,Hi, you" has the key greet and the text "Hi,
        // you".
        const size_t comma = line.text.find(',');
        const std::string key(Trim(line.text.substr(0, comma)));
        if (comma == std::string_view::npos || key.empty()) {
            m_Report.Error(line.where, "expected a key, a comma and a text");
        } else {
            Add(language, key, {line.where, std::string(line.text.substr(comma + 1))});
        }
    }
}

void TextTable::AddEnglish(const std::string& where, const std::string& key, std::string text) {
    Add(m_English, key, {where, std::move(text)});
}

bool TextTable::Has(const std::string& key) const { return m_English.contains(key); }

void TextTable::Add(Language& language, const std::string& key, Entry entry) {
    // Takes a copy, as the entry is still needed for the warning. A repeat with the same text
    // passes silently.
    const auto [first, isNew] = language.try_emplace(key, entry);
    if (!isNew && first->second.text != entry.text) {
        m_Report.Warning(entry.where, fmt::format("{} is already defined at {}", key, first->second.where));
    }
}

void TextTable::Write(AssetSet& assets, std::initializer_list<std::string_view> prefixes) const {
    const std::string english = Xml({});
    for (const std::string_view code : kLanguages) {
        // Read never files English under the translations, so en-US is not found here and gets the
        // plain English file, like any language without a source.
        const auto translated = m_Translations.find(code);
        const std::string xml = translated == m_Translations.end() ? english : Xml(translated->second);
        for (const std::string_view prefix : prefixes) {
            assets.Add({"the texts", fmt::format("{}{}.xml", prefix, code), xml});
        }
    }
}

std::string TextTable::Xml(const Language& translated) const {
    for (const auto& [key, entry] : translated) {
        // The loop below goes through the English keys, so a translation without one would vanish
        // unnoticed.
        if (!Has(key)) {
            m_Report.Error(entry.where, fmt::format("{} has no English text", key));
        }
    }
    std::string xml = "<lang_Tab>\n";
    for (const auto& [key, english] : m_English) {
        const auto own = translated.find(key);
        xml += "<lang>";
        AppendElement(xml, "id", key);
        AppendElement(xml, "str", own == translated.end() ? english.text : own->second.text);
        xml += "</lang>\n";
    }
    return xml + "</lang_Tab>\n";
}

} // namespace zen::packer
