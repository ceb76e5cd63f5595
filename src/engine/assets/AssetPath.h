#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// The naming rules that the game and the packer share. This header needs nothing but the standard library.
namespace zen::AssetPath {

/// The form in which paths are stored and compared: ASCII lower case.
inline std::string Fold(std::string_view path) {
    std::string folded(path);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

/// What stands before the last '/', or nothing.
inline std::string_view Folder(std::string_view path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

/// What stands after the last '/'.
inline std::string_view Name(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// The bundle that holds the asset, or nothing for a built-in one.
inline std::string BundleOf(std::string_view path) {
    std::string folder = Fold(Folder(path));
    const bool isBundle = folder.starts_with("bundle_") || folder.find("/bundle_") != std::string::npos;
    return isBundle ? folder : std::string();
}

/// Whether the name may be put into an address or below a folder: relative, plain characters, no "..".
inline bool IsSafeBundleName(std::string_view name) {
    constexpr size_t kLongest = 200;
    const auto isPlain = [](char c) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return isLetter || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '/';
    };
    return !name.empty() && name.size() <= kLongest && std::ranges::all_of(name, isPlain) && name.front() != '/' &&
           name.back() != '/' && name.find("..") == std::string_view::npos && name.find("//") == std::string_view::npos;
}

} // namespace zen::AssetPath
