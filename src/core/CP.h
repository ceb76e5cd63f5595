#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

/// Checkpoints: the trail of what a new player taps, which the game server collects.
class CP {
public:
    /// Reports a tap, if the player is connected, logged in and still new.
    static void Record(const Ref<Node>& obj, std::string_view param1 = {}, std::string_view param2 = {});
    static void Record(std::string_view uiPath, std::string_view param1 = {}, std::string_view param2 = {});
    /// Reports it whoever the player is.
    static void sendInfoToServer(std::string_view uiPath, std::string_view param1, std::string_view param2);
    /// Where a report reads the player's fleet power; given by the fleets.
    static void SetFleetPowerSource(int64_t (*power)());
};

/// Records every click on its node.
class CPEventTrigger : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { CP::Record(GetNode()); }
};

} // namespace zen
