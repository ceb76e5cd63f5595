#pragma once

#include "base/Unfilled.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/render/Picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zen {

class Material;

/// How triangles are filled. Only a change of texture starts a new draw call; everything else here is free.
struct Paint {
    enum class Mode : uint8_t {
        Picture,       ///< an Rgba texture, times the vertex colour; with no texture, the vertex colour alone
        Glyph,         ///< an Alpha texture holds coverage
        DistanceField, ///< an Alpha texture holds distance, growing inwards; the outline lies at `edge`
    };

    Ptr<Texture> texture;
    Mode mode = Mode::Picture;
    Color tint{1, 1, 1, 1};
    float grey = 0;       ///< 1 takes all colour out
    float additive = 0;   ///< 1 adds light instead of covering
    float brightness = 0; ///< Picture mode: 0 to 2, lightens what is drawn
    float edge = 0.5f;    ///< DistanceField mode: lower is fatter

    /// Takes over a material's blend, "_Color", "_TintColor", "_Alpha", "_Saturation" and "_brightness".
    void Apply(const Material& material);

    bool operator==(const Paint&) const = default;
};

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color color{1, 1, 1, 1};
};

/// Flat, unlit, two-sided triangles in painting order, gathered into few draw calls: one call can use two picture
/// textures, such as two pages of the atlas, and one glyph texture. A list that is kept and not changed is uploaded
/// once; `Clear` keeps its memory, `FitRoom` gives back what the last frames did not need and `Release` all of it.
class DrawList {
public:
    /// What lets the vertex shader turn a band's row to face the eye, so that a band that does not change keeps its
    /// vertices however the camera moves. Every other vertex has it all zero and stays where it is.
    struct Facing {
        /// The height of the screen whose pixels a width in pixels counts.
        static constexpr float kDesignHeight = 720;

        /// The directions of the segments that come in and go out at the row, unit vectors in 127ths: off by half a
        /// degree at most, which moves an edge by a hundredth of the band's width.
        std::array<int8_t, 3> in, out;
        /// The width wanted there, as a half-precision float: world units, or if negative pixels of a screen 720 high.
        uint16_t width;
        /// In 127ths: how far the vertex lies to the side of the band's middle, in halves of its width and of a pixel;
        /// 127 if it is turned; 127 if the band is drawn at least two pixels wide rather than one.
        std::array<int8_t, 4> spread;
    };

    /// How a vertex is filled: where its texture comes from, greying, blending and brightness or edge, as bytes.
    using Style = std::array<uint8_t, 4>;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
        Style style;
        Facing facing;
    };

    struct Batch {
        Ptr<Texture> picture;
        /// Only once `picture` is taken: what is painted with another picture texture reads this one.
        Ptr<Texture> secondPicture;
        Ptr<Texture> glyphs;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        /// Of a batch that has glyphs but begins with other triangles: the indices before its first glyph, and the
        /// area that those triangles cover in the list's x and y. A large such part may be drawn apart, without
        /// reading glyphs.
        uint32_t leadCount = 0;
        float leadArea = 0;
        /// Some of its vertices are turned to face the eye.
        bool faces = false;
    };

    void Clear();
    /// Clears, and lets go of the memory here and of the buffers on the graphics card.
    void Release();
    /// Called once a frame, by the frame that fills the list: gives back the room that was made for far more than the
    /// list held in any of the last few hundred frames, keeping a quarter more than the most of them. A list filled by
    /// whatever falls to it each frame thus keeps the room that it will soon need again.
    void FitRoom();
    /// Forgets how much the frames so far held, as when a new scene loads: what an earlier scene's frames needed says
    /// nothing of the next one's, and the next `FitRoom` keeps a quarter more than that frame holds.
    void ForgetPeaks();
    /// The bytes that the list's memory takes here, used or not. For finding leaks.
    size_t RoomBytes() const;

    /// Cuts what is added from now on to a rectangle of the list's x and y. Costs no draw call.
    void SetClip(const std::optional<Rect>& clip);

    /// Corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const Paint& paint, const std::array<Vec3, 4>& corners, const UvRect& uv, const Color& color);
    void AddRect(const Paint& paint, const Rect& rect, const UvRect& uv, const Color& color);
    /// Four vertices a quad, in the order of `AddQuad`.
    void AddQuads(const Paint& paint, std::span<const DrawVertex> vertices);
    /// `count` quads, each made by `makeQuad(index, corners)`, which fills the four `DrawVertex` corners in the order
    /// of `AddQuad`. For thousands of quads a frame, which then need no list of the caller's own.
    template <class MakeQuad>
    void AddQuads(const Paint& paint, size_t count, MakeQuad&& makeQuad);
    /// Three indices a triangle. Throws if one is out of range.
    void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    /// A sheet of quads between rows of `columns` vertices each.
    void AddGrid(const Paint& paint, std::span<const DrawVertex> vertices, size_t columns);
    /// A ribbon: the vertices come in pairs, one on either side.
    void AddStrip(const Paint& paint, std::span<const DrawVertex> vertices) { AddGrid(paint, vertices, 2); }
    /// The same sheet, its rows made by `makeRow(index, vertices)`, which fills the `columns` vertices of a row.
    template <class MakeRow>
    void AddGrid(const Paint& paint, size_t rows, size_t columns, MakeRow&& makeRow);
    /// A sheet that its drawable keeps from frame to frame, its vertices packed already, their colours by `Pack` with
    /// `paint`'s tint; their style is set here. It is copied as it is, which costs far less than packing it anew.
    /// `turned` says that they carry a `Facing` to be turned by; a list that clips draws no such sheet. `carried`, if
    /// given, is the style that all the vertices hold already: when it is the list's, they are not stamped again.
    /// Returns the style they were given, if any were added, for the drawable to keep them in.
    /// If `keeper` is given, it holds the vertices and they stay as they are for as long as it is held: when their
    /// style is the list's, the list then holds it rather than copying them, and reads them only when it is drawn.
    std::optional<Style> AddPackedGrid(const Paint& paint, std::span<const Vertex> vertices, size_t columns,
                                       bool turned = false, const std::optional<Style>& carried = {},
                                       std::shared_ptr<const void> keeper = {});
    /// Adds a sheet of `rows` rows of `columns` vertices for the caller to write at once, all but their style, which is
    /// set: what is packed in place need not be packed twice. Not for a list that clips.
    std::span<Vertex> AddGridToWrite(const Paint& paint, size_t rows, size_t columns, bool turned = false);
    /// Quads added for the caller to write whole, four vertices each in the order of `AddQuad`: their colours packed
    /// by `Pack` with the paint's tint, each with the style given here and its facing all zero.
    struct QuadsToWrite {
        std::span<Vertex> vertices;
        Style style;
    };
    /// Adds `count` such quads, left unfilled. Not for a list that clips, which adds none.
    QuadsToWrite AddQuadsToWrite(const Paint& paint, size_t count);
    /// Takes back the last `count` of the quads that the last call added to write, as though they had not been asked
    /// for: room made for all of a swarm, of which some turned out not to be needed. Nothing may be added in between.
    void TakeBackQuads(size_t count);
    /// A unit vector and a width as `Facing` holds them.
    static std::array<int8_t, 3> PackDirection(const Vec3& direction);
    static uint16_t PackWidth(float width) {
        constexpr float kWidest = 65504;
        return std::bit_cast<uint16_t>(static_cast<_Float16>(std::clamp(width, -kWidest, kWidest)));
    }
    bool Clips() const { return m_Clip.has_value(); }
    /// Moves the vertices from the `first` on by `offset`, as though they had been added there. Not for what a list
    /// clipped, whose cuts would not move with them.
    void Shift(size_t first, const Vec3& offset);
    /// A colour times a tint, as a vertex holds it: each channel clamped to 0 to 1 and rounded to a byte.
    static std::array<uint8_t, 4> Pack(const Color& color, const Color& tint);

    bool IsEmpty() const { return m_Indices.empty(); }
    /// All of them, those that the list holds of others copied in first.
    std::span<const Vertex> Vertices() const {
        if (!m_Held.empty()) {
            CopyHeld();
        }
        return m_Vertices;
    }
    std::span<const uint32_t> Indices() const { return m_Indices; }
    std::span<const Batch> Batches() const { return m_Batches; }

    /// For the renderer: binds the list's buffers. True if they had to be uploaded first.
    bool Bind();

private:
    struct Edges {
        float left, bottom, right, top;
    };

    /// Vertices that the list reads from their keeper, and where they go among its own.
    struct Held {
        size_t at;
        std::span<const Vertex> vertices;
        std::shared_ptr<const void> keeper;
    };

    /// The most that the list held at the end of a frame, in each of two stretches of frames: the one going on and the
    /// one before.
    struct Peak {
        size_t vertices = 0, indices = 0, batches = 0;
    };

    void Begin(const Paint& paint, bool turned = false);
    void End();
    /// Room for so many more indices, to be written through the pointer.
    uint32_t* GrowIndices(size_t count);
    void PushQuads(std::span<const DrawVertex> vertices);
    /// The two triangles of each of so many quads whose corners follow one another from `firstVertex`.
    void PushQuadIndices(uint32_t firstVertex, size_t quads);
    std::span<DrawVertex> Staging(size_t count);
    void PushGridIndices(uint32_t firstVertex, size_t rows, size_t columns);
    /// Each quad of the sheet cut to the clip rectangle.
    void PushClippedGrid(std::span<const DrawVertex> vertices, size_t columns);
    uint32_t PushVertices(std::span<const DrawVertex> vertices);
    void PushFan(std::span<const DrawVertex> corners);
    void PushPolygon(std::span<const DrawVertex> corners);

    /// Puts the vertices held into their places, and lets go of their keepers.
    void CopyHeld() const;
    /// Copies in those of the vertices held that the glance at the list reads.
    void FillGlanced() const;
    /// Fills the buffers with all the vertices, those held read from where they lie, and with the indices.
    void UploadVertices();

    /// Grown by what is about to be written, and so left unfilled. Those held are copied in only when read.
    mutable UnfilledArray<Vertex> m_Vertices;
    mutable std::vector<Held> m_Held;
    UnfilledArray<uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    std::array<Peak, 2> m_Peaks;
    int m_FramesInStretch = 0;
    std::optional<Edges> m_Clip;
    /// Where the quads and grids that callers make are put together before they are packed. It is kept from call to
    /// call rather than set up for each, and only `FitRoom` makes it smaller.
    std::vector<DrawVertex> m_Staging;
    Color m_Tint;
    Style m_Style{};
    bool m_Changed = true;
    size_t m_UploadedContent = 0;
    GpuHandle m_VertexArray{GpuHandle::Kind::VertexArray};
    GpuHandle m_VertexBuffer{GpuHandle::Kind::Buffer};
    GpuHandle m_IndexBuffer{GpuHandle::Kind::Buffer};
};

inline std::array<uint8_t, 4> DrawList::Pack(const Color& color, const Color& tint) {
#if defined(__SSE2__)
    // max and min return their second operand when the first is not a number, which makes it 0 as below.
    const __m128 product = _mm_mul_ps(_mm_loadu_ps(&color.r), _mm_loadu_ps(&tint.r));
    const __m128 clamped = _mm_min_ps(_mm_max_ps(product, _mm_setzero_ps()), _mm_set1_ps(1));
    const __m128i whole = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole, whole), whole);
    return std::bit_cast<std::array<uint8_t, 4>>(_mm_cvtsi128_si32(bytes));
#else
    const float channels[] = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    std::array<uint8_t, 4> bytes;
    for (int i = 0; i < 4; ++i) {
        const float value = channels[i] > 0 ? channels[i] : 0;
        bytes[i] = uint8_t(int((value < 1 ? value : 1) * 255 + 0.5f));
    }
    return bytes;
#endif
}

template <class MakeQuad>
void DrawList::AddQuads(const Paint& paint, size_t count, MakeQuad&& makeQuad) {
    // A few at a time, so that they are still in the cache when they are packed.
    constexpr size_t kAtOnce = 64;
    const std::span<DrawVertex> staged = Staging(4 * std::min(count, kAtOnce));
    Begin(paint);
    for (size_t first = 0; first < count; first += kAtOnce) {
        const size_t quads = std::min(count - first, kAtOnce);
        for (size_t i = 0; i < quads; ++i) {
            makeQuad(first + i, staged.subspan(4 * i).template first<4>());
        }
        PushQuads(staged.first(4 * quads));
    }
    End();
}

template <class MakeRow>
void DrawList::AddGrid(const Paint& paint, size_t rows, size_t columns, MakeRow&& makeRow) {
    const std::span<DrawVertex> staged = Staging(rows * columns);
    for (size_t row = 0; row < rows; ++row) {
        makeRow(row, staged.subspan(row * columns, columns));
    }
    AddGrid(paint, staged, columns);
}

} // namespace zen
