#pragma once

#include "engine/math/Vec3.h"
#include "protocol/Records.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class SpaceBuildingVO;

/// The small menu of a player's own building on the map: build, upgrade and repair with the nearest free engineering
/// ships for a building of the player or the alliance, attack for one of an enemy alliance, and view, bookmark and
/// zoom. There is one menu at a time: a tap on another building replaces it, and it closes once an order is sent.
class GalaxyPersonalBuildingView : public BaseCanvas {
public:
    static void Describe(Type<GalaxyPersonalBuildingView>& type);
    static constexpr char kTemplate[] = "ui/galaxy/GalaxyPersonalBuildingView";

    static Ref<GalaxyPersonalBuildingView> Create(const Ptr<MapBuildNode>& node, const Vec3& clickPosition);
    void InitView(const Ptr<MapBuildNode>& node, const Vec3& clickPosition);

    void OnBuildBtnClick();
    void OnUpgradBtnClick();
    void OnRepairBtnClick();
    void OnAttackBtnClick();
    void OnViewBtnClick();
    void OnPosBtnClick();
    void OnZoomBtnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Runs a step after the buttons' usual delay.
    void Later(std::function<void()> step);
    /// Sends the nearest free engineering ships; false when there are none.
    bool Send(int type, int param);

    Ref<Button> m_pBuildButton;
    Ref<Button> m_pUpgradeButton;
    Ref<Button> m_pRepairButton;
    Ref<Button> m_pAttackButton;
    Ref<Button> m_pViewButton;
    Ref<Button> m_pPosButton;
    List<Ref<Node>> posList;
    Ptr<MapBuildNode> m_pMapBuildNode;
    Vec3 m_pClickPosition{};
    Ptr<SpaceBuildingVO> m_pSpaceBuildingVO;

    static inline Ref<GalaxyPersonalBuildingView> g_Instance;
};

} // namespace zen
