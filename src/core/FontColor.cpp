/*
 * Maps the named font colours to fixed RGB values and wraps text in a colour tag for rich text.
 * The overload for a name looks its colour up and hands over to the one for a Color.
 */
#include "core/FontColor.h"

#include <fmt/format.h>

namespace zen {

Color FontColorExtensionMethods::GetColor(FontColor fontColor) {
    switch (fontColor) {
    case FontColor::WHITE: return Color::FromBytes(220, 220, 220);
    case FontColor::ORANGE: return Color::FromBytes(206, 134, 53);
    case FontColor::GREEN: return Color::FromBytes(153, 190, 63);
    case FontColor::BLUE: return Color::FromBytes(23, 147, 223);
    case FontColor::PURPLE: return Color::FromBytes(158, 21, 224);
    case FontColor::GRAY: return Color::FromBytes(150, 150, 150);
    case FontColor::YELLOW: return Color::FromBytes(227, 176, 21);
    case FontColor::RED: return Color::FromBytes(198, 58, 58);
    case FontColor::BLACK: return Color::Black();
    case FontColor::BLUEGRAY: return Color::FromBytes(183, 202, 207);
    case FontColor::LIGHTYELLOW: return Color::FromBytes(223, 212, 167);
    case FontColor::LIGHTRED: return Color::FromBytes(219, 88, 89);
    // OTHER has no case of its own and ends here, like any unnamed number.
    default: return Color::White();
    }
}

std::string FontColorExtensionMethods::GetColorRrichText(FontColor fontColor, std::string_view strText) {
    return GetColorRrichText(GetColor(fontColor), strText);
}

// The text is inserted as it stands, so tags already in it remain.
std::string FontColorExtensionMethods::GetColorRrichText(const Color& color, std::string_view strText) {
    return fmt::format("<color={}>{}</color>", color.ToHex(), strText);
}

} // namespace zen
