#pragma once

#include "base/Ref.h"
#include "engine/math/Vec2.h"

namespace zen {

class Node;

/// One finger, or the mouse, from its press to its release. Positions are screen pixels from the lower left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta; ///< Movement since the previous frame.
    Vec2 pressPosition;
    float wheel = 0;    ///< Notches; positive is away from the player.
    int clickCount = 0; ///< 2 for the second press of a double click.
    Ref<Node> over;     ///< The topmost thing under the pointer now.
    Ref<Node> pressed;  ///< What was under it at the press.
    Ref<Node> dragged;  ///< The node whose `DragHandler` has the drag.
};

// A component takes part in pointer input by also deriving from some of these. Each event goes to the nearest node,
// from the one that was hit upwards, that has an enabled handler of its kind, and there to all such handlers.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also comes when another node takes the press over for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press and a release on the same node, with no drag between them.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the others, these go to the node that was hit and to all its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// At the press, for every handler from the hit upwards. Return true to keep the press from becoming a click.
    virtual bool OnGrab(const PointerEvent&) { return false; }
    /// Asked once the pointer has passed the drag threshold; a refusal offers the drag to the ancestors.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag was released over this node. Comes before the dragged node's `OnEndDrag`.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// A press gives the keyboard focus to the nearest of these, or to nothing.
class FocusHandler {
public:
    virtual void OnFocus() {}
    virtual void OnBlur() {}
    /// Each frame while focused, before any update: the time to read `Input::Keystrokes` and to consume keys.
    virtual void OnKeyboard() {}

protected:
    ~FocusHandler() = default;
};

} // namespace zen
