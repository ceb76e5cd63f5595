/*
 * Keeps the texts of one language file in a dictionary that the first lookup fills through the
 * loader. One lock covers lookup, reading and reset.
 */
#include "core/LangTable.h"

#include "core/ConfRow.h"

namespace zen {

std::optional<std::string> LangTable::Find(std::string_view key) {
    // EnsureLoaded takes the lock again, hence the recursive mutex.
    const std::lock_guard guard(m_Lock);
    EnsureLoaded();
    const auto found = m_Dictionary.find(key);
    if (found == m_Dictionary.end()) return std::nullopt;
    return found->second;
}

void LangTable::EnsureLoaded() {
    const std::lock_guard guard(m_Lock);
    // Set before reading, so a missing file isn't tried again at each lookup, only after Reset.
    if (std::exchange(m_IsLoaded, true)) return;
    Guard("Language file", [this] {
        const std::optional<std::string> xml = m_Load();
        if (!xml) return;
        for (const ConfRow& row : ConfRow::Parse(*xml, {.TabName = "lang_Tab", .NodeName = "lang"})) {
            m_Dictionary[row.String("id")] = row.String("str");
        }
    });
}

void LangTable::Reset() {
    const std::lock_guard guard(m_Lock);
    m_Dictionary.clear();
    m_IsLoaded = false;
}

} // namespace zen
