#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class CamControler;
class Camera;
class ZoomControler;

/// On the 3D galaxy camera: a one-finger drag in the far view turns the camera round a pivot under the galaxy, its
/// pitch held between two limits, and a quick release lets it spin on and slow down. Pinches, zoom glides and the
/// near view leave it still.
class RotateCamManager : public Component {
public:
    static void Describe(Type<RotateCamManager>& type);

    /// Flings slower than this, in pixels a second, or ending on a move shorter than `kLeastFlingMove`, do not spin.
    static constexpr float kLeastFlingSpeed = 300;
    static constexpr float kLeastFlingMove = 10;

    /// One turn step by a pointer movement in pixels: x turns about the camera's up axis, y tilts it.
    void refreshRot(const Vec3& speed);
    /// Turns back to the starting pitch round `centre`, then calls back; turning stays off until the far view
    /// returns.
    void resetCam(const Action& callback, const Vec3& centre);
    bool dragable() const { return _dragable; }

    Vec3 targetPos{0, -110, 0};
    float minRotXBoudary = -15;
    float maxRotXBoudary = 55;
    float rotScale = 0.15f;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void onZoomLevelChange();
    void doDamp(const Vec3& speed);
    void stopDamp();
    Task damp(Vec3 speed);
    Task turnBack(Action callback, Vec3 centre);

    Ref<Camera> cam;
    Ref<ZoomControler> _zoomControler;
    Ref<CamControler> _camControler;
    float dis = 0;
    Quat orgQuaternion{1, 0, 0, 0};
    Vec3 _downPos{0};
    Vec3 _startPos{0};
    Vec3 _posDelta{0};
    double _startTime = 0;
    bool _isDown = false;
    bool _dragable = true;
    TaskHandle _damp;
};

} // namespace zen
