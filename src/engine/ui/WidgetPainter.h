#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/DrawList.h"

#include <span>
#include <vector>

namespace zen {

/// What a widget draws with, in the coordinates of its own node. Placement, masks, fading, the widget's tint and
/// material and the look of an enclosing control are applied here; the widget's `Color` is its own business.
class WidgetPainter {
public:
    /// Screen pixels to one unit of the widget: the scale to rasterise at.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// The nearest point that lies on a corner of a screen pixel. Unchanged in a world canvas or when turned.
    Vec2 Snap(Vec2 point) const;

    /// The edges are snapped to pixels.
    void AddRect(const Paint& paint, const Rect& rect, const UvRect& uv, const Color& color);
    /// Four vertices a quad: bottom left, top left, top right, bottom right. All are moved by `offset`.
    void AddQuads(const Paint& paint, std::span<const DrawVertex> vertices, Vec2 offset = {});
    void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);

private:
    friend class Canvas;

    Paint Finish(const Paint& paint) const;
    std::span<const DrawVertex> Place(std::span<const DrawVertex> vertices, Vec2 offset);

    DrawList* m_List = nullptr;
    Mat4 m_ToList;
    float m_PixelsPerUnit = 1;
    bool m_Snaps = false;
    Vec2 m_OriginPixel;
    Vec2 m_PixelScale;
    Color m_Tint;
    bool m_Grey = false;
    float m_Brightness = 0;
    bool m_Additive = false;
    const Material* m_Material = nullptr;
    std::vector<DrawVertex> m_Placed;
};

} // namespace zen
