#pragma once

#include "base/List.h"
#include "engine/render/Ribbon.h"

namespace zen {

/// A band through a list of points, which are in the world unless `SetLocal` says otherwise.
class Line : public Ribbon {
public:
    static void Describe(Type<Line>& type);

    const List<Vec3>& Points() const { return m_Points; }
    void SetPoints(const List<Vec3>& points) {
        m_Points = points;
        ++m_PointsSet;
    }
    /// The list grows if need be.
    void SetPoint(int index, const Vec3& point);
    /// New points lie at the origin.
    void SetPointCount(int count);

    /// Makes the points move with the node.
    void SetLocal(bool local) { m_Local = local; }
    /// Joins the last point to the first.
    void SetLoop(bool loop) { m_Loop = loop; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

private:
    Vec3 WorldPoint(int index) const;
    /// Every how many points one is drawn: a long line whose segments are small on screen at its nearest, or that
    /// bends so little that the points left out would lie within a fraction of a pixel of what is drawn, draws fewer,
    /// which look the same.
    int Stride(const Viewpoint& view, std::span<const Point> points);
    /// In world units, how far the points furthest from the segments drawn in their place lie from them when every
    /// `2 << step`th point is drawn.
    float Aside(std::span<const Point> points, int step);
    /// Draws the points, or every `Stride`th of them and the last, as `DrawAlong` does.
    void DrawThinned(Painter& painter, std::span<const Point> points, bool unchanged, bool lasting = false);

    List<Vec3> m_Points;
    /// Counts the changes to the points, so that a line whose points nobody set since it last drew need not compare
    /// them with those it worked out; points set again alike are still told apart by comparing.
    uint64_t m_PointsSet = 0;
    uint64_t m_PointsSeen = UINT64_MAX;
    bool m_Local = false;
    bool m_Loop = false;
    /// The points in the world as last drawn, kept while neither they nor the node's matrix move, and what they were
    /// worked out from: the points as given, for a line whose points move with its node. Points that move every frame
    /// are worked out where all such are.
    std::vector<Point> m_World;
    std::vector<Vec3> m_WorldFrom;
    Mat4 m_WorldMatrix{1};
    bool m_WorldKept = false;
    bool m_WorldLoop = false;
    bool m_WorldLocal = false;
    /// Of the points last worked out: the middle of their box, how far they reach from it and the line's length.
    Vec3 m_Middle{0};
    float m_Reach = 0;
    float m_Length = 0;
    /// `Aside` for the strides asked for so far.
    std::vector<float> m_Aside;
    /// The points drawn last when some were left out, and the stride they were picked with.
    std::vector<Point> m_Thinned;
    int m_Stride = 1;
    /// The strides that the view lately left, the points picked with each and what the band worked out from them,
    /// kept while the points stand, so that a line going back to one (as the camera comes and goes about the distance
    /// at which its stride changes) takes it up rather than working it out again.
    struct Level {
        int stride;
        std::vector<Point> thinned;
        Shape shape;
    };
    std::vector<Level> m_Levels;
};

} // namespace zen
