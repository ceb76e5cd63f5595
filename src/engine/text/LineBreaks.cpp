/*
 * Marks where a line may end by running libunibreak over the whole text, then adding the word
 * breaks that libthai's dictionary finds when the text has Thai in it. The second step only adds
 * chances and never takes one away.
 */
#include "engine/text/LineBreaks.h"

#include <linebreak.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <span>
#include <string>

namespace zen {
namespace {

bool IsThai(char32_t character) { return character >= 0x0E01 && character <= 0x0E5B; }

bool IsHangul(char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; }

/// libunibreak 1 knows no emoji, and aborts on the letters of flags and on U+FFFF. All break like ideographs.
utf32_t StandIn(char32_t character) {
    constexpr char32_t kIdeograph = 0x4E00;
    return character >= 0x1F000 || character == 0xFFFF ? kIdeograph : character;
}

void AllowThaiBreaks(std::u32string_view text, std::vector<bool>& breaks) {
    static ThBrk* const dictionary = th_brk_new(nullptr);
    if (!dictionary) return;
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> wordStarts(text.size());
    const int count = th_brk_wc_find_breaks(dictionary, wide.c_str(), wordStarts.data(), wordStarts.size());
    for (const size_t start : std::span(wordStarts).first(std::max(count, 0))) {
        // A word starting at 5 lets the line end after character 4. Both neighbours must be Thai,
        // so elsewhere the Unicode rules stand.
        if (start > 0 && start < text.size() && IsThai(text[start - 1]) && IsThai(text[start]))
            breaks[start - 1] = true;
    }
}

} // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<bool> breaks(text.size());
    if (text.empty()) return breaks;

    std::vector<utf32_t> characters(text.size());
    std::ranges::transform(text, characters.begin(), StandIn);
    std::string rules(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(characters.data(), text.size(), nullptr, rules.data());
    // Forced breaks, as after a line feed, are not marked, and the last character stays false.
    // Korean still breaks at its spaces, since only a pair of syllables is held together.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        breaks[i] = rules[i] == LINEBREAK_ALLOWBREAK && !(IsHangul(text[i]) && IsHangul(text[i + 1]));
    if (std::ranges::any_of(text, IsThai)) AllowThaiBreaks(text, breaks);
    return breaks;
}

} // namespace zen
