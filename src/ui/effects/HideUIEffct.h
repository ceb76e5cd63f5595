#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Clears the screen for an effect: closes the pop-ups, and hides and blocks the main screen while it exists.
class HideUIEffct : public Component {
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace zen
