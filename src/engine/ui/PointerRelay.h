#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

/// Lets a template bind handlers to a node's presses: for press-and-hold tips, or to hear a scroll view being touched.
class PointerRelay final : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<PointerRelay>& type) {
        type.Field("down", &PointerRelay::onDown)
            .Field("up", &PointerRelay::onUp)
            .Field("enter", &PointerRelay::onEnter)
            .Field("exit", &PointerRelay::onExit);
    }

    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(); }
    void OnPointerExit(const PointerEvent&) override { onExit(); }

    Multicast<void()> onDown;
    Multicast<void()> onUp;
    Multicast<void()> onEnter;
    Multicast<void()> onExit;
};

} // namespace zen
