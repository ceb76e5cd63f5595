#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

/// Lets a template bind handlers to a node's presses: for press-and-hold tips, or to hear a scroll view being touched.
class PointerRelay final : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    static void Describe(Type<PointerRelay>& type) {
        type.Field("down", &PointerRelay::onDown)
            .Field("up", &PointerRelay::onUp)
            .Field("enter", &PointerRelay::onEnter)
            .Field("exit", &PointerRelay::onExit)
            .Field("beginDrag", &PointerRelay::onBeginDrag)
            .Field("drag", &PointerRelay::onDrag)
            .Field("endDrag", &PointerRelay::onEndDrag);
    }

    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(); }
    void OnPointerExit(const PointerEvent&) override { onExit(); }
    /// Only with a drag handler of its own, so that it leaves the drags of a list above it alone.
    bool WantsDrag(const PointerEvent&) const override { return onBeginDrag || onDrag || onEndDrag; }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag(); }
    void OnDrag(const PointerEvent&) override { onDrag(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag(); }

    Multicast<void()> onDown;
    Multicast<void()> onUp;
    Multicast<void()> onEnter;
    Multicast<void()> onExit;
    Multicast<void()> onBeginDrag;
    Multicast<void()> onDrag;
    Multicast<void()> onEndDrag;
};

} // namespace zen
