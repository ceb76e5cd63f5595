#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;
class ZoomControler;

/// On a camera: as a zoom narrows the field of view, the camera sinks by up to `scale` and tilts to keep the point it
/// looked at when the zoom began in view, so that zooming in also lowers the viewing angle.
class ChangeCamViewControler : public Component {
public:
    static void Describe(Type<ChangeCamViewControler>& type);

    /// The height for a field of view, between `orgY` at the widest and `orgY` - `scale` at the narrowest.
    static float HeightFor(float orgY, float scale, float fov, float minFov, float maxFov);

    float scale = 5;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void zoom();

    Ref<Camera> myCam;
    Ref<ZoomControler> _zoomControler;
    float orgY = 0;
    float minFov = 0;
    float maxFov = 0;
    float mouseWheel = 0;
    Vec3 centerPos{0};
    bool isZooming = false;
};

/// On a backdrop: follows the main camera, by copying its turn in the far 3D galaxy view and otherwise by turning a
/// little with each pan of the camera.
class MoveWithMainCam : public Component {
public:
    static void Describe(Type<MoveWithMainCam>& type);

    float speed = 0.005f;
    /// A drift that the template may give; it fades each step.
    Vec2 movement{0};

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> mainCam;
    Vec3 orgPos{0};
    Vec2 offSet{0};
};

} // namespace zen
