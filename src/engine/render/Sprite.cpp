#include "engine/render/Sprite.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace zen {
namespace {

/// A picture drawn larger than this many pixels draws only its parts that are not clear, if they leave out enough: so
/// large a quad costs more to fill than its few more corners cost to set up, and most of a ring or a frame is clear.
constexpr float kCutFromPixels = 128 * 128;
constexpr float kCutBelowShare = 0.7f;

/// A vertex holds its place and texture coordinates as five floats, then its colour and the rest.
constexpr size_t kSharedFrom = offsetof(DrawList::Vertex, color);
static_assert(offsetof(DrawList::Vertex, uv) == 3 * sizeof(float) && kSharedFrom == 5 * sizeof(float));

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
        const PictureCover& cover = m_Picture->Cover();
        if (cover.share < kCutBelowShare && region.scale >= cover.finest) {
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
            // Written straight into the list, the colour packed once for all the corners, as the list would pack it,
            // each corner worked out as `cornersOf` does. A vertex's members would be copied one by one, down to the
            // bytes of its colour, so its place and texture coordinates go in as one run of bytes and what all the
            // corners share, from the colour on, as another.
            const DrawList::QuadsToWrite written = list.AddQuadsToWrite(paint, cover.parts.size());
            if (!written.vertices.empty()) {
                DrawList::Vertex shared{};
                shared.color = DrawList::Pack(m_Color, paint.tint);
                shared.style = written.style;
                std::array<std::byte, sizeof(DrawList::Vertex) - kSharedFrom> tail;
                std::memcpy(tail.data(), reinterpret_cast<const std::byte*>(&shared) + kSharedFrom, tail.size());
                const UvRect whole = region.uv;
                DrawList::Vertex* out = written.vertices.data();
                for (const Rect& part : cover.parts) {
                    const Vec3 low = corner + across * part.x + up * part.y;
                    const Vec3 right = across * part.width;
                    const Vec3 high = up * part.height;
                    const UvRect uv = whole.Part(part.x, part.y, part.x + part.width, part.y + part.height);
                    const auto put = [&](DrawList::Vertex& to, const Vec3& position, float u, float v) {
                        const std::array<float, 5> head{position.x, position.y, position.z, u, v};
                        auto* bytes = reinterpret_cast<std::byte*>(&to);
                        std::memcpy(bytes, head.data(), sizeof head);
                        std::memcpy(bytes + kSharedFrom, tail.data(), tail.size());
                    };
                    put(out[0], low, uv.left, uv.bottom);
                    put(out[1], low + high, uv.left, uv.top);
                    put(out[2], low + high + right, uv.right, uv.top);
                    put(out[3], low + right, uv.right, uv.bottom);
                    out += 4;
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
    list.AddQuad(paint, {corner, corner + up, corner + up + across, corner + across}, region.uv, m_Color);
}

} // namespace zen
