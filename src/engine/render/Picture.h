#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zen {

/// The texture coordinates of a rectangle's edges. The default is a whole texture, upright.
struct UvRect {
    float left = 0;
    float bottom = 1;
    float right = 1;
    float top = 0;

    /// The coordinates of a point given from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 At(float x, float y) const { return {left + (right - left) * x, bottom + (top - bottom) * y}; }
    UvRect Part(float x0, float y0, float x1, float y1) const {
        const Vec2 low = At(x0, y0);
        const Vec2 high = At(x1, y1);
        return {low.x, low.y, high.x, high.y};
    }
};

/// Where one rendition of a picture lies.
struct PictureRegion {
    Ptr<Texture> texture;
    UvRect uv;
    /// The rendition's pixels to one unit of the picture; 0 for a bitmap, which has only its own.
    float scale = 0;
    /// Another rendition stands in for the one asked for while the rasteriser makes that one.
    bool standsIn = false;
};

/// The parts of a picture that are not clear, from (0, 0) at the bottom left to (1, 1) at the top right. Outside them a
/// rendition at least as fine as `finest` reads clear, filtered or not, so a large quad of the picture may draw these
/// parts alone and look the same.
struct PictureCover {
    std::vector<Rect> parts;
    /// Of the picture's whole area.
    float share = 1;
    float finest = 0;
    /// Where a picture is a few strokes apart, such as a dashed ring's dashes, a quad turned to each of them holds all
    /// of it that shows in less than the parts do: corners in turn round each quad, the box around each apart. Drawn in
    /// place of the parts where there are any.
    std::vector<std::array<Vec2, 4>> turned;
    std::vector<Rect> turnedBoxes;
    /// The box round all the parts.
    Rect box{0, 0, 1, 1};
};

/// The margins of a picture that keep their size when it is stretched, in its own units.
struct PictureBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

/// What an image, a sprite or a particle shows. An SVG is rasterised when first drawn, at the scale it is drawn at,
/// into a texture that it shares with other pictures. Its root element may carry `data-border="left bottom right top"`
/// (or one number), `data-pivot="x y"` and `data-pixels-per-unit`.
class Picture : public Object {
public:
    ~Picture() override;

    /// Takes SVG text or a PNG or JPEG file. Throws if it is damaged.
    static Ptr<Picture> Decode(std::string name, std::string_view data);
    static Ptr<Picture> FromTexture(std::string name, Ptr<Texture> texture);
    /// A magenta checker that nobody can overlook.
    static Ptr<Picture> Placeholder();

    /// A round white spot of light that fades to nothing.
    static const Ptr<Picture>& Glow();

    const std::string& Name() const { return m_Name; }
    /// In design units: the SVG's width and height, or a bitmap's pixels.
    Vec2 Size() const { return m_Size; }
    const PictureBorder& Border() const { return m_Border; }
    /// The point that a sprite puts at its node, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return m_Pivot; }
    /// How many of its units a sprite fits in one world unit.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

    /// A rendition that is sharp at `scale` screen pixels to one unit of the picture, made at once if need be.
    PictureRegion Region(float scale);
    /// The same, but one that is missing is made on another thread while the nearest one there is stands in (see
    /// `PictureRasteriser`). A picture that has none yet makes a small one at once to stand in, or, when even that is
    /// not much quicker, the one asked for.
    PictureRegion RegionOrStandIn(float scale);
    /// The scale of the rendition that `Region` gives for `scale`.
    float RenditionScale(float scale) const;
    /// The same for things whose size on screen keeps changing: fewer and smaller renditions are made.
    PictureRegion CoarseRegion(float scale);
    /// Worked out once, from a small rendition made on the rasteriser's thread; the whole picture until then, and a
    /// bitmap's always.
    const PictureCover& Cover();
    /// The cover to draw `region`, a rendition of this picture, with: the one found on that rendition's own pixels,
    /// which hugs what shows in it as closely as they allow, once the rasteriser's thread has found it (at once where
    /// pictures are made at once); until then, and for one that stands in, the picture's own where that holds for the
    /// rendition, else the whole picture. Held until the next call.
    const PictureCover& Cover(const PictureRegion& region);
    /// How many renditions were rasterised at once, in the frame that wanted them, so far.
    static uint64_t RasterisedAtOnce();
    /// How often another rendition stood in for the one asked for, so far. What keeps what it drew draws again once
    /// this changed while it drew and `PictureRasteriser::Ended` changes.
    static uint64_t StandIns();
    /// The picture alone in a repeating, mipmapped texture: for meshes, tiling and scrolling. It is made on the
    /// rasteriser's thread like a rendition; until then a small one made at once stands in.
    const Ptr<Texture>& Tile();
    /// New pixels that belong to the caller. A bitmap keeps its own size.
    Ptr<Texture> Rasterise(float scale, Texture::Wrap wrap = Texture::Wrap::Clamp) const;

private:
    /// A rendition names its page, or the texture of its own that the atlas keeps, rather than holding it, so that
    /// it goes once nothing draws from it, even if this picture is never asked for again.
    struct Rendition {
        float scale;
        UvRect uv;
        int page = -1;
        int alone = -1; ///< When it shares no page.
    };

    /// A cover found, or being found, on the rendition of one scale.
    struct ScaledCover {
        float scale = 0;
        std::optional<PictureCover> cover;
        std::shared_ptr<PictureRasteriser::Job> job;
        /// Where the rasteriser's thread leaves the cover it works out; only read once its job is done.
        std::shared_ptr<PictureCover> found;
    };

    /// A rendition waited for.
    struct Waiting {
        float scale;
        std::shared_ptr<PictureRasteriser::Job> job; ///< Null once the job gave no pixels: none is asked for again.
    };

    void ReadSvg(std::string_view text);
    void ReadBitmap(std::string_view data);
    std::string SizedSvg(float scale) const;
    /// `scale` is a rendition's scale already.
    PictureRegion RegionAt(float scale, bool standsIn);
    std::optional<PictureRegion> Find(float scale);
    /// The one of the scale nearest to `scale`, if there is any left.
    std::optional<PictureRegion> Nearest(float scale);
    PictureRegion Keep(float scale, const Ptr<Texture>& pixels);
    PictureRegion MakeAtOnce(float scale);
    /// Keeps what the rasteriser finished, and asks again for what it gave up on.
    void TakeFinished();
    void AskFor(float scale);
    /// The scale at which the tile is made.
    float TileScale() const;
    void MakeTile(float scale);
    void KeepTile(Ptr<Texture> tile, float scale);
    /// Keeps the tile that the rasteriser finished.
    void TakeTile();
    /// The cover found at `entry`'s scale, made at once or asked of the rasteriser's thread if need be; null until it
    /// is found.
    const PictureCover* Found(ScaledCover& entry);

    std::string m_Name;
    std::string m_Svg;
    Ptr<Texture> m_Bitmap;
    Ptr<Texture> m_Tile;
    Vec2 m_Size;
    PictureBorder m_Border;
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = 100;
    std::vector<Rendition> m_Renditions;
    /// The picture's own cover, found on a small rendition, and those found on the renditions drawn at other scales: a
    /// few, the oldest going first, as a sprite draws from the renditions of a few octaves.
    ScaledCover m_Cover;
    std::vector<ScaledCover> m_ScaledCovers;
    size_t m_OldestScaledCover = 0;
    std::vector<Waiting> m_Waiting;
    float m_TileScale = 0;
    std::shared_ptr<PictureRasteriser::Job> m_TileJob;
    bool m_TileGivenUp = false; ///< The rasteriser could not make it: what stands in stays.
};

template <>
struct AssetLoader<Picture> {
    static constexpr std::string_view kExtensions[] = {".svg", ".png"};
    /// The picture is named after the last part of its path.
    static Ptr<Picture> Load(const AssetFile& file) {
        return Picture::Decode(file.path.substr(file.path.rfind('/') + 1), file.text);
    }
    static Ptr<Picture> Placeholder() { return Picture::Placeholder(); }
};

} // namespace zen
