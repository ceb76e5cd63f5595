#include "engine/render/Ribbon.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kDesignHeight = 720;
/// A corner widens the band by at most the inverse of this.
constexpr float kSharpestCorner = 0.5f;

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

bool Ribbon::MayBeSeen(const Viewpoint& view, std::span<const Point> points) const {
    Bounds box = Bounds::Around(points[0].position);
    for (const Point& point : points) {
        box.Include(point.position);
    }
    // A pixel is widest at the farthest point, and the band at its widest is never more than its widest width or two
    // pixels, with a pixel of fading on either side, and twice that at the sharpest corner.
    const float farthest = glm::dot(box.Center() - view.position, view.forward) + glm::length(box.Extents());
    const float pixel = view.orthographic ? 1 / view.pixelsPerUnit : std::max(farthest, view.near) / view.pixelsPerUnit;
    const float unit = m_WidthInPixels ? pixel * Screen::Height() / kDesignHeight : 1;
    const float widest = std::max(std::max(m_StartWidth, m_EndWidth) * unit, 2 * pixel) + pixel;
    return MayBeInSight(view.worldToClip, box, widest);
}

void Ribbon::DrawAlong(Painter& painter, std::span<const Point> points, bool closed) {
    if (points.size() < 2) {
        return;
    }
    const Viewpoint& view = painter.View();
    if (!MayBeSeen(view, points)) {
        return;
    }
    const Material& material = *SharedMaterial();
    const Vec2 offset = material.PictureOffset();
    const float tiling = material.PictureTiling().x;
    Paint paint;
    paint.Apply(material);
    UvRect uv;
    if (Picture* picture = material.MainPicture().Get()) {
        const bool repeats = m_RepeatLength > 0 || tiling != 1 || offset.x != 0;
        PictureRegion region = repeats ? PictureRegion{picture->Tile()} : picture->Region(1);
        paint.texture = std::move(region.texture);
        uv = region.uv;
    }

    const size_t last = points.size() - 1;
    const auto segment = [&](size_t i) { return points[i + 1].position - points[i].position; };
    float travelled = 0;
    const auto makeRow = [&](size_t i, std::span<DrawVertex> row) {
        const auto& [position, along] = points[i];
        const Vec3 in = segment(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec3 out = segment(i < last ? i : closed ? 0 : last - 1);
        const Vec3 side = Mitre(in, out, view.orthographic ? view.forward : Normalized(position - view.position));

        const float pixel = 1 / view.PixelsPerUnitAt(position);
        const float unit = m_WidthInPixels ? pixel * Screen::Height() / kDesignHeight : 1;
        const float wanted = (m_StartWidth + (m_EndWidth - m_StartWidth) * along) * unit;
        const float width = std::max(wanted, paint.texture ? 2 * pixel : pixel);
        Color color = Lerp(m_StartColor, m_EndColor, along);
        color.a *= wanted / width;

        if (paint.texture) {
            travelled += i > 0 ? glm::length(in) : 0;
            const float u = (m_RepeatLength > 0 ? travelled / m_RepeatLength : along) * tiling + offset.x;
            row[0] = {position - side * (width / 2), uv.At(u, 0), color};
            row[1] = {position + side * (width / 2), uv.At(u, 1), color};
        } else {
            const Vec3 inner = side * ((width - pixel) / 2 * (1 - m_Softness));
            const Vec3 outer = side * ((width + pixel) / 2);
            const Color clear{color.r, color.g, color.b, 0};
            row[0] = {position - outer, {}, clear};
            row[1] = {position - inner, {}, color};
            row[2] = {position + inner, {}, color};
            row[3] = {position + outer, {}, clear};
        }
    };
    // A picture runs along two edges; without one, two more fade the band out over a pixel on either side.
    painter.Stream(material.Occluded()).AddGrid(paint, points.size(), paint.texture ? 2 : 4, makeRow);
}

} // namespace zen
