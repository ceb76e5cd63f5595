#include "hud/feedback/GameHint.h"

#include "core/Singletons.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/TAudioSource.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/GameHint";

const Singletons::ResetHook kReset(&GameHint::ResetQueue);

} // namespace

void GameHint::Describe(Type<GameHint>& type) {
    type.Field("m_strTitleText", &GameHint::m_strTitleText)
        .Field("m_strDescText", &GameHint::m_strDescText)
        .Field("m_pIconSprite", &GameHint::m_pIconSprite)
        .Field("m_bPlaySound", &GameHint::m_bPlaySound)
        .Field("m_pAudioClip", &GameHint::m_pAudioClip);
}

void GameHint::Show(std::string strTitle, std::string strDesc, const Ptr<Picture>& pIcon, bool bPlaySound,
                    const Ptr<SoundClip>& pClip) {
    const auto hint = Instantiate<GameHint>(kTemplate);
    hint->m_strTitleText = std::move(strTitle);
    hint->m_strDescText = std::move(strDesc);
    hint->m_pIconSprite = pIcon;
    hint->m_bPlaySound = bPlaySound;
    hint->m_pAudioClip = pClip;
}

void GameHint::Show(std::string strDesc, const Ptr<Picture>& pIcon, bool bPlaySound, const Ptr<SoundClip>& pClip) {
    Show({}, std::move(strDesc), pIcon, bPlaySound, pClip);
}

void GameHint::OnCreate() {
    if (!std::exchange(g_ListensToLoads, true)) Scene::OnLoaded().Add(&GameHint::ClearQueue);
    const Ref<Node> panel = GetNode()->Find("Panel");
    m_PanelAnimator = panel->GetComponent<Animator>();
    m_IconImage = panel->Find("Image_Icon")->GetComponent<Image>();
    m_TitlePanel = panel->Find("Panel_Title");
    m_TitleText = m_TitlePanel->Find("Text")->GetComponent<Label>();
    m_Text = panel->Find("Text")->GetComponent<Label>();
}

void GameHint::OnStart() {
    m_PanelAnimator->SetSpeed(0);
    g_pGameHintList.Add(GetNode());
}

void GameHint::OnUpdate() {
    if (m_bIsShow) return;
    g_pGameHintList.RemoveAll([](const Ref<Node>& hint) { return !hint; });
    if (!g_pGameHintList.Empty() && g_pGameHintList[0] == GetNode()) StartShowing();
}

void GameHint::StartShowing() {
    m_bIsShow = true;
    m_PanelAnimator->SetSpeed(1);
    m_IconImage->GetNode()->SetActive(bool(m_pIconSprite));
    if (m_pIconSprite) m_IconImage->SetPicture(m_pIconSprite);
    m_TitlePanel->SetActive(!m_strTitleText.empty());
    if (!m_strTitleText.empty()) m_TitleText->SetText(m_strTitleText);
    m_Text->SetText(m_strDescText);
    PlayHintSound();
}

void GameHint::PlayHintSound() {
    if (!m_bPlaySound || !SoundManager::HasInstance() || SoundManager::GetInstance()->IsPlayingSound()) return;
    Ptr<SoundClip> clip = m_pAudioClip;
    if (!clip) {
        if (const auto source = GetComponent<TAudioSource>()) clip = source->AudioClip();
    }
    if (clip) SoundManager::PlaySound(clip, 0, 1);
}

void GameHint::OnDestroy() { g_pGameHintList.Remove(GetNode()); }

void GameHint::ClearQueue(const std::string& /*scene*/) { g_pGameHintList.Clear(); }

void GameHint::ResetQueue() {
    g_pGameHintList.Clear();
    g_ListensToLoads = false;
}

} // namespace zen
