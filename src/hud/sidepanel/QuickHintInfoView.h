#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class SimpleVList;
struct CoreBuff;
struct EventBuff;

/// The full-screen side panel: five tabs of queues, fleets, the dock, alliance and event bonuses, and core bonuses.
/// The chosen tab is remembered for the whole run, so the view reopens where the player left it.
class QuickHintInfoView : public BaseCanvas {
public:
    static void Describe(Type<QuickHintInfoView>& type);

    /// Every call opens another view; close the pop-ups first where only one should be open.
    static Ref<QuickHintInfoView> Create();
    static Ref<QuickHintInfoView> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }
    static int SelectedTab() { return g_Index; }

    /// 0 to 4.
    void OnFuncBtnClick(int nIndex);
    void RefreshView();

    static constexpr int kTabCount = 5;
    static constexpr int kEventBuffTab = 3;
    static constexpr int kCoreBuffTab = 4;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnShow();
    void OnHide();
    void OnEventBuffChange();
    static bool HasAllianceBuffs();
    static bool ShowsCoreTab();

    static inline int g_Index = 0;
    static inline Ref<QuickHintInfoView> g_Instance;

    Ref<Node> m_BGImage;
    List<Ref<Node>> m_TabPanels;
    List<Ref<Node>> m_TabButtons;

    friend struct QuickHintInfoViewReset;
};

/// The alliance and event bonuses of the fourth tab: special alliance bonuses, timed event bonuses and galaxy
/// bonuses that do not end.
class QuickHintInfoEventBuffPanel : public Component {
public:
    static void Describe(Type<QuickHintInfoEventBuffPanel>& type);

    /// Buffs grouped by id, in the order their ids first occur.
    using Groups = List<List<Ptr<EventBuff>>>;
    struct Sections {
        Groups timed;
        Groups untimed;
    };
    static Sections Group(const List<Ptr<EventBuff>>& buffs);

    void RefreshView();

private:
    void OnStart() override;
    void OnEnable() override { RefreshView(); }

    Ref<SimpleVList> m_SpecialUnionBuffSimpleVList;
    Ref<SimpleVList> m_EventSimpleVList;
    Ref<SimpleVList> m_GalaxySimpleVList;
};

/// The core bonuses of the fifth tab, and the core skills that can be used.
class QuickHintInfoSlotBuffPanel : public Component {
public:
    static void Describe(Type<QuickHintInfoSlotBuffPanel>& type);

    /// Those that still run at `now`; the ones of function 7 always do.
    static List<Ptr<CoreBuff>> RunningBuffs(const List<Ptr<CoreBuff>>& buffs, int64_t now);

    void RefreshView();
    void OnGoToActiveCoreBuff();

private:
    void OnStart() override;
    void OnEnable() override { RefreshView(); }

    Ref<SimpleVList> m_BuffSimpleVList;
    Ref<SimpleVList> m_SkillSimpleVList;
    Ref<Node> NoSkillObj;
};

} // namespace zen
