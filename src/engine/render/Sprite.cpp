#include "engine/render/Sprite.h"

#include "engine/render/QuadCorners.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zen {
namespace {

/// A picture drawn larger than this many pixels draws only its parts that are not clear, if they leave out enough: so
/// large a quad costs more to fill than its few more corners cost to set up, and most of a ring or a frame is clear.
constexpr float kCutFromPixels = 128 * 128;
constexpr float kCutBelowShare = 0.7f;

/// A part is left out only once it lies beyond a side of the view widened by this share of its half size, far more
/// than rounding could move a corner and wider than a pixel, so that no part that might touch a pixel goes.
constexpr float kSightMargin = 1.0f / 64;
/// How far along a picture's side its parts may reach, in shares of it: within it, but for rounding.
constexpr float kWithinPicture = 1.001f;

#if defined(__SSE2__)
/// Lane `kLane` of `v` in all four lanes.
template <int kLane>
__m128 Spread(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(kLane, kLane, kLane, kLane));
}
#endif

/// The parts of a sprite that may show in the view: all of them, or those listed in `some`.
struct PartsShown {
    bool all = false;
    /// Held until the next call.
    std::span<const Rect* const> some;
};

/// The parts of a sprite whose corner is `corner` and whose sides are `across` and `up`, in the world, that may show in
/// the view: those not wholly beyond one of its sides.
PartsShown PartsInSight(const Viewpoint& view, const Vec3& corner, const Vec3& across, const Vec3& up,
                        std::span<const Rect> parts) {
    // One for each thread that draws, which may draw sprites at the same time as another.
    thread_local std::vector<const Rect*> inSight;
    // In clip space a point of the sprite lies at `from + a * toRight + b * toTop` for its share `a` across and `b` up,
    // and within the view where each coordinate lies within its w. How far inside a side a point lies is then as
    // linear in a and b, and a part's nearest corner to the inside of that side tells whether any of it is.
    const Mat4& toClip = view.worldToClip;
    const Vec4 from = toClip * Vec4(corner, 1);
    const Vec4 toRight = toClip * Vec4(across, 0);
    const Vec4 toTop = toClip * Vec4(up, 0);
    const float widened = 1 + kSightMargin;
    // Only the sides that the whole picture reaches beyond can leave a part out.
    std::array<Vec3, 6> sides;
    size_t crossed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vec3 side{from.w * widened + sign * from[axis], toRight.w * widened + sign * toRight[axis],
                            toTop.w * widened + sign * toTop[axis]};
            if (side.x + std::min(side.y, 0.0f) + std::min(side.z, 0.0f) < 0) {
                // The parts lie within the picture, so none lies further inside the side than the picture's corner
                // furthest inside it, reached a little further out for the rounding of the parts' edges.
                if (side.x + std::max(side.y, 0.0f) * kWithinPicture + std::max(side.z, 0.0f) * kWithinPicture < 0) {
                    return {};
                }
                sides[crossed++] = side;
            }
        }
    }
    if (crossed == 0) {
        return {.all = true};
    }
    // Whether a part may show, side by side, as the nearest of its corners to the inside of each side tells.
    const auto inside = [](const Vec3& side, const Rect& part) {
        return !(side.x + side.y * (side.y > 0 ? part.x + part.width : part.x) +
                     side.z * (side.z > 0 ? part.y + part.height : part.y) <
                 0);
    };
    // Each part is written in the next place and counted only if it may show, so that no branch hangs on where the
    // side runs through the picture; one or two sides crossed, as most often, are looked at without a loop over the
    // sides.
    if (inSight.size() < parts.size()) {
        inSight.resize(parts.size());
    }
    const Rect** out = inSight.data();
    size_t count = 0;
    if (crossed <= 2) {
        // One side crossed, or two for a ring near a corner of the view; with one, the scalar loop tests a part
        // against it again in place of the second.
        const Vec3 first = sides[0];
        const Vec3 second = sides[crossed - 1];
        size_t from = 0;
#if defined(__SSE2__)
        // Four parts at a time, their edges a register each, each lane worked out as `inside` does.
        static_assert(sizeof(Rect) == 4 * sizeof(float) && offsetof(Rect, height) == 3 * sizeof(float));
        const auto beyond = [](const Vec3& side, __m128 left, __m128 bottom, __m128 right, __m128 top) {
            const __m128 across = side.y > 0 ? right : left;
            const __m128 up = side.z > 0 ? top : bottom;
            const __m128 along = _mm_add_ps(_mm_add_ps(_mm_set1_ps(side.x), _mm_mul_ps(_mm_set1_ps(side.y), across)),
                                            _mm_mul_ps(_mm_set1_ps(side.z), up));
            return _mm_movemask_ps(_mm_cmplt_ps(along, _mm_setzero_ps()));
        };
        for (; from + 4 <= parts.size(); from += 4) {
            // A part each, then turned so that each holds one edge of the four parts.
            __m128 x = _mm_loadu_ps(&parts[from].x);
            __m128 y = _mm_loadu_ps(&parts[from + 1].x);
            __m128 width = _mm_loadu_ps(&parts[from + 2].x);
            __m128 height = _mm_loadu_ps(&parts[from + 3].x);
            _MM_TRANSPOSE4_PS(x, y, width, height);
            const __m128 right = _mm_add_ps(x, width);
            const __m128 top = _mm_add_ps(y, height);
            const int shown =
                ~(beyond(first, x, y, right, top) | (crossed == 2 ? beyond(second, x, y, right, top) : 0));
            for (size_t lane = 0; lane < 4; ++lane) {
                out[count] = &parts[from + lane];
                count += size_t(shown >> lane) & 1;
            }
        }
#endif
        for (const Rect& part : parts.subspan(from)) {
            out[count] = &part;
            count += size_t(inside(first, part)) & size_t(inside(second, part));
        }
    } else {
        for (const Rect& part : parts) {
            bool shows = true;
            for (size_t i = 0; i < crossed; ++i) {
                shows = shows && inside(sides[i], part);
            }
            out[count] = &part;
            count += shows ? 1 : 0;
        }
    }
    return {.some = std::span(inSight).first(count)};
}

/// Draws the quads of a cover turned to a picture's strokes, its corner at `corner` and its sides `across` and `up`.
void DrawTurned(DrawList& list, const Paint& paint, const Color& color, const PictureCover& cover, const UvRect& whole,
                const Vec3& corner, const Vec3& across, const Vec3& up, const Viewpoint& view) {
    // Those wholly beyond a side of the view are left out, by their boxes; a list that clips is handed all of them.
    const PartsShown shown =
        list.Clips() ? PartsShown{.all = true} : PartsInSight(view, corner, across, up, cover.turnedBoxes);
    const size_t count = shown.all ? cover.turned.size() : shown.some.size();
    const auto quadOf = [&](size_t i) -> const std::array<Vec2, 4>& {
        return cover.turned[shown.all ? i : size_t(shown.some[i] - cover.turnedBoxes.data())];
    };
    const auto put = [&](const Vec2& at, auto&& to) {
        to(corner + across * at.x + up * at.y, whole.left + (whole.right - whole.left) * at.x,
           whole.bottom + (whole.top - whole.bottom) * at.y);
    };
    if (count == 0) {
        return;
    }
    if (const DrawList::QuadsToWrite written = list.AddQuadsToWrite(paint, count); !written.vertices.empty()) {
        const QuadCorners corners(DrawList::Pack(color, paint.tint), written.style);
        DrawList::Vertex* out = written.vertices.data();
#if defined(__SSE2__)
        // Two corners at a time, the three coordinates of a place and both corners' texture coordinates each worked
        // out at once, lane by lane in the order that `put` takes, so that each comes out the same.
        static_assert(sizeof(std::array<Vec2, 4>) == 8 * sizeof(float));
        const auto lanes = [](const Vec3& v) { return _mm_setr_ps(v.x, v.y, v.z, 0); };
        const __m128 from = lanes(corner);
        const __m128 rightward = lanes(across);
        const __m128 upward = lanes(up);
        const __m128 uvFrom = _mm_setr_ps(whole.left, whole.bottom, whole.left, whole.bottom);
        const float uvWidth = whole.right - whole.left;
        const float uvHeight = whole.top - whole.bottom;
        const __m128 uvSpan = _mm_setr_ps(uvWidth, uvHeight, uvWidth, uvHeight);
        const auto placeOf = [&](__m128 x, __m128 y) {
            return _mm_add_ps(_mm_add_ps(from, _mm_mul_ps(rightward, x)), _mm_mul_ps(upward, y));
        };
        for (size_t i = 0; i < count; ++i) {
            const std::array<Vec2, 4>& quad = quadOf(i);
            for (size_t pair = 0; pair < 4; pair += 2, out += 2) {
                const __m128 at = _mm_loadu_ps(&quad[pair].x);
                const __m128 uvs = _mm_add_ps(uvFrom, _mm_mul_ps(uvSpan, at));
                corners.Put<0, 1>(out[0], placeOf(Spread<0>(at), Spread<1>(at)), uvs);
                corners.Put<2, 3>(out[1], placeOf(Spread<2>(at), Spread<3>(at)), uvs);
            }
        }
#else
        for (size_t i = 0; i < count; ++i) {
            for (const Vec2& at : quadOf(i)) {
                put(at, [&](const Vec3& position, float u, float v) { corners.Put(*out++, position, u, v); });
            }
        }
#endif
        return;
    }
    list.AddQuads(paint, count, [&](size_t i, std::span<DrawVertex, 4> quad) {
        for (size_t k = 0; k < 4; ++k) {
            put(quadOf(i)[k], [&](const Vec3& position, float u, float v) { quad[k] = {position, {u, v}, color}; });
        }
    });
}

} // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("picture", &Sprite::m_Picture)
        .Field("color", &Sprite::m_Color)
        .Field("size", &Sprite::m_Size)
        .Field("facesCamera", &Sprite::m_FacesCamera)
        .Field("additive", &Sprite::m_Additive);
}

Vec2 Sprite::Size() const {
    const bool given = m_Size.x != 0 || m_Size.y != 0;
    return given || !m_Picture ? m_Size : m_Picture->Size() / m_Picture->PixelsPerUnit();
}

Bounds Sprite::WorldBounds() const {
    const Vec2 size = Size();
    const Vec2 pivot = m_Picture ? m_Picture->Pivot() : Vec2{0.5f, 0.5f};
    const Bounds local{Vec3(-size * pivot, 0), Vec3(size * (1.0f - pivot), 0)};
    return local.Transformed(GetNode()->WorldMatrix());
}

void Sprite::Draw(Painter& painter) {
    if (!m_Picture || m_Color.a <= 0) {
        return;
    }
    const Viewpoint& view = painter.View();
    const Mat4& toWorld = GetNode()->WorldMatrix();
    const Vec2 size = Size();
    const Vec3 origin = TransformPoint(toWorld, {});
    Vec3 across = TransformVector(toWorld, {size.x, 0, 0});
    Vec3 up = TransformVector(toWorld, {0, size.y, 0});
    const float width = glm::length(across);
    const float height = glm::length(up);
    if (!view.Sees(origin, width + height)) {
        return;
    }
    if (m_FacesCamera) {
        across = view.right * width;
        up = view.up * height;
    }

    const Vec2 units = m_Picture->Size();
    PictureRegion region =
        m_Picture->CoarseRegion(view.PixelsPerUnitAt(origin) * std::max(width / units.x, height / units.y));
    const Material& material = *SharedMaterial();
    Paint paint{.texture = std::move(region.texture)};
    paint.Apply(material);
    paint.additive = m_Additive ? 1 : paint.additive;

    const Vec3 corner = origin - across * m_Picture->Pivot().x - up * m_Picture->Pivot().y;
    DrawList& list = painter.Stream(material.Occluded());
    const float pixels = view.PixelsPerUnitAt(origin);
    if (width * height * pixels * pixels >= kCutFromPixels) {
        const PictureCover& cover = m_Picture->Cover(region);
        if (cover.share < kCutBelowShare) {
            const auto cornersOf = [&](const Rect& part, auto&& put) {
                const Vec3 low = corner + across * part.x + up * part.y;
                const Vec3 right = across * part.width;
                const Vec3 high = up * part.height;
                const UvRect uv = region.uv.Part(part.x, part.y, part.x + part.width, part.y + part.height);
                put(0, low, Vec2{uv.left, uv.bottom});
                put(1, low + high, Vec2{uv.left, uv.top});
                put(2, low + high + right, Vec2{uv.right, uv.top});
                put(3, low + right, Vec2{uv.right, uv.bottom});
            };
            if (!cover.turned.empty()) {
                return DrawTurned(list, paint, m_Color, cover, region.uv, corner, across, up, view);
            }
            // A large sprite often lies partly beyond the view: its parts wholly beyond one side of it are left out,
            // as they would show nothing. A list that clips is handed all of them, to cut as it does.
            const PartsShown shown = list.Clips() ? PartsShown{} : PartsInSight(view, corner, across, up, cover.parts);
            const size_t count = shown.all ? cover.parts.size() : shown.some.size();
            if (!list.Clips() && count == 0) {
                return;
            }
            // Written straight into the list, the colour packed once for all the corners, as the list would pack it,
            // each corner worked out as `cornersOf` does.
            const DrawList::QuadsToWrite written = list.AddQuadsToWrite(paint, count);
            if (!written.vertices.empty()) {
                const QuadCorners corners(DrawList::Pack(m_Color, paint.tint), written.style);
                const UvRect whole = region.uv;
                DrawList::Vertex* out = written.vertices.data();
#if defined(__SSE2__)
                // As below, the three coordinates of a place and the four edges' texture coordinates each worked out
                // at once, lane by lane in the same order, so that each comes out the same.
                const auto lanes = [](const Vec3& v) { return _mm_setr_ps(v.x, v.y, v.z, 0); };
                const __m128 from = lanes(corner);
                const __m128 rightward = lanes(across);
                const __m128 upward = lanes(up);
                const __m128 uvFrom = _mm_setr_ps(whole.left, whole.bottom, whole.left, whole.bottom);
                const float uvWidth = whole.right - whole.left;
                const float uvHeight = whole.top - whole.bottom;
                const __m128 uvSpan = _mm_setr_ps(uvWidth, uvHeight, uvWidth, uvHeight);
                const auto write = [&](const Rect& part) {
                    static_assert(sizeof(Rect) == 4 * sizeof(float) && offsetof(Rect, height) == 3 * sizeof(float));
                    const __m128 rect = _mm_loadu_ps(&part.x);
                    const __m128 far = _mm_add_ps(_mm_movelh_ps(rect, rect), _mm_movehl_ps(rect, rect));
                    // The left, bottom, right and top texture coordinates, as `UvRect::Part` gives them.
                    const __m128 uvs = _mm_add_ps(uvFrom, _mm_mul_ps(uvSpan, _mm_movelh_ps(rect, far)));
                    const __m128 low = _mm_add_ps(_mm_add_ps(from, _mm_mul_ps(rightward, Spread<0>(rect))),
                                                  _mm_mul_ps(upward, Spread<1>(rect)));
                    const __m128 right = _mm_mul_ps(rightward, Spread<2>(rect));
                    const __m128 high = _mm_mul_ps(upward, Spread<3>(rect));
                    const __m128 lowHigh = _mm_add_ps(low, high);
                    corners.Put<0, 1>(out[0], low, uvs);
                    corners.Put<0, 3>(out[1], lowHigh, uvs);
                    corners.Put<2, 3>(out[2], _mm_add_ps(lowHigh, right), uvs);
                    corners.Put<2, 1>(out[3], _mm_add_ps(low, right), uvs);
                    out += 4;
                };
#else
                const auto write = [&](const Rect& part) {
                    const Vec3 low = corner + across * part.x + up * part.y;
                    const Vec3 right = across * part.width;
                    const Vec3 high = up * part.height;
                    const UvRect uv = whole.Part(part.x, part.y, part.x + part.width, part.y + part.height);
                    corners.Put(out[0], low, uv.left, uv.bottom);
                    corners.Put(out[1], low + high, uv.left, uv.top);
                    corners.Put(out[2], low + high + right, uv.right, uv.top);
                    corners.Put(out[3], low + right, uv.right, uv.bottom);
                    out += 4;
                };
#endif
                if (shown.all) {
                    for (const Rect& part : cover.parts) {
                        write(part);
                    }
                } else {
                    for (const Rect* const part : shown.some) {
                        write(*part);
                    }
                }
                return;
            }
            list.AddQuads(paint, cover.parts.size(), [&](size_t i, std::span<DrawVertex, 4> corners) {
                cornersOf(cover.parts[i], [&](size_t at, const Vec3& position, const Vec2& uv) {
                    corners[at] = {position, uv, m_Color};
                });
            });
            return;
        }
    }
    // Drawn whole, it is one quad, written straight into the list as well, its colour packed once for the corners.
    if (const DrawList::QuadsToWrite written = list.AddQuadsToWrite(paint, 1); !written.vertices.empty()) {
        const QuadCorners corners(DrawList::Pack(m_Color, paint.tint), written.style);
        const UvRect& uv = region.uv;
        DrawList::Vertex* out = written.vertices.data();
        corners.Put(out[0], corner, uv.left, uv.bottom);
        corners.Put(out[1], corner + up, uv.left, uv.top);
        corners.Put(out[2], corner + up + across, uv.right, uv.top);
        corners.Put(out[3], corner + across, uv.right, uv.bottom);
        return;
    }
    list.AddQuad(paint, {corner, corner + up, corner + up + across, corner + across}, region.uv, m_Color);
}

} // namespace zen
