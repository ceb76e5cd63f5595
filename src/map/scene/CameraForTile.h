#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;

/// Keeps the camera of its own node where `mainCam` is, with the same projection, every frame; it keeps its own
/// depth, layers and clearing, so that it can draw a layer of its own over the main view.
class CameraForTile : public Component {
public:
    static void Describe(Type<CameraForTile>& type);

    Ref<Camera> mainCam;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> myCam;
};

} // namespace zen
