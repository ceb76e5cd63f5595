/*
 * Moves a content node within its parent, the viewport, in answer to drags, the wheel, a bar and
 * direct calls. Input either places the content at once or leaves a velocity or a wheel distance
 * behind, which the late update turns into motion. The range the content may cover is computed
 * anew from the current sizes, so the layout is flushed before positions are read or set from
 * outside. The late update ends by announcing changes to the bar and the listeners, and the
 * announced position doubles as the previous one when a drag's speed is measured.
 */
#include "engine/ui/ScrollView.h"

#include "base/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Slider.h"

namespace zen {
namespace {

constexpr Axis kAxes[] = {Axis::X, Axis::Y};

// Rates are per second, of exponential decays.
constexpr float kFrictionRate = 2.4f;
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 18;
constexpr float kVelocityTrackingRate = 28;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.1f;
/// A press on a list that runs faster than this only stops it.
constexpr float kCatchSpeed = 300;
constexpr float kUnitsPerNotch = 96;
constexpr float kRubberStiffness = 0.55f;

/// How far content follows a pull past its end: less and less, and never a whole view.
float Rubber(float pull, float view) {
    // In a view of 400, a pull of 400 moves the content by 400 * (1 - 1 / 1.55), about 142. The
    // sign of the pull is put back at the end.
    return std::copysign(view * (1 - 1 / (Divide(std::abs(pull) * kRubberStiffness, view) + 1)), pull);
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::m_Content)
        .Field("bar", &ScrollView::m_Bar)
        .Field("horizontal", &ScrollView::m_Horizontal)
        .Field("vertical", &ScrollView::m_Vertical)
        .Field("elastic", &ScrollView::m_Elastic)
        .Field("centresShort", &ScrollView::m_CentresShort)
        .Field("inertia", &ScrollView::m_Inertia)
        .Field("wheel", &ScrollView::m_Wheel)
        .Field("scroll", &ScrollView::onScroll);
    type.Optional({"bar"});
}

void ScrollView::SetContent(const Ref<Node>& content) {
    m_Content = content;
    // The drag holds the old content's starting position, which means nothing for the new one.
    m_Drag.reset();
}

Ref<Node> ScrollView::Viewport() const { return m_Content ? m_Content->Parent() : nullptr; }

float ScrollView::Travel::Normalized() const {
    // Runs from 0 at `high` to 1 at `low`: from left to right, but from bottom to top.
    if (high > low) return (high - at) / (high - low);
    return at < low ? 1 : 0;
}

ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
    if (!Viewport()) return {};
    const Rect view = Viewport()->LocalRect();
    const float viewSize = Along(view.Size(), axis);
    // Content smaller than the view counts as grown to it round its pivot, so the pivot decides where it rests.
    const float length = Along(m_Content->Size(), axis) * Along(Vec2(m_Content->LocalScale()), axis);
    const float size = std::max(length, viewSize);
    const float pivot = Along(m_Content->Pivot(), axis);
    // At `high` the content's left or lower edge meets the view's, at `low` the opposite edges
    // meet. For a view from -400 to 0 and content of 1000 with its pivot at the top, `high` is 600
    // and `low` is 0. Short content has a single resting place, so both are equal.
    const float high = m_CentresShort && length < viewSize
                           ? Along(view.Min(), axis) + (viewSize - length) / 2 + length * pivot
                           : Along(view.Min(), axis) + size * pivot;
    return {Along(Vec2(m_Content->LocalPosition()), axis), high - (size - viewSize), high};
}

void ScrollView::MoveTo(Axis axis, float at) {
    Vec3 position = m_Content->LocalPosition();
    float& coordinate = axis == Axis::X ? position.x : position.y;
    // A position that is not finite is dropped here, before it can reach the node.
    if (std::isfinite(at) && std::exchange(coordinate, at) != at) m_Content->SetLocalPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    Layout::Flush();
    return {TravelAlong(Axis::X).Normalized(), TravelAlong(Axis::Y).Normalized()};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : kAxes) SetPosition(axis, Along(position, axis));
}

void ScrollView::SetPosition(Axis axis, float position) {
    Layout::Flush();
    if (!Viewport()) return;
    const Travel travel = TravelAlong(axis);
    // The inverse of `Normalized`, hence from `high` to `low`.
    MoveTo(axis, std::lerp(travel.high, travel.low, position));
    // Leftover motion would carry the content away from the place just set.
    Along(m_Velocity, axis) = 0;
    Along(m_WheelOwed, axis) = 0;
}

void ScrollView::Reveal(const Node& node) {
    Layout::Flush();
    if (!Viewport()) return;
    StopMovement();
    const Mat4 toView = glm::inverse(Viewport()->WorldMatrix()) * node.WorldMatrix();
    const Rect view = Viewport()->LocalRect();
    // Positive where the node sticks out at the left or the bottom; the next one, where it does so
    // at the right or the top.
    const Vec2 tooLow = view.Min() - Vec2(TransformPoint(toView, Vec3(node.LocalRect().Min(), 0)));
    const Vec2 tooHigh = Vec2(TransformPoint(toView, Vec3(node.LocalRect().Max(), 0))) - view.Max();
    for (const Axis axis : kAxes) {
        const Travel travel = TravelAlong(axis);
        // Moves just far enough: a node 30 below the view shifts the content up by 30, and one
        // fully in view shifts nothing.
        const float shift = std::max(Along(tooLow, axis), 0.f) - std::max(Along(tooHigh, axis), 0.f);
        if (Moves(axis)) MoveTo(axis, std::clamp(travel.at + shift, travel.low, travel.high));
    }
}

// Only computes where the content would have to be, and moves nothing. Axes that do not scroll
// keep their coordinate, and the ends of the range still hold.
Vec3 ScrollView::CentredOn(const Node& node) const {
    Layout::Flush();
    Vec3 position = m_Content->LocalPosition();
    if (!Viewport()) return position;
    const Mat4 toView = glm::inverse(Viewport()->WorldMatrix()) * node.WorldMatrix();
    const Vec2 middle = Vec2(TransformPoint(toView, Vec3(node.LocalRect().Center(), 0)));
    const Vec2 shift = Viewport()->LocalRect().Center() - middle;
    for (const Axis axis : kAxes) {
        if (!Moves(axis)) continue;
        const Travel travel = TravelAlong(axis);
        (axis == Axis::X ? position.x : position.y) =
            std::clamp(travel.at + Along(shift, axis), travel.low, travel.high);
    }
    return position;
}

void ScrollView::StopMovement() {
    m_Velocity = {};
    m_WheelOwed = {};
}

bool ScrollView::OnGrab(const PointerEvent&) {
    // Read before `StopMovement` clears it.
    const bool running = glm::length(m_Velocity) > kCatchSpeed;
    StopMovement();
    return running;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (!Viewport() || m_Drag || !(m_Horizontal || m_Vertical)) return false;
    const Vec2 pull = event.position - event.pressPosition;
    // The larger part of the pull decides; a tie counts as vertical.
    const Axis axis = std::abs(pull.x) > std::abs(pull.y) ? Axis::X : Axis::Y;
    if (Moves(axis)) return true;
    const Ref<ScrollView> outer =
        GetNode()->Parent() ? GetNode()->Parent()->GetComponentInParent<ScrollView>() : nullptr;
    // A pull along an axis that this view does not scroll is left to an enclosing view that does.
    // If the nearest one does not either, the drag is taken here.
    return !outer || !outer->Moves(axis);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Counted from the last frame, so that the content neither jumps by the threshold nor loses a quick flick.
    const std::optional<Vec2> start =
        Viewport() && !m_Drag ? HitTest::ScreenToLocal(*Viewport(), event.position - event.delta) : std::nullopt;
    if (start) m_Drag = Drag{event.finger, *start, Vec2(m_Content->LocalPosition())};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Drag || m_Drag->finger != event.finger || !Viewport()) return;
    const std::optional<Vec2> pointer = HitTest::ScreenToLocal(*Viewport(), event.position);
    if (!pointer) return;
    for (const Axis axis : kAxes) {
        if (!Moves(axis)) continue;
        Travel travel = TravelAlong(axis);
        // Counted from the start of the drag and not from the last frame, so that content held
        // back at an end meets the finger again on the way back.
        travel.at = Along(m_Drag->contentStart + *pointer - m_Drag->pointerStart, axis);
        const float give = m_Elastic ? Rubber(travel.Overshoot(), Along(Viewport()->Size(), axis)) : 0;
        // Taking off the overshoot gives the nearest end; an elastic view then adds the softened
        // part.
        MoveTo(axis, travel.at - travel.Overshoot() + give);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_Drag && m_Drag->finger == event.finger) m_Drag.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!m_Wheel || m_Drag) return;
    m_Velocity = {};
    // Only noted here, and paid off by `Glide`, so quick notches add up. One notch away from the
    // player owes -96 vertically, which brings what is above into view.
    m_WheelOwed += (m_Vertical ? Vec2{0, -1} : Vec2{1, 0}) * (event.wheel * kUnitsPerNotch);
}

// One frame of free motion. Springing back from past an end comes first, then the wheel's
// distance, then the fling; only one of them runs per frame.
void ScrollView::Glide(Axis axis, float seconds) {
    const Travel travel = TravelAlong(axis);
    float& velocity = Along(m_Velocity, axis);
    float& owed = Along(m_WheelOwed, axis);
    const float overshoot = travel.Overshoot();
    if (overshoot != 0) {
        // A critically damped spring, solved exactly, so that a long frame cannot make it swing.
        const float decay = std::exp(-kSpringRate * seconds);
        // From an overshoot of 50 at rest, after 1/16 s: the push is 50, the decay 0.37, so about
        // 37 are left and the velocity is about -294.
        const float push = (velocity + kSpringRate * overshoot) * seconds;
        const float left = (overshoot + push) * decay;
        // Short content that is not flung settles in the middle at once, so it does not slide there when shown.
        const bool settles = m_CentresShort && travel.low == travel.high && velocity == 0 && !m_Drag;
        // Done when the spring is off, the end has been reached or crossed, or what is left is too
        // small to see.
        const bool home = settles || !m_Elastic || left * overshoot <= 0 || std::abs(left) < kRestDistance;
        velocity = home ? 0 : (velocity - kSpringRate * push) * decay;
        owed = 0;
        MoveTo(axis, travel.at - overshoot + (home ? 0 : left));
    } else if (owed != 0) {
        // The last unit is paid in one go, since an exponential approach would never quite arrive.
        const float step = std::abs(owed) < 1 ? owed : owed * (1 - std::exp(-kWheelRate * seconds));
        const float to = std::clamp(travel.at + step, travel.low, travel.high);
        // At an end the rest of the debt is dropped, or it would delay the next notch the other
        // way.
        owed = to == travel.at + step ? owed - step : 0;
        MoveTo(axis, to);
    } else if (m_Inertia && std::abs(velocity) > kRestSpeed) {
        const float slowed = velocity * std::exp(-kFrictionRate * seconds);
        // How far a fling may shoot past the end before the spring takes over: 1600 per second
        // allows 100.
        const float reach = m_Elastic ? std::abs(velocity) / kSpringRate : 0;
        MoveTo(axis,
               std::clamp(travel.at + (velocity - slowed) / kFrictionRate, travel.low - reach, travel.high + reach));
        // The step above is the exact integral of the decaying velocity, so the distance does not
        // depend on the frame rate: a fling at 1200 covers about 500 in the end.
        velocity = slowed;
        // No movement means that the content is up against an end.
        if (!m_Elastic && TravelAlong(axis).at == travel.at) velocity = 0;
    } else {
        velocity = 0;
    }
}

void ScrollView::OnLateUpdate() {
    Layout::Flush();
    if (!Viewport()) return;
    const float seconds = Time::RealDelta();
    for (const Axis axis : kAxes) {
        if (!Moves(axis) || seconds <= 0) continue;
        if (m_Drag) {
            // Drag events have already moved the content by now, so the speed comes from the place
            // announced in the previous frame.
            const float speed = (TravelAlong(axis).at - m_Announced[static_cast<int>(axis)].at) / seconds;
            float& velocity = Along(m_Velocity, axis);
            // Smoothed, so that one uneven frame does not decide the fling. At 60 frames per
            // second the new speed counts for about 37 percent.
            velocity = std::lerp(speed, velocity, std::exp(-kVelocityTrackingRate * seconds));
        } else {
            Glide(axis, seconds);
        }
    }
    Announce();
}

void ScrollView::Announce() {
    const std::array<Travel, 2> now{TravelAlong(Axis::X), TravelAlong(Axis::Y)};
    // Stored even when nothing differs, and compared whole: a change of the range alone also
    // updates the bar.
    if (std::exchange(m_Announced, now) == now) return;
    if (m_Bar) {
        const Travel& travel = now[static_cast<int>(m_Bar->GetAxis())];
        const float view = Along(Viewport()->Size(), m_Bar->GetAxis());
        // A view of 400 with 600 to travel gives a thumb of 0.4.
        m_Bar->SetThumbSize(Divide(view, view + (travel.high - travel.low), 1));
        // Setting the bar may call `OnBarChanged`, which would go through `SetPosition` and stop
        // the very motion being announced.
        m_SettingBar = true;
        if (travel.high > travel.low) Guard("Scroll bar", [&] { m_Bar->SetValue(travel.Normalized()); });
        m_SettingBar = false;
    }
    onScroll({now[0].Normalized(), now[1].Normalized()});
}

void ScrollView::OnBarChanged(float value) {
    if (!m_SettingBar) SetPosition(m_Bar->GetAxis(), value);
}

void ScrollView::OnEnable() {
    if (m_Bar) m_Bar->onChange.Add({this, &ScrollView::OnBarChanged});
}

void ScrollView::OnDisable() {
    if (m_Bar) m_Bar->onChange.Remove({this, &ScrollView::OnBarChanged});
    // A disabled view must not wake up still holding a finger or an old fling.
    m_Drag.reset();
    StopMovement();
}

} // namespace zen
