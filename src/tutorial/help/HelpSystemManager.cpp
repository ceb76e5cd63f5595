/*
 * Keeps one current help entry, `data`, and switches a button on and off around it. Views reach it
 * through the static calls, which do nothing while no instance is registered; those lead to the
 * lookup in HelpSystemProxy and to SetButtonShown, the one place that touches the button node. A
 * click passes the entry on to the plain list view or to a step panel. The first-visit flags are
 * copies of stored preferences, read in OnStart and rewritten together with them by the Set
 * methods.
 */
#include "tutorial/help/HelpSystemManager.h"

#include "engine/assets/Preferences.h"
#include "tutorial/help/HelpSystemProxy.h"
#include "tutorial/help/HelpSystemView.h"

#include <array>
#include <utility>

namespace zen {
namespace {

/// The help entry of each station building type's detail view.
constexpr std::array<std::pair<int, int>, 10> kBuildingHelp = {
    {{1, 22}, {2, 1}, {3, 2}, {4, 3}, {5, 5}, {6, 6}, {7, 23}, {8, 7}, {9, 8}, {11, 4}}};

constexpr int kRecruitmentHelp = 18;
constexpr int kRecruitmentPanel = 7;

// Only a stored 1 counts as seen; any other value leaves the view marked as a first visit.
bool Visited(const char* key) { return Preferences::GetInt(key) == 1; }

} // namespace

void HelpSystemManager::Describe(Type<HelpSystemManager>& type) {
    type.Handler("OnHelpBtnClick", &HelpSystemManager::OnHelpBtnClick);
}

void HelpSystemManager::OnCreate() {
    FirstEffObj = GetNode()->Find("Panel");
    m_Button = GetNode()->Find("Button");
    // A second manager removes its own node and leaves g_pInstance alone, so the registered one
    // keeps its entry and button state.
    if (g_pInstance && g_pInstance != this) {
        GetNode()->Destroy();
        return;
    }
    g_pInstance = this;
}

void HelpSystemManager::OnStart() {
    OnHideHelpBtn();
    if (FirstEffObj) FirstEffObj->SetActive(false);
    IsFirstDailyTaskView = !Visited(kFirstDailyTaskView);
    IsFirstDrawCardView = !Visited(kFirstDrawCardView);
    IsFirstUnionBasePanel = !Visited(kFirstUnionBasePanel);
    IsFirstUnionShopPanel = !Visited(kFirstUnionShopPanel);
}

void HelpSystemManager::OnDestroy() {
    // A duplicate that is destroyed must not unregister the manager that is in use.
    if (g_pInstance == this) g_pInstance = {};
}

void HelpSystemManager::Announce(int ViewHelpID) {
    if (HasInstance()) GetInstance()->OpenOtherView(ViewHelpID);
}

void HelpSystemManager::Withdraw() {
    if (HasInstance()) GetInstance()->OnHideHelpBtn();
}

void HelpSystemManager::ShowAgain() {
    // After Withdraw there is no entry, so a pop-up that closes late does not bring the button
    // back.
    if (HasInstance() && GetInstance()->data) GetInstance()->ShowHelpBtn();
}

void HelpSystemManager::OpenOtherView(int ViewHelpID) {
    data = HelpSystemProxy::GetInstance()->GetDataVOByID(ViewHelpID);
    if (data->IsSpecialHelp) {
        ShowSpecialHelpBtn();
    } else {
        ShowHelpBtn();
    }
}

void HelpSystemManager::OpenBuildingDetailView(int BType) {
    for (const auto& [building, help] : kBuildingHelp) {
        // Building type 9 selects entry 8, for example; type 10 has no pair, so the loop leaves
        // `data` as it was.
        if (building == BType) data = HelpSystemProxy::GetInstance()->GetDataVOByID(help);
    }
    ShowHelpBtn();
}

void HelpSystemManager::SetButtonShown(bool shown) {
    IsBtnShow = shown;
    if (m_Button) m_Button->SetActive(shown);
}

void HelpSystemManager::OnHideHelpBtn() {
    SetButtonShown(false);
    data = nullptr;
}

void HelpSystemManager::OnJustHideBtn() { SetButtonShown(false); }

void HelpSystemManager::ShowHelpBtn() { SetButtonShown(true); }

// Both kinds of help receive `data`, which has to outlive the hiding of the button: HelpSystemView
// hides it through OnJustHideBtn, and panels 7 and 10 read the entry again later. A click without
// an entry only hides the button.
void HelpSystemManager::OnHelpBtnClick() {
    if (!data) {
        SetButtonShown(false);
        return;
    }
    if (data->IsSpecialHelp) {
        CreateSpecialHelpView(data);
    } else {
        HelpSystemView::create()->initView(data);
    }
}

Ref<Node> HelpSystemManager::CreateSpecialHelpView(const Ptr<HelpSystemVO>& row) {
    // Entry 18 becomes panel 7, while entry 10 opens panel 10. A number that Create does not know
    // yields an empty node here.
    const int panel = row->ID == kRecruitmentHelp ? kRecruitmentPanel : row->ID;
    const Ref<HelpSystemSpecialView> view = HelpSystemSpecialView::Create(panel);
    if (!view) return {};
    view->initView(row);
    return view->GetNode();
}

// Does not test IsFirstDailyTaskView itself, so a caller that wants the highlight once has to read
// the flag before this clears it.
void HelpSystemManager::ShowFirstDailyTaskView() {
    SetFirstDailyTaskView();
    ShowFirstEff();
}

void HelpSystemManager::ShowFirstDrawCardView() {
    SetFirstDrawCardView();
    ShowFirstEff();
}

void HelpSystemManager::SetFirstDailyTaskView() {
    Preferences::SetInt(kFirstDailyTaskView, 1);
    IsFirstDailyTaskView = false;
}

void HelpSystemManager::SetFirstDrawCardView() {
    Preferences::SetInt(kFirstDrawCardView, 1);
    IsFirstDrawCardView = false;
}

void HelpSystemManager::SetFirstUnionBasePanel() {
    Preferences::SetInt(kFirstUnionBasePanel, 1);
    IsFirstUnionBasePanel = false;
}

void HelpSystemManager::SetFirstUnionShopPanel() {
    Preferences::SetInt(kFirstUnionShopPanel, 1);
    IsFirstUnionShopPanel = false;
}

void HelpSystemManager::ShowFirstEff() {
    if (FirstEffObj) FirstEffObj->SetActive(true);
    Reschedule(kFirstEffTime, &HelpSystemManager::CloseFirstEff);
}

void HelpSystemManager::CloseFirstEff() {
    if (FirstEffObj) FirstEffObj->SetActive(false);
}

} // namespace zen
