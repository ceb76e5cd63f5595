#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;
class TileManager;

/// Keeps the star-cloud camera over the field: after every frame's moves, the ground point under the middle of the
/// screen is held inside a rectangle, by sliding the camera sideways (its height and angle stay). The rectangle is
/// the whole field in the normal view and a small box round the arena in the PvP view.
class RestrainBoundary : public Component {
public:
    static void Describe(Type<RestrainBoundary>& type);

    /// The whole field, less one hex on every side.
    void initForNormal();
    /// A sixth of the width and a ninth of the depth of that, round the ground point under the middle of the screen.
    void initForPvP();
    /// Where the camera has to be for its middle ground point to lie inside the rectangle.
    virtual Vec3 getRestrainedPos(const Camera& camera) const;

    Vec3 centerPos() const { return _centerPos; }
    float mapW = 0;
    float mapH = 0;

    /// The bounds of the scene object tagged "World", or nothing outside a star cloud.
    static Ref<RestrainBoundary> OfWorld();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Report() const;

    Ref<TileManager> _tileManager;
    Ref<Camera> _cam;
    Vec3 _centerPos{0};
};

} // namespace zen
