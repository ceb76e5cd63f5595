#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"
#include "map/hex/Hex.h"

namespace zen {

class Camera;
class WorldMoveDamp;
class ZoomControlerDis;

/// One finger on the star cloud: a drag moves the camera so that the ground under the finger follows it. A press
/// outside the interface closes an open galaxy panel.
class MouseManager : public Component {
public:
    static void Describe(Type<MouseManager>& type);

    /// False forgets the press, so that it becomes neither a drag nor a tap.
    void SetIsDown(bool value) { _isDown = value; }
    /// The pointer is over the interface.
    static bool isHitBlock();
    /// The pointer is over nothing of the interface that takes drags.
    static bool dragable();

    /// Where a ray through that screen point meets the ground (y = 0); nothing when it never does.
    static std::optional<Vec3> GroundPoint(const Camera& camera, Vec2 screen);

    /// Every tapped hex of the grid, after its tile has heard of it; the layout editor edits there.
    Multicast<void(const HexVO&)> onUserClickTile;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// A quick release glides the camera on against the swipe.
    void Fling(Vec2 pointer, float now);
    /// Hands a tap to the grid's tile under the pointer.
    void TapTile(Vec2 pointer) const;

    /// Pixels of a 1280 x 720 screen a second that make a release a fling, and how a swipe's speed turns into the
    /// glide's.
    static constexpr float kFlingSpeed = 300;
    static constexpr float kFlingDivisor = 1500;
    static constexpr float kFlingDelta = 0.001f;

    Ref<Camera> m_Camera;
    bool _isDown = false;
    Vec2 _lastMousePos{0};
    Vec3 _posDelta{0};
    bool _isDrag = false;
    Vec2 _startMousePos{0};
    float _startTime = 0;
    bool isDragStart = false;
    bool _isZoom = false;
    bool _isMovingStop = false;
    bool _pressedOnInterface = false;
    Ref<ZoomControlerDis> _zoomControler;
    Ref<WorldMoveDamp> _damp;
};

} // namespace zen
