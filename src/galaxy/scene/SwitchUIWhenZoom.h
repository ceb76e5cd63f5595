#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class CamControler;
class Camera;
class FadeGroup;
class ZoomControler;

/// Shows one of three sets of interface groups by how near the camera is: level 1 near, 2 middle, 3 far. The far
/// set comes at once; the others fade in over 0.6 s. The first 0.35 s after it is switched on show nothing.
class SwitchUIWhenZoom : public Component {
public:
    static void Describe(Type<SwitchUIWhenZoom>& type);

    /// What the zoom calls for now: 1 or 2 in the near view (or on the server map) by the pinch, else 3.
    int getCurrentLevel() const;
    void refresh(bool immediately);

private:
    // What each frame's look at the zoom reads of the hundreds of labels comes first, where the walk of the ticks finds
    // it with the component, and the cameras' handles after it.
    double _startTime = 0;
    int _currentLevel = 1;
    bool _isServerMapScene = false;

public:
    Ref<Camera> cam;
    Ref<CamControler> camControler;
    Ref<ZoomControler> zoomControler;
    List<Ref<FadeGroup>> showInNear;
    List<Ref<FadeGroup>> showInMiddle;
    List<Ref<FadeGroup>> showInFar;
    /// Shown in the near and middle levels only.
    Ref<Node> graphic;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void check();

    List<Tween> _tweenList;
};

/// Switches its node on only in the near view (`m_Active` true) or only in the far view. It keeps listening while
/// its node is off, so it can switch it back on.
class GalaxyActiveOnZoon : public Component {
public:
    static void Describe(Type<GalaxyActiveOnZoon>& type);

    bool m_Active = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void onZoom();
};

} // namespace zen
