#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class Camera;
class MouseManager;

/// The camera's opening move in the star cloud: with the finger held off, it centres on the player's galaxy.
class StarCloudCamControl : public Component {
public:
    static void Describe(Type<StarCloudCamControl>& type);

    /// The galaxy ("<col>_<row>") to centre on; empty for none.
    static inline std::string targetNodeName;
    static inline Vec3 targetPos{0};

    /// Slides the camera, at its height, until the target galaxy lies under the middle of the screen.
    void MoveToSelfPoint();

private:
    void OnStart() override;
    Task Opening();

    Ref<Camera> cam;
    Ref<MouseManager> mouseManager;
};

} // namespace zen
