#pragma once

#include "galaxy/objects/GalaxyBuildingPanel.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class Picture;
class Slider;
class SpaceBuildingVO;
class TEvent;
struct MapUnionBuildNode;

/// An alliance building on the galaxy map: its model by damage, its label with the owner's emblem and name, the
/// hit-point, build-progress and shield bars that grow between updates, its range circles and the shield flash of a
/// hit. A tap opens the alliance building menu.
class GalaxyObjectUnionBuilding : public GalaxyObjectBase, protected GalaxyBuildingPanel {
public:
    static void Describe(Type<GalaxyObjectUnionBuilding>& type);

    /// The small icon of a row's kind in the 3D scene.
    virtual int GetSmallIconIndex(const SpaceBuildingVO& row) const;
    /// The size of the shield flash, by the row's picture.
    static float shieldScaleFor(int resID);
    float shieldScale() const;

    const Ptr<MapUnionBuildNode>& buildInfo() const;
    void refreshView() override;
    void onClick() override;
    void onHit();
    float realMoveSpd() const { return 0; }
    /// Bars, progress and damage as they have grown since the cell's time.
    virtual void tick();
    void LoadModel();
    void onBeginDrag() { _draging = true; }
    void onMouseDown() { _draging = false; }
    const std::string& damageString() const { return m_DamageString; }

    /// Small icons by index.
    List<Ptr<Picture>> m_BuildingSprites;

protected:
    static constexpr float kTickEvery = 0.1f;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void onUnionChange();
    void showShieldBars(bool shown);

    Ref<Node> m_pGraphicTrans;
    Ref<Slider> m_sheildBar;
    Ref<Slider> n_sheildBar;
    std::string m_DamageString;
    bool _draging = false;
    double _lastHitTime = -100;
};

/// The 2D twin: a coloured sprite in place of the model, and a collider child to touch.
class GalaxyObjectUnionBuildingMini : public GalaxyObjectUnionBuilding {
public:
    int GetSmallIconIndex(const SpaceBuildingVO& row) const override;
    void refreshView() override;
    void tick() override {}

protected:
    void OnStart() override;

private:
    Ref<Node> m_Graphic;
    Ref<Node> m_Collider;
};

} // namespace zen
