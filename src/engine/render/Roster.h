#pragma once

#include "base/Ptr.h"

#include <algorithm>
#include <span>
#include <vector>

namespace zen {

/// The enabled components of one kind, in the order they were enabled. They add and remove themselves.
template <class T>
class Roster {
public:
    /// Good until the next one is enabled or disabled.
    static std::span<const Ptr<T>> All() { return s_Members; }

    static void Add(T* member) { s_Members.emplace_back(member); }

    static void Remove(const T* member) {
        const auto found =
            std::find_if(s_Members.rbegin(), s_Members.rend(), [&](auto& m) { return m.Get() == member; });
        if (found != s_Members.rend()) {
            s_Members.erase(std::next(found).base());
        }
    }

private:
    static inline std::vector<Ptr<T>> s_Members;
};

} // namespace zen
