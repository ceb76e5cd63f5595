/*
 * Draws glyph pictures into shared square textures and remembers where each one lies. Get picks a
 * page by whether the font is coloured, looks the glyph up and, on a miss, rasterizes it and has
 * the page set it on a shelf. A page that runs out of room starts over with a new texture and
 * forgets its old places. LetGoOfUnheld supplies the time that new textures are stamped with, and
 * drops a texture that has gone unheld long enough.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

namespace zen {
namespace {

constexpr int kSharedSide = 2048;
constexpr int kMargin = 1; // Blank pixels round a glyph, which filtering fades into.
constexpr int kShelfStep = 8;

} // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas(kSharedSide);
    return atlas;
}

// At four bytes a pixel, half the side costs what the letters do at one: 1024 x 1024 x 4 = 2048 x
// 2048.
GlyphAtlas::GlyphAtlas(int side) : m_Letters{side, Texture::Format::Alpha}, m_Emoji{side / 2, Texture::Format::Rgba} {}

const AtlasGlyph& GlyphAtlas::Get(Font& font, uint32_t glyph, int size, int outline) {
    Page& page = font.IsColored() ? m_Emoji : m_Letters;
    // A page keeps its pixels only on the graphics card, and they went with the context that held them.
    if (page.texture && page.texture->IsLost()) page.Clear();
    const Key key{&font, glyph, static_cast<uint16_t>(size), static_cast<uint16_t>(outline)};
    auto found = page.glyphs.find(key);
    if (found == page.glyphs.end()) {
        const Placed added =
            page.Add(font.Rasterize(glyph, static_cast<float>(size), static_cast<float>(outline)), m_Now);
        // Stored only after Add, which may empty this very map. Blank glyphs are stored too, so
        // they are not rasterized again.
        found = page.glyphs.emplace(key, added).first;
    }
    const Placed& placed = found->second;
    m_Found = {placed.inked ? page.texture : nullptr, placed.uv, placed.bounds};
    return m_Found;
}

void GlyphAtlas::LetGoOfUnheld(double seconds) {
    m_Now = seconds;
    // The last result holds a texture too and would make it look held.
    m_Found = {};
    for (Page* page : {&m_Letters, &m_Emoji}) {
        if (!page->texture) continue;
        // The clock starts again with each stage.
        if (!page->texture.Holder().IsOnlyOwner() || seconds < page->lastHeld) {
            page->lastHeld = seconds;
        } else if (seconds - page->lastHeld >= kSecondsKeptUnheld) {
            page->Clear();
        }
    }
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const uint64_t packed = uint64_t{key.glyph} << 32 | uint64_t{key.size} << 16 | key.outline;
    return std::hash<const Font*>()(key.font) ^ std::hash<uint64_t>()(packed);
}

GlyphAtlas::Shelf* GlyphAtlas::Page::ShelfFor(int width, int height) {
    // Rounded up to a multiple of 8, so that near heights share a shelf: 23 becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > side || width > side) return nullptr;
    return &shelves.emplace_back(Shelf{top, shelfHeight});
}

void GlyphAtlas::Page::Clear() {
    texture = nullptr;
    shelves.clear();
    glyphs.clear();
}

GlyphAtlas::Placed GlyphAtlas::Page::Add(const GlyphImage& image, double now) {
    if (image.pixels.empty()) return {};
    const int width = image.width + 2 * kMargin;
    const int height = image.height + 2 * kMargin;
    Shelf* shelf = texture ? ShelfFor(width, height) : nullptr;
    // A page with no texture or no room is begun afresh; a null after that means the glyph is
    // larger than the page.
    if (!shelf) {
        texture = New<Texture>(side, side, format);
        texture->DropPixelsOnUpload();
        lastHeld = now;
        shelves.clear();
        glyphs.clear();
        shelf = ShelfFor(width, height);
    }
    if (!shelf) return {};

    const int left = std::exchange(shelf->used, shelf->used + width);
    texture->Write(left + kMargin, shelf->top + kMargin, image.width, image.height, image.pixels.data());
    const auto uv = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(side); };
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // Rows count downward but bounds upward from the baseline: with a top of 15 and 21 rows, the
    // lower edge is 15 + 1 - 23 = -7.
    return {true,
            {uv(left), uv(shelf->top + height), uv(left + width), uv(shelf->top)},
            {image.left - kMargin, image.top + kMargin - size.y, size.x, size.y}};
}

} // namespace zen
