#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// On a lesson's skip button: it cannot be pressed at first, so that a tap meant for the lesson does not end it, and
/// then fades in half-seen. A `FadeGroup` on the button fades its label and icon in with it.
class SkipBtnAppear : public Component {
public:
    static constexpr float kWait = 1.5f;
    static constexpr float kFade = 0.85f;
    static constexpr float kAlpha = 0.6f;

private:
    void OnStart() override;
};

} // namespace zen
