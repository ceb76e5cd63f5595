#pragma once

#include "base/Multicast.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace zen {

/// The way in which a slider's or a scroll bar's value grows.
enum class SlideDirection { Right, Left, Up, Down };

/// The base of controls whose parts slide along their parent's rectangle.
class SlideControl : public Control, public DragHandler {
public:
    static void Describe(Type<SlideControl>& type);

    SlideDirection Direction() const { return m_Direction; }
    Axis GetAxis() const;

    bool WantsDrag(const PointerEvent&) const override { return CanInteract(); }

protected:
    explicit SlideControl(SlideDirection direction) : m_Direction(direction) {}

    /// Anchors a part between two fractions of the way along its parent.
    void Span(Node& part, float from, float to) const;
    /// How far along the parent of `part` a screen point is: 0 at the start, 1 at the end, and beyond.
    std::optional<float> FractionAt(const Node& part, Vec2 screenPoint) const;

private:
    bool IsReversed() const;

    SlideDirection m_Direction;
};

/// Chooses a number. It stretches the `fill` node and moves the `handle` node, each within its parent; both are
/// optional. Not interactable and without a handle, it serves as a plain progress bar.
class Slider : public SlideControl {
public:
    static void Describe(Type<Slider>& type);

    Slider() : SlideControl(SlideDirection::Right) {}

    float GetValue() const { return m_Value; }
    /// Kept within the limits, and rounded if whole numbers are asked for.
    void SetValue(float value);
    /// 0 at the minimum and 1 at the maximum; 0 when those are equal.
    float Fraction() const;
    void SetFraction(float fraction);

    float Min() const { return m_Min; }
    void SetMin(float min);
    float Max() const { return m_Max; }
    void SetMax(float max);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    const Ref<Node>& FillNode() const { return m_Fill; }
    const Ref<Node>& HandleNode() const { return m_Handle; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// At once on every real change, also one made by code or by moving a limit.
    Multicast<void(float)> onChange;

protected:
    void OnEnable() override;

private:
    void Show();

    Ref<Node> m_Fill;
    Ref<Node> m_Handle;
    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
};

/// Shows and sets a scroll view's position. The thumb is hidden while all the content is in view.
class ScrollBar : public SlideControl {
public:
    static void Describe(Type<ScrollBar>& type);

    ScrollBar() : SlideControl(SlideDirection::Up) {}

    /// 0 to 1, as the scroll view's normalised position.
    float GetValue() const { return m_Value; }
    void SetValue(float value);
    /// The share of the track that the thumb takes.
    float ThumbSize() const { return m_ThumbSize; }
    void SetThumbSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Multicast<void(float)> onChange;

protected:
    void OnEnable() override;

private:
    void Show();

    Ref<Node> m_Thumb;
    float m_Value = 1;
    float m_ThumbSize = 1;
    float m_Grip = 0; ///< From the thumb's start to where it is held, as a fraction of the track.
};

} // namespace zen
