#include "engine/render/DrawList.h"

#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace zen {
namespace {

static_assert(offsetof(DrawList::Vertex, position) == offsetof(DrawVertex, position) &&
              offsetof(DrawList::Vertex, uv) == offsetof(DrawVertex, uv) &&
              offsetof(DrawList::Vertex, color) == offsetof(DrawVertex, color));

constexpr uint8_t kFromPicture = 0;
constexpr uint8_t kFromSecondPicture = 64;
constexpr uint8_t kFromNothing = 128;
constexpr uint8_t kFromGlyphs = 255;
constexpr float kBrightest = 2;
/// Spare room up to this many bytes stays, however little of it is used: a small list that varies from frame to frame
/// would otherwise be made again and again.
constexpr size_t kSpareRoomKept = 64 << 10;
/// The frames of a stretch: room stays for the most that a list held in the last one or two. The frame's own lists hold
/// what happens to fall to them, which changes as meshes come between flat things, and peaks every second or so.
constexpr int kStretch = 256;

uint8_t ToByte(float value) { return uint8_t((value > 0 ? (value < 1 ? value : 1) : 0) * 255 + 0.5f); }

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Lerp(a.color, b.color, t)};
}

template <class T>
size_t HashOf(std::span<const T> items) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(items.data()), items.size_bytes()});
}

/// What a list's content is known by once uploaded, in the one word that it keeps: the top bits are a glance at it (its
/// sizes and a few pieces spread over it), which tells most changed lists from what was uploaded for the price of a
/// kilobyte; the rest are the hash of all of it, when that was worked out, with a bit saying so.
struct Content {
    static_assert(sizeof(size_t) == 8);
    static constexpr size_t kGlanceBits = 0xFFFFull << 48;
    static constexpr size_t kWhole = size_t(1) << 47;
    static constexpr size_t kWholeBits = kWhole - 1;

    /// The sizes and eight pieces of 64 bytes from each span, the first at its start and the last at its end.
    static size_t Glance(std::span<const std::byte> vertices, std::span<const std::byte> indices) {
        size_t glance = vertices.size() * 0x9E3779B97F4A7C15ull + indices.size();
        for (const std::span<const std::byte> bytes : {vertices, indices}) {
            constexpr size_t kPieces = 8, kPiece = 64;
            if (bytes.size() <= kPieces * kPiece) {
                glance = glance * 31 + HashOf(bytes);
                continue;
            }
            const size_t step = (bytes.size() - kPiece) / (kPieces - 1);
            for (size_t piece = 0; piece < kPieces; ++piece) {
                glance = glance * 31 + HashOf(bytes.subspan(piece * step, kPiece));
            }
        }
        return glance & kGlanceBits;
    }
};

/// A convex polygon being cut down. Each cut adds at most one corner.
struct Polygon {
    std::array<DrawVertex, 12> corners;
    size_t count = 0;

    template <class Depth>
    void KeepInside(Depth depthOf) {
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const DrawVertex& from = whole.corners[i];
            const DrawVertex& to = whole.corners[(i + 1) % whole.count];
            const float fromDepth = depthOf(from.position);
            const float toDepth = depthOf(to.position);
            if (fromDepth >= 0) {
                corners[count++] = from;
            }
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                corners[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
            }
        }
    }
};

} // namespace

void Paint::Apply(const Material& material) {
    additive = material.Blending() == Blend::Additive ? 1 : 0;
    if (material.Properties().empty()) {
        return;
    }
    tint = tint * material.GetColor("_Color") * material.GetColor("_TintColor");
    tint.a *= material.GetFloat("_Alpha", 1);
    grey = std::max(grey, 1 - material.GetFloat("_Saturation", 1));
    brightness += material.GetFloat("_brightness");
}

void DrawList::Clear() {
    m_Held.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
    m_Clip.reset();
    m_Changed = true;
}

void DrawList::Release() {
    std::vector<Held>().swap(m_Held);
    m_Vertices.Release();
    m_Indices.Release();
    std::vector<Batch>().swap(m_Batches);
    std::vector<DrawVertex>().swap(m_Staging);
    m_Peaks = {};
    m_FramesInStretch = 0;
    m_Clip.reset();
    m_Changed = true;
    m_VertexArray.Release();
    m_VertexBuffer.Release();
    m_IndexBuffer.Release();
}

void DrawList::FitRoom() {
    Peak& peak = m_Peaks[0];
    peak.vertices = std::max(peak.vertices, m_Vertices.size());
    peak.indices = std::max(peak.indices, m_Indices.size());
    peak.batches = std::max(peak.batches, m_Batches.size());
    if (++m_FramesInStretch == kStretch) {
        m_FramesInStretch = 0;
        m_Peaks = {Peak{}, peak};
    }
    const Peak& before = m_Peaks[1];
    // What stays is a quarter more than the most of those frames, which this one is among.
    const auto fit = [](auto& items, size_t most) {
        using Item = typename std::remove_reference_t<decltype(items)>::value_type;
        if (items.capacity() > 2 * most && (items.capacity() - most) * sizeof(Item) >= kSpareRoomKept) {
            items.Refit(most + most / 4);
        }
    };
    const bool hadVertices = m_Vertices.capacity() > 0;
    fit(m_Vertices, std::max(peak.vertices, before.vertices));
    fit(m_Indices, std::max(peak.indices, before.indices));
    // A list that has stood empty long enough to give back all its vertices' room lets go of their buffers on the
    // graphics card as well.
    if (hadVertices && m_Vertices.capacity() == 0) {
        m_VertexArray.Release();
        m_VertexBuffer.Release();
        m_IndexBuffer.Release();
    }
    if (const size_t most = std::max(peak.batches, before.batches);
        m_Batches.capacity() > 2 * most && (m_Batches.capacity() - most) * sizeof(Batch) >= kSpareRoomKept) {
        m_Batches.shrink_to_fit();
    }
    // No one call stages more vertices than it adds, so staging larger than the list held lately is left from long ago.
    if (const size_t most = std::max(peak.vertices, before.vertices); m_Staging.size() > most) {
        m_Staging.resize(most);
        m_Staging.shrink_to_fit();
    }
}

void DrawList::ForgetPeaks() {
    m_Peaks = {};
    m_FramesInStretch = 0;
}

size_t DrawList::RoomBytes() const {
    return m_Vertices.capacity() * sizeof(Vertex) + m_Indices.capacity() * sizeof(uint32_t) +
           m_Batches.capacity() * sizeof(Batch) + m_Staging.capacity() * sizeof(DrawVertex) +
           m_Held.capacity() * sizeof(Held);
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    m_Clip.reset();
    if (clip) {
        m_Clip = Edges{clip->x, clip->y, clip->x + clip->width, clip->y + clip->height};
    }
}

void DrawList::AddQuad(const Paint& paint, const std::array<Vec3, 4>& corners, const UvRect& uv, const Color& color) {
    const DrawVertex quad[] = {{corners[0], {uv.left, uv.bottom}, color},
                               {corners[1], {uv.left, uv.top}, color},
                               {corners[2], {uv.right, uv.top}, color},
                               {corners[3], {uv.right, uv.bottom}, color}};
    AddQuads(paint, quad);
}

void DrawList::AddRect(const Paint& paint, const Rect& rect, const UvRect& uv, const Color& color) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    AddQuad(paint, {Vec3{rect.x, rect.y, 0}, Vec3{rect.x, top, 0}, Vec3{right, top, 0}, Vec3{right, rect.y, 0}}, uv,
            color);
}

void DrawList::AddQuads(const Paint& paint, std::span<const DrawVertex> vertices) {
    Begin(paint);
    PushQuads(vertices);
    End();
}

void DrawList::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    CheckTriangles(indices, vertices.size());
    Begin(paint);
    if (m_Clip) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const DrawVertex triangle[] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            PushPolygon(triangle);
        }
    } else {
        const uint32_t first = PushVertices(vertices);
        uint32_t* out = GrowIndices(indices.size());
        for (const uint32_t index : indices) {
            *out++ = first + index;
        }
    }
    End();
}

void DrawList::AddGrid(const Paint& paint, std::span<const DrawVertex> vertices, size_t columns) {
    if (columns < 2) {
        return;
    }
    const size_t rows = vertices.size() / columns;
    Begin(paint);
    if (m_Clip) {
        PushClippedGrid(vertices.first(rows * columns), columns);
    } else if (rows >= 2) {
        PushGridIndices(PushVertices(vertices.first(rows * columns)), rows, columns);
    }
    End();
}

namespace {

/// Copies vertices as so many bytes, sixteen at a time where the processor can: a band's few kilobytes of rows are
/// copied as fast as by the library's copy, without a call for each.
void CopyVertices(std::span<const DrawList::Vertex> from, DrawList::Vertex* to) {
    // Plain numbers all through, although the vectors' own copying keeps the compiler from knowing it.
    static_assert(std::is_trivially_destructible_v<DrawList::Vertex> && sizeof(DrawList::Vertex) % 8 == 0);
    const auto* source = reinterpret_cast<const unsigned char*>(from.data());
    auto* target = reinterpret_cast<unsigned char*>(to);
    size_t at = 0;
#if defined(__SSE2__)
    for (; at + 16 <= from.size_bytes(); at += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at)));
    }
#endif
    for (; at < from.size_bytes(); at += 8) {
        uint64_t word;
        std::memcpy(&word, source + at, 8);
        std::memcpy(target + at, &word, 8);
    }
}

} // namespace

std::optional<DrawList::Style> DrawList::AddPackedGrid(const Paint& paint, std::span<const Vertex> vertices,
                                                       size_t columns, bool turned, const std::optional<Style>& carried,
                                                       std::shared_ptr<const void> keeper) {
    const size_t rows = columns < 2 ? 0 : vertices.size() / columns;
    if (rows < 2 || (turned && m_Clip)) {
        return {};
    }
    vertices = vertices.first(rows * columns);
    Begin(paint, turned);
    if (m_Clip) {
        // Cut as any sheet is, from colours unpacked again: the tint is in them already.
        const std::span<DrawVertex> staged = Staging(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const auto& [r, g, b, a] = vertices[i].color;
            staged[i] = {vertices[i].position, vertices[i].uv, Color{r / 255.f, g / 255.f, b / 255.f, a / 255.f}};
        }
        m_Tint = Color{1, 1, 1, 1};
        PushClippedGrid(staged, columns);
    } else {
        // Grown unfilled, and copied as bytes unless they are held: an insert would construct them one by one.
        const auto first = uint32_t(m_Vertices.size());
        m_Vertices.resize(first + vertices.size());
        if (keeper && carried == m_Style) {
            m_Held.push_back({first, vertices, std::move(keeper)});
        } else {
            CopyVertices(vertices, m_Vertices.data() + first);
        }
        if (carried != m_Style) {
            const Style style = m_Style;
            for (Vertex *vertex = m_Vertices.data() + first, *end = vertex + vertices.size(); vertex < end; ++vertex) {
                vertex->style = style;
            }
        }
        PushGridIndices(first, rows, columns);
    }
    End();
    return m_Style;
}

std::span<DrawList::Vertex> DrawList::AddGridToWrite(const Paint& paint, size_t rows, size_t columns, bool turned) {
    if (rows < 2 || columns < 2 || m_Clip) {
        return {};
    }
    Begin(paint, turned);
    const size_t first = m_Vertices.size();
    m_Vertices.resize(first + rows * columns);
    const std::span<Vertex> added = std::span(m_Vertices).subspan(first);
    for (Vertex& vertex : added) {
        vertex.style = m_Style;
    }
    PushGridIndices(uint32_t(first), rows, columns);
    End();
    return added;
}

DrawList::QuadsToWrite DrawList::AddQuadsToWrite(const Paint& paint, size_t count) {
    if (count == 0 || m_Clip) {
        return {};
    }
    Begin(paint);
    const size_t first = m_Vertices.size();
    m_Vertices.resize(first + 4 * count);
    PushQuadIndices(uint32_t(first), count);
    End();
    return {std::span(m_Vertices).subspan(first), m_Style};
}

void DrawList::TakeBackQuads(size_t count) {
    if (count == 0) {
        return;
    }
    m_Vertices.resize(m_Vertices.size() - 4 * count);
    m_Indices.resize(m_Indices.size() - 6 * count);
    End();
}

void DrawList::CopyHeld() const {
    for (const Held& held : m_Held) {
        CopyVertices(held.vertices, m_Vertices.data() + held.at);
    }
    m_Held.clear();
}

void DrawList::PushClippedGrid(std::span<const DrawVertex> vertices, size_t columns) {
    for (size_t near = 0; near + columns < vertices.size(); ++near) {
        if ((near + 1) % columns != 0) {
            const size_t far = near + columns;
            const DrawVertex quad[] = {vertices[near], vertices[far], vertices[far + 1], vertices[near + 1]};
            PushPolygon(quad);
        }
    }
}

namespace {

/// The indices of a grid of `kColumns` vertices a row: each row's are the first row's moved on by the vertices before
/// it, which the compiler adds a few at a time.
template <size_t kColumns>
void PushGridRows(uint32_t* out, uint32_t firstVertex, size_t rows) {
    constexpr size_t kRow = 6 * (kColumns - 1);
    constexpr std::array<uint32_t, kRow> kPattern = [] {
        std::array<uint32_t, kRow> pattern{};
        for (uint32_t near = 0; near + 1 < kColumns; ++near) {
            const uint32_t far = near + kColumns;
            const std::array<uint32_t, 6> quad{near, far, far + 1, near, far + 1, near + 1};
            std::copy(quad.begin(), quad.end(), pattern.begin() + 6 * near);
        }
        return pattern;
    }();
    uint32_t row = 0;
#if defined(__SSE2__)
    // Two rows at a time, whose indices fill whole stores of four, each store's moved on by two rows' vertices.
    static_assert(2 * kRow % 4 == 0 && 2 * kRow / 4 <= 9);
    constexpr size_t kStores = 2 * kRow / 4;
    std::array<__m128i, kStores> pairs;
    for (size_t store = 0; store < kStores; ++store) {
        std::array<uint32_t, 4> lanes;
        for (size_t lane = 0; lane < 4; ++lane) {
            const size_t i = 4 * store + lane;
            lanes[lane] = kPattern[i % kRow] + uint32_t(i / kRow * kColumns) + firstVertex;
        }
        pairs[store] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data()));
    }
    const __m128i step = _mm_set1_epi32(int(2 * kColumns));
    for (; row + 2 < rows; row += 2, out += 2 * kRow) {
        for (size_t store = 0; store < kStores; ++store) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * store), pairs[store]);
            pairs[store] = _mm_add_epi32(pairs[store], step);
        }
    }
#endif
    for (; row + 1 < rows; ++row, out += kRow) {
        const uint32_t base = firstVertex + row * uint32_t(kColumns);
        for (size_t i = 0; i < kRow; ++i) {
            out[i] = kPattern[i] + base;
        }
    }
}

} // namespace

void DrawList::PushGridIndices(uint32_t firstVertex, size_t rows, size_t columns) {
    uint32_t* out = GrowIndices(6 * (rows - 1) * (columns - 1));
    // The bands' two and four columns, each the same few indices moved on row by row.
    if (columns == 2) {
        return PushGridRows<2>(out, firstVertex, rows);
    }
    if (columns == 4) {
        return PushGridRows<4>(out, firstVertex, rows);
    }
    for (uint32_t row = 0; row + 1 < rows; ++row) {
        for (uint32_t near = firstVertex + row * uint32_t(columns), end = near + uint32_t(columns) - 1; near < end;
             ++near) {
            const uint32_t far = near + uint32_t(columns);
            out[0] = near, out[1] = far, out[2] = far + 1, out[3] = near, out[4] = far + 1, out[5] = near + 1;
            out += 6;
        }
    }
}

std::array<int8_t, 3> DrawList::PackDirection(const Vec3& direction) {
    // Rounded half away from zero, without a call; what is not a number becomes 1 rather than a byte out of range.
    const auto part = [](float value) {
        const float scaled = std::max(-1.0f, std::min(1.0f, value)) * 127;
        return int8_t(scaled + (scaled < 0 ? -0.5f : 0.5f));
    };
    return {part(direction.x), part(direction.y), part(direction.z)};
}

void DrawList::Begin(const Paint& paint, bool turned) {
    const bool glyphs = paint.mode != Paint::Mode::Picture;
    const auto free = [&](const Ptr<Texture>& slot) { return !slot || slot == paint.texture; };
    const auto fits = [&](const Batch& batch) {
        return !paint.texture || (glyphs ? free(batch.glyphs) : free(batch.picture) || free(batch.secondPicture));
    };
    if (m_Batches.empty() || !fits(m_Batches.back())) {
        m_Batches.emplace_back().firstIndex = uint32_t(m_Indices.size());
    }

    Batch& batch = m_Batches.back();
    batch.faces = batch.faces || turned;
    uint8_t source = kFromNothing;
    if (paint.texture && glyphs && !batch.glyphs) {
        if (!m_Held.empty()) {
            CopyHeld();
        }
        batch.leadCount = uint32_t(m_Indices.size()) - batch.firstIndex;
        batch.leadArea = 0;
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.leadCount; i += 3) {
            const Vec3& a = m_Vertices[m_Indices[i]].position;
            const Vec3& b = m_Vertices[m_Indices[i + 1]].position;
            const Vec3& c = m_Vertices[m_Indices[i + 2]].position;
            batch.leadArea += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
    }
    if (paint.texture && glyphs) {
        batch.glyphs = paint.texture;
        source = kFromGlyphs;
    } else if (paint.texture && free(batch.picture)) {
        batch.picture = paint.texture;
        source = kFromPicture;
    } else if (paint.texture) {
        batch.secondPicture = paint.texture;
        source = kFromSecondPicture;
    }
    const uint8_t edge = paint.mode == Paint::Mode::DistanceField ? std::max<uint8_t>(ToByte(paint.edge), 1) : 0;
    m_Style = {source, ToByte(paint.grey), ToByte(paint.additive),
               glyphs ? edge : ToByte(paint.brightness / kBrightest)};
    m_Tint = paint.tint;
    m_Changed = true;
}

void DrawList::End() {
    Batch& batch = m_Batches.back();
    batch.indexCount = uint32_t(m_Indices.size()) - batch.firstIndex;
    if (batch.indexCount == 0) {
        m_Batches.pop_back();
    }
}

std::span<DrawVertex> DrawList::Staging(size_t count) {
    if (m_Staging.size() < count) {
        m_Staging.resize(count);
    }
    return std::span(m_Staging).first(count);
}

uint32_t* DrawList::GrowIndices(size_t count) {
    const size_t first = m_Indices.size();
    m_Indices.resize(first + count);
    return m_Indices.data() + first;
}

void DrawList::PushQuads(std::span<const DrawVertex> vertices) {
    const size_t quads = vertices.size() / 4;
    if (m_Clip) {
        for (size_t quad = 0; quad < quads; ++quad) {
            PushPolygon(vertices.subspan(4 * quad, 4));
        }
        return;
    }
    PushQuadIndices(PushVertices(vertices.first(4 * quads)), quads);
}

void DrawList::PushQuadIndices(uint32_t firstVertex, size_t quads) {
    // The fan of each quad, as PushFan makes it.
    uint32_t* out = GrowIndices(6 * quads);
    uint32_t corner = firstVertex;
#if defined(__SSE2__)
    // Two quads at a time, in three stores of four.
    const __m128i first = _mm_set1_epi32(int(corner));
    __m128i low = _mm_add_epi32(first, _mm_setr_epi32(0, 1, 2, 0));
    __m128i middle = _mm_add_epi32(first, _mm_setr_epi32(2, 3, 4, 5));
    __m128i high = _mm_add_epi32(first, _mm_setr_epi32(6, 4, 6, 7));
    const __m128i step = _mm_set1_epi32(8);
    for (; quads >= 2; quads -= 2, corner += 8, out += 12) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), middle);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), high);
        low = _mm_add_epi32(low, step);
        middle = _mm_add_epi32(middle, step);
        high = _mm_add_epi32(high, step);
    }
#endif
    for (; quads > 0; --quads, corner += 4, out += 6) {
        out[0] = corner, out[1] = corner + 1, out[2] = corner + 2, out[3] = corner, out[4] = corner + 2,
        out[5] = corner + 3;
    }
}

void DrawList::Shift(size_t first, const Vec3& offset) {
    if (!m_Held.empty()) {
        CopyHeld();
    }
    for (size_t i = first; i < m_Vertices.size(); ++i) m_Vertices[i].position += offset;
    m_Changed = true;
}

uint32_t DrawList::PushVertices(std::span<const DrawVertex> vertices) {
    // Written in place rather than pushed one by one: this is the innermost loop of every frame. The tint and style
    // are read once, as the bytes written could otherwise be any member's.
    const size_t first = m_Vertices.size();
    m_Vertices.resize(first + vertices.size());
    Vertex* out = m_Vertices.data() + first;
    const Color tint = m_Tint;
    const std::array<uint8_t, 4> style = m_Style;
    for (const DrawVertex& vertex : vertices) {
        // The place and the texture's coordinates lie alike in both, and a vertex that is not turned faces nowhere.
        std::memcpy(out, &vertex, offsetof(Vertex, color));
        out->color = Pack(vertex.color, tint);
        out->style = style;
        std::memset(&out->facing, 0, sizeof(Facing));
        ++out;
    }
    return uint32_t(first);
}

void DrawList::PushFan(std::span<const DrawVertex> corners) {
    const uint32_t first = PushVertices(corners);
    if (corners.size() < 3) {
        return;
    }
    const size_t start = m_Indices.size();
    m_Indices.resize(start + 3 * (corners.size() - 2));
    uint32_t* out = m_Indices.data() + start;
    for (uint32_t i = 2; i < corners.size(); ++i) {
        *out++ = first;
        *out++ = first + i - 1;
        *out++ = first + i;
    }
}

void DrawList::PushPolygon(std::span<const DrawVertex> corners) {
    if (!m_Clip) {
        return PushFan(corners);
    }
    const Edges clip = *m_Clip;
    unsigned beyondAny = 0;
    unsigned beyondAll = ~0u;
    for (const DrawVertex& corner : corners) {
        const Vec3& at = corner.position;
        const unsigned beyond =
            (at.x < clip.left) | (at.x > clip.right) << 1 | (at.y < clip.bottom) << 2 | (at.y > clip.top) << 3;
        beyondAny |= beyond;
        beyondAll &= beyond;
    }
    if (beyondAny == 0) {
        return PushFan(corners);
    }
    if (beyondAll != 0) {
        return;
    }

    Polygon polygon;
    polygon.count = std::copy(corners.begin(), corners.end(), polygon.corners.begin()) - polygon.corners.begin();
    polygon.KeepInside([&](const Vec3& at) { return at.x - clip.left; });
    polygon.KeepInside([&](const Vec3& at) { return clip.right - at.x; });
    polygon.KeepInside([&](const Vec3& at) { return at.y - clip.bottom; });
    polygon.KeepInside([&](const Vec3& at) { return clip.top - at.y; });
    PushFan({polygon.corners.data(), polygon.count});
}

bool DrawList::Bind() {
    const bool created = m_VertexArray.Ensure();
    glBindVertexArray(m_VertexArray.Name());
    if (!std::exchange(m_Changed, false) && !created) {
        return false;
    }
    // Things that stand still are added anew each frame, and come out the same; most that change are told by a
    // glance, and hashing all of a busy scene's lists each frame would cost more than it saves. A list that differs at
    // a glance is uploaded without working out the hash of the whole, and so is it once more in the first frame that
    // it stands, to learn it.
    FillGlanced();
    const size_t glance = Content::Glance(std::as_bytes(std::span(m_Vertices)), std::as_bytes(Indices()));
    const bool seen = (m_UploadedContent & Content::kGlanceBits) == glance;
    if (seen || created) {
        const size_t content =
            glance | Content::kWhole | ((HashOf(Vertices()) * 31 + HashOf(Indices())) & Content::kWholeBits);
        if (std::exchange(m_UploadedContent, content) == content && !created) {
            return false;
        }
    } else {
        m_UploadedContent = glance;
    }
    if (m_Held.empty()) {
        UploadBuffers(m_VertexBuffer, std::as_bytes(Vertices()), m_IndexBuffer, Indices(), GL_DYNAMIC_DRAW);
    } else {
        UploadVertices();
    }
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, style));
    SetVertexAttribute(4, 3, GL_BYTE, sizeof(Vertex), offsetof(Vertex, facing.in));
    SetVertexAttribute(5, 3, GL_BYTE, sizeof(Vertex), offsetof(Vertex, facing.out));
    SetVertexAttribute(6, 1, GL_HALF_FLOAT, sizeof(Vertex), offsetof(Vertex, facing.width));
    SetVertexAttribute(7, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, facing.spread));
    return true;
}

void DrawList::FillGlanced() const {
    // The bytes that the glance reads, as `Content::Glance` picks them.
    const size_t bytes = m_Vertices.size() * sizeof(Vertex);
    constexpr size_t kPieces = 8, kPiece = 64;
    if (m_Held.empty() || bytes <= kPieces * kPiece) {
        return m_Held.empty() ? void() : CopyHeld();
    }
    const size_t step = (bytes - kPiece) / (kPieces - 1);
    auto* out = reinterpret_cast<std::byte*>(m_Vertices.data());
    auto held = m_Held.begin();
    for (size_t piece = 0; piece < kPieces; ++piece) {
        const size_t from = piece * step, to = from + kPiece;
        while (held != m_Held.end() && (held->at + held->vertices.size()) * sizeof(Vertex) <= from) {
            ++held;
        }
        for (auto over = held; over != m_Held.end() && over->at * sizeof(Vertex) < to; ++over) {
            const size_t start = std::max(from, over->at * sizeof(Vertex));
            const size_t end = std::min(to, (over->at + over->vertices.size()) * sizeof(Vertex));
            std::memcpy(out + start,
                        reinterpret_cast<const std::byte*>(over->vertices.data()) + (start - over->at * sizeof(Vertex)),
                        end - start);
        }
    }
}

void DrawList::UploadVertices() {
    // Straight from where they lie into the buffer, those held included, without copying them here first.
    const size_t bytes = m_Vertices.size() * sizeof(Vertex);
    m_VertexBuffer.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, GL_DYNAMIC_DRAW);
    auto* out = static_cast<Vertex*>(
        glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    if (!out) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), Vertices().data(), GL_DYNAMIC_DRAW);
    } else {
        size_t at = 0;
        for (const Held& held : m_Held) {
            std::memcpy(out + at, m_Vertices.data() + at, (held.at - at) * sizeof(Vertex));
            std::memcpy(out + held.at, held.vertices.data(), held.vertices.size_bytes());
            at = held.at + held.vertices.size();
        }
        std::memcpy(out + at, m_Vertices.data() + at, (m_Vertices.size() - at) * sizeof(Vertex));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    m_IndexBuffer.Ensure();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_Indices.size() * sizeof(uint32_t)), m_Indices.data(),
                 GL_DYNAMIC_DRAW);
}

} // namespace zen
