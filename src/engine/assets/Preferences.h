#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zen {

/// The small key/value store that outlives the process. Any thread may use it.
///
/// A key holds one value of one kind; asking for another kind gives the fallback. Until `Open` it lives in memory only.
class Preferences {
public:
    /// Forgets all values and reads them from the file, if it exists. A damaged file is set aside under another name.
    /// An empty path gives an empty store in memory.
    static void Open(const std::filesystem::path& file);

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now; the engine also does at the end of each frame that made any. The file is replaced in
    /// one step, so a crash or a full disk leaves the old one. A failure is logged and gives false.
    static bool Save();
};

} // namespace zen
