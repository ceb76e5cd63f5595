#pragma once

#include "engine/scene/Component.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class GalaxyFightAreaSliderPanel;
class Line;
class Template;
struct MapFightAreaNode;

/// A place of the galaxy where fleets and buildings fight: its strength bar, a range circle in the near view, and the
/// sound of a new fight when a pooled object comes back for one. A tap brings the camera near and opens the fight
/// panel.
class GalaxyObjectFightArea : public GalaxyObjectBase {
public:
    static void Describe(Type<GalaxyObjectFightArea>& type);

    const Ptr<MapFightAreaNode>& areaInfo() const;

    void refreshView() override;
    void onClick() override;
    /// Zooms in when far, then opens the fight panel of the area.
    virtual void onClickIcon();
    void onBeginDrag() { _draging = true; }
    void onMouseDown() { _draging = false; }
    void TutoIndicator();

    Ptr<Template> circlePrefab;
    Ref<Node> circle;
    Ref<Node> image;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    Ref<GalaxyFightAreaSliderPanel> sliderPanel() const;

    bool _draging = false;
    bool isCreate = true;
    Ref<Node> m_TutoIndicator;
};

/// The line round a fight area, drawn once in the area's own space; its material learns where the area stands.
class FightAreaCircle : public Component {
public:
    static void Describe(Type<FightAreaCircle>& type);
    static constexpr const char* _WorldPos = "_WorldPos";

    /// From 100 to 1000, three a unit of radius.
    static int segmentsFor(float radius);
    void CreatePoints();

    float radius = 50;
    int segments = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void writeWorldPos();

    Ref<Line> line;
    Vec3 _handled{};
};

/// Marks the part of a model that shows only while the server's open fight is on.
class PvPOpenScript : public Component {};

} // namespace zen
