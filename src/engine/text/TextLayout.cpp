/*
 * Turns a text into lines, then into glyphs and pictures with positions in a box. Arrange breaks
 * the text at full size, shrinks it if the style has a minimum size, cuts it if it still overflows
 * and an ellipsis is wanted, then places the lines from the top down. Lines hold glyph indices,
 * which OffsetOf turns into bytes of the text for carets and hit tests. Shaping happens on first
 * use. A change of text or style empties the lines and the box, so Arrange must run again before
 * positions are asked for.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

using Kind = ShapedGlyph::Kind;

constexpr float kAscent = 0.97f;    // From the top of a line to its baseline; it centres capitals.
constexpr float kTolerance = 0.01f; // A box made from a measured size holds its text despite rounding.
constexpr float kMostFitSteps = 16;

// The dots come from the body typeface whatever the style's typeface is, and fall back to glyph 0
// if that font has none.
struct Ellipsis {
    explicit Ellipsis(const TextStyle& style)
        : font(Font::Of(Typeface::Body, style.bold)), id(font.GlyphOf(U'…').value_or(0)), advance(font.Advance(id)) {}

    Font& font;
    uint32_t id;
    float advance;
};

} // namespace

void TextLayout::SetText(std::string text) {
    m_Text = std::move(text);
    m_Shaped.reset();
    m_UnwrappedSize.reset();
    m_Box.reset();
    m_Lines.clear();
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style == m_Style) return;
    // Only these three fields reach the shaped glyphs in a way that needs new ones; size, spacing
    // and wrapping are applied later, when lines are measured.
    if (style.typeface != m_Style.typeface || style.bold != m_Style.bold || style.markup != m_Style.markup)
        m_Shaped.reset();
    m_Style = style;
    m_UnwrappedSize.reset();
    m_Box.reset();
    m_Lines.clear();
}

Vec2 TextLayout::Measure(float width) const {
    if (!m_UnwrappedSize) m_UnwrappedSize = ExtentOf(BreakLines(kUnbounded, 1));
    if (!m_Style.wrap || m_UnwrappedSize->x <= width + kTolerance) return *m_UnwrappedSize;
    return ExtentOf(BreakLines(width, 1));
}

bool TextLayout::Arrange(const Rect& box) {
    if (m_Box == box) return false;
    m_Box = box;
    const Vec2 room{box.width, box.height};
    m_Scale = 1;
    m_Lines = BreakLines(room.x, m_Scale);
    if (m_Style.minSize > 0) ShrinkToFit(room);
    // Judged before the cut, so a text shortened with an ellipsis still counts as overflowing.
    m_Overflows = !Fits(m_Lines, room);
    if (m_Overflows && m_Style.ellipsis) CutToFit(room);

    m_Glyphs.clear();
    // There is a last line even for an empty text: BreakLines returns at least one and CutToFit
    // keeps at least one.
    m_Glyphs.reserve(m_Lines.back().end);
    m_Pictures.clear();
    const float height = ExtentOf(m_Lines).y;
    // Finds the top edge with y pointing up. In a box from 0 to 100, a text 40 high starts at 60 *
    // 1 + 40 = 100 when aligned to the top and at 60 * 0.5 + 40 = 70 when centred.
    float top = box.y + (room.y - height) * AlignY(m_Style.align) + height;
    for (Line& line : m_Lines) {
        line.topLeft = {box.x + (room.x - line.width) * AlignX(m_Style.align), top};
        PlaceLine(line);
        top -= line.size * kLineHeight * m_Style.lineSpacing;
    }
    return true;
}

std::string_view TextLayout::LineText(size_t line) const {
    const size_t begin = OffsetOf(m_Lines.at(line).begin);
    return std::string_view(m_Text).substr(begin, OffsetOf(m_Lines[line].end) - begin);
}

Rect TextLayout::CaretAt(size_t offset) const {
    if (m_Lines.empty()) return {};
    const auto startsLater = [&](const Line& line) { return OffsetOf(line.begin) > offset; };
    // The search starts at the second line and steps back one, so the first line is the fallback,
    // and an offset where two lines meet belongs to the later one.
    return CaretIn(*(std::find_if(m_Lines.begin() + 1, m_Lines.end(), startsLater) - 1), offset);
}

std::vector<Rect> TextLayout::RectsOf(size_t begin, size_t end) const {
    std::vector<Rect> rects;
    for (const Line& line : m_Lines) {
        // CaretIn stays within its line. For a line wholly outside the range both carets meet at
        // the same end, which leaves a rectangle without width.
        const Rect rect = Rect::FromCorners(CaretIn(line, begin).Min(), CaretIn(line, end).Max());
        if (!rect.Empty()) rects.push_back(rect);
    }
    return rects;
}

Rect TextLayout::CaretIn(const Line& line, size_t offset) const {
    float x = line.topLeft.x;
    for (size_t i = line.begin; i < line.end && OffsetOf(i) < offset; ++i) x += AdvanceOf(Shaped().glyphs[i], m_Scale);
    const float height = line.size * kLineHeight;
    return {x, line.topLeft.y - height, 0, height};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    if (m_Lines.empty()) return 0;
    const auto liesBelow = [&](const Line& line) { return line.topLeft.y < point.y; };
    const Line& line = *(std::find_if(m_Lines.begin() + 1, m_Lines.end(), liesBelow) - 1);
    float x = line.topLeft.x;
    for (size_t i = line.begin; i < line.end; ++i) {
        const float advance = AdvanceOf(Shaped().glyphs[i], m_Scale);
        // The middle of a glyph decides. With x at 10 and an advance of 8, a point at 13 gives
        // this glyph's offset, while one at 15 moves on to the next.
        if (point.x < x + advance / 2) return OffsetOf(i);
        x += advance;
    }
    // The end of any other line is also the start of the next, where the caret would be shown.
    return OffsetOf(&line == &m_Lines.back() ? line.end : line.end - 1);
}

size_t TextLayout::PreviousOffset(size_t offset) const {
    const auto& glyphs = Shaped().glyphs;
    // Relies on glyphs being sorted by offset. Glyphs that share an offset form one character and
    // are stepped over together.
    const auto at = std::ranges::lower_bound(glyphs, offset, {}, &ShapedGlyph::offset);
    return at == glyphs.begin() ? 0 : std::prev(at)->offset;
}

size_t TextLayout::NextOffset(size_t offset) const {
    const auto& glyphs = Shaped().glyphs;
    return OffsetOf(std::ranges::upper_bound(glyphs, offset, {}, &ShapedGlyph::offset) - glyphs.begin());
}

const ShapedText& TextLayout::Shaped() const {
    if (!m_Shaped) m_Shaped = ShapedText(m_Text, m_Style);
    return *m_Shaped;
}

size_t TextLayout::OffsetOf(size_t glyph) const {
    // The index just past the last glyph is allowed and stands for the end of the text.
    return glyph < Shaped().glyphs.size() ? Shaped().glyphs[glyph].offset : m_Text.size();
}

float TextLayout::SizeOf(const ShapedGlyph& glyph, float scale) const {
    // Reads the shaped text directly, so Shaped() must have run before; callers have their glyph
    // from it.
    const float tagged = m_Shaped->spans[glyph.span].size;
    return (tagged > 0 ? tagged : m_Style.size) * scale;
}

float TextLayout::AdvanceOf(const ShapedGlyph& glyph, float scale) const {
    // A glyph without an advance gets no letter spacing either, so it does not push the pen.
    // Otherwise an advance of 0.5 with a spacing of 0.1 at size 20 gives 12.
    return glyph.advance > 0 ? (glyph.advance + m_Style.letterSpacing) * SizeOf(glyph, scale) : 0;
}

/// A line takes at least one character. A word wider than the line is split between two characters.
size_t TextLayout::FindLineEnd(size_t begin, float width, float scale, bool& splitsWord) const {
    const auto& glyphs = Shaped().glyphs;
    size_t wordEnd = begin;
    size_t characterEnd = begin;
    float x = 0;
    for (size_t i = begin; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        // The line break belongs to the line that it ends.
        if (glyph.kind == Kind::NewLine) return i + 1;
        if (i > begin && glyph.offset != glyphs[i - 1].offset) characterEnd = i;
        x += AdvanceOf(glyph, scale);
        // Spaces may hang over the edge without causing a break. Demanding a finished character
        // makes each line take something, without which BreakLines would never end.
        if (m_Style.wrap && x > width + kTolerance && glyph.kind != Kind::Space && characterEnd > begin) {
            splitsWord = wordEnd == begin;
            return splitsWord ? characterEnd : wordEnd;
        }
        if (glyph.mayBreakAfter) wordEnd = i + 1;
    }
    return glyphs.size();
}

void TextLayout::MeasureLine(Line& line, float scale) const {
    line.width = 0;
    // An empty line has no glyph to take its height from, so it uses the style's size.
    line.size = line.begin == line.end ? m_Style.size * scale : 0;
    float x = 0;
    for (const ShapedGlyph& glyph : std::span(Shaped().glyphs).subspan(line.begin, line.end - line.begin)) {
        x += AdvanceOf(glyph, scale);
        line.size = std::max(line.size, SizeOf(glyph, scale));
        // The width moves on only at something that shows, which leaves trailing spaces out.
        if (glyph.kind == Kind::Visible || glyph.kind == Kind::Picture) line.width = x;
    }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width, float scale) const {
    const auto& glyphs = Shaped().glyphs;
    std::vector<Line> lines;
    for (size_t begin = 0;;) {
        Line& line = lines.emplace_back(Line{.begin = begin});
        line.end = FindLineEnd(begin, width, scale, line.splitsWord);
        MeasureLine(line, scale);
        // A text that ends in a line break has one more, empty line: "a" and a break give two
        // lines, and a caret can stand on the second.
        const bool opensAnother = line.end > begin && glyphs[line.end - 1].kind == Kind::NewLine;
        if (line.end == glyphs.size() && !opensAnother) return lines;
        begin = line.end;
    }
}

Vec2 TextLayout::ExtentOf(std::span<const Line> lines) const {
    Vec2 extent{0, 0};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        // Line spacing applies between lines, not after the last. Two lines of size 20 with a
        // spacing of 1.5 are 25 * 1.5 + 25 = 62.5 high.
        extent.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : m_Style.lineSpacing);
    }
    return extent;
}

/// The blank margins above the first line and below the last may stick out of the box.
bool TextLayout::Fits(std::span<const Line> lines, Vec2 room) const {
    const Vec2 extent = ExtentOf(lines);
    // A single line of size 20 is 25 high, of which 5 are margins, so it fits a box 20 high.
    const float margins = lines.front().size * (kLineHeight - 1);
    return extent.x <= room.x + kTolerance && extent.y - margins <= room.y + kTolerance;
}

void TextLayout::ShrinkToFit(Vec2 room) {
    // From size 40 down to 8 the step is 2; from 20 to 10 it is 1, as smaller steps are not taken.
    // Either way the lines are broken at most 16 more times.
    const float step = std::max(1.0f, (m_Style.size - m_Style.minSize) / kMostFitSteps);
    for (float size = m_Style.size; size > m_Style.minSize;) {
        // A split word counts as not fitting, so the text shrinks further to keep words whole. At
        // the minimum size the lines are taken as they are, and Arrange checks them again.
        if (Fits(m_Lines, room) && std::ranges::none_of(m_Lines, &Line::splitsWord)) return;
        size = std::max(size - step, m_Style.minSize);
        m_Scale = size / m_Style.size;
        m_Lines = BreakLines(room.x, m_Scale);
    }
}

void TextLayout::CutToFit(Vec2 room) {
    // The first line stays even if it is too high. Only height counts here, as width is dealt with
    // line by line below.
    size_t kept = 1;
    while (kept < m_Lines.size() && Fits(std::span(m_Lines).first(kept + 1), {kUnbounded, room.y})) ++kept;
    const bool dropsLines = kept < m_Lines.size();
    m_Lines.resize(kept);
    for (Line& line : m_Lines) {
        // The last kept line gets dots even if it is narrow enough, to show that lines below it
        // are gone.
        if (line.width > room.x + kTolerance || (dropsLines && &line == &m_Lines.back())) EndWithEllipsis(line, room.x);
    }
}

void TextLayout::EndWithEllipsis(Line& line, float width) const {
    const auto& glyphs = Shaped().glyphs;
    const float dots = Ellipsis(m_Style).advance * FittedSize();
    size_t end = line.begin;
    float x = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        x += AdvanceOf(glyphs[i], m_Scale);
        if (x + dots > width + kTolerance) break;
        // Cuts only after a whole character and never after a space, so that the dots follow a
        // letter directly. If not even one character fits beside them, the line is left with the
        // dots alone.
        if (OffsetOf(i + 1) != OffsetOf(i) && glyphs[i].kind != Kind::Space && glyphs[i].kind != Kind::NewLine)
            end = i + 1;
    }
    line.end = end;
    // Measured again because the largest glyph may have been cut away, which changes the line's
    // height.
    MeasureLine(line, m_Scale);
    line.width += dots;
    line.ellipsis = true;
}

void TextLayout::PlaceLine(const Line& line) {
    const ShapedText& shaped = Shaped();
    Vec2 pen{line.topLeft.x, line.topLeft.y - line.size * kAscent};
    for (const ShapedGlyph& glyph : std::span(shaped.glyphs).subspan(line.begin, line.end - line.begin)) {
        const TextSpan& span = shaped.spans[glyph.span];
        const float size = SizeOf(glyph, m_Scale);
        if (glyph.kind == Kind::Visible) {
            const Vec2 position{pen.x + glyph.shiftX * size, pen.y + glyph.shiftY * size};
            m_Glyphs.push_back({glyph.font, glyph.id, position, size, m_Style.italic || span.italic, span.color});
        } else if (glyph.kind == Kind::Picture) {
            // Centres the picture on the height of the line. In a line of size 20, which is 25
            // high, a picture of size 15 has its bottom 20 below the top and so 5 free on either
            // side.
            const float bottom = line.topLeft.y - (line.size * kLineHeight + size) / 2;
            m_Pictures.push_back({span.name, {pen.x, bottom, size, size}});
        }
        pen.x += AdvanceOf(glyph, m_Scale);
    }
    if (line.ellipsis) {
        const Ellipsis dots(m_Style);
        // The pointer leads to the shared font, not into the local `dots`. Without a colour of
        // their own the dots take that of the text.
        m_Glyphs.push_back({&dots.font, dots.id, pen, FittedSize(), m_Style.italic, std::nullopt});
    }
}

} // namespace zen
