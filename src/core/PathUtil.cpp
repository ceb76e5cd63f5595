/*
 * Joins and normalizes paths as plain text; only CheckFileExists touches the disk. Combine and
 * CombineExtension bring their input to forward slashes through GetPath before they look at
 * separators or the extension.
 */
#include "core/PathUtil.h"

#include "base/Strings.h"
#include "core/Profile.h"

namespace zen {
namespace {

std::string WithExtension(std::string path, std::string_view extension) {
    // So "icons/ship/" with "png" gives "icons/ship.png", not "icons/ship/.png".
    if (path.ends_with('/')) path.pop_back();
    return Contains(path, ".") ? path : fmt::format("{}.{}", path, extension);
}

} // namespace

std::string PathUtil::GetPath(std::string_view strPath) {
    return Replace(Replace(Replace(strPath, "//", "/"), "\\\\", "\\"), "\\", "/");
}

std::string PathUtil::Combine(std::string_view strPath1, std::string_view strPath2, std::string_view strExtension) {
    std::string first = GetPath(strPath1);
    std::string second = GetPath(strPath2);
    if (!first.ends_with('/')) first += '/';
    // Together with the line above, this leaves one slash at the joint: "a/" and "/b" give "a/b".
    if (second.starts_with('/')) second.erase(0, 1);
    return first + (strExtension.empty() ? second : WithExtension(second, strExtension));
}

std::string PathUtil::CombineExtension(std::string_view strPath, std::string_view strExtension) {
    return WithExtension(GetPath(strPath), strExtension);
}

std::string PathUtil::ResourcePath() { return Combine(Profile::Folder().string(), "Resources"); }

bool PathUtil::CheckFileExists(std::string_view strPath) {
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(strPath, ignored);
}

} // namespace zen
