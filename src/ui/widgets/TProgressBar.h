#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Image;

/// A bar that glides to each new value within a second, and grows from empty when it starts.
class TProgressBar : public Component {
public:
    static void Describe(Type<TProgressBar>& type);

    float value() const { return m_WholeNumbers ? std::nearbyint(m_Value) : m_Value; }
    /// Clamped.
    void SetValue(float value);
    /// 0 to 1; 0 if the bounds are equal.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(m_MinValue, m_MaxValue, fraction)); }
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);

    const Ref<Image>& forwardFillImage() const { return m_ForwardFillImage; }
    void SetForwardFillImage(const Ref<Image>& image);
    /// Shows the remainder.
    const Ref<Image>& reverseFillImage() const { return m_ReverseFillImage; }
    void SetReverseFillImage(const Ref<Image>& image);

    /// Whether it is gliding. Set it to have the images redrawn.
    void SetValueChange(bool value) { m_ValueChange = value; }
    void ResetFillAmount();

private:
    void OnEnable() override { m_StartTime = Time::Now(); }
    void OnStart() override { ResetFillAmount(); }
    void OnUpdate() override;
    void Glide();

    Ref<Image> m_ForwardFillImage;
    Ref<Image> m_ReverseFillImage;
    Ref<Image> m_HandleImage;
    float m_Value = 0;
    float m_MaxValue = 1;
    float m_MinValue = 0;
    bool m_WholeNumbers = false;
    bool m_ValueChange = false;
    double m_StartTime = 0;
    float m_ForwardFillAmount = 0;
    float m_ReverseFillAmount = 1;
};

} // namespace zen
