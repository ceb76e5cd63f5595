#pragma once

#include "engine/scene/Template.h"

namespace zen {

class Camera;
class FollowRect;

/// Darkens the screen around the target of the FollowRect on its node, and blocks the views unless the target is
/// in one. The newest one counts.
class ClickMask : public Component {
public:
    static void Describe(Type<ClickMask>& type);

    static bool IsRunning() { return bool(FollowTarget()); }
    static Ref<Node> FollowTarget();

    Rect GetRect() const;
    /// Whether the pointer is on the dark part.
    bool IsHitMask() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static inline Ref<ClickMask> g_pInstance;

    Ptr<Template> _blockAllUIPrefab;
    Ref<Camera> _myCamera;
    Ref<FollowRect> _follow;
    Ref<Node> _blockObj;
};

} // namespace zen
