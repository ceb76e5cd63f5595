#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;
class Line;
class Material;

/// The points of a flat circle round the origin: from 20 degrees on, one every 360 / `segments` degrees, the last on
/// the first. Ten points a unit of radius, from 100 to 1000 segments.
struct CirclePoints {
    static int segmentsFor(float radius);
    static List<Vec3> CreatePoints(float radius, int segments);
    /// Lays the line of the node out as such a circle in its own space; empty when the node has no line.
    static Ref<Line> Draw(const Node& node, float radius, int& segments);
};

/// The orbit that a star draws round itself. Set `radius` before it starts; it keeps the same thickness on screen as
/// the camera zooms.
class GalaxyCircle : public Component {
public:
    float radius = 0;
    int segments = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Line> line;
    Ref<Camera> cam;
    float _lastFOV = 0;
};

/// The line round the edge of the galaxy, finer and more finely patterned in the near view.
class GalaxyCircleForEdge : public Component {
public:
    static void Describe(Type<GalaxyCircleForEdge>& type);

    void draw();

    float radius = 0;
    int segments = 0;
    float sizeRatio = 1;

private:
    void OnUpdate() override;

    Ref<Line> line;
    Ref<Camera> cam;
    Ptr<Material> lineRenderMat;
};

} // namespace zen
