#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

/// A flat band along a polyline in the horizontal plane, as the border of an alliance's territory. It needs a
/// `MeshDrawable` beside it whose material has a "_Tint" colour and an "_Alpha"; it fades in after every rebuild.
///
/// The band is not centred on the line: it reaches 0.3 units to the right of the direction of travel and 0.03 to the
/// left, so that a clockwise outline grows inwards. An outline whose last point is its first is closed.
class MyLineRender : public Component {
public:
    static void Describe(Type<MyLineRender>& type);

    /// A copy of the points.
    void setPositions(std::span<const Vec3> points);
    /// Keeps the very list, so that later changes of the owner's show at the next rebuild.
    void setPositions(const Ptr<List<Vec3>>& points);
    /// The same; the centre plays no part.
    void setPositions(const Ptr<List<Vec3>>& points, const Vec3& center) { setPositions(points); }
    /// The colour's own alpha is not used.
    void setColors(const Color& color, float alpha);
    /// Builds the band again, as after a change of material.
    void Invalidate() { _invalidate = true; }

    /// The band's corners, six a segment: two triangles, (A, C, D) and (A, D, B).
    const std::vector<Vec3>& vertices() const { return m_Vertices; }

private:
    void OnLateUpdate() override;
    void refresh();
    Task FadeIn();

    Ptr<List<Vec3>> _posArr = New<List<Vec3>>();
    Color _color{1, 0, 0, 1};
    bool _invalidate = false;
    std::vector<Vec3> m_Vertices;
};

} // namespace zen
