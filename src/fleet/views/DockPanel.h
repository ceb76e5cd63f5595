#pragma once

#include "engine/scene/Template.h"

namespace zen {

class Image;
class SimpleVList;
class TRadarChart;
class TText;
struct ArmyDesc;

/// The dock in the dock screen: the ships at home that are in no fleet, counted by class with their upkeep, their
/// stacks, and one chosen stack's figures.
class DockPanel : public Component {
public:
    static void Describe(Type<DockPanel>& type);

    static constexpr int kClasses = 6;

    void OnSetData();
    void clickBottomArmyDesc(const Ptr<ArmyDesc>& cad);
    void OnOverViewBtnClick();
    /// Whether class shipID (1 to 6) shows its count rather than its locked look.
    static bool NeedShowShipNum(int shipID, int num);
    /// The order of the docked stacks: by start ship, then by design.
    static bool SortFleetArmy(const Ptr<ArmyDesc>& a, const Ptr<ArmyDesc>& b);
    void rspRepairShip();
    void OnOverViewClick(bool pressed);

    const Ptr<ArmyDesc>& clickedArmyDesc() const { return m_clickedArmyDesc; }
    void SetclickedArmyDesc(Ptr<ArmyDesc> value) { m_clickedArmyDesc = std::move(value); }

protected:
    void OnCreate() override;

private:
    Ptr<ArmyDesc> m_clickedArmyDesc;
    Ref<SimpleVList> DockShipSVList;
    Ref<Node> m_Empty;
    Ref<Node> m_OverView;
    Ref<Node> m_Single;
    Ref<Node> m_OverViewBG;
    Ref<Node> m_OverViewPressBG;
    Ref<Node> m_ClassRows;
    Ref<TText> UpKeepEText;
    Ref<TText> UpKeepMText;
    Ref<TText> UpKeepSingleEText;
    Ref<TText> UpKeepSingleMText;
    Ref<TText> m_SingleName;
    Ref<TText> newDescATKText;
    Ref<TText> newDescHPText;
    Ref<TText> newDescSPText;
    Ref<TText> newDescSPRText;
    Ref<TText> newDescACText;
    Ref<TText> newDescEvdText;
    Ref<TText> newDescFTLText;
    Ref<TText> newDescSOLText;
    Ref<TRadarChart> radarDesc;
};

} // namespace zen
