#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zen {

/// sRGB in 0..1, alpha not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// `Color::Hex(0x38D6FF)`
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name; any of them may end in an opacity, as in "white/0.5".
    static std::optional<Color> Parse(std::string_view text);
    /// Adds a name for `Parse`, or gives it a new meaning. Main thread, at start-up.
    static void Define(std::string_view name, const Color& color);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "#RRGGBBAA"
    std::string ToHex() const;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
    bool operator==(const Color&) const = default;
};

} // namespace zen
