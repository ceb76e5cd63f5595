#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;

/// Keeps the point at the screen centre within `radius` of the galaxy centre on the star plane while the camera can
/// be dragged. The far view of the 3D scene is left alone. The radius is the layout's plus a margin, set at start.
class RestrainBoundaryForGalaxy : public Component {
public:
    /// How far beyond the layout's outermost body the screen centre may go.
    static constexpr float kMargin = 600;

    /// Where the camera must stand for the screen centre to be inside the circle.
    Vec3 restrainedPosition() const;

    float radius = 0;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> _cam;
};

} // namespace zen
