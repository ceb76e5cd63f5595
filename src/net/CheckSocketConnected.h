#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Place one in each scene that needs a logged-in player: if the scene opens without one, it leads to the reconnect
/// scene at once. The login it finds is dropped once that scene has replaced this one.
class CheckSocketConnected : public Component {
protected:
    void OnCreate() override;
};

} // namespace zen
