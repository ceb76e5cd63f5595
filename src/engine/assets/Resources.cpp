/*
 * Turns an asset path into a bundle and a name within it, then leaves the reading to that bundle.
 * Paths without a bundle part go to the built-in resources; others go to the source that was set
 * or, without one, to the packed content on disk.
 */
#include "engine/assets/Resources.h"

#include "base/Error.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/PackedContent.h"

#include <malloc.h>

namespace zen {

namespace {

Resources::BundleSource g_BundleSource;

const Ptr<Bundle>& BuiltInBundle() {
    // If opening throws, the static stays uninitialised and the next call tries again.
    static const Ptr<Bundle> bundle = [] {
        Ptr<Bundle> opened = PackedContent::Open("");
        if (!opened) {
            Fail("The game's resources are missing from {}", PackedContent::Folder().string());
        }
        return opened;
    }();
    return bundle;
}

} // namespace

std::optional<std::string> Resources::ReadText(std::string_view path) {
    const Location at = Locate(path);
    return at.bundle ? at.bundle->ReadText(at.name) : std::nullopt;
}

void Resources::ReleaseUnused() {
    // Has to come first, since only memory already freed can be handed back.
    Bundle::ReleaseUnusedAssets();
    GiveBackFreedMemory();
}

void Resources::GiveBackFreedMemory() {
    // Freed pages inside the heap stay with the process until they are handed back.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Bundle& Resources::BuiltIn() { return *BuiltInBundle(); }

void Resources::SetBundleSource(BundleSource source) { g_BundleSource = std::move(source); }

Resources::Location Resources::Locate(std::string_view path) {
    const std::string bundle = AssetPath::BundleOf(path);
    if (bundle.empty()) {
        // The name is a view of the caller's path here, so the location must not outlive it.
        return {BuiltInBundle(), path};
    }
    // "bundle_ui/DailyEffect" asks for the bundle "bundle_ui" and the name "DailyEffect". The
    // bundle may come back empty, which callers test.
    return {g_BundleSource ? g_BundleSource(bundle) : PackedContent::Open(bundle), AssetPath::Name(path)};
}

} // namespace zen
