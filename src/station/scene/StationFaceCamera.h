#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;

/// Turns a station label to the camera and shrinks it as the camera comes nearer the centre.
class StationFaceCamera : public Component {
public:
    /// The scale for a camera at that squared distance from the centre.
    static float ScaleAt(float squaredDistance);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<FadeGroup> m_CanvasGroup;
    Ref<Node> m_CameraTransform;
};

} // namespace zen
