#pragma once

#include "galaxy/scene/MovingPath.h"

namespace zen {

/// The route line of a fleet on the instance star map. The map is a flat canvas that never zooms, so the line keeps
/// a fixed width instead of following the camera, and its arrows keep their shape: each is as long as the line is
/// wide.
class InstanceMovingPath : public MovingPath {
public:
    static void Describe(Type<InstanceMovingPath>& type);

    /// The look for a frame on the flat galaxy map (`mini`) or elsewhere; `near` is the galaxy camera's close view.
    Look instanceLook(bool mini, bool near) const;

    /// Factor on the line's width.
    float sizeModulus = 0.8f;
    /// Factor on how often the arrows repeat: 2 gives arrows half as long as the line is wide.
    float sizeScaleModulus = 1;

protected:
    void OnStart() override;
    void updateMiniScene() override;
    void updateNoneMiniScene() override;
};

} // namespace zen
