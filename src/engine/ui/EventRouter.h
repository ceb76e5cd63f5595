#pragma once

#include "base/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

/// Turns the raw input of a frame into the events of PointerEvents.h, and keeps the keyboard focus.
class EventRouter {
public:
    /// How many pixels a pointer must travel before a press becomes a drag.
    static int DragThreshold();
    static void SetDragThreshold(int pixels);

    /// The node whose `FocusHandler`s have the keyboard.
    static Ref<Node> Focused();
    static void SetFocus(const Ref<Node>& node);

    /// For the frame: begins the input frame and sends its events.
    static void Update();
};

} // namespace zen
