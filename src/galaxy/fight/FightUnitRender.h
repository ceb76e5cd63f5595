#pragma once

#include "engine/math/Color.h"
#include "protocol/Records.h"
#include "ui/list/ARender.h"

namespace zen {

class GalaxyMapInfoVO;
class Image;
class MultipleLineLifeBar;
class Picture;
class TText;

/// A row of the fight panel's columns: a fleet, station, alliance building or centre with its name, portrait, life
/// and shield, or an empty slot. Only the player's own fleets can be selected; the right column's rows can be
/// attacked.
class FightUnitRender : public ARender {
public:
    static void Describe(Type<FightUnitRender>& type);

    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override { setPanel(); }
    void setPanel();

    void refreshArmyShowInfo(const ArmyShowInfo& army);
    void refreshCityNode(const Ptr<GalaxyMapInfoVO>& cell);
    void refreshUnionBuildNode(const Ptr<GalaxyMapInfoVO>& cell);
    void refreshMiracleNode(const Ptr<GalaxyMapInfoVO>& cell);
    void refreshLifeBarColor(int id, int unionId, bool sameSide);
    void refreshUnionTxt(int id, int unionId, bool sameSide);

    void OnAttackBtn();
    void ComfirmToAttack(bool isGroupAttack);
    void QuickDispatchEvnt(int type);
    void QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type);

    bool isMyList = false;
    const Ptr<ArmyShowInfo>& armyShowInfo() const { return m_pArmyShowInfo; }

    Ref<Node> NormalObj, PressObj, EnemyObj, EnemyPressObj;
    Ref<Node> NormalDataObj, NormalNoDataObj, EnemyDataObj, EnemyNoDataObj;
    Ref<TText> squardTxt, squardTxt_2, squardTxt_e, squardTxt_pe;
    Ref<Image> heroIcon, heroIcon_2, heroIcon_e, heroIcon_pe;
    Ref<MultipleLineLifeBar> lifeBar, lifeBar_2, lifeBar_e, lifeBar_pe;
    Ref<MultipleLineLifeBar> sheildBar, sheildBar_2, sheildBar_e, sheildBar_pe;
    Color myBar1Color = Color::White();
    Color myBar2Color = Color::White();
    Color enemeyBar1Color = Color::White();
    Color enemeyBar2Color = Color::White();
    List<int> QuickPath;
    /// The attack buttons of the looks, shown for a fleet only.
    List<Ref<Node>> attackBtns;

protected:
    void OnSetData() override;
    void OnStart() override;
    void OnEnable() override { setPanel(); }

private:
    void learnColumn();
    void showLook(const Ref<Node>& look);
    void setNames(const std::string& name);
    void setPortraits(const Ptr<Picture>& picture);
    void setBars(float life1, float life2, float shield);

    bool isSetMyList = false;
    Ptr<ArmyShowInfo> m_pArmyShowInfo;
};

} // namespace zen
