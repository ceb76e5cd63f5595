/*
 * Three small components: one asks for the welcome voice, one shows an effect where a touch ends,
 * and one flashes a text. The first two are kept across scene loads and work from there, the voice
 * by the scene-loaded signal and the effect by polling the input. Delayed calls end the voice
 * object's life and return effects to the pool.
 */
#include "hud/feedback/SmallFeedback.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "startup/LevelNameEnum.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

/// Scenes in which a tap shows nothing.
constexpr std::string_view kQuietScenes[] = {"LoginScene", "ReconnectingScene", "InitConfigScene", "InitScene"};

} // namespace

// The welcome line.

void WelcomeVoiceManager::OnStart() {
    GetNode()->KeepAcrossScenes();
    Scene::OnLoaded().Add({this, &WelcomeVoiceManager::OnSceneLoaded});
    AtDestroy([this] { Scene::OnLoaded().RemoveTarget(this); });
}

void WelcomeVoiceManager::OnSceneLoaded(const std::string& scene) {
    if (scene != LevelNameEnum::StationScene) return;
    if (const auto sound = SoundManager::GetInstance()) sound->PlayWelComeVoice();
    // A second load of the station within the delay restarts it: loads at 0 and 0.6 seconds remove
    // the object at 1.6.
    CancelCalls();
    CallLater(kLifeAfterStation, [this] { GetNode()->Destroy(); });
}

// The tap effect.

void OverlayClickEffect::Describe(Type<OverlayClickEffect>& type) {
    type.Field("m_Effect", &OverlayClickEffect::m_Effect);
}

void OverlayClickEffect::OnCreate() {
    if (instance) return GetNode()->Destroy();
    instance = this;
    GetNode()->KeepAcrossScenes();
}

void OverlayClickEffect::OnStart() { cam = GetComponentInChildren<Camera>(); }

void OverlayClickEffect::OnDestroy() {
    // A surplus copy is destroyed too and must not clear the reference to the first.
    if (instance == this) instance = {};
}

void OverlayClickEffect::OnUpdate() {
    if (!Input::WasPointerReleased() || !cam || !m_Effect) return;
    if (std::ranges::find(kQuietScenes, Scene::ActiveName()) != std::end(kQuietScenes)) return;
    Place(Input::PointerPosition());
}

void OverlayClickEffect::Place(Vec2 screenPoint) {
    // The loop after this drops pooled references whose node is gone, until a live one turns up or
    // the pool is empty.
    Ref<Node> effect;
    while (!arr.Empty() && !effect) effect = arr.RemoveAt(arr.Count() - 1);
    if (!effect) effect = m_Effect->Instantiate(GetNode());
    effect->SetActive(true);
    effect->SetParent(GetNode());
    effect->SetPosition(cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}) + kForward * kDepth);
    CallLater(kEffectTime, [this, effect] {
        // The effect may have been destroyed during the delay; such a one is not pooled.
        if (!effect) return;
        effect->SetActive(false);
        arr.Add(effect);
    });
}

// The long-text marker.

void TextTooLongHint::Describe(Type<TextTooLongHint>& type) {
    type.Field("str", &TextTooLongHint::str).Field("spd", &TextTooLongHint::spd);
}

void TextTooLongHint::OnCreate() {
    m_Text = GetComponent<Label>();
    if (m_Text) orgColor = m_Text->GetColor();
}

void TextTooLongHint::OnStart() {
    CallLater(1, [this] { Log::Warning("{}", str); });
}

void TextTooLongHint::OnUpdate() {
    if (!m_Text) return;
    // Maps the sine from -1..1 to 0..1, red to white. At a speed of 10 one flash takes about 0.63
    // seconds.
    const float t = 0.5f + 0.5f * std::sin(static_cast<float>(Time::Now()) * spd);
    m_Text->SetColor(Lerp(Color(1, 0, 0, 1), Color(1, 1, 1, 1), t));
}

void TextTooLongHint::destroyMe() {
    if (m_Text) m_Text->SetColor(orgColor);
    Remove();
}

} // namespace zen
