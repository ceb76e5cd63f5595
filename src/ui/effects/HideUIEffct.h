#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Clears the screen for an effect: closes the pop-ups, and hides and blocks the main screen while it exists.
class HideUIEffct : public Component {
public:
    /// Hides the main screen, or brings it back; given by the HUD.
    static void SetInterfaceHider(void (*hide)(bool hidden));

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace zen
