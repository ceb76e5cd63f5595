#pragma once

#include "AssetSet.h"

namespace zen::packer {

/// The interface texts or the configuration texts, in every language.
class TextTable {
public:
    explicit TextTable(Report& report) : m_Report(report) {}

    /// Reads "key,text" lines; "name.de-DE.csv" holds German and "name.csv" English.
    void Read(const Source& source);

    void AddEnglish(const std::string& where, const std::string& key, std::string text);
    bool Has(const std::string& key) const;

    /// Adds one language file a language under each prefix + language code, with English for whatever it lacks.
    void Write(AssetSet& assets, std::initializer_list<std::string_view> prefixes) const;

private:
    struct Entry {
        std::string where;
        std::string text;
    };
    using Language = std::map<std::string, Entry>;

    void Add(Language& language, const std::string& key, Entry entry);
    std::string Xml(const Language& translated) const;

    Report& m_Report;
    Language m_English;
    std::map<std::string, Language, std::less<>> m_Translations;
};

} // namespace zen::packer
