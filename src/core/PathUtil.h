#pragma once

#include <string>
#include <string_view>

namespace zen {

/// File paths as text.
class PathUtil {
public:
    /// With the system's separator, and doubled separators made single.
    static std::string GetPath(std::string_view strPath);
    /// The extension, given without its dot, is added only if the second part has no dot in it.
    static std::string Combine(std::string_view strPath1, std::string_view strPath2,
                               std::string_view strExtension = {});
    static std::string CombineExtension(std::string_view strPath, std::string_view strExtension);
    /// "Resources" in the profile.
    static std::string ResourcePath();
    static bool CheckFileExists(std::string_view strPath);
};

} // namespace zen
