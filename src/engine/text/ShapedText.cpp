/*
 * Turns a text into a line of glyphs measured in shares of the font size. The text is parsed into
 * characters and spans, then Shaper walks the characters: letters go through HarfBuzz in runs of
 * one font and span, while icons, pictures and control characters are added by hand. Each glyph
 * keeps the index of its span, so the spans are handed over along with the glyphs.
 */
#include "engine/text/ShapedText.h"

#include "base/Log.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

#include <hb.h>

#include <algorithm>
#include <memory>

namespace zen {
namespace {

constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kFirstEmojiBlock = 0x1F000;
constexpr char32_t kFirstCombiningMark = 0x0300;
constexpr std::string_view kUnknownIcon = "help-circle";
constexpr float kIconDrop = 0.03f; // Centres an icon on its line.

/// So that a caret can stand between "f" and "i", and letter spacing parts them.
constexpr hb_feature_t kNoLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// Takes in the control characters, so those added by hand start out as spaces.
bool IsSpace(char32_t character) { return character <= U' ' || character == U'\u3000'; }

/// Marks, joiners and selectors belong to the character before them.
bool Attaches(char32_t character) {
    if (character < kFirstCombiningMark) return false;
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

/// The display face lacks some accented letters. A text with one is set in the body face throughout, since two faces
/// within a word look broken.
Typeface TypefaceFor(std::u32string_view text, Typeface wanted) {
    // Only Latin letters count. A missing character of another script leaves the display face in
    // place and is left to the fallback fonts in FontAt.
    const auto isMissingLetter = [](char32_t character) {
        return character > U'~' && !Font::Of(Typeface::Display).Has(character) &&
               hb_unicode_script(hb_unicode_funcs_get_default(), character) == HB_SCRIPT_LATIN;
    };
    return wanted == Typeface::Display && std::ranges::none_of(text, isMissingLetter) ? wanted : Typeface::Body;
}

// One buffer serves every run, so its glyphs must be read before the next call. Clearing also
// resets direction, script and language, which is why each run sets them again.
hb_buffer_t* EmptyBuffer() {
    static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                   hb_buffer_destroy);
    hb_buffer_clear_contents(buffer.get());
    return buffer.get();
}

class Shaper {
public:
    Shaper(const StyledText& text, const TextStyle& style, std::vector<ShapedGlyph>& glyphs)
        : m_Text(text), m_Characters(text.characters), m_Breaks(FindLineBreaks(m_Characters)),
          m_Typeface(TypefaceFor(m_Characters, style.typeface)), m_Bold(style.bold), m_Glyphs(glyphs) {}

    void Shape() {
        m_Glyphs.reserve(m_Characters.size());
        for (size_t at = 0; at < m_Characters.size();) {
            if (IsLetter(at))
                at = AddRun(at);
            else
                AddSpecial(at++);
        }
    }

private:
    const TextSpan& SpanAt(size_t at) const { return m_Text.spans[m_Text.sources[at].span]; }

    // A plain space is a letter here, so its width comes from the font.
    bool IsLetter(size_t at) const { return m_Characters[at] >= U' ' && SpanAt(at).kind == TextSpan::Kind::Letters; }

    // The reference holds only until the next glyph is added.
    ShapedGlyph& AddGlyph(size_t at) {
        const auto [offset, span] = m_Text.sources[at];
        const auto kind = IsSpace(m_Characters[at]) ? ShapedGlyph::Kind::Space : ShapedGlyph::Kind::Visible;
        return m_Glyphs.emplace_back(ShapedGlyph{.offset = offset, .span = span, .kind = kind});
    }

    Font& FontAt(size_t at) const {
        const char32_t character = m_Characters[at];
        const bool selectsEmoji = at + 1 < m_Characters.size() && m_Characters[at + 1] == kEmojiSelector;
        // The selector asks for the emoji form of a character that may also have a plain one.
        // Without an emoji font that has it, the ordinary choice below applies.
        if (selectsEmoji || character >= kFirstEmojiBlock) {
            if (Font* emoji = Font::Emoji(); emoji && emoji->Has(character)) return *emoji;
        }
        const bool bold = m_Bold || SpanAt(at).bold;
        Font& main = Font::Of(m_Typeface, bold);
        // ASCII is not looked up, and a character that no font has ends up in the main font as
        // well.
        if (character <= U'~' || main.Has(character)) return main;
        Font* fallback = Font::Fallback(character, bold);
        return fallback ? *fallback : main;
    }

    /// Shapes as many letters as share the font and span of the first, and returns where they end.
    size_t AddRun(size_t begin) {
        Font& font = FontAt(begin);
        size_t end = begin + 1;
        // A mark stays with its base even if FontAt would pick another font for it, since HarfBuzz
        // can only place it on the base within one run.
        while (end < m_Characters.size() && IsLetter(end) && m_Text.sources[end].span == m_Text.sources[begin].span &&
               (Attaches(m_Characters[end]) || &FontAt(end) == &font))
            ++end;

        hb_buffer_t* buffer = EmptyBuffer();
        // HarfBuzz gets the whole text with the run's range, so it sees the neighbours, and the
        // clusters it reports are indices into m_Characters.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(m_Characters.data()),
                            static_cast<int>(m_Characters.size()), begin, static_cast<int>(end - begin));
        // Set before the guess, which fills in only what is unset, here the script. Left to right
        // also keeps the clusters rising, as the loop below needs.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        static const hb_language_t kAnyLanguage = hb_language_from_string("und", -1);
        hb_buffer_set_language(buffer, kAnyLanguage);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font.Shaper(), buffer, &kNoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // Only a cluster's last glyph may end a line. With clusters 4, 4, 6 the first glyph
            // has next = 4 and gets no break; the second has next = 6 and takes m_Breaks[5].
            const size_t next = i + 1 < count ? infos[i + 1].cluster : end;
            ShapedGlyph& glyph = AddGlyph(infos[i].cluster);
            glyph.font = &font;
            glyph.id = infos[i].codepoint;
            glyph.advance = static_cast<float>(positions[i].x_advance) / Font::kShaperUnits;
            glyph.shiftX = static_cast<float>(positions[i].x_offset) / Font::kShaperUnits;
            glyph.shiftY = static_cast<float>(positions[i].y_offset) / Font::kShaperUnits;
            glyph.mayBreakAfter = next > infos[i].cluster && m_Breaks[next - 1];
        }
        return end;
    }

    /// Adds an icon, a picture or a control character.
    void AddSpecial(size_t at) {
        ShapedGlyph& glyph = AddGlyph(at);
        glyph.mayBreakAfter = m_Breaks[at];
        if (SpanAt(at).kind == TextSpan::Kind::Icon) {
            MakeIcon(glyph, SpanAt(at).name);
        } else if (SpanAt(at).kind == TextSpan::Kind::Picture) {
            glyph.kind = ShapedGlyph::Kind::Picture;
            glyph.advance = 1;
        } else if (m_Characters[at] == U'\n') {
            glyph.kind = ShapedGlyph::Kind::NewLine;
        } else if (m_Characters[at] == U'\t') {
            glyph.advance = 1;
        }
    }

    static void MakeIcon(ShapedGlyph& glyph, std::string_view name) {
        glyph.font = &Font::Of(Typeface::Icons);
        auto id = glyph.font->GlyphNamed(name);
        if (!id) {
            Log::Error("There is no icon \"{}\"", name);
            id = glyph.font->GlyphNamed(kUnknownIcon);
        }
        // Glyph 0 is a font's own mark for a missing glyph.
        glyph.id = id.value_or(0);
        glyph.advance = 1;
        glyph.shiftY = -kIconDrop;
    }

    const StyledText& m_Text;
    // Must stay above m_Breaks and m_Typeface: members are initialised in the order declared, and
    // both are worked out from this one.
    std::u32string_view m_Characters;
    std::vector<bool> m_Breaks;
    Typeface m_Typeface;
    bool m_Bold;
    std::vector<ShapedGlyph>& m_Glyphs;
};

StyledText Parse(std::string_view text, const TextStyle& style) {
    if (style.typeface == Typeface::Icons) return ParseIconName(text);
    return style.markup ? ParseMarkup(text) : ParseLiteral(text);
}

} // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) {
    StyledText styled = Parse(text, style);
    Shaper(styled, style, glyphs).Shape();
    // Moved last, since Shaper reads the spans while it works.
    spans = std::move(styled.spans);
}

} // namespace zen
