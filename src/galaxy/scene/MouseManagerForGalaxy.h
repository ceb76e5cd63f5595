#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace zen {

class Camera;
class CamControler;
class WorldMoveDamp;
class ZoomControler;
struct Position;
struct RayHit;

/// One finger on the 3D galaxy: a drag pans the camera (in the near view), a fast release flings it on, and a tap
/// goes to exactly one thing under the finger, or else to the empty ground.
///
/// Who gets a tap is decided by the tag of the `GalaxyObject` marker on or above the touched collider:
/// - "GalaxyObject": `GalaxyObjectBase::onClick` of the map object above the collider. Stars come last: the first
///   star hit gets the tap only when nothing else took it.
/// - "GalaxyArmy": the message "onClick", sent up from the collider; a fleet component describes a handler of that
///   name.
/// - "SwitchGalaxyArrow", "StarEffct": the direction arrow and the instance star effect above it.
/// A collider without a marker ends the search. It sits on the object tagged "World", beside the pinch zoom and the
/// fling.
class MouseManagerForGalaxy : public Component {
public:
    /// Pixels a finger may wander from where it was last seen without dragging.
    static constexpr float kStillPixels = 11;
    /// World units a second below which a release does not fling.
    static constexpr float kFlingSpeed = 150;
    /// Beyond the layout's outermost body plus this, a tap on the ground opens nothing.
    static constexpr float kGroundMargin = 150;

    /// Delivers a tap at the pointer.
    virtual void onClickTile();
    /// Whether a drag moves the camera: only in the near view.
    virtual bool dragable() const;
    /// The pointer is over the interface or the map's labels.
    static bool isHitBlock();
    /// Where the main camera's ray through a screen point meets the ground; nothing when it does not.
    std::optional<Vec3> getXZPoint(Vec2 screen) const;
    /// A tap that nothing on the map took.
    void onHitGround(Vec2 screen);
    /// The place of the shown galaxy under a ground point.
    static Ptr<Position> groundPosition(const Vec3& point);

    bool isDown() const { return _isDown; }
    bool isDrag() const { return _isDrag; }

protected:
    void OnStart() override;
    void OnUpdate() override;

    /// A hit on the effect that leads into a server-against-server fight; true when it took the tap.
    static bool onFightEventEffect(const List<RayHit>& hits);
    /// The lone hit on that effect, which a tap passes by when it did not lead anywhere.
    static bool isFightEventEffect(const List<RayHit>& hits, const RayHit& hit);
    /// What a tap does when nothing on the map took it.
    void onMissedEverything();
    List<RayHit> castAtPointer() const;

    Ref<ZoomControler> _zoomControler;
    Ref<WorldMoveDamp> _worldMoveDamp;
    Ref<CamControler> _camControler;
    Ref<Camera> m_MainCamera;
    Ref<Camera> m_SkyBoxCamera;

private:
    void press(Vec2 pointer);
    void release(Vec2 pointer);
    void track(Vec2 pointer);
    void fling(Vec2 pointer);

    bool _isDown = false;
    Vec2 _lastMousePos{0};
    Vec3 _posDelta{0};
    bool _isDrag = false;
    Vec2 _startMousePos{0};
    double _startTime = 0;
    bool _isZoom = false;
    bool isDragStart = false;
};

/// The flat map's finger: as on the 3D map, except that of the map objects and fleets under a tap the one drawn
/// nearest to the finger takes it (icons overlap far more than models do), a fight always takes it at once, and the
/// second cast, when the first hits nothing, is made with the main camera again.
class MouseManagerForGalaxyMini : public MouseManagerForGalaxy {
public:
    void onClickTile() override;

protected:
    void OnStart() override;
};

} // namespace zen
