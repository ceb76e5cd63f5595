/*
 * Derives a material's outline width from a star's scale, and again on each zoom notice.
 */
#include "ui/helpers/OutLineScale.h"

#include "engine/render/Drawable.h"

namespace zen {

void OutLineScale::setScale(float value) {
    constexpr float kWidthPerScale = 3;
    constexpr float kSmallStar = 0.1f;

    _scale = value;
    // Scale 0.1 gives a width of 0.15, and 0.2 gives 0.6.
    GetComponent<Drawable>()->OwnMaterial()->SetFloat("_Outline",
                                                      kWidthPerScale * (value <= kSmallStar ? value / 2 : value));
}

void OutLineScale::OnZoomChange() {
    // Zero means no scale has been set.
    if (_scale != 0) setScale(_scale);
}

} // namespace zen
