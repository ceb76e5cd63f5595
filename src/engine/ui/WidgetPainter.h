#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/DrawList.h"

#include <span>
#include <utility>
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

    /// Says that what the widget draws would be the same at any scale from `low` to `high`, which take in
    /// `PixelsPerUnit`. In a canvas of the world, what it drew is then kept and only placed again as the camera moves,
    /// until the scale leaves that span; a widget that does not say so is drawn again whenever its scale changes.
    void HoldsBetween(float low, float high);
    void HoldsBetween(std::pair<float, float> scales) { HoldsBetween(scales.first, scales.second); }

    /// The edges are snapped to pixels.
    void AddRect(const Paint& paint, const Rect& rect, const UvRect& uv, const Color& color);
    /// The same for each rectangle and its part of the texture in turn, in one call to the list.
    void AddRects(const Paint& paint, std::span<const std::pair<Rect, UvRect>> parts, const Color& color);
    /// Four vertices a quad: bottom left, top left, top right, bottom right. All are moved by `offset`.
    void AddQuads(const Paint& paint, std::span<const DrawVertex> vertices, Vec2 offset = {});
    void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);

private:
    friend class Canvas;

    /// A call that a widget made, to be made again as it was.
    struct Stroke {
        Paint paint;
        /// Its tint before the painter's own was multiplied in, for the stroke to be tinted anew.
        Color base;
        uint32_t vertices = 0;
        uint32_t indices = 0;
        bool quads = true;
    };
    /// The calls of a few widgets, in order.
    struct Recording {
        std::vector<Stroke> strokes;
        std::vector<DrawVertex> vertices;
        std::vector<uint32_t> indices;

        void Clear();
    };

    /// The paint as drawn; `base` is given the tint that the painter's own was multiplied into.
    Paint Finish(const Paint& paint, Color& base) const;
    /// Writes the four corners of a rectangle as `AddRect` places them.
    void PlaceRect(const Rect& rect, const UvRect& uv, const Color& color, DrawVertex* corners) const;
    /// Room for so many vertices, kept from call to call.
    std::span<DrawVertex> Scratch(size_t count);
    std::span<const DrawVertex> Place(std::span<const DrawVertex> vertices, Vec2 offset);
    void Record(const Paint& paint, const Color& base, std::span<const DrawVertex> vertices,
                std::span<const uint32_t> indices, bool quads);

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
    /// Where the calls are also written, if anywhere.
    Recording* m_Recording = nullptr;
    bool m_Held = false;
    float m_HeldLow = 0;
    float m_HeldHigh = 0;
};

} // namespace zen
