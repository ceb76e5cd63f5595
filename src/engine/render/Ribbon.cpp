#include "engine/render/Ribbon.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zen {
namespace {

constexpr float kDesignHeight = DrawList::Facing::kDesignHeight;
/// A corner widens the band by at most the inverse of this.
constexpr float kSharpestCorner = 0.5f;
/// Segments a box: a long band of which little is in sight works out the vertices of the boxes in sight alone. A
/// fight's ring, mostly in sight, hands the frame about a seventh fewer rows so than in boxes twice as long.
constexpr size_t kRun = 16;

uint64_t g_RowsBuilt = 0;

/// The sideways vector at a point where the band comes in along one direction and leaves along another.
Vec3 Mitre(const Vec3& in, const Vec3& out, const Vec3& sight) {
    const Vec3 before = Normalized(glm::cross(sight, in));
    if (in == out) {
        return before;
    }
    const Vec3 after = Normalized(glm::cross(sight, out));
    const Vec3 between = Normalized(before + after);
    return between / std::max({glm::dot(between, before), glm::dot(between, after), kSharpestCorner});
}

/// Writes all of a vertex but its style, which is the list's to set.
void Put(DrawList::Vertex& vertex, const Vec3& position, const Vec2& uv, const std::array<uint8_t, 4>& color,
         const DrawList::Facing& facing) {
    vertex.position = position, vertex.uv = uv, vertex.color = color, vertex.facing = facing;
}

/// The six sides of the view, each a row of the clip matrix added to or taken from its last, as `MayBeInSight` works
/// them out, for many boxes to be tested against one view.
class Sides {
public:
    explicit Sides(const Mat4& m) {
        for (int axis = 0; axis < 3; ++axis) {
            m_Sides[2 * axis] = {m[0][3] + m[0][axis], m[1][3] + m[1][axis], m[2][3] + m[2][axis],
                                 m[3][3] + m[3][axis]};
            m_Sides[2 * axis + 1] = {m[0][3] - m[0][axis], m[1][3] - m[1][axis], m[2][3] - m[2][axis],
                                     m[3][3] - m[3][axis]};
        }
#if defined(__SSE2__)
        m_Lanes = Split(m_Sides);
#endif
    }

    const std::array<Vec4, 6>& Planes() const { return m_Sides; }

    /// What `MayBeInSight` answers for the box of this middle and half size, grown already by its margin.
    bool MayHold(const Vec3& center, const Vec3& extents) const {
#if defined(__SSE2__)
        // Four sides at a time, each lane worked out in the order of the loop below, so that the answer is the same.
        const __m128 cx = _mm_set1_ps(center.x), cy = _mm_set1_ps(center.y), cz = _mm_set1_ps(center.z);
        const __m128 ex = _mm_set1_ps(extents.x), ey = _mm_set1_ps(extents.y), ez = _mm_set1_ps(extents.z);
        int beyond = 0;
        for (const Lanes& lanes : m_Lanes) {
            const __m128 along = _mm_add_ps(
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(lanes.x, cx), _mm_mul_ps(lanes.y, cy)), _mm_mul_ps(lanes.z, cz)),
                lanes.w);
            const __m128 reach = _mm_add_ps(_mm_add_ps(_mm_mul_ps(lanes.absX, ex), _mm_mul_ps(lanes.absY, ey)),
                                            _mm_mul_ps(lanes.absZ, ez));
            beyond |= _mm_movemask_ps(_mm_cmplt_ps(_mm_add_ps(along, reach), _mm_setzero_ps()));
        }
        return beyond == 0;
#else
        for (const Vec4& side : m_Sides) {
            const auto [x, y, z, w] = std::array{side.x, side.y, side.z, side.w};
            if (x * center.x + y * center.y + z * center.z + w +
                    (std::abs(x) * extents.x + std::abs(y) * extents.y + std::abs(z) * extents.z) <
                0) {
                return false;
            }
        }
        return true;
#endif
    }

private:
    std::array<Vec4, 6> m_Sides;
#if defined(__SSE2__)
    /// The sides' parts lane by lane, the two lanes left over a side that holds everything.
    struct Lanes {
        __m128 x, y, z, w, absX, absY, absZ;
    };
    std::array<Lanes, 2> m_Lanes;

    static std::array<Lanes, 2> Split(const std::array<Vec4, 6>& sides) {
        std::array<Lanes, 2> lanes;
        for (size_t half = 0; half < lanes.size(); ++half) {
            std::array<std::array<float, 4>, 7> parts{};
            for (size_t lane = 0; lane < 4; ++lane) {
                const size_t side = 4 * half + lane;
                const Vec4 at = side < sides.size() ? sides[side] : Vec4{0, 0, 0, 1};
                const std::array<float, 7> part{at.x, at.y, at.z, at.w, std::abs(at.x), std::abs(at.y), std::abs(at.z)};
                for (size_t i = 0; i < part.size(); ++i) {
                    parts[i][lane] = part[i];
                }
            }
            const auto load = [&](size_t i) { return _mm_loadu_ps(parts[i].data()); };
            lanes[half] = {load(0), load(1), load(2), load(3), load(4), load(5), load(6)};
        }
        return lanes;
    }
#endif
};

/// True only if all of the box lies within the view, with room to spare, so that any box within it is in sight.
bool WhollyInSight(const Mat4& toClip, const Bounds& box) {
    // As `MayBeInSight` tells a box beyond a side, by the corner least far along each side's normal, here of the box
    // grown by a hundredth, which leaves a box inside it clear of each side by far more than rounding could take.
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents() * 1.01f;
    const Mat4& m = toClip;
    const auto within = [&](float x, float y, float z, float w) {
        return x * center.x + y * center.y + z * center.z + w -
                   (std::abs(x) * extents.x + std::abs(y) * extents.y + std::abs(z) * extents.z) >
               0;
    };
    for (int axis = 0; axis < 3; ++axis) {
        if (!within(m[0][3] + m[0][axis], m[1][3] + m[1][axis], m[2][3] + m[2][axis], m[3][3] + m[3][axis]) ||
            !within(m[0][3] - m[0][axis], m[1][3] - m[1][axis], m[2][3] - m[2][axis], m[3][3] - m[3][axis])) {
            return false;
        }
    }
    return true;
}

} // namespace

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Field("width", &Ribbon::StartWidth, &Ribbon::SetWidth)
        .Field("endWidth", &Ribbon::m_EndWidth)
        .Field("widthInPixels", &Ribbon::m_WidthInPixels)
        .Field("color", &Ribbon::StartColor, &Ribbon::SetColor)
        .Field("endColor", &Ribbon::m_EndColor)
        .Field("softness", &Ribbon::m_Softness)
        .Field("repeatLength", &Ribbon::m_RepeatLength);
}

uint64_t Ribbon::RowsBuilt() { return g_RowsBuilt; }

bool Ribbon::MayBeSeen(const Viewpoint& view, const Bounds& box) const {
    // A pixel is widest at the farthest point, and the band at its widest is never more than its widest width or two
    // pixels, with a pixel of fading on either side, and twice that at the sharpest corner.
    return MayBeInSight(view.worldToClip, box,
                        Widest(view, box.Center(), glm::length(box.Extents()), float(Screen::Height())));
}

float Ribbon::Widest(const Viewpoint& view, const Vec3& center, float reach, float screenHeight) const {
    const float farthest = glm::dot(center - view.position, view.forward) + reach;
    const float pixel = view.orthographic ? 1 / view.pixelsPerUnit : std::max(farthest, view.near) / view.pixelsPerUnit;
    const float unit = m_WidthInPixels ? pixel * screenHeight / kDesignHeight : 1;
    return std::max(std::max(m_StartWidth, m_EndWidth) * unit, 2 * pixel) + pixel;
}

void Ribbon::DrawAlong(Painter& painter, std::span<const Point> points, bool closed, bool unchanged, bool lasting) {
    if (points.size() < 2) {
        return;
    }
    const Material& material = *SharedMaterial();
    const Vec2 offset = material.PictureOffset();
    Paint paint;
    paint.Apply(material);
    Look look{.startWidth = m_StartWidth,
              .endWidth = m_EndWidth,
              .inPixels = m_WidthInPixels,
              .startColor = m_StartColor,
              .endColor = m_EndColor,
              .softness = m_Softness,
              .repeatLength = m_RepeatLength,
              .tiling = material.PictureTiling().x,
              .offset = offset.x,
              .uv = {},
              .textured = false,
              .closed = closed,
              .tint = paint.tint};
    if (Picture* picture = material.MainPicture().Get()) {
        const bool repeats = m_RepeatLength > 0 || look.tiling != 1 || offset.x != 0;
        PictureRegion region = repeats ? PictureRegion{picture->Tile()} : picture->RegionOrStandIn(1);
        paint.texture = std::move(region.texture);
        look.uv = {region.uv.left, region.uv.bottom, region.uv.right, region.uv.top};
        look.textured = paint.texture != nullptr;
    }
    const bool sameShape = unchanged && m_Shaped && look == m_Look;
    if (!sameShape) {
        Reshape(points, look);
    }
    const Viewpoint& view = painter.View();
    if (!MayBeSeen(view, m_Box)) {
        return;
    }
    FindRuns(view, points.size());
    if (RunsInSight().empty()) {
        return;
    }
    // A picture runs along two edges; without one, two more fade the band out over a pixel on either side.
    const size_t columns = look.textured ? 2 : 4;
    DrawList& stream = painter.Stream(material.Occluded());
    if (stream.Clips()) {
        return DrawClipped(stream, paint, points, view, sameShape);
    }
    if (!sameShape && !lasting) {
        // What changes from frame to frame is written where the frame wants it, and not kept.
        for (const Run& run : RunsInSight()) {
            if (const std::span<DrawList::Vertex> to = stream.AddGridToWrite(paint, run.rows, columns, true);
                !to.empty()) {
                FaceRows(points, run, to.data());
            }
        }
        return;
    }
    // Drawn alike twice, or likely to be, the band keeps all its rows: they face the eye in the vertex shader, so they
    // serve from wherever it is seen.
    if (!m_FacedKept) {
        if (!m_Faced || m_Faced.use_count() > 1) {
            m_Faced = std::make_shared<UnfilledVector<DrawList::Vertex>>();
        }
        m_Faced->resize(points.size() * columns);
        FaceRows(points, {0, uint32_t(points.size())}, m_Faced->data());
        m_FacedKept = true;
        if (m_FacedStyle) {
            StampFaced(*m_FacedStyle);
        }
    }
    std::optional<DrawList::Style> given;
    for (const Run& run : RunsInSight()) {
        if (const auto style =
                stream.AddPackedGrid(paint, std::span(*m_Faced).subspan(run.first * columns, run.rows * columns),
                                     columns, true, m_FacedStyle, m_Faced)) {
            given = style;
        }
    }
    // The list stamped what it copied; the kept rows take its style the first time, and otherwise once they have been
    // given the same twice in a row, so that a band drawn into lists that style it apart is not stamped whole at each.
    if (given && given != m_FacedStyle && (!m_FacedStyle || given == m_StyleLastGiven)) {
        StampFaced(*given);
    }
    if (given) {
        m_StyleLastGiven = given;
    }
}

void Ribbon::StampFaced(const DrawList::Style& style) {
    if (m_Faced.use_count() > 1) {
        m_Faced = std::make_shared<UnfilledVector<DrawList::Vertex>>(*m_Faced);
    }
    for (DrawList::Vertex& vertex : *m_Faced) {
        vertex.style = style;
    }
    m_FacedStyle = style;
}

void Ribbon::DrawClipped(DrawList& stream, const Paint& paint, std::span<const Point> points, const Viewpoint& view,
                         bool sameShape) {
    // A list that clips cuts what it is given in its own x and y, so the rows must face the eye here.
    const Sight sight{view.worldToClip, view.position,           view.forward,     view.pixelsPerUnit,
                      view.near,        float(Screen::Height()), view.orthographic};
    const size_t columns = m_Look.textured ? 2 : 4;
    const bool still = sameShape && m_LastSight == sight;
    if (!still) {
        m_LastSight = sight;
        m_KeptSeen = false;
    }
    if (!m_KeptSeen) {
        size_t rows = 0;
        for (const Run& run : RunsInSight()) {
            rows += run.rows;
        }
        m_Kept.resize(rows * columns);
        DrawList::Vertex* out = m_Kept.data();
        for (const Run& run : RunsInSight()) {
            BuildRows(points, view, run, out);
            out += run.rows * columns;
        }
        m_KeptSeen = still;
    }
    size_t first = 0;
    for (const Run& run : RunsInSight()) {
        stream.AddPackedGrid(paint, std::span(m_Kept).subspan(first, run.rows * columns), columns);
        first += run.rows * columns;
    }
}

void Ribbon::SwapShape(Shape& shape) {
    std::swap(m_PictureAlong, shape.pictureAlong);
    std::swap(m_RunBoxes, shape.runBoxes);
    std::swap(m_Box, shape.box);
    std::swap(m_Look, shape.look);
    std::swap(m_Shaped, shape.shaped);
    std::swap(m_Faced, shape.faced);
    std::swap(m_FacedKept, shape.facedKept);
    std::swap(m_FacedStyle, shape.facedStyle);
    std::swap(m_StyleLastGiven, shape.styleLastGiven);
    // The rows kept for a list that clips were of the other points.
    m_KeptSeen = false;
}

void Ribbon::Reshape(std::span<const Point> points, const Look& look) {
    m_Look = look;
    m_Shaped = true;
    m_KeptSeen = false;
    m_FacedKept = false;
    m_PictureAlong.clear();
    if (look.textured) {
        float travelled = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            travelled += i > 0 ? glm::length(points[i].position - points[i - 1].position) : 0;
            m_PictureAlong.push_back(
                (look.repeatLength > 0 ? travelled / look.repeatLength : points[i].along) * look.tiling + look.offset);
        }
    }
    m_RunBoxes.clear();
    const size_t last = points.size() - 1;
    for (size_t first = 0; first < last; first += kRun) {
        Bounds box = Bounds::Around(points[first].position);
        for (size_t i = first + 1; i <= std::min(first + kRun, last); ++i) {
            box.Include(points[i].position);
        }
        if (first == 0) {
            m_Box = box;
        } else {
            m_Box.Include(box);
        }
        // A band of one run needs no box but its own.
        if (last > kRun) {
            const Vec3 extents = box.Extents();
            m_RunBoxes.push_back({box.Center(), glm::length(extents), extents});
        }
    }
}

void Ribbon::FindRuns(const Viewpoint& view, size_t pointCount) {
    // A band wholly within the view has all its runs in sight, which are then all of it.
    m_WholeInSight = m_RunBoxes.empty() || WhollyInSight(view.worldToClip, m_Box);
    if (m_WholeInSight) {
        m_WholeRun = {0, uint32_t(pointCount)};
        return;
    }
    const size_t last = pointCount - 1;
    m_Runs.clear();
    // Each run's box as `MayBeSeen` tells it, the sides of the view worked out once for them all.
    const Sides sides(view.worldToClip);
    const auto screenHeight = float(Screen::Height());
    const auto take = [&](size_t run) {
        // The rows at both ends of the run's segments; a run that follows one in sight goes on from its last row.
        const auto first = uint32_t(run * kRun);
        const auto end = uint32_t(std::min(run * kRun + kRun, last) + 1);
        if (!m_Runs.empty() && m_Runs.back().first + m_Runs.back().rows == first + 1) {
            m_Runs.back().rows = end - m_Runs.back().first;
        } else {
            m_Runs.push_back({first, end - first});
        }
    };
    size_t run = 0;
#if defined(__SSE2__)
    if (m_RunBoxes.size() >= 4) {
        // Four boxes at a time, a box a lane, each worked out in the order of `Widest` and `Sides::MayHold`, so that
        // each answer is the same. `std::max(a, b)` keeps a unless a < b, as `_mm_max_ps(b, a)` does.
        static_assert(sizeof(RunBox) == 7 * sizeof(float) && offsetof(RunBox, reach) == 3 * sizeof(float) &&
                      offsetof(RunBox, extents) == 4 * sizeof(float));
        const auto splat = [](float value) { return _mm_set1_ps(value); };
        struct Spread {
            __m128 x, y, z, w, absX, absY, absZ;
        };
        std::array<Spread, 6> planes;
        for (size_t side = 0; side < planes.size(); ++side) {
            const Vec4& plane = sides.Planes()[side];
            planes[side] = {splat(plane.x),           splat(plane.y),           splat(plane.z),          splat(plane.w),
                            splat(std::abs(plane.x)), splat(std::abs(plane.y)), splat(std::abs(plane.z))};
        }
        const __m128 eyeX = splat(view.position.x), eyeY = splat(view.position.y), eyeZ = splat(view.position.z);
        const __m128 forwardX = splat(view.forward.x), forwardY = splat(view.forward.y),
                     forwardZ = splat(view.forward.z);
        const __m128 near = splat(view.near), perUnit = splat(view.pixelsPerUnit);
        const __m128 flatPixel = splat(1 / view.pixelsPerUnit);
        const __m128 widest = splat(std::max(m_StartWidth, m_EndWidth)), screen = splat(screenHeight);
        const __m128 design = splat(kDesignHeight), two = splat(2), zero = _mm_setzero_ps();
        for (; run + 4 <= m_RunBoxes.size(); run += 4) {
            const float* at = &m_RunBoxes[run].center.x;
            __m128 x = _mm_loadu_ps(at), y = _mm_loadu_ps(at + 7), z = _mm_loadu_ps(at + 14),
                   reach = _mm_loadu_ps(at + 21);
            _MM_TRANSPOSE4_PS(x, y, z, reach);
            __m128 again = _mm_loadu_ps(at + 3), wideX = _mm_loadu_ps(at + 10), wideY = _mm_loadu_ps(at + 17),
                   wideZ = _mm_loadu_ps(at + 24);
            _MM_TRANSPOSE4_PS(again, wideX, wideY, wideZ);
            const __m128 depth = _mm_add_ps(
                _mm_add_ps(_mm_mul_ps(_mm_sub_ps(x, eyeX), forwardX), _mm_mul_ps(_mm_sub_ps(y, eyeY), forwardY)),
                _mm_mul_ps(_mm_sub_ps(z, eyeZ), forwardZ));
            const __m128 pixel =
                view.orthographic ? flatPixel : _mm_div_ps(_mm_max_ps(near, _mm_add_ps(depth, reach)), perUnit);
            const __m128 unit = m_WidthInPixels ? _mm_div_ps(_mm_mul_ps(pixel, screen), design) : splat(1);
            const __m128 band = _mm_add_ps(_mm_max_ps(_mm_mul_ps(two, pixel), _mm_mul_ps(widest, unit)), pixel);
            wideX = _mm_add_ps(wideX, band), wideY = _mm_add_ps(wideY, band), wideZ = _mm_add_ps(wideZ, band);
            __m128 beyond = zero;
            for (const Spread& plane : planes) {
                const __m128 along = _mm_add_ps(
                    _mm_add_ps(_mm_add_ps(_mm_mul_ps(plane.x, x), _mm_mul_ps(plane.y, y)), _mm_mul_ps(plane.z, z)),
                    plane.w);
                const __m128 grown =
                    _mm_add_ps(_mm_add_ps(_mm_mul_ps(plane.absX, wideX), _mm_mul_ps(plane.absY, wideY)),
                               _mm_mul_ps(plane.absZ, wideZ));
                beyond = _mm_or_ps(beyond, _mm_cmplt_ps(_mm_add_ps(along, grown), zero));
            }
            const int out = _mm_movemask_ps(beyond);
            for (size_t lane = 0; lane < 4; ++lane) {
                if ((out >> lane & 1) == 0) {
                    take(run + lane);
                }
            }
        }
    }
#endif
    for (; run < m_RunBoxes.size(); ++run) {
        const RunBox& box = m_RunBoxes[run];
        if (sides.MayHold(box.center, box.extents + Widest(view, box.center, box.reach, screenHeight))) {
            take(run);
        }
    }
}

void Ribbon::BuildRows(std::span<const Point> points, const Viewpoint& view, const Run& run,
                       DrawList::Vertex* out) const {
    g_RowsBuilt += run.rows;
    // Copies, which the compiler knows that the vertices written cannot overlap.
    const Look look = m_Look;
    const Vec3 eye = view.position;
    const Vec3 forward = view.forward;
    const size_t columns = look.textured ? 2 : 4;
    const size_t last = points.size() - 1;
    const UvRect uv{look.uv[0], look.uv[1], look.uv[2], look.uv[3]};
    const float screenHeight = float(Screen::Height());
    const auto segment = [&](size_t i) { return points[i + 1].position - points[i].position; };
    for (size_t i = run.first; i < run.first + run.rows; ++i, out += columns) {
        const auto [position, along] = points[i];
        const Vec3 in = segment(i > 0 ? i - 1 : look.closed ? last - 1 : 0);
        const Vec3 onward = segment(i < last ? i : look.closed ? 0 : last - 1);
        const Vec3 side = Mitre(in, onward, view.orthographic ? forward : Normalized(position - eye));

        const float pixel = 1 / view.PixelsPerUnitAt(position);
        const float unit = look.inPixels ? pixel * screenHeight / kDesignHeight : 1;
        const float wanted = (look.startWidth + (look.endWidth - look.startWidth) * along) * unit;
        const float width = std::max(wanted, look.textured ? 2 * pixel : pixel);
        Color color = Lerp(look.startColor, look.endColor, along);
        color.a *= wanted / width;
        const auto packed = DrawList::Pack(color, look.tint);

        // The style is the list's to set.
        if (look.textured) {
            const float u = m_PictureAlong[i];
            Put(out[0], position - side * (width / 2), uv.At(u, 0), packed, {});
            Put(out[1], position + side * (width / 2), uv.At(u, 1), packed, {});
        } else {
            const Vec3 inner = side * ((width - pixel) / 2 * (1 - look.softness));
            const Vec3 outer = side * ((width + pixel) / 2);
            const auto clear = DrawList::Pack({color.r, color.g, color.b, 0}, look.tint);
            Put(out[0], position - outer, {}, clear, {});
            Put(out[1], position - inner, {}, packed, {});
            Put(out[2], position + inner, {}, packed, {});
            Put(out[3], position + outer, {}, clear, {});
        }
    }
}

void Ribbon::FaceRows(std::span<const Point> points, const Run& run, DrawList::Vertex* out) const {
    g_RowsBuilt += run.rows;
    const Look look = m_Look;
    const size_t columns = look.textured ? 2 : 4;
    const size_t last = points.size() - 1;
    const UvRect uv{look.uv[0], look.uv[1], look.uv[2], look.uv[3]};
    // Out to the side in halves of the width and of a pixel, as `BuildRows` places them.
    const auto inner = int8_t(std::lround(127 * (1 - std::clamp(look.softness, 0.0f, 1.0f))));
    const int8_t wide = look.textured ? 127 : 0;
    const auto direction = [&](size_t segment) {
        return DrawList::PackDirection(Normalized(points[segment + 1].position - points[segment].position));
    };
    // The segment that leaves a row comes into the next.
    const size_t firstIn = run.first > 0 ? run.first - 1 : look.closed ? last - 1 : 0;
    std::array<int8_t, 3> in = direction(firstIn);
    for (size_t i = run.first; i < run.first + run.rows; ++i, out += columns) {
        const auto [position, along] = points[i];
        const float wanted = look.startWidth + (look.endWidth - look.startWidth) * along;
        const size_t outSegment = i < last ? i : look.closed ? 0 : last - 1;
        const std::array<int8_t, 3> onward = outSegment == i - 1 ? in : direction(outSegment);
        const DrawList::Facing facing{
            .in = in, .out = onward, .width = DrawList::PackWidth(look.inPixels ? -wanted : wanted), .spread = {}};
        in = onward;
        const auto at = [&](int8_t width, int8_t pixel) {
            DrawList::Facing placed = facing;
            placed.spread = {width, pixel, 127, wide};
            return placed;
        };
        const Color color = Lerp(look.startColor, look.endColor, along);
        const auto packed = DrawList::Pack(color, look.tint);
        if (look.textured) {
            const float u = m_PictureAlong[i];
            Put(out[0], position, uv.At(u, 0), packed, at(-127, 0));
            Put(out[1], position, uv.At(u, 1), packed, at(127, 0));
        } else {
            const auto clear = DrawList::Pack({color.r, color.g, color.b, 0}, look.tint);
            Put(out[0], position, {}, clear, at(-127, -127));
            Put(out[1], position, {}, packed, at(int8_t(-inner), inner));
            Put(out[2], position, {}, packed, at(inner, int8_t(-inner)));
            Put(out[3], position, {}, clear, at(127, 127));
        }
    }
}

} // namespace zen
