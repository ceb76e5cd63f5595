/*
 * Keeps one busy overlay with a message, reached through static functions. `Show` instantiates the
 * template, `OnCreate` registers the instance, and `SetText` keeps a copy of the message beside
 * the label, which `Text` returns.
 */
#include "startup/views/StageLoading.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "startup/LevelNameEnum.h"

namespace zen {

void StageLoading::Describe(Type<StageLoading>& type) { type.Field("m_Text", &StageLoading::m_Text); }

void StageLoading::Show() {
    if (!g_Instance) Instantiate<StageLoading>("ui/StageLoading");
}

void StageLoading::Hide() {
    if (g_Instance) std::exchange(g_Instance, nullptr)->Destroy();
}

std::string StageLoading::Text() { return g_Instance ? g_Instance->m_Message : std::string(); }

void StageLoading::SetText(const std::string& message) {
    // The same message again does not touch the label.
    if (!g_Instance || g_Instance->m_Message == message) return;
    g_Instance->m_Message = message;
    if (g_Instance->m_Text) g_Instance->m_Text->SetText(message);
}

void StageLoading::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
    // Begins with the template's own wording, so `Text` matches the screen before the first
    // `SetText`.
    m_Message = m_Text->Text();
}

void StageLoading::OnStart() {
    BaseCanvas::OnStart();
    if (!LevelNameEnum::GetActiveSceneIs(LevelNameEnum::LoginScene)) return;
    // Here it only keeps touches off: the login view shows the message itself.
    if (const Ref<Node> background = GetNode()->Find("ViewBG")) {
        // Made transparent but left active, since the background has to stay in place to catch
        // touches.
        if (const Ref<Image> image = background->GetComponent<Image>()) image->SetColor(image->GetColor().WithAlpha(0));
    }
    if (const Ref<Node> panel = GetNode()->Find("Panel")) panel->SetActive(false);
}

void StageLoading::OnDestroy() {
    if (g_Instance == this) g_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

} // namespace zen
