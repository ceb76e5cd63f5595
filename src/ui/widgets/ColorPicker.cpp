/*
 * Keeps one colour in step with three sliders, converting between RGB and HSV both ways. A moved
 * slider leads to a new colour, the swatch and then the listeners; a colour set from code goes to
 * the sliders first. Both paths share m_Setting, which keeps the sliders' own change events from
 * being taken for the player's.
 */
#include "ui/widgets/ColorPicker.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace zen {

void ColorPicker::Describe(Type<ColorPicker>& type) {
    type.Field("hue", &ColorPicker::m_Hue)
        .Field("saturation", &ColorPicker::m_Saturation)
        .Field("value", &ColorPicker::m_Value)
        .Field("swatch", &ColorPicker::m_Swatch)
        .Field("hueTint", &ColorPicker::m_HueTint)
        .Field("change", &ColorPicker::onChange);
}

void ColorPicker::OnCreate() {
    for (const Ref<Slider>& slider : {m_Hue, m_Saturation, m_Value}) {
        if (slider) slider->onChange.Add({this, [this](float) { OnSliderChange(); }});
    }
    // Without this flag the first SetValue would compute a colour from one new slider and two old
    // ones, and overwrite m_Color.
    m_Setting = true;
    const Vec3 hsv = ToHsv(m_Color);
    m_Hue->SetValue(hsv.x);
    m_Saturation->SetValue(hsv.y);
    m_Value->SetValue(hsv.z);
    m_Setting = false;
    Show();
}

void ColorPicker::SetCurrentColor(const Color& color) {
    if (color == m_Color) return;
    m_Color = color;
    m_Setting = true;
    const Vec3 hsv = ToHsv(color);
    m_Hue->SetValue(hsv.x);
    m_Saturation->SetValue(hsv.y);
    m_Value->SetValue(hsv.z);
    m_Setting = false;
    Show();
    onChange(m_Color);
}

void ColorPicker::OnSliderChange() {
    if (m_Setting) return;
    const Color next = FromHsv(m_Hue->GetValue(), m_Saturation->GetValue(), m_Value->GetValue());
    // The hue can move without changing the colour: at saturation 0 white stays white, yet the
    // tint must follow. The listeners are not told.
    if (next == m_Color) return Show();
    m_Color = next;
    Show();
    onChange(m_Color);
}

void ColorPicker::Show() {
    m_Swatch->SetColor(m_Color);
    m_HueTint->SetColor(FromHsv(m_Hue->GetValue(), 1, 1));
}

// Only the fraction of the hue counts, so 1 is red again, like 0. Hue 0.25 at full saturation and
// value gives h 1.5, sector 1 and f 0.5, hence {0.5, 1, 0}.
Color ColorPicker::FromHsv(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6;
    // A tiny negative hue can round up to a fraction of 1, making h 6; the remainder brings that
    // back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

Vec3 ColorPicker::ToHsv(const Color& color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float span = high - low;
    float hue = 0;
    if (span > 0) {
        if (high == color.r) {
            // Adding 6 before the remainder keeps the hue from going negative: magenta {1, 0, 1}
            // gives -1 + 6 = 5, and 5 / 6 in the end.
            hue = std::fmod((color.g - color.b) / span + 6, 6.0f);
        } else if (high == color.g) {
            hue = (color.b - color.r) / span + 2;
        } else {
            hue = (color.r - color.g) / span + 4;
        }
    }
    // Greys have no span and get hue 0; black also gets saturation 0 here instead of a division by
    // zero.
    return {hue / 6, high > 0 ? span / high : 0, high};
}

} // namespace zen
