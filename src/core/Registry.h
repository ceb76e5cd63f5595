#pragma once

#include "base/Error.h"
#include "base/List.h"

#include <map>
#include <string>

namespace zen {

/// What the features hand the frame, each entry at a fixed place: the frame walks them by place, so the order in which
/// features register never matters. Registering a name again at its own place replaces the entry, so the features may
/// register once per program or test; another name at a taken place is a slip in the places and throws.
template <class Entry>
class Registry {
public:
    void Add(int place, std::string name, Entry entry) {
        const auto [found, isNew] = m_Entries.try_emplace(place, std::move(name), std::move(entry));
        if (isNew) return;
        if (found->second.first != name) Fail("{} and {} both want place {}", found->second.first, name, place);
        found->second.second = std::move(entry);
    }

    /// The names, by place.
    List<std::string> Names() const {
        List<std::string> names;
        for (const auto& [place, entry] : m_Entries) names.Add(entry.first);
        return names;
    }

    /// Calls `each(name, entry)` by place.
    template <class Each>
    void ForEach(Each&& each) const {
        for (const auto& [place, entry] : m_Entries) each(entry.first, entry.second);
    }

    int Count() const { return static_cast<int>(m_Entries.size()); }

private:
    std::map<int, std::pair<std::string, Entry>> m_Entries;
};

} // namespace zen
