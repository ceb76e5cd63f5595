#pragma once

#include "ui/list/ARender.h"

#include <optional>

namespace zen {

class Image;
class Label;
class SimpleVList;
struct ArmyInfo;
struct ArmyShowInfo;
struct FleetChange;
struct OutArmySourceInfo;

/// One fleet out on the map, or at home: its state, where it goes, its strength and the progress of its march or
/// its gathering, with what can be done about it. The data is an ArmyInfo, or an OutArmySourceInfo for a fleet
/// that gathers.
class QuickHintFleetRender : public ARender {
public:
    static void Describe(Type<QuickHintFleetRender>& type);

    /// The state as the texts name it, from the raw state and the march. `sameGalaxy` says whether the march stays
    /// inside one galaxy.
    static int DisplayStatus(const ArmyShowInfo& show, bool sameGalaxy);
    /// How far a gathering has got, 0 to 1 before clamping, and its text, `elapsed` seconds after it began.
    struct Gathering {
        float progress = 0;
        std::string text;
    };
    static Gathering GatheringAt(const OutArmySourceInfo& record, int64_t elapsed);
    /// A fleet of no name with a single stack.
    static bool IsLoneShip(const ArmyInfo& fleet);

    int InstID() const { return m_InstID; }
    /// For the tutorial: the mark on the manage button while a docked fleet has damaged ships.
    Ref<Node> GetIsRepairFleet() const;

    void OnButtonClick();
    void OnAccBtnClick();
    void OnManageBtnClick();
    void OnHomeBtnClick();

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStatus(const ArmyShowInfo& show);
    void OnArmyChange(const Ptr<ArmyInfo>& fleet);
    void OnFleetChange(const Ptr<FleetChange>& change);
    /// Takes the newest record of the entry's fleet or gathering, or recycles the entry when there is none.
    void LookUpFleet();
    void ShowButtons(const ArmyShowInfo& show, bool lone);
    void Tick();
    void OnArmyBack();
    Ref<Node> InfoView() const { return GetNode()->Root(); }

    Ref<Label> m_NameText;
    Ref<Label> m_StatusText;
    Ref<Label> m_PosText;
    Ref<Node> m_StrengthPanel;
    Ref<Label> m_StrengthText;
    Ref<Image> m_ProgressBar;
    Ref<Label> m_TimeText;
    Ref<Node> m_IdlePanel;
    Ref<Node> m_AccButton;
    Ref<Node> m_ManageButton;
    Ref<Node> m_BtnBack;
    int m_InstID = 0;
    Ptr<zen::ArmyInfo> m_ArmyInfo;
    Ptr<OutArmySourceInfo> m_ArmySourceInfo;
    TimedCall m_Ticker;
};

/// The fleet tab's lists: the formed fleets, the engineering ships out on their own with the counts of all of them,
/// and the button that forms a new fleet. Each list is rebuilt only when its length changes; its entries follow their
/// own fleets.
class QuickHintShipPanel : public Component {
public:
    static void Describe(Type<QuickHintShipPanel>& type);

    void RefreshView();
    void SetHomeEngship();
    void OnAddFleetBtnClick();
    /// Lone ships by instance id, ascending; an ArmyInfo or an OutArmySourceInfo.
    static bool OnSort(const Value& a, const Value& b);

private:
    void OnCreate() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override;
    void OnUpdate() override;
    void Invalidate() { m_Invalidate = true; }
    void OnArmyChange(const Ptr<ArmyInfo>& fleet);
    void OnFleetChange(const Ptr<FleetChange>& change);
    /// A fleet that is not among the listed lone ships may change the lists.
    void RecheckFor(int inst);

    Ref<Label> m_EngshipText;
    Ref<Label> m_HomeEngshipText;
    Ref<SimpleVList> m_FleetSimpleVList;
    Ref<Node> m_FleetEmptyNote;
    Ref<SimpleVList> m_EngshipSimpleVList;
    std::optional<List<int>> m_EngshipInstList;
    bool m_Invalidate = false;
};

/// The dock of the fleet tab: the strength of the ships at home, and a shortcut to their repair.
class QuickHintMotherPortPanel : public Component {
public:
    static void Describe(Type<QuickHintMotherPortPanel>& type);

    void RefreshView();
    void OnRepairShipInMotherPortBtnClick();

private:
    void OnCreate() override;
    void OnEnable() override { Reschedule(kRefreshDelay, &QuickHintMotherPortPanel::RefreshView); }
    void OnFleetChange() { Reschedule(kRefreshDelay, &QuickHintMotherPortPanel::RefreshView); }

    static constexpr float kRefreshDelay = 0.15f;

    Ref<Label> m_StrengthText;
    Ref<Node> m_Button;
};

} // namespace zen
