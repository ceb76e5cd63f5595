#pragma once

#include "AssetSet.h"

namespace zen::packer {

/// Brings the folder up to date with the assets: the built-in resources, the bundles, their manifest and their lists.
/// An archive whose content is as before is left alone. Returns how many were written; throws when it cannot write.
int WriteOutput(const AssetSet& assets, const std::filesystem::path& folder);

} // namespace zen::packer
