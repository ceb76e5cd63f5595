/*
 * Converts between a value, a fraction of a track and the anchors of the parts that show it, for
 * sliders and scroll bars. A press or drag becomes a fraction along the part's parent and ends in
 * SetValue, which limits and stores the value, moves the parts and then calls onChange. Values set
 * by code take the same path. Mirroring for reversed directions happens in Span and FractionAt, so
 * both controls reckon from the start of the track.
 */
#include "engine/ui/Slider.h"

#include "base/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/ui/HitTest.h"

namespace zen {

void SlideControl::Describe(Type<SlideControl>& type) { type.Field("direction", &SlideControl::m_Direction); }

Axis SlideControl::GetAxis() const {
    return m_Direction == SlideDirection::Right || m_Direction == SlideDirection::Left ? Axis::X : Axis::Y;
}

bool SlideControl::IsReversed() const {
    return m_Direction == SlideDirection::Left || m_Direction == SlideDirection::Down;
}

// Reversing swaps the two ends as well as mirroring them, so that the lower anchor stays the
// lower: 0 to 0.3 becomes 0.7 to 1. The other axis keeps its anchors.
void SlideControl::Span(Node& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    Along(min, GetAxis()) = IsReversed() ? 1 - to : from;
    Along(max, GetAxis()) = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

std::optional<float> SlideControl::FractionAt(const Node& part, Vec2 screenPoint) const {
    if (!part.Parent()) return std::nullopt;
    const Rect track = part.Parent()->LocalRect();
    const std::optional<Vec2> point = HitTest::ScreenToLocal(*part.Parent(), screenPoint);
    if (!point) return std::nullopt;
    const float fraction = Divide(Along(*point - track.Min(), GetAxis()), Along(track.Size(), GetAxis()));
    return IsReversed() ? 1 - fraction : fraction;
}

void Slider::Describe(Type<Slider>& type) {
    type.Field("fill", &Slider::m_Fill)
        .Field("handle", &Slider::m_Handle)
        .Field("min", &Slider::m_Min)
        .Field("max", &Slider::m_Max)
        .Field("value", &Slider::m_Value)
        .Field("wholeNumbers", &Slider::m_WholeNumbers)
        .Field("change", &Slider::onChange);
    type.Optional({"handle"});
}

void Slider::SetValue(float value) {
    // NaN would differ even from itself, so each repeated call would count as a change.
    value = std::isnan(value) ? m_Min : Clamp(value, m_Min, m_Max);
    if (m_WholeNumbers) value = static_cast<float>(RoundEven(value));
    // Once enabled, a value it holds already is shown already: bars that are set again and again to what they show,
    // such as the map's, do not read their parts each time. A change of the limits shows the value again itself.
    const bool differs = std::exchange(m_Value, value) != value;
    if (!differs && IsActiveAndEnabled()) return;
    Show();
    // Called last, so a listener that reads the slider finds the new value, and one that sets the
    // same value again causes no further call.
    if (differs) onChange(value);
}

float Slider::Fraction() const { return Clamp01(Divide(m_Value - m_Min, m_Max - m_Min)); }
void Slider::SetFraction(float fraction) { SetValue(std::lerp(m_Min, m_Max, Clamp01(fraction))); }

void Slider::SetMin(float min) {
    m_Min = min;
    SetValue(m_Value);
    Show();
}

void Slider::SetMax(float max) {
    m_Max = max;
    SetValue(m_Value);
    // The value may stay while its fraction moves: 5 lies at 0.5 of 0 to 10 but at 0.25 of 0 to
    // 20. SetValue can return early then.
    Show();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_WholeNumbers = wholeNumbers;
    SetValue(m_Value);
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Node>& part = m_Handle ? m_Handle : m_Fill;
    if (!part || !CanInteract()) return;
    if (const std::optional<float> fraction = FractionAt(*part, event.position)) SetFraction(*fraction);
}

void Slider::OnEnable() {
    Control::OnEnable();
    Show();
}

void Slider::Show() {
    if (m_Fill) Span(*m_Fill, 0, Fraction());
    // Both anchors meet at one point, so the value moves the handle without stretching it.
    if (m_Handle) Span(*m_Handle, Fraction(), Fraction());
}

void ScrollBar::Describe(Type<ScrollBar>& type) {
    type.Field("thumb", &ScrollBar::m_Thumb).Field("change", &ScrollBar::onChange);
}

void ScrollBar::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(m_Value, value) == value) return;
    Show();
    onChange(value);
}

void ScrollBar::SetThumbSize(float size) {
    constexpr float kSmallestThumb = 0.08f;
    size = std::max(Clamp01(size), kSmallestThumb);
    if (std::exchange(m_ThumbSize, size) != size) Show();
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const std::optional<float> fraction = m_Thumb ? FractionAt(*m_Thumb, event.position) : std::nullopt;
    if (!fraction) return;
    // With value 0.5 and thumb size 0.2 the thumb starts at 0.4. A press at 0.45 gives a grip of
    // 0.05 and moves nothing; one at 0.9 misses the thumb, which then centres on the pointer with
    // a grip of 0.1, making the value 1.
    m_Grip = *fraction - m_Value * (1 - m_ThumbSize);
    if (m_Grip >= 0 && m_Grip <= m_ThumbSize) return;
    m_Grip = m_ThumbSize / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // A thumb that fills the track has no way to go, and the division below would be by zero.
    if (!m_Thumb || m_ThumbSize >= 1 || !CanInteract()) return;
    if (const std::optional<float> fraction = FractionAt(*m_Thumb, event.position)) {
        SetValue((*fraction - m_Grip) / (1 - m_ThumbSize));
    }
}

void ScrollBar::OnEnable() {
    Control::OnEnable();
    Show();
}

void ScrollBar::Show() {
    if (!m_Thumb) return;
    const float start = m_Value * (1 - m_ThumbSize);
    Span(*m_Thumb, start, start + m_ThumbSize);
    m_Thumb->SetActive(m_ThumbSize < 1);
}

} // namespace zen
