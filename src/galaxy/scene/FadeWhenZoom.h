#pragma once

#include "engine/scene/Component.h"
#include "hud/feedback/SceneWidgets.h"

namespace zen {

class CamControler;
class ZoomControler;

/// Tints shared materials between a near and a far colour as the map's camera zooms: `matList` by how far the
/// camera is, `PvpMatList` by the pinch alone. It reads the pinch zoom of the node tagged "World" and the controller
/// of that zoom's camera, where there is one; in the star cloud's war and resource views `matList` stays near.
/// The materials are shared: every scene that draws with them sees the tint.
class FadeWhenZoom : public Component {
public:
    static void Describe(Type<FadeWhenZoom>& type);

    /// 0 up close, 1 far off: the star cloud's camera distance, or in a galaxy mostly the camera's distance from
    /// the centre and a little the pinch.
    float progress() const;

    List<ZoomFadeMat> matList;
    List<ZoomFadeMat> PvpMatList;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void onViewChange() { apply(); }
    void apply();
    void remember();

    Ref<ZoomControler> zoomControler;
    Ref<CamControler> camControler;
    Vec3 _lastPos{0};
    float _lastFov = 0;
};

} // namespace zen
