#pragma once

#include "base/Strings.h"

#include <mutex>
#include <unordered_map>

namespace zen {

/// The texts of one language file by key, read on first use. Any thread may use it, and sees all texts or none.
class LangTable {
public:
    /// Gives the file's XML; nothing if there is no such file.
    using Loader = std::optional<std::string> (*)();

    explicit LangTable(Loader load) : m_Load(load) {}

    std::optional<std::string> Find(std::string_view key);
    void EnsureLoaded();
    /// The next use reads the file again.
    void Reset();

private:
    Loader m_Load;
    std::recursive_mutex m_Lock;
    std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> m_Dictionary;
    bool m_IsLoaded = false;
};

} // namespace zen
