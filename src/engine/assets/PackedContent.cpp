/*
 * Finds and reads archives in the content folder on disk. One helper turns a bundle name into a
 * file's bytes; one path through it opens bundles once and keeps them, while the other reads a
 * single text from a fresh archive and shares no state, so that it can run on any thread.
 */
#include "engine/assets/PackedContent.h"

#include "base/Files.h"
#include "engine/assets/AssetPath.h"

namespace zen {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadArchive(const std::string& bundle) {
    if (bundle.empty()) {
        return ReadFile(PackedContent::Folder() / "resources.zip");
    }
    // A name that fails the check counts as a missing bundle and does not reach the disk.
    return AssetPath::IsSafeBundleName(bundle) ? ReadFile(PackedContent::BundleFolder() / bundle) : std::nullopt;
}

} // namespace

fs::path PackedContent::Folder() {
    // For a program in "/game/bin" this is "/game/content".
    static const fs::path folder = ProgramFolder().parent_path() / "content";
    return folder;
}

fs::path PackedContent::BundleFolder() { return Folder() / "bundles"; }

std::vector<std::string> PackedContent::BundleNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(BundleFolder())) {
        if (entry.is_regular_file() && entry.path().filename() != "bundle_list.xml") {
            // Names are relative with forward slashes, so a file in a subfolder is listed as
            // "sub/name" on every platform.
            names.push_back(entry.path().lexically_relative(BundleFolder()).generic_string());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

Ptr<Bundle> PackedContent::Open(const std::string& name) {
    // Never destroyed: the assets would go after the renderer that owns their textures.
    static auto& opened = *new std::map<std::string, Ptr<Bundle>>;
    // A missing bundle leaves an empty entry, which the next call tries to open again.
    Ptr<Bundle>& bundle = opened[name];
    if (!bundle) {
        if (std::optional<std::string> bytes = ReadArchive(name)) {
            bundle = New<Bundle>(name, std::move(*bytes));
        }
    }
    return bundle;
}

std::optional<std::string> PackedContent::ReadText(std::string_view path) {
    const std::string bundle = AssetPath::BundleOf(path);
    // Does not go through `Open`, whose map has no lock. The price is reading the whole archive on
    // each call.
    std::optional<std::string> bytes = ReadArchive(bundle);
    if (!bytes) {
        return std::nullopt;
    }
    const Archive archive(std::move(*bytes));
    // In the built-in resources the full path is the name; elsewhere the bundle's part is taken
    // off first.
    const std::string name(bundle.empty() ? path : AssetPath::Name(path));
    for (const std::string_view extension : AssetLoader<TextAsset>::kExtensions) {
        if (std::optional<std::string> text = archive.Read(name + std::string(extension))) {
            return text;
        }
    }
    return std::nullopt;
}

} // namespace zen
