#pragma once

#include "engine/model/Face.h"
#include "engine/render/Dice.h"

namespace zen::model {

/// Seeded surface detail. The shares are of the plates that could carry the feature.
struct Plating {
    float size = 0;     ///< About the longest side of a plate.
    float accents = 0;  ///< Painted in `accent`.
    float greebles = 0; ///< Carrying a block of machinery.
    float windows = 0;  ///< Carrying rows of lit windows; only plates that stand upright can.
    Paint accent;
    Paint window;
};

/// Cuts the faces into raised plates with dark seams between them.
Faces Plate(const Faces& faces, const Plating& plating, Dice& dice);

} // namespace zen::model
