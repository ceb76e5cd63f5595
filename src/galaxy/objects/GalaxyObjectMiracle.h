#pragma once

#include "engine/scene/Task.h"
#include "galaxy/objects/GalaxyBuildingPanel.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class Picture;
class Slider;
class Sprite;
class Template;
class TEvent;
struct MapCenterNode;
class SpaceBuildingVO;
struct UnionSimpleInfo;

/// The contested structure of a PvP galaxy: a hub beside the gate galaxy, a centre elsewhere. Its label names the
/// holding alliance, and its hull and shield bars regrow between server updates. A tap opens the alliance building
/// menu, on the player's own server or while a war between servers is open on this one.
class GalaxyObjectMiracle : public GalaxyObjectBase, protected GalaxyBuildingPanel {
public:
    static void Describe(Type<GalaxyObjectMiracle>& type);

    /// What the bars show at `elapsed` seconds after the server measured `hp` and `shield`: both grow at their rates
    /// an hour unless the structure is in combat.
    struct Bars {
        float hp = 0;
        float shield = 0;
    };
    static Bars BarsAt(const MapCenterNode& node, const SpaceBuildingVO& row, float elapsed);

    const Ptr<MapCenterNode>& buildInfo() const;
    /// The galaxy lies beside the gate galaxy.
    bool isPivot() const;
    /// The galaxy is the gate galaxy itself.
    bool isMiracle() const;
    float shieldScale() const { return 13; }
    float realMoveSpd() const { return 0; }

    void refreshView() override;
    void onClick() override;
    void onHit();
    void onBeginDrag() { draging = true; }
    void onMouseDown() { draging = false; }

    Ptr<Template> m_PivotTemplate;
    Ptr<Template> m_MiracleTemplate;
    Ptr<Template> ScoutGalaxyEff;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    /// The war on this server is open, the own zone's or else the war between servers.
    static bool PvPEventOpen();

    bool draging = false;

private:
    void onEventChange();
    void ScoutGalaxySuccess(const Ptr<CmdRspScout>& scout);
    void updateGraphic();
    void getunionSimpleinfo(const Ptr<UnionSimpleInfo>& info);
    void restartTick();
    Task tick();

    Ptr<SpaceBuildingVO> pSpaceBuildingVO;
    Ref<Node> graphic;
    Ref<Slider> m_sheildBar;
    Ref<Slider> n_sheildBar;
    double lastHitTime = -100;
    TaskHandle cor;
    bool _listening = false;
};

/// The same structure on the flat galaxy map: a sprite in the holder's colour.
class GalaxyObjectMiracleMini : public GalaxyObjectMiracle {
public:
    static void Describe(Type<GalaxyObjectMiracleMini>& type);

    void refreshView() override;

    Ptr<Picture> m_PivotSprite;
    Ptr<Picture> m_MiracleSprite;

protected:
    void OnStart() override;
    void OnEnable() override { GalaxyObjectBase::OnEnable(); }
    void OnDisable() override {}

private:
    Ref<Sprite> m_SpriteRenderer;
};

} // namespace zen
