/*
 * Moves two fill images and a handle towards the share of the range that the value takes up. A
 * change of the value or of a bound goes through Glide, which notes the time and the fills as they
 * are on screen; OnUpdate then blends from those fills towards normalizedValue() until a second
 * has passed. A change in the middle of a glide therefore starts from what is visible and not from
 * the old target.
 */
#include "ui/widgets/TProgressBar.h"

#include "engine/anim/Ease.h"
#include "engine/ui/Image.h"

namespace zen {

void TProgressBar::Describe(Type<TProgressBar>& type) {
    type.Field("m_ForwardFillImage", &TProgressBar::m_ForwardFillImage)
        .Field("m_ReverseFillImage", &TProgressBar::m_ReverseFillImage)
        .Field("m_HandleImage", &TProgressBar::m_HandleImage)
        .Field("m_MaxValue", &TProgressBar::m_MaxValue)
        .Field("m_MinValue", &TProgressBar::m_MinValue)
        .Field("m_WholeNumbers", &TProgressBar::m_WholeNumbers)
        .Field("m_Value", &TProgressBar::value, &TProgressBar::SetValue);
    type.Optional({"m_HandleImage", "m_ReverseFillImage"});
}

void TProgressBar::SetValue(float value) {
    // NaN is caught before the clamp because it compares false with both bounds; it becomes the
    // minimum.
    value = std::isnan(value) ? m_MinValue : Clamp(value, m_MinValue, m_MaxValue);
    if (m_WholeNumbers) value = std::nearbyint(value);
    if (std::exchange(m_Value, value) != value) Glide();
}

void TProgressBar::Glide() {
    m_StartTime = Time::Now();
    m_ValueChange = true;
    if (m_ForwardFillImage) m_ForwardFillAmount = m_ForwardFillImage->FillAmount();
    if (m_ReverseFillImage) m_ReverseFillAmount = m_ReverseFillImage->FillAmount();
}

float TProgressBar::normalizedValue() const {
    return Approximately(m_MinValue, m_MaxValue) ? 0 : InverseLerp(m_MinValue, m_MaxValue, value());
}

// A new bound changes the share of the bar even where it leaves the value alone.
void TProgressBar::SetMaxValue(float value) {
    // With the value 5 in 0 to 10 the fill is 0.5; a maximum of 20 leaves the value at 5 but makes
    // the fill 0.25, so Glide is called here. SetValue then brings a value outside the new bounds
    // back in.
    if (std::exchange(m_MaxValue, value) != value) Glide();
    SetValue(m_Value);
}

void TProgressBar::SetMinValue(float value) {
    if (std::exchange(m_MinValue, value) != value) Glide();
    SetValue(m_Value);
}

void TProgressBar::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    SetValue(m_Value);
}

void TProgressBar::SetForwardFillImage(const Ref<Image>& image) {
    m_ForwardFillImage = image;
    if (image && image->GetFill() == Image::Fill::None) image->SetFill(Image::Fill::Right);
}

void TProgressBar::SetReverseFillImage(const Ref<Image>& image) {
    m_ReverseFillImage = image;
    if (image && image->GetFill() == Image::Fill::None) image->SetFill(Image::Fill::Left);
}

// Leaves m_Value and m_ValueChange alone, so a glide that is still pending carries on from empty
// to the value.
void TProgressBar::ResetFillAmount() {
    m_ForwardFillAmount = 0;
    m_ReverseFillAmount = 1;
    if (m_ForwardFillImage) m_ForwardFillImage->SetFillAmount(0);
    if (m_ReverseFillImage) m_ReverseFillImage->SetFillAmount(1);
}

void TProgressBar::OnUpdate() {
    if (!m_ValueChange) return;
    const float elapsed = static_cast<float>(Time::Now() - m_StartTime);
    const float progress = Eased(Ease::OutSine, elapsed);
    // Cleared before the images are set, so the frame that reaches a full second is still drawn.
    m_ValueChange = elapsed < 1;

    if (m_ReverseFillImage)
        m_ReverseFillImage->SetFillAmount(Lerp(m_ReverseFillAmount, 1 - normalizedValue(), progress));
    if (!m_ForwardFillImage) return;
    const float fill = Lerp(m_ForwardFillAmount, normalizedValue(), progress);
    m_ForwardFillImage->SetFillAmount(fill);
    if (!m_HandleImage) return;
    Node& handle = *m_HandleImage->GetNode();
    handle.SetAnchors({fill, handle.AnchorMin().y}, {fill, handle.AnchorMax().y});
}

} // namespace zen
