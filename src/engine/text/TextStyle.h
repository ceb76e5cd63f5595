#pragma once

#include <cstdint>

namespace zen {

enum class Typeface : uint8_t {
    Body,
    Display, ///< For titles and numbers.
    Icons,   ///< The whole text is the name of one icon, such as "rocket".
};

enum class TextAlign : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of a box's spare width that lies left of the text: 0, 0.5 or 1.
constexpr float AlignX(TextAlign align) { return static_cast<float>(static_cast<int>(align) % 3) / 2; }

/// The share of a box's spare height that lies below the text: 0, 0.5 or 1.
constexpr float AlignY(TextAlign align) { return 1 - static_cast<float>(static_cast<int>(align) / 3) / 2; }

/// The height of a line as a multiple of its font size. It is the same in every script, so that a translation never
/// moves a layout.
constexpr float kLineHeight = 1.25f;

/// Everything but colour that decides how a text looks. Lengths are in the units of the box that the text is put in.
struct TextStyle {
    Typeface typeface = Typeface::Body;
    TextAlign align = TextAlign::Left;
    float size = 20;
    float minSize = 0; ///< Above 0, a text too large for its box shrinks, down to this size.
    float lineSpacing = 1;
    float letterSpacing = 0; ///< As a share of the font size.
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    bool ellipsis = false; ///< What does not fit gives way to "…". Otherwise it spills out of the box.
    bool markup = true;    ///< Off, tags are shown as they stand: the mode for whatever players write.

    bool operator==(const TextStyle&) const = default;
};

} // namespace zen
