/*
 * Keeps a bit mask and a row of child toggles in step. SetData marks the mask as changed and the
 * next update writes it to the toggles; a changed toggle has the mask read back and the listeners
 * told after a delay.
 */
#include "ui/widgets/SimpleMultiSelect.h"

#include "engine/ui/Toggle.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void SimpleMultiSelect::Describe(Type<SimpleMultiSelect>& type) {
    type.Field("m_DefaultSelectedStatus", &SimpleMultiSelect::m_DefaultSelectedStatus)
        .Field("OnToggleChangeEvent", &SimpleMultiSelect::OnToggleChangeEvent)
        .Handler("OnSelectChange", &SimpleMultiSelect::OnSelectChange);
}

void SimpleMultiSelect::OnCreate() {
    // Entry i becomes bit i: {true, false, true} gives 1 + 4 = 5, and the six defaults give 63.
    for (int i = 0; i < m_DefaultSelectedStatus.Count(); ++i) m_nData |= ShiftLeft(int{m_DefaultSelectedStatus[i]}, i);
    m_bInvalidate = true;
}

void SimpleMultiSelect::SetData(int bits) {
    m_nData = bits;
    m_bInvalidate = true;
}

void SimpleMultiSelect::OnUpdate() {
    // Cleared before the toggles are set, so a SetData made by one of their handlers is kept for
    // the next update.
    if (!std::exchange(m_bInvalidate, false)) return;
    // Each toggle that changes has m_nData read back from all of them, also from those that are not set yet.
    const int bits = m_nData;
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        if (const auto toggle = GetNode()->Child(i)->GetComponent<Toggle>()) toggle->SetOn(ShiftRight(bits, i) & 1);
    }
}

void SimpleMultiSelect::OnSelectChange() {
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        const int bit = ShiftLeft(1, i);
        if (const auto toggle = GetNode()->Child(i)->GetComponent<Toggle>()) {
            // Bits whose child has no toggle keep their value.
            m_nData = toggle->IsOn() ? m_nData | bit : m_nData & ~bit;
        }
    }
    Reschedule(BaseCanvas::SHOW_VIEW_DELAY, &SimpleMultiSelect::SendMsg);
    SoundManager::PlaySound(&SoundManager::m_TabClickSound);
}

} // namespace zen
