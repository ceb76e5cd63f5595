/*
 * Stores a capped count at once and shows it a little later through the fade group's alpha. The
 * refresh reads m_Value when it runs, so it shows the latest count.
 */
#include "ui/widgets/NumPanel.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void NumPanel::Describe(Type<NumPanel>& type) { type.Field("m_ShortFormat", &NumPanel::m_ShortFormat); }

void NumPanel::OnCreate() {
    if (const Ref<Node> text = GetNode()->Find("Text")) m_NumText = text->GetComponent<Label>();
    m_CanvasGroup = GetComponent<FadeGroup>();
    // Without a fade group the panel only stores its value: SetValue then schedules no refresh.
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetAlpha(0);
    m_CanvasGroup->SetBlocksPointer(false);
    m_CanvasGroup->SetInteractable(false);
}

void NumPanel::SetValue(int64_t value) {
    constexpr int64_t kLargest = 99;
    // Only the top is capped: 150 becomes 99, while a negative count stays and is shown.
    m_Value = std::min(value, kLargest);
    if (m_CanvasGroup) Reschedule(BaseCanvas::REFRESH_VIEW_DELAY, &NumPanel::OnSetValue);
}

void NumPanel::OnSetValue() {
    m_CanvasGroup->SetAlpha(m_Value != 0 ? 1 : 0);
    if (m_Value == 0 || !m_NumText) return;
    m_NumText->SetText(m_ShortFormat ? ResourceUtil::GetShortFormated(m_Value) : LM::GetFormat(m_Value));
}

} // namespace zen
