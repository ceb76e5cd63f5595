#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;

/// Zooms a camera by its field of view, or by its size when it is orthographic, within limits.
class ZoomControler : public Component {
public:
    static void Describe(Type<ZoomControler>& type);

    /// 0 at the nearest view, 1 at the farthest; not clamped.
    virtual float progress() const;
    virtual float getZoomRatio() const;
    /// One zoom step; a positive difference (fingers closing) zooms out.
    virtual void OnZoom(float difference);
    /// Two or more fingers are down.
    static bool isZooming();

    Ref<Camera> cam;
    float min = 0.5f;
    float max = 2;
    bool enable = true;
    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.08f;
    float orthographicSizeRatioMax = 1.5f;
    float orthographicSizeRatioMin = 0.5f;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    float _baseSize = 0;
    double _startTime = 0;
};

} // namespace zen
