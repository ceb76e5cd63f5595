#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;

/// Turns a station label to the camera and shrinks it as the camera comes nearer the centre. Each label makes up for
/// its own depth, so that the near and far labels of one view read at one size.
class StationFaceCamera : public Component {
public:
    /// The scale for a camera at that squared distance from the centre.
    static float ScaleAt(float squaredDistance);
    /// How much larger a label at `label` must be than one at the centre to look as large through a camera at
    /// `camera` looking along `forward`: the ratio of their depths.
    static float DepthRatio(const Vec3& camera, const Vec3& forward, const Vec3& label);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<FadeGroup> m_CanvasGroup;
    Ref<Node> m_CameraTransform;
};

} // namespace zen
