#pragma once

#include "engine/scene/Component.h"

namespace zen {

struct HelpSystemVO;

/// The help button over the view that is open. A view names its entry of the help table when it opens and takes it
/// back when it closes; a tap on the button opens that entry's help. It also remembers, on this device, whether the
/// player has seen four views yet, and lights up the first visit of two of them.
///
/// Each scene has its own; the first one made while none lives is the one that counts.
class HelpSystemManager : public Component {
public:
    static void Describe(Type<HelpSystemManager>& type);

    static constexpr char kTemplate[] = "ui/helpsystem/HelpSystemManager";
    static constexpr float kFirstEffTime = 5;
    static constexpr char kFirstDailyTaskView[] = "FirstDailyTaskView";
    static constexpr char kFirstDrawCardView[] = "FirstDrawCardView";
    static constexpr char kFirstUnionBasePanel[] = "FirstUnionBasePanel";
    static constexpr char kFirstUnionShopPanel[] = "FirstUnionShopPanel";

    static bool HasInstance() { return bool(g_pInstance); }
    static Ref<HelpSystemManager> GetInstance() { return g_pInstance; }

    // What views do, where the scene has a help button: name their entry as they open, take it back as they close,
    // and bring the button back as a pop-up over them closes.

    static void Announce(int ViewHelpID);
    static void Withdraw();
    static void ShowAgain();

    /// Makes that entry of the help table the current one and shows the button.
    void OpenOtherView(int ViewHelpID);
    /// The same for the detail view of a station building of that type. A type without an entry of its own keeps
    /// the current entry.
    void OpenBuildingDetailView(int BType);
    /// Hides the button and forgets the entry.
    void OnHideHelpBtn();
    /// These two hide the button and keep the entry, for a pop-up that covers the view for a while.
    void OnJustHideBtn();
    void OpenHelpSystemViewToHide() { OnJustHideBtn(); }
    void ShowHelpBtn();
    void ShowSpecialHelpBtn() { ShowHelpBtn(); }
    void OnHelpBtnClick();
    /// Opens the walk-through panel of a special entry; entry 18 has panel 7.
    static Ref<Node> CreateSpecialHelpView(const Ptr<HelpSystemVO>& row);

    void ShowFirstDailyTaskView();
    void ShowFirstDrawCardView();
    void SetFirstDailyTaskView();
    void SetFirstDrawCardView();
    void SetFirstUnionBasePanel();
    void SetFirstUnionShopPanel();
    /// Lights up the first-visit highlight for a few seconds.
    void ShowFirstEff();
    void CloseFirstEff();

    /// The entry of the view that is open.
    Ptr<HelpSystemVO> data;
    bool IsBtnShow = false;
    Ref<Node> FirstEffObj;
    bool IsFirstDailyTaskView = false;
    bool IsFirstDrawCardView = false;
    bool IsFirstUnionBasePanel = false;
    bool IsFirstUnionShopPanel = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void SetButtonShown(bool shown);

    Ref<Node> m_Button;

    static inline Ref<HelpSystemManager> g_pInstance;
};

} // namespace zen
