/*
 * Routes a frame's keyboard, touch and mouse input to handlers on nodes. Update serves the focused
 * node first, then the touches, or the free mouse when there are none. MoveTo finds the node under
 * a pointer and sends hover changes; Press, Drag and Release follow by phase. What has to last
 * between frames sits per finger in Pointer and for all fingers in Routing. Handlers may change
 * the tree, so Send and Nearest test their references again between calls.
 */
#include "engine/ui/EventRouter.h"

#include "base/Error.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "engine/ui/HitTest.h"

#include <map>

namespace zen {
namespace {

constexpr int kDefaultDragThreshold = 10;
constexpr double kDoubleClickSeconds = 0.3;

struct Pointer {
    PointerEvent event;
    Ref<Node> held;      ///< Has had `OnPointerDown` and is owed `OnPointerUp`.
    Ref<Node> clickable; ///< Gets a click if the release is over it too.
    bool passedThreshold = false;
    std::vector<Ref<Node>> hovered; ///< The node under the pointer and its ancestors.
};

struct Routing {
    int dragThreshold = kDefaultDragThreshold;
    std::map<int, Pointer> pointers;
    Ref<Node> focused;
    Ref<Node> lastPressed;
    double lastPressTime = 0;
    int clickCount = 0;
};

Routing& State() { return Stage::Local<Routing>(); }

/// Calls `call(handler)` for each enabled `Handler` of a node. Handlers may change anything.
template <class Handler, class F>
void Send(const Ref<Node>& node, F call) {
    if (!node) return;
    // Collected first, because a call may add or remove components while the node's own list is
    // being read. A handler that an earlier one destroyed or disabled is then skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node->Components()) {
        if (dynamic_cast<Handler*>(&*component)) handlers.emplace_back(&*component);
    }
    for (const Ref<Component>& handler : handlers) {
        if (handler && handler->IsActiveAndEnabled())
            Guard("Input handler", [&] { call(dynamic_cast<Handler&>(*handler)); });
    }
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Send<Handler>(node, [&](Handler& handler) { (handler.*method)(event); });
}

/// The nearest node at or above `from` with an enabled `Handler` that `accepts` agrees to.
template <class Handler, class F>
Ref<Node> Nearest(Ref<Node> from, F accepts) {
    for (; from; from = from->Parent()) {
        bool found = false;
        Send<Handler>(from, [&](Handler& handler) { found |= accepts(handler); });
        if (found) return from;
        // The handlers just asked may have destroyed the node, and the loop step reads its parent.
        if (!from) break;
    }
    return {};
}

template <class Handler>
Ref<Node> Nearest(const Ref<Node>& from) {
    return Nearest<Handler>(from, [](Handler&) { return true; });
}

// Compares the old and new chains of ancestors, so a node in both hears nothing. Going from label,
// button, panel to icon, panel sends exits to label and button, then an enter to icon. An empty
// `over` sends exits to the whole old chain.
void Hover(Pointer& pointer, const Ref<Node>& over) {
    std::vector<Ref<Node>> now;
    for (Ref<Node> at = over; at; at = at->Parent()) now.push_back(at);
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(now, node) == 0) Send(node, &HoverHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<Node>& node : now) {
        if (std::ranges::count(before, node) == 0) Send(node, &HoverHandler::OnPointerEnter, pointer.event);
    }
}

void MoveTo(Pointer& pointer, Vec2 position, Vec2 delta) {
    pointer.event.position = position;
    pointer.event.delta = delta;
    pointer.event.over = HitTest::Top(position);
    Hover(pointer, pointer.event.over);
}

// Time runs from one press to the next on the same node. Presses at 1.0, 1.2 and 1.4 seconds count
// 1, 2, 3; another at 1.8 starts again at 1. A press on no node counts 1.
int CountClick(const Ref<Node>& pressed) {
    const double now = Time::Real();
    const bool again = pressed && pressed == State().lastPressed && now - State().lastPressTime < kDoubleClickSeconds;
    State().lastPressed = pressed;
    State().lastPressTime = now;
    return State().clickCount = again ? State().clickCount + 1 : 1;
}

void Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.pressed = event.over;
    event.clickCount = CountClick(event.over);
    pointer.passedThreshold = false;
    EventRouter::SetFocus(Nearest<FocusHandler>(event.over));

    // A drag handler that grabs the press also becomes the start of the search for press handlers,
    // and rules out a click.
    const Ref<Node> grabber = Nearest<DragHandler>(event.over, [&](DragHandler& drag) { return drag.OnGrab(event); });
    const Ref<Node> target = grabber ? grabber : event.over;
    pointer.clickable = grabber ? Ref<Node>() : Nearest<ClickHandler>(target);
    pointer.held = Nearest<PressHandler>(target);
    Send(pointer.held, &PressHandler::OnPointerDown, event);
}

void LetGo(Pointer& pointer) { Send(std::exchange(pointer.held, {}), &PressHandler::OnPointerUp, pointer.event); }

void BeginDrag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // Set even if nobody wants the drag, so that handlers are asked once per press.
    pointer.passedThreshold = true;
    event.dragged = Nearest<DragHandler>(event.pressed, [&](DragHandler& drag) { return drag.WantsDrag(event); });
    if (!event.dragged) return;
    pointer.clickable = {};
    // A node that is both pressed and dragged stays held until the release; any other gets its
    // OnPointerUp now.
    if (pointer.held != event.dragged) LetGo(pointer);
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
}

void Drag(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    // The distance is straight from the press point, not the path travelled: with a threshold of
    // 10, a move by (6, 8) begins the drag, and the same event also goes out as OnDrag.
    if (!pointer.passedThreshold &&
        glm::distance(event.position, event.pressPosition) >= float(State().dragThreshold)) {
        BeginDrag(pointer);
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
}

// Sends up, click, drop and end of drag, in that order. A cancelled touch still gets the up and
// the end, so that handlers can finish, but no click or drop.
void Release(Pointer& pointer, bool cancelled) {
    PointerEvent& event = pointer.event;
    LetGo(pointer);
    const Ref<Node> clickable = std::exchange(pointer.clickable, {});
    if (!cancelled && clickable && clickable == Nearest<ClickHandler>(event.over)) {
        Send(clickable, &ClickHandler::OnPointerClick, event);
    }
    if (!cancelled && event.dragged) Send(Nearest<DropHandler>(event.over), &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
    // Cleared only after the last event that reports them. The mouse's Pointer lives on, so a
    // leftover would receive OnDrag during the next press.
    event.dragged = {};
    event.pressed = {};
}

Pointer& PointerOf(int finger) {
    Pointer& pointer = State().pointers[finger];
    pointer.event.finger = finger;
    return pointer;
}

void Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) return;
    Pointer& pointer = PointerOf(touch.finger);
    MoveTo(pointer, touch.position, touch.delta);
    if (touch.phase == TouchPhase::Began) return Press(pointer);
    if (touch.delta != Vec2{}) Drag(pointer);
    if (!touch.IsOver()) return;
    Release(pointer, touch.phase == TouchPhase::Cancelled);
    if (touch.finger == Input::kMouseFinger) return;
    // A lifted finger is nowhere, so its hover ends before its Pointer goes; the mouse keeps both.
    Hover(pointer, {});
    State().pointers.erase(touch.finger);
}

void RouteFreeMouse() {
    if (Input::PointerDelta() == Vec2{} && Input::Wheel() == 0) return;
    Pointer& mouse = PointerOf(Input::kMouseFinger);
    MoveTo(mouse, Input::PointerPosition(), Input::PointerDelta());
    if (Input::Wheel() == 0 || !mouse.event.over) return;

    const Ref<Node> scroller = Nearest<WheelHandler>(mouse.event.over);
    mouse.event.wheel = Input::Wheel();
    Send(scroller, &WheelHandler::OnWheel, mouse.event);
    mouse.event.wheel = 0;
    // A label in the world lets the wheel through to the camera; a panel on the screen does not.
    if (scroller || !HitTest::IsInWorld(*mouse.event.over)) Input::ConsumeWheel();
}

void RouteKeyboard() {
    if (State().focused && !State().focused->IsActive()) EventRouter::SetFocus({});
    Send<FocusHandler>(State().focused, [](FocusHandler& handler) { handler.OnKeyboard(); });
}

} // namespace

int EventRouter::DragThreshold() { return State().dragThreshold; }
void EventRouter::SetDragThreshold(int pixels) { State().dragThreshold = pixels; }

Ref<Node> EventRouter::Focused() { return State().focused; }

void EventRouter::SetFocus(const Ref<Node>& node) {
    if (node == State().focused) return;
    const Ref<Node> before = std::exchange(State().focused, node);
    Send<FocusHandler>(before, [](FocusHandler& handler) { handler.OnBlur(); });
    // OnBlur may itself have moved the focus, and then `node` must not be told that it has it.
    if (node == State().focused) Send<FocusHandler>(node, [](FocusHandler& handler) { handler.OnFocus(); });
}

void EventRouter::Update() {
    Input::BeginFrame();
    RouteKeyboard();
    for (const Touch& touch : Input::RealTouches()) Route(touch);
    if (Input::RealTouches().empty()) RouteFreeMouse();
    // Runs after the routing, which may have consumed the wheel for the interface.
    Input::PinchWithWheel();
}

} // namespace zen
