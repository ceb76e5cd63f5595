#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

/// On a camera: glides it sideways, keeping its height, until a target is in the middle of the view. Any touch or
/// wheel turn ends the glide.
class MoveCameraToTarget : public Component {
public:
    /// Seconds of a glide: a tenth of its length, from 0.35 to 1.5.
    static float GlideSeconds(float distance);

    void moveTo(const Ref<Node>& target);
    void moveTo(const Vec3& target);
    bool gliding() const { return _tween.IsActive(); }

private:
    void OnUpdate() override;

    Tween _tween;
    float wheel = 0;
};

} // namespace zen
