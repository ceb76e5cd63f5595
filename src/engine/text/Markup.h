#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zen {

/// How a stretch of text differs from the style of the whole.
struct TextSpan {
    enum class Kind : uint8_t { Letters, Icon, Picture };

    Kind kind = Kind::Letters;
    bool bold = false;
    bool italic = false;
    float size = 0; ///< 0 where no tag gives one.
    std::optional<Color> color;
    std::string name; ///< Of the icon or picture.
};

/// A text with its tags taken out. An icon or picture is one character with a span of its own.
struct StyledText {
    struct Source {
        uint32_t offset; ///< The character's first byte in the text as written.
        uint32_t span;
    };

    std::u32string characters;
    std::vector<Source> sources; ///< One for each character.
    std::vector<TextSpan> spans; ///< The first is the untagged style.
};

/// Reads `<b>`, `<i>`, `<size=24>` and `<color=#RRGGBB[AA]>`, each with its closing tag, and the lone tags
/// `<icon=rocket>`, `<quad name=picture size=24>` and `<lt>` (a "<"). A tag that is unknown, malformed or without its
/// partner stays in the text. Invalid UTF-8 becomes U+FFFD.
StyledText ParseMarkup(std::string_view text);

/// The same with no tag recognised.
StyledText ParseLiteral(std::string_view text);

/// A text that shows one icon.
StyledText ParseIconName(std::string_view name);

/// Makes a text safe to put inside markup: it will be shown exactly as it is.
std::string EscapeMarkup(std::string_view text);

} // namespace zen
