/*
 * Turns an arranged text into textured quads, grouped into runs that each need one texture. Build
 * first works out between which scales the quads would stay the same, then adds all outlines, then
 * the letters, then the pictures. Each glyph is fetched from the atlas at a size from RasterSize
 * and scaled back to the units of the box. Pictures narrow the held scales too, and they set the
 * flags by which the owner knows when to build again.
 */
#include "engine/text/TextMesh.h"

#include "engine/assets/Resources.h"
#include "engine/math/Steps.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zen {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kMiddleHeight = 0.35f; // Above the baseline, of the font size.
constexpr float kOversampling = 2;
constexpr float kLargestOversampled = 64;
constexpr float kSizesPerOctave = 6;
constexpr float kWidestOutline = 0.25f; // Of the font size.

/// Small glyphs are drawn into the atlas larger than they are shown, which keeps them crisp wherever they fall between
/// pixels. Sizes come from a short scale, so that a text that grows or shrinks does not flood the atlas.
int RasterSize(float pixels) {
    // A glyph 20 pixels high asks for 40, which the scale of six sizes an octave lowers to 35.
    // From 64 pixels on there is no enlargement.
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kLargestOversampled));
    // fmax also turns a NaN into 1, so the logarithm gets a number of at least 1 and the size
    // never becomes 0, by which AddGlyph divides.
    const float bounded = std::fmin(std::fmax(wanted, 1.0f), GlyphAtlas::kLargestSize);
    return static_cast<int>(std::exp2(std::floor(std::log2(bounded) * kSizesPerOctave) / kSizesPerOctave));
}

void AddQuad(std::vector<DrawVertex>& vertices, const Rect& rect, const UvRect& uv, const Color& color) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    vertices.push_back({{rect.x, rect.y, 0}, {uv.left, uv.bottom}, color});
    vertices.push_back({{rect.x, top, 0}, {uv.left, uv.top}, color});
    vertices.push_back({{right, top, 0}, {uv.right, uv.top}, color});
    vertices.push_back({{right, rect.y, 0}, {uv.right, uv.bottom}, color});
}

/// Judged by its middle.
bool LiesIn(const PlacedGlyph& glyph, const Rect& window) {
    return window.Contains(glyph.position + Vec2(glyph.font->Advance(glyph.id) / 2, kMiddleHeight) * glyph.size);
}

Color Faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

} // namespace

void TextMesh::Build(const TextLayout& layout, const TextLook& look) {
    m_Runs.clear();
    m_HasPictures = false;
    m_StandsIn = false;
    // Starts with every scale allowed; each Hold can only narrow the range.
    m_HeldScales = {0, std::numeric_limits<float>::infinity()};
    // Glyphs mostly come in runs of one size, each of which narrows the scales alike.
    float lastSize = 0;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (!(glyph.size > 0) || glyph.size == lastSize) continue;
        lastSize = glyph.size;
        // Glyphs outside the window count as well, so the range may be narrower than the visible
        // ones need.
        Hold(SameStepAbout(look.pixelsPerUnit, [size = glyph.size](float scale) { return RasterSize(size * scale); }));
    }
    const auto colorOf = [&](const PlacedGlyph& glyph) {
        return glyph.color ? Faded(*glyph.color, look.color.a) : look.color;
    };
    // Outlines go in a pass of their own, because the outline of one letter would otherwise cover
    // part of the letter before it.
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (look.outline > 0 && !glyph.font->IsColored())
            AddGlyph(glyph, Faded(look.outlineColor, colorOf(glyph).a), look.outline, look);
    }
    // Coloured glyphs bring their own colours, so they are tinted white and take only the opacity
    // of the text.
    for (const PlacedGlyph& glyph : layout.Glyphs())
        AddGlyph(glyph, glyph.font->IsColored() ? Color{1, 1, 1, look.color.a} : colorOf(glyph), 0, look);
    for (const PlacedPicture& picture : layout.Pictures()) AddPicture(picture, look);
}

void TextMesh::AddGlyph(const PlacedGlyph& glyph, const Color& color, float outline, const TextLook& look) {
    if (!(glyph.size > 0) || (look.window && !LiesIn(glyph, *look.window))) return;
    const int size = RasterSize(glyph.size * look.pixelsPerUnit);
    // The size of one atlas pixel in box units. For size 20 drawn at 35 it is about 0.57, so an
    // outline of 1 needs 1.75 pixels, rounded up to 2.
    const float unit = glyph.size / static_cast<float>(size);
    const int outlinePixels = static_cast<int>(std::ceil(std::min(outline, glyph.size * kWidestOutline) / unit));
    const AtlasGlyph& drawn = GlyphAtlas::Shared().Get(*glyph.font, glyph.id, size, outlinePixels);
    if (!drawn.texture) return;

    auto& vertices = VerticesOf(drawn.texture, glyph.font->IsColored() ? Paint::Mode::Picture : Paint::Mode::Glyph);
    const Rect rect{glyph.position.x + drawn.bounds.x * unit, glyph.position.y + drawn.bounds.y * unit,
                    drawn.bounds.width * unit, drawn.bounds.height * unit};
    AddQuad(vertices, rect, drawn.uv, color);
    if (glyph.italic) {
        // Slants the four corners just added, about the baseline: 10 above it moves 2 to the
        // right, 5 below it moves 1 to the left.
        for (DrawVertex& corner : std::span(vertices).last(4))
            corner.position.x += (corner.position.y - glyph.position.y) * kItalicSlant;
    }
}

void TextMesh::AddPicture(const PlacedPicture& placed, const TextLook& look) {
    const Ptr<Picture> picture = Resources::Load<Picture>(placed.name);
    if (!picture) return;
    // The scale is relative to the picture's own height. A picture 64 high, shown 16 high at 2
    // pixels a unit, is wanted at 0.5.
    const PictureRegion region = picture->RegionOrStandIn(look.pixelsPerUnit * placed.rect.height / picture->Size().y);
    m_StandsIn = m_StandsIn || region.standsIn;
    Hold(SameStepAbout(look.pixelsPerUnit, [&](float scale) {
        return picture->RenditionScale(scale * placed.rect.height / picture->Size().y);
    }));
    AddQuad(VerticesOf(region.texture, Paint::Mode::Picture), placed.rect, region.uv, {1, 1, 1, look.color.a});
    m_HasPictures = true;
}

void TextMesh::Hold(std::pair<float, float> scales) {
    m_HeldScales = {std::max(m_HeldScales.first, scales.first), std::min(m_HeldScales.second, scales.second)};
}

std::vector<DrawVertex>& TextMesh::VerticesOf(const Ptr<Texture>& texture, Paint::Mode mode) {
    // Looks only at the latest run, since adding to an earlier one would change what is painted
    // over what. The reference returned holds until the next run is added.
    if (m_Runs.empty() || m_Runs.back().paint.texture != texture)
        m_Runs.push_back({{.texture = texture, .mode = mode}, {}});
    return m_Runs.back().vertices;
}

} // namespace zen
