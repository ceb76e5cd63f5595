#include "engine/render/Sprite.h"

namespace zen {
namespace {

/// A picture drawn larger than this many pixels draws only its parts that are not clear, if they leave out enough: so
/// large a quad costs more to fill than its few more corners cost to set up, and most of a ring or a frame is clear.
constexpr float kCutFromPixels = 128 * 128;
constexpr float kCutBelowShare = 0.7f;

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
            // Written straight into the list, the colour packed once for all the corners, as the list would pack it.
            const DrawList::QuadsToWrite written = list.AddQuadsToWrite(paint, cover.parts.size());
            if (!written.vertices.empty()) {
                const std::array<uint8_t, 4> color = DrawList::Pack(m_Color, paint.tint);
                DrawList::Vertex* out = written.vertices.data();
                for (const Rect& part : cover.parts) {
                    cornersOf(part, [&](size_t at, const Vec3& position, const Vec2& uv) {
                        out[at] = {position, uv, color, written.style, {}};
                    });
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
