#pragma once

#include "base/Multicast.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Image;
class Slider;

/// Picks a colour by hue, saturation and brightness, each on a slider from 0 to 1, and shows it on a swatch.
/// Setting the colour from code moves the sliders and tells the listeners, on a real change only.
class ColorPicker : public Component {
public:
    static void Describe(Type<ColorPicker>& type);

    Color CurrentColor() const { return m_Color; }
    void SetCurrentColor(const Color& color);

    /// Opaque; hue in 0..1 goes round red, yellow, green, cyan, blue, magenta.
    static Color FromHsv(float hue, float saturation, float value);
    /// Hue, saturation and value of an opaque colour, each 0..1.
    static Vec3 ToHsv(const Color& color);

    /// With the new colour.
    Multicast<void(Color)> onChange;

protected:
    void OnCreate() override;

private:
    void OnSliderChange();
    void Show();

    Ref<Slider> m_Hue;
    Ref<Slider> m_Saturation;
    Ref<Slider> m_Value;
    Ref<Image> m_Swatch;
    /// Tinted with the colour at full saturation and brightness, under the saturation and value tracks.
    Ref<Image> m_HueTint;
    Color m_Color = Color::White();
    bool m_Setting = false;
};

} // namespace zen
