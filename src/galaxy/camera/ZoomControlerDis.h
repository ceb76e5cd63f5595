#pragma once

#include "galaxy/camera/ZoomControler.h"

namespace zen {

/// A pinch zoom that moves a perspective camera along its view between two distances from the ground point at the
/// screen centre, given by the camera positions `farPos` and `nearPos`.
class ZoomControlerDis : public ZoomControler {
public:
    static void Describe(Type<ZoomControlerDis>& type);

    /// The camera's distance to the screen centre's ground point, 0 at `nearPos` and 1 at `farPos`.
    float progress() const override;
    float getZoomRatio() const override { return progress() * 0.5f + 0.5f; }
    /// The distance from the ground point at the screen centre when fully zoomed in.
    float nearDis() const { return _nearDis; }
    /// `difference` in pixels; on a phone a hundredth of it is felt, to match the wheel on a desktop.
    void OnZoom(float difference) override;

    Vec3 farPos{0};
    Vec3 nearPos{0};

protected:
    void OnStart() override;

private:
    /// Where the ray through the screen centre meets the ground; the camera's own point when it never does.
    Vec3 centrePoint() const;

    float _farDis = 0;
    float _nearDis = 0;
    Vec3 _zoomDir{0, 0, 1};
};

} // namespace zen
