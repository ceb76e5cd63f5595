#pragma once

#include "AssetSet.h"

namespace zen::packer {

/// Turns the sources into assets in the formats that the game reads, and checks what the tables refer to.
/// `iconFont` is an SVG font, or empty.
AssetSet Compile(const std::vector<Source>& sources, const std::string& iconFont, Report& report);

} // namespace zen::packer
