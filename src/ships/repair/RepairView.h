#pragma once

#include "engine/scene/Component.h"
#include "ui/list/ARender.h"

namespace zen {

class Image;
class SimpleVList;
class TText;

/// One ship stack of the repair windows' lists: the design's icon and name, and the ship count.
class HurtUnitRender : public ARender {
public:
    static void Describe(Type<HurtUnitRender>& type);

    void RefreshView() override;

private:
    Ref<Image> m_Icon;
    Ref<TText> m_NameText;
    Ref<TText> m_CountText;
};

/// The salvage window: the ships that the hospital holds, its leadership against the station's capacity, the
/// repair buff, and what recovering them costs and takes. The list is the hospital as it was when the window opened.
///
/// The shown costs come from the buffed build costs, less the repair bonus, and the order is checked against those
/// same costs. Both cover alloy, crystal and mineral only.
class RepairView : public Component {
public:
    static void Describe(Type<RepairView>& type);

    static constexpr char kTemplate[] = "ui/RepairView";
    /// The repair buff, whose item's parameter modulo this is the capacity it adds.
    static constexpr int kRepairBuff = 102;
    static constexpr int kCapacityModulus = 10000;

    static Ref<RepairView> create();

    void refreshUI();
    void onRepair();
    void addSource(int dex);
    void OnBuffBtnClick();
    void faq();
    void close();

    int64_t Time() const { return time; }
    /// The per-stack amounts of recovering, a hundredth of the ships' cost each, rounded up.
    static int64_t RecoveryShare(int64_t cost, int count);

private:
    struct Costs {
        int64_t alloy = 0;
        int64_t crystal = 0;
        int64_t mineral = 0;
    };

    void OnCreate() override;
    Costs CheckCosts() const;

    Ref<SimpleVList> list;
    Ref<TText> costTxt1;
    Ref<TText> costTxt2;
    Ref<TText> costTxt3;
    Ref<TText> timeTxt;
    Ref<Node> getBtn;
    Ref<Node> repairBtn;
    Ref<TText> leaderShipLb;
    Ref<Image> buffIcon;
    Ref<TText> buffStatuLb;
    int64_t time = 0;
};

/// The quick dock repair window: the damaged ships of the dock, as it was when the window opened, with what
/// repairing all of them takes, without the repair bonuses. Its repair orders the whole dock.
class QuickMotherPortRepairView : public Component {
public:
    static void Describe(Type<QuickMotherPortRepairView>& type);

    static constexpr char kTemplate[] = "ui/QuickMotherPortRepairView";

    /// Closes every pop-up first.
    static Ref<QuickMotherPortRepairView> create();

    void refreshUI();
    void onRepair();
    /// `dex` numbers the resource: 1 energy, 2 mineral, 3 crystal, 4 alloy.
    void addSource(int dex);

    int64_t Time() const { return time; }

private:
    void OnCreate() override;

    Ref<SimpleVList> list;
    Ref<TText> costTxt1;
    Ref<TText> costTxt2;
    Ref<TText> costTxt3;
    Ref<Node> addBtn1;
    Ref<Node> addBtn2;
    Ref<Node> addBtn3;
    Ref<TText> timeTxt;
    int64_t time = 0;
};

/// The hospital shortcut: there while the hospital holds ships, it opens the salvage window.
class FastRepairPanel : public Component {
public:
    static void Describe(Type<FastRepairPanel>& type);

    void onClick();

private:
    void OnStart() override;
    void Refresh();
};

} // namespace zen
