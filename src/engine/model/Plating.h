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
    /// Without them each plate lies flat on its whole cell, in the same paint, with the same windows and machinery:
    /// a fifth of the triangles, for where a seam would come out narrower than a pixel.
    bool seams = true;
};

/// Cuts the faces into raised plates with dark seams between them.
Faces Plate(const Faces& faces, const Plating& plating, Dice& dice);

/// How wide the seams between plates of that size are.
float SeamWidth(float plateSize);

} // namespace zen::model
