#pragma once

#include "base/Delegate.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class Camera;
class RestrainBoundaryForGalaxy;
class ZoomControler;

/// The moves of the galaxy camera that the rest of the game asks for: the near view of a point, back to the far view,
/// a glide or a jump to a point. It sits on the main camera; find it with `Camera::Main()->GetNode()`.
///
/// While `zooming` is true the pinch zoom and the pan boundary are off, and touches and map objects ignore taps:
/// check it before starting another zoom.
class CamControler : public Component {
public:
    /// The three flat layers of a galaxy, all facing up.
    static constexpr float kGroundPlane = 0;
    static constexpr float kStarPlane = -110;
    static constexpr float kRuinPlane = -10;

    /// The controller of the main camera; empty outside a galaxy scene.
    static Ref<CamControler> Main();

    bool zooming() const { return _zooming; }
    /// Also switches the pinch zoom and the pan boundary on exactly when not zooming.
    void Setzooming(bool value);

    /// The near view of a world point; in the 2D scene only a glide there.
    void zoomIn(const Vec3& point);
    /// Back to the remembered far view (or the first pose); nothing in the 2D scene.
    void zoomOut();
    /// Glides so that the screen centre looks at the point on the star, ruin or ground plane (ruin wins). The
    /// callback runs once when it arrives.
    void moveTo(const Vec3& point, const Action& callback = {}, bool isStar = false, bool isRuins = false);
    /// The same at once, on the ground plane.
    void moveNow(const Vec3& point);
    /// The camera's distance from the galaxy centre as a share of its first one.
    float progress() const;
    /// Shows or hides every legion target marker of the galaxy, the inactive ones too. They are hidden up close.
    void ShowLegionTarget(bool bShow);
    /// What to add to a point of that plane to have the camera look at it from the screen centre.
    Vec3 getOffset(bool isStar, bool isRuins) const;

    const Ref<Camera>& myCam() const { return _myCam; }
    const Tween& moveTween() const { return _moveTween; }

    float AniTime = 0.25f;
    Vec3 orgPos{0};
    Quat orgQuaternion{1, 0, 0, 0};
    Vec3 farCamPos{0};
    /// 0 until a zoom-in has left the far view.
    float farCamFov = 0;
    Quat farCamRot{1, 0, 0, 0};

private:
    void OnCreate() override;
    void OnStart() override;
    void zoomInComplete();
    void zoomOutComplete();

    Ref<Camera> _myCam;
    Ref<ZoomControler> _zoomControler;
    Ref<RestrainBoundaryForGalaxy> _restrainBoundary;
    bool _zooming = false;
    Tween _moveTween;
};

} // namespace zen
