/*
 * Runs a tabbed screen that holds one panel at a time under m_pPanelTransform. Create stores the
 * wanted tab, OnCreate attaches the tab listener, and OnStart then selects the stored tab.
 * OnTabChangeEvent swaps the panel, using the tab index as the position in m_UnionPanelArrary.
 */
#include "alliance/views/main/UnionFiveViewBG.h"

#include "base/Log.h"
#include "core/LM.h"
#include "engine/scene/ComponentType.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/view/Alert.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

void UnionFiveViewBG::Describe(Type<UnionFiveViewBG>& type) {
    type.Field("m_UnionPanelArrary", &UnionFiveViewBG::m_UnionPanelArrary)
        .Field("m_pSimpleTab", &UnionFiveViewBG::m_pSimpleTab)
        .Field("m_pPanelTransform", &UnionFiveViewBG::m_pPanelTransform)
        .Handler("OnButtonLegionCancel", &UnionFiveViewBG::OnButtonLegionCancel);
}

Ref<UnionFiveViewBG> UnionFiveViewBG::Create(int nTab) {
    const Ref<UnionFiveViewBG> view = Instantiate<UnionFiveViewBG>(kTemplate);
    view->m_nSelectedIndex = nTab;
    return view;
}

// A null node is ignored, so callers with no earlier view may pass one.
void UnionFiveViewBG::initPreView(const Ref<Node>& pPreView) {
    if (pPreView) SetPreView(pPreView, true);
}

void UnionFiveViewBG::OnCreate() {
    BaseCanvas::OnCreate();
    m_pSimpleTab->OnTabChangeEvent.Add({this, &UnionFiveViewBG::OnTabChangeEvent});
    // Paired with the Withdraw call in OnDestroy.
    HelpSystemManager::Announce(kHelpEntry);
}

void UnionFiveViewBG::OnDestroy() {
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

void UnionFiveViewBG::OnStart() {
    BaseCanvas::OnStart();
    m_pSimpleTab->SetSelectedIndex(m_nSelectedIndex);
}

void UnionFiveViewBG::OnTabChangeEvent(int nIndex) {
    SendAnalyticsEvent("btn_alliance_tab", nIndex);
    // The old panel goes before the index is checked, so an index out of range is logged and
    // leaves the area empty.
    if (m_pPanelTransform->ChildCount() > 0) m_pPanelTransform->Child(0)->Destroy();
    if (nIndex < 0 || nIndex >= m_UnionPanelArrary.Count()) {
        Log::Error("UnionFiveViewBG - no panel for tab {}", nIndex);
        return;
    }
    // An empty slot in the list creates no panel and logs nothing.
    if (const Ptr<Template>& panel = m_UnionPanelArrary[nIndex]) panel->Instantiate(m_pPanelTransform);
}

void UnionFiveViewBG::OnButtonLegionCancel() { Alert::Show(nullptr, LM::GetText("com@LegionAdjustment")); }

} // namespace zen
