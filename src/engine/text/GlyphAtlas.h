#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Picture.h"

#include <unordered_map>

namespace zen {

class Font;
struct GlyphImage;

struct AtlasGlyph {
    Ptr<Texture> texture; ///< Empty for a glyph with no ink.
    UvRect uv;
    Rect bounds; ///< In pixels from the pen.
};

/// Draws glyphs on demand into shared textures: one for letters, one for emoji. A full texture is let go and a new one
/// begun, so whatever was drawn from the old one stays valid for as long as it holds that texture. Once drawn, a
/// texture keeps its pixels only on the graphics card. A texture that no text has held for a while goes too, and the
/// glyphs asked for later are drawn anew.
class GlyphAtlas {
public:
    static constexpr int kLargestSize = 384;

    static GlyphAtlas& Shared();

    explicit GlyphAtlas(int side);

    /// `size` (up to `kLargestSize`) and `outline` are pixels. The result lasts until the next call.
    const AtlasGlyph& Get(Font& font, uint32_t glyph, int size, int outline = 0);

    /// Lets go of each texture that nothing but the atlas has held for `kSecondsKeptUnheld`, by the unscaled clock.
    void LetGoOfUnheld(double seconds);

    static constexpr double kSecondsKeptUnheld = 10;

private:
    struct Key {
        const Font* font;
        uint32_t glyph;
        uint16_t size;
        uint16_t outline;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    /// Where a glyph lies on its page's texture; only a page holds the texture, so that it can tell who else does.
    struct Placed {
        bool inked;
        UvRect uv;
        Rect bounds;
    };

    struct Page {
        int side;
        Texture::Format format;
        Ptr<Texture> texture{};
        double lastHeld = 0;
        std::vector<Shelf> shelves{};
        std::unordered_map<Key, Placed, KeyHash> glyphs{};

        Shelf* ShelfFor(int width, int height);
        Placed Add(const GlyphImage& image, double now);
        void Clear();
    };

    Page m_Letters;
    Page m_Emoji;
    double m_Now = 0;
    AtlasGlyph m_Found;
};

} // namespace zen
