/*
 * Shows one page of a group and greys out its button. A selection only stores the index and a
 * flag; the next update switches pages and buttons, then schedules the event, so listeners run
 * after the switch.
 */
#include "ui/widgets/SimpleTab.h"

#include "engine/ui/Button.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void SimpleTab::Describe(Type<SimpleTab>& type) {
    type.Field("m_Pages", &SimpleTab::m_Pages)
        .Field("m_DefaultSelectedIndex", &SimpleTab::m_DefaultSelectedIndex)
        .Field("OnTabChangeEvent", &SimpleTab::OnTabChangeEvent)
        .Handler("OnBtnClick", &SimpleTab::OnBtnClick);
    // Tabs may work without pages; the buttons and the event do not depend on them.
    type.Optional({"m_Pages"});
}

void SimpleTab::OnCreate() {
    s_Made.Add(this);
    SetSelectedIndex(m_DefaultSelectedIndex);
}

void SimpleTab::SetSelectedIndex(int index) {
    // The index is not checked: with -1 every page is hidden and every button can be tapped.
    m_SelectedIndex = index;
    m_Invalidate = true;
}

void SimpleTab::OnBtnClick(int nIndex) {
    SetSelectedIndex(nIndex);
    SoundManager::PlaySound(&SoundManager::m_TabClickSound);
}

void SimpleTab::OnUpdate() {
    if (!std::exchange(m_Invalidate, false)) return;
    for (int i = 0; i < m_Pages.Count(); ++i) m_Pages[i]->SetActive(i == m_SelectedIndex);
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        // The selected tab's button is off, so a tap cannot choose it again.
        if (const auto button = GetNode()->Child(i)->GetComponent<Button>())
            button->SetInteractable(i != m_SelectedIndex);
    }
    Reschedule(BaseCanvas::SHOW_VIEW_DELAY, &SimpleTab::SendMsg);
}

} // namespace zen
