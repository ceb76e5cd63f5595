#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Picture;
class TText;

/// One ship stack in the dock screen's lists: a FleetArmyVO in the fleet editor, an ArmyDesc in the dock panel. A
/// docked stack with damaged ships shows a flag, or the repair animation while its repair runs.
class FMDShipRender : public ARender {
public:
    static constexpr char kRepairFlagTemplate[] = "ui/fleetdock/MotherPortSingleRepairFlagAni";
    /// Up to this share of the hull left, the stack shows the first, worse flag.
    static constexpr double kBadlyDamaged = 0.5;

    static void Describe(Type<FMDShipRender>& type);

    void OnSelect() override;
    void OnDisSelect() override;
    void OnOverViewClick(bool pressed);
    void DoClick();

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void ShowFleetRow();
    void ShowDockRow();
    void SetTextColor(bool selected);

    List<Ptr<Picture>> RepairSpriteList;
    Ref<Image> m_Icon;
    Ref<TText> m_Name;
    Ref<TText> m_Num;
    Ref<Node> m_PressBG;
    Ref<Node> m_RepairArea;
    Ref<Image> m_Flag;
    Ref<Node> m_RepairAni;
};

} // namespace zen
