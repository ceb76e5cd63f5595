#pragma once

#include "engine/math/Rect.h"
#include "engine/text/ShapedText.h"

#include <limits>
#include <span>

namespace zen {

/// A glyph with its pen position on the baseline.
struct PlacedGlyph {
    Font* font;
    uint32_t id;
    Vec2 position;
    float size;
    bool italic;
    std::optional<Color> color; ///< Given by a tag.
};

/// The square that a `<quad>` tag keeps free.
struct PlacedPicture {
    std::string name;
    Rect rect;
};

/// Breaks a text into lines and places them in a box, with y pointing up. It shapes the text when first asked about
/// it, keeps its results until something changes, and needs no graphics device.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);

    /// The size that the whole text takes at its full font size, wrapped to `width` if the style wraps. An empty text
    /// is one line high.
    Vec2 Measure(float width = kUnbounded) const;

    /// Places the text; false if it already lay so. The members below tell of the latest call.
    bool Arrange(const Rect& box);

    std::span<const PlacedGlyph> Glyphs() const { return m_Glyphs; }
    std::span<const PlacedPicture> Pictures() const { return m_Pictures; }
    size_t LineCount() const { return m_Lines.size(); }

    /// The bytes of the text that a line shows.
    std::string_view LineText(size_t line) const;

    /// The font size after shrinking to fit.
    float FittedSize() const { return m_Style.size * m_Scale; }

    /// Whether some of the text was cut off or lies outside the box.
    bool Overflows() const { return m_Overflows; }

    /// Where a caret before the byte `offset` stands: as high as its line, with no width.
    Rect CaretAt(size_t offset) const;

    /// What the bytes from `begin` up to `end` cover, one rectangle a line.
    std::vector<Rect> RectsOf(size_t begin, size_t end) const;

    /// The caret offset nearest to a point.
    size_t OffsetAt(Vec2 point) const;

    /// The caret offsets one whole character (with its marks) before and after `offset`.
    size_t PreviousOffset(size_t offset) const;
    size_t NextOffset(size_t offset) const;

private:
    struct Line {
        size_t begin = 0; ///< Glyph indices.
        size_t end = 0;
        float width = 0; ///< Without trailing spaces.
        float size = 0;  ///< The largest font size in it.
        bool splitsWord = false;
        bool ellipsis = false;
        Vec2 topLeft{};
    };

    const ShapedText& Shaped() const;
    size_t OffsetOf(size_t glyph) const;
    float SizeOf(const ShapedGlyph& glyph, float scale) const;
    float AdvanceOf(const ShapedGlyph& glyph, float scale) const;
    size_t FindLineEnd(size_t begin, float width, float scale, bool& splitsWord) const;
    void MeasureLine(Line& line, float scale) const;
    std::vector<Line> BreakLines(float width, float scale) const;
    Vec2 ExtentOf(std::span<const Line> lines) const;
    bool Fits(std::span<const Line> lines, Vec2 room) const;
    void ShrinkToFit(Vec2 room);
    void CutToFit(Vec2 room);
    void EndWithEllipsis(Line& line, float width) const;
    void PlaceLine(const Line& line);
    Rect CaretIn(const Line& line, size_t offset) const;

    std::string m_Text;
    TextStyle m_Style;
    mutable std::optional<ShapedText> m_Shaped;
    mutable std::optional<Vec2> m_UnwrappedSize;

    std::optional<Rect> m_Box; ///< Empty while the results below are stale.
    float m_Scale = 1;
    bool m_Overflows = false;
    std::vector<Line> m_Lines;
    std::vector<PlacedGlyph> m_Glyphs;
    std::vector<PlacedPicture> m_Pictures;
};

} // namespace zen
