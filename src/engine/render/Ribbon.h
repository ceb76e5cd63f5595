#pragma once

#include "engine/render/Drawable.h"

namespace zen {

/// What lines and trails share: a band that turns its face to the camera, with smooth edges and never thinner than a
/// pixel. Its material's picture, if any, runs along it from left to right.
class Ribbon : public Drawable {
public:
    static void Describe(Type<Ribbon>& type);

    /// In world units, whatever the node's scale.
    float StartWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float EndWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }
    void SetWidth(float width) { m_StartWidth = m_EndWidth = width; }
    /// Makes the widths count pixels of a screen 720 high, at any distance.
    void SetWidthInPixels(bool inPixels) { m_WidthInPixels = inPixels; }

    Color StartColor() const { return m_StartColor; }
    void SetStartColor(const Color& color) { m_StartColor = color; }
    Color EndColor() const { return m_EndColor; }
    void SetEndColor(const Color& color) { m_EndColor = color; }
    void SetColor(const Color& color) { m_StartColor = m_EndColor = color; }

    /// With no picture: 0 has crisp edges, 1 fades all the way from the middle.
    void SetSoftness(float softness) { m_Softness = softness; }
    /// The picture repeats every so many world units; 0 stretches it over the whole length.
    void SetRepeatLength(float length) { m_RepeatLength = length; }

protected:
    struct Point {
        Vec3 position;
        /// From 0 at the start to 1 at the end.
        float along = 0;
    };

    /// `points` are in world space. If `closed`, the last one is the first again.
    void DrawAlong(Painter& painter, std::span<const Point> points, bool closed);

private:
    /// False only if no part of the band along the points can show.
    bool MayBeSeen(const Viewpoint& view, std::span<const Point> points) const;

    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    bool m_WidthInPixels = false;
    Color m_StartColor{1, 1, 1, 1};
    Color m_EndColor{1, 1, 1, 1};
    float m_Softness = 0;
    float m_RepeatLength = 0;
};

} // namespace zen
