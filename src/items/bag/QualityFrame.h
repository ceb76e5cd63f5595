#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace zen {

class Image;

/// Shows an item's or a reward's picture in the icon of a kit.IconFrame, and tints the frame by its quality. A
/// quality outside the colour list leaves the frame as it is.
void ShowInQualityFrame(const Ref<Image>& icon, std::string_view picture, int quality);

/// The backgrounds of reward rows by rarity, from the lowest: grey, green, blue, purple, orange.
List<Color> RarityBackgrounds();

} // namespace zen
