#pragma once

#include "engine/text/TextStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace zen {

/// The pixels of one glyph, top row first: one byte of coverage each, or premultiplied RGBA from a colour font.
struct GlyphImage {
    int width = 0;
    int height = 0;
    float left = 0; ///< From the pen to the left edge.
    float top = 0;  ///< From the baseline up to the top edge.
    std::vector<uint8_t> pixels;
};

/// One installed font file. Fonts are opened when first needed and live until the program ends. Main thread only.
class Font {
public:
    /// The font that draws most of a typeface. If it is not installed, another stands in and an error is logged.
    static Font& Of(Typeface typeface, bool bold = false);

    /// The colour emoji font, or nothing when it is not installed.
    static Font* Emoji();

    /// The best installed font for a character that a typeface lacks, or nothing when no font has it.
    static Font* Fallback(char32_t character, bool bold);

    /// `GiveBackOutlinePages` of every font opened.
    static void GiveBackOutlinePagesOfAll();

    /// `thicken` makes a bold face out of a font that comes without one.
    Font(std::string path, int faceIndex, bool thicken);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    std::optional<uint32_t> GlyphOf(char32_t character) const;
    std::optional<uint32_t> GlyphNamed(std::string_view name) const;
    bool Has(char32_t character) const { return GlyphOf(character).has_value(); }

    /// How far a glyph moves the pen, as a share of the font size.
    float Advance(uint32_t glyph) const;

    /// True when the glyphs bring their own colours.
    bool IsColored() const { return m_Colored; }

    /// Draws a glyph at a font size in pixels, grown on every side by `outline` pixels. Empty for a blank glyph.
    GlyphImage Rasterize(uint32_t glyph, float size, float outline = 0);

    /// Lets the system take back the pages of the glyphs' outlines that drawing read since the last call. A glyph is
    /// drawn once for the atlas, but its page of the mapped file, with the neighbours read along with it, would stay
    /// resident; over a long stay in a language of many characters they come to megabytes. Pages read again later
    /// come back from the file. The pages that shaping reads all the time are kept.
    void GiveBackOutlinePages();

    /// The font for HarfBuzz, in which the font size is `kShaperUnits` long.
    hb_font_t* Shaper() const { return m_Shaper; }
    static constexpr int kShaperUnits = 4096;

private:
    FT_FaceRec_* Face();

    std::string m_Path;
    int m_FaceIndex;
    bool m_Thicken;
    bool m_Colored = false;
    hb_font_t* m_Shaper = nullptr;
    std::optional<FT_FaceRec_*> m_Face; ///< Opened by the first glyph drawn; null if that failed.
    /// Where the outlines lie in the mapped file, whole pages.
    std::vector<std::pair<void*, size_t>> m_OutlinePages;
    /// Since the outlines' pages were last given back; checking the tables when the font opens reads some of them.
    bool m_OutlinesRead = true;
};

} // namespace zen
