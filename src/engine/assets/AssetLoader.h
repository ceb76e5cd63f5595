#pragma once

#include "base/Ptr.h"

#include <string>
#include <string_view>

namespace zen {

/// The source of one asset.
struct AssetFile {
    std::string path; ///< As it was asked for, with its bundle's name in front and no extension.
    std::string text;
};

/// Makes a type loadable by path. Specialise it beside the type:
///
///     template <> struct AssetLoader<Texture> {
///         static constexpr std::string_view kExtensions[] = {".svg"};
///         static Ptr<Texture> Load(const AssetFile& file); // throws when the file is damaged
///         static Ptr<Texture> Placeholder();               // optional: what stands in for a damaged file
///     };
///
/// A damaged file is logged once, with its path; the loader need not do that.
template <class T>
struct AssetLoader;

/// Any text file, tables included.
struct TextAsset {
    std::string text;
};

template <>
struct AssetLoader<TextAsset> {
    static constexpr std::string_view kExtensions[] = {".xml", ".txt"};
    static Ptr<TextAsset> Load(const AssetFile& file) { return New<TextAsset>(TextAsset{file.text}); }
};

} // namespace zen
