#pragma once

#include "engine/assets/AssetLoader.h"

#include <map>
#include <vector>

namespace zen {

/// Which bundles need which: the one asset of the manifest bundle.
class BundleManifest {
public:
    /// Throws when the text is no manifest.
    explicit BundleManifest(const std::string& xml);

    /// Everything the bundle needs, directly or not, each once and never the bundle itself.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> m_Needs;
};

template <>
struct AssetLoader<BundleManifest> {
    static constexpr std::string_view kExtensions[] = {".xml"};
    static Ptr<BundleManifest> Load(const AssetFile& file) { return New<BundleManifest>(file.text); }
};

} // namespace zen
