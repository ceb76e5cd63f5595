#pragma once

#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

namespace zen {

class Font;

/// One glyph of an endless line. Lengths are shares of the font size, so one shaping serves every size and box.
struct ShapedGlyph {
    enum class Kind : uint8_t { Visible, Space, NewLine, Picture };

    Font* font = nullptr;
    uint32_t id = 0;
    uint32_t offset = 0; ///< First byte of its character in the text as written. Marks share it with their base.
    uint32_t span = 0;
    float advance = 0;
    float shiftX = 0;
    float shiftY = 0;
    Kind kind = Kind::Visible;
    bool mayBreakAfter = false;
};

/// A text turned into glyphs: tags read, a font chosen for each character, kerned, and line break chances marked.
struct ShapedText {
    ShapedText() = default;

    /// Of the style only `typeface`, `bold` and `markup` matter.
    ShapedText(std::string_view text, const TextStyle& style);

    std::vector<ShapedGlyph> glyphs;
    std::vector<TextSpan> spans;
};

} // namespace zen
