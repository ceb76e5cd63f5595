#pragma once

#include "engine/math/Color.h"

namespace zen {

/// The named text colours. WHITE is a light grey; any number without a name is pure white.
enum class FontColor {
    OTHER = 0,
    WHITE = 101,
    ORANGE,
    GREEN,
    BLUE,
    PURPLE,
    GRAY,
    YELLOW,
    RED,
    BLACK,
    BLUEGRAY,
    LIGHTYELLOW,
    LIGHTRED,
};

class FontColorExtensionMethods {
public:
    static Color GetColor(FontColor fontColor);
    /// The text inside a colour tag.
    static std::string GetColorRrichText(FontColor fontColor, std::string_view strText);
    static std::string GetColorRrichText(const Color& color, std::string_view strText);
};

} // namespace zen
