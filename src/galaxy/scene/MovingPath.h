#pragma once

#include "base/Ptr.h"
#include "engine/anim/Tween.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Camera;
class Line;
class Material;
class WorldText;
class ZoomControler;
struct ArmyInfo;

/// The two ends of a route line and how opaque it is at each.
class PathData : public Object {
public:
    PathData() = default;
    PathData(const Vec3& start, const Vec3& target) : startPos(start), targetPos(target) {}
    PathData(const Vec3& start, const Vec3& target, float a1, float a2)
        : startPos(start), targetPos(target), alpha1(a1), alpha2(a2) {}

    Vec3 startPos{0};
    Vec3 targetPos{0};
    float duration = 3;
    float startTime = 0;
    float alpha1 = 1;
    float alpha2 = 1;
};

/// The straight line from a marching fleet to where it goes, its arrows scrolling ahead and keeping their size on
/// screen as the camera zooms. For the player's own fleets a marker at the end counts the time left. The owner fills
/// `data` (or calls `setPath` each frame) and picks a look; the line redraws itself after every frame's updates.
class MovingPath : public Component {
public:
    static void Describe(Type<MovingPath>& type);

    void setPath(const Vec3& start, const Vec3& end);
    void initParamForGalaxy();
    void initParamForStarCloud();
    const Ptr<Material>& lineRenderMat();
    void OnAccBtnClick();
    void onKill();

    /// The line's look for a frame: how often its arrows repeat and how wide it is.
    struct Look {
        float repeat = 0;
        float width = 0;
    };
    Look lookFor(float fieldOfView, float zoomRatio, bool near, bool mini) const;

    Ptr<PathData> data;
    Color color{1, 0, 0, 1};
    float size = 0.2f;
    float sizeScale = 5;
    float scrollSpeed = 5;
    float maxFov = 10.5f;
    bool keepSize = true;
    Vec3 aliitleBitHigh{0};
    bool showEndIndicator = false;
    Ptr<ArmyInfo> armyInfo;
    Ref<Node> endIndicator;
    Ref<WorldText> arriveTimetxt;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    virtual void updateMiniScene() { update(true); }
    virtual void updateNoneMiniScene() { update(false); }
    /// Draws the route with the given look: scrolls the arrows, places both ends and sets the colours, both ends
    /// clear for the first moment after the line started.
    void draw(const Look& look);

    Ref<Line> lineRender;
    bool isGalaxyScene = false;
    double _startTime = 0;

private:
    void update(bool mini);
    void refreshEndIndicator();

    Ref<Camera> cam;
    Ref<ZoomControler> _zoomControler;
    Ptr<Material> _lineRenderMat;
};

/// Lights a row of sprites one after another, brightest first, then dims them, over and over: a sign of where
/// things go.
class MoveForwardIndicator : public Component {
public:
    static void Describe(Type<MoveForwardIndicator>& type);

    void show();
    void hide();

    float minAlpha = 0.2f;

private:
    void OnStart() override;

    List<Ref<class Sprite>> sprites;
    List<Tween> tweens;
};

} // namespace zen
