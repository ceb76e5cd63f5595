#pragma once

#include "base/Multicast.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

class ScrollBar;

/// Lets the player drag, fling and wheel its `content` node within that node's parent, the viewport, which usually
/// has a `Mask`. Its whole rectangle takes the pointer. A drag across its direction goes to an enclosing scroll view.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    const Ref<Node>& Content() const { return m_Content; }
    void SetContent(const Ref<Node>& content);
    Ref<Node> Viewport() const;

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }

    /// 0 with the content's left or BOTTOM end in view, 1 with its right or TOP end; beyond those while overstretched.
    /// Layout is brought up to date first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { SetPosition(Axis::X, position); }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetPosition(Axis::Y, position); }
    /// Scrolls as little as brings a node of the content wholly into view.
    void Reveal(const Node& node);
    /// The content's local position that brings a node of the content as near the middle of the viewport as the
    /// content's ends allow, along the axes it scrolls on; elsewhere the present position. Nothing moves.
    Vec3 CentredOn(const Node& node) const;

    /// Of the content, in units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    void StopMovement();
    bool IsDragging() const { return m_Drag.has_value(); }

    bool OnGrab(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// With the normalised position, late in each frame in which the content has moved or either size has changed.
    Multicast<void(Vec2)> onScroll;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// The content's local position along one axis, and the limits between which it covers the viewport.
    struct Travel {
        float at = 0;
        float low = 0;
        float high = 0;

        float Overshoot() const { return at - std::clamp(at, low, high); }
        float Normalized() const;
        bool operator==(const Travel&) const = default;
    };
    struct Drag {
        int finger;
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    bool Moves(Axis axis) const { return axis == Axis::X ? m_Horizontal : m_Vertical; }
    Travel TravelAlong(Axis axis) const;
    void MoveTo(Axis axis, float at);
    void SetPosition(Axis axis, float position);
    void Glide(Axis axis, float seconds);
    void Announce();
    void OnBarChanged(float value);

    Ref<Node> m_Content;
    Ref<ScrollBar> m_Bar;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    /// Content shorter than the viewport rests in its middle, at once, rather than where its pivot puts it.
    bool m_CentresShort = false;
    bool m_Inertia = true;
    bool m_Wheel = true;

    std::optional<Drag> m_Drag;
    Vec2 m_Velocity;
    Vec2 m_WheelOwed;
    std::array<Travel, 2> m_Announced;
    bool m_SettingBar = false;
};

} // namespace zen
