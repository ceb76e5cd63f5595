#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class Camera;
class MouseManager;
class ZoomControlerDis;

/// The camera's opening move in the star cloud: with the finger held off, it centres on the player's galaxy.
class StarCloudCamControl : public Component {
public:
    static void Describe(Type<StarCloudCamControl>& type);

    /// The galaxy ("<col>_<row>") to centre on; empty for none.
    static inline std::string targetNodeName;
    static inline Vec3 targetPos{0};

    /// Slides the camera until the target galaxy lies under the middle of the screen, fully zoomed in.
    void MoveToSelfPoint();
    /// Centres on the target galaxy once a second, until the camera is zoomed in past half way; restarts a running one.
    void MoveCamToSelfGalaxyPoint();
    /// Stops the repeating move, if one runs.
    void CloseCoroutine() { _overdayCor.Stop(); }
    bool IsRepeating() const { return _overdayCor.IsRunning(); }

private:
    void OnStart() override;
    Task Opening();
    Task RepeatMove();

    Ref<Camera> cam;
    /// The zoom on the same object, for the moves; taken when the opening starts.
    Ref<ZoomControlerDis> zoonControler;
    Ref<MouseManager> mouseManager;
    TaskHandle _overdayCor;
};

} // namespace zen
