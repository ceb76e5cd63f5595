/*
 * Polls the busy text once per update and, when it differs from the last copy, writes it to the
 * label and shows or hides the whole group, depending on whether there is text.
 */
#include "login/scene/LoginLoadingInfo.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "startup/views/StageLoading.h"

namespace zen {

void LoginLoadingInfo::OnCreate() {
    m_Text = GetNode()->Find("Text")->GetComponentInChildren<Label>(Search::All);
    m_CanvasGroup = GetComponent<FadeGroup>();
}

void LoginLoadingInfo::OnStart() { m_CanvasGroup->SetAlpha(0); }

void LoginLoadingInfo::OnUpdate() {
    const std::string message = StageLoading::Text();
    if (message == m_Message) return;
    m_Message = message;
    m_Text->SetText(message);
    m_CanvasGroup->SetAlpha(message.empty() ? 0 : 1);
}

} // namespace zen
