#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// A free camera for looking round a scene on a desktop: W, A, S, D or the arrows move it, the wheel rolls it, and
/// the mouse turns it while its button is held. Keys 1 to 9 follow the bodies named after the planets of the solar
/// system, 0 lets go.
class CamControl : public Component {
public:
    static void Describe(Type<CamControl>& type);

    static constexpr const char* kFollowed[] = {"Mercury", "Venus",  "Earth",   "Mars", "Jupiter",
                                                "Saturn",  "Uranus", "Neptune", "Pluto"};

    float moveSpeed = 50;
    float rotateSpeed = 2;
    Ref<Node> follow;
    Vec3 followDir{0, 0, 5};

private:
    void OnLateUpdate() override;
};

} // namespace zen
