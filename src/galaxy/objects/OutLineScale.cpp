/*
 * Sets a material's outline width from a scale and sets it again on each zoom notice, listening
 * only while the component is enabled.
 */
#include "galaxy/objects/OutLineScale.h"

#include "engine/render/Drawable.h"
#include "galaxy/scene/GalaxySession.h"

namespace zen {

// Stars up to 0.1 get half the width: 0.1 gives 0.15, while 0.2 gives 0.6.
void OutLineScale::setScale(float value) {
    constexpr float kWidthPerScale = 3;
    constexpr float kSmallStar = 0.1f;

    _scale = value;
    GetComponent<Drawable>()->OwnMaterial()->SetFloat("_Outline",
                                                      kWidthPerScale * (value <= kSmallStar ? value / 2 : value));
}

void OutLineScale::OnStart() {
    _started = true;
    Listen();
}

void OutLineScale::OnEnable() {
    // The first enable comes before the start, which listens itself.
    if (_started) Listen();
}

void OutLineScale::Listen() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Add({this, &OutLineScale::OnZoomChange});
}

void OutLineScale::OnDisable() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Remove({this, &OutLineScale::OnZoomChange});
}

void OutLineScale::OnZoomChange() {
    // Zero means that no scale has been set yet.
    if (_scale != 0) setScale(_scale);
}

} // namespace zen
