#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Template;
class TextHolder;
struct GalaxyVO;
struct StarNode;

/// An arrow at the edge of the galaxy toward a neighbouring galaxy, named after it. A tap flies the camera off that
/// way and opens the neighbour; a gate on it warns of fleets coming from there through hyperspace.
class GalaxyArrow : public Component {
public:
    static void Describe(Type<GalaxyArrow>& type);

    void onClick();
    /// Opens the list of fleets coming from the neighbour.
    void clickEffect();
    void ShowFTLWarning();
    void moveNow();
    void onBeginDrag() {}
    void onMouseDown() {}

    /// The distance of the flight out, for a field of view.
    static float flightFor(float fieldOfView);

    Ptr<StarNode> data;
    Ref<Node> gate;
    Ref<Node> gateMini;
    /// The count of fleets coming through the gate.
    Ref<Node> m_Count;
    float scale = 1;
    bool clicked() const { return _clicked; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void onArmyChange();
    void showRadarPart();

    TextHolder* numText();
    bool _clicked = false;
    int frame = 0;
};

/// Puts an arrow round the galaxy for every neighbour in the star cloud, and lets a two-finger flick toward one use
/// it.
class ArrowManager : public Component {
public:
    static void Describe(Type<ArrowManager>& type);

    /// Degrees from screen up: up 0, left 90, down 180, right 270.
    static float GetAngle(Vec2 v);
    /// How far apart two such angles are, the shorter way round: 0 to 180.
    static float AngleApart(float a, float b);
    void refreshView();

    Ptr<Template> arrowPrefab;
    const List<Ref<Node>>& arrows() const { return m_ArrowList; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnInstanceMissionStart();

    Ptr<GalaxyVO> data;
    List<Ref<Node>> m_ArrowList;
    Vec2 m_Position1{0};
    Vec2 m_Position2{0};
};

} // namespace zen
