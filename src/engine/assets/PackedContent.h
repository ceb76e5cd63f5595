#pragma once

#include "engine/assets/Bundle.h"

#include <filesystem>

namespace zen {

/// The packer's output on disk. The sandbox, tests and tools read it directly; the game downloads its bundles.
class PackedContent {
public:
    /// "content" beside the program's own folder.
    static std::filesystem::path Folder();

    /// Every bundle, the manifest bundle and "bundle_list.xml", laid out as a content server serves them.
    static std::filesystem::path BundleFolder();

    /// The names of all bundles, the manifest bundle among them.
    static std::vector<std::string> BundleNames();

    /// The bundle of that name, opened once and then kept; the empty name gives the built-in resources.
    /// Empty when there is none; throws when it is damaged. Main thread only.
    static Ptr<Bundle> Open(const std::string& name);

    /// A text asset by its full path, such as "xmls/bundle_conf_1/build_c". Any thread.
    static std::optional<std::string> ReadText(std::string_view path);
};

} // namespace zen
