#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// A flat disc in the horizontal plane, drawn as a fan of triangles by the `MeshDrawable` beside it. It joins the
/// scene's `CircleManager`, if there is one, while it runs.
class Circle : public Component {
public:
    static void Describe(Type<Circle>& type);

    /// Builds the disc's mesh: one slice for each tenth of a unit of radius.
    void draw();
    void drawOutLine() {}
    /// The other discs of the manager whose centres are closer than the two radii together; touching is not enough.
    List<Ref<Circle>> getIntersectsCircles() const;
    /// Whether the point lies within the radius of one of the discs; the rim counts.
    static bool isIntersectPoint(const Vec3& point, const List<Ref<Circle>>& circles);

    float radius = 5;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// The discs of a scene, all drawn again in the frame after one joins or leaves.
class CircleManager : public Component {
public:
    static Ref<CircleManager> instance();

    void addCircle(const Ref<Circle>& circle);
    void removeCircle(const Circle& circle);
    const List<Ref<Circle>>& circles() const { return m_Circles; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    List<Ref<Circle>> m_Circles;
    bool _invalidate = false;
};

} // namespace zen
