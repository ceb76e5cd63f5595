#include "hud/feedback/GameHint.h"

#include "core/Singletons.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/TAudioSource.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/GameHint";

const Singletons::ResetHook kReset(&GameHint::ResetQueue);

/// How far below a window's top edge its title band ends, and the gap kept to a window's edge.
constexpr float kTitleBand = 56;
constexpr float kGap = 8;

/// The open windows with a title band (the kit's window frame) in a view, searched a few levels down.
void CollectTitledWindows(const Node& node, int depth, List<const Node*>& found) {
    if (!node.IsActive()) return;
    if (node.Find("Text_Title") && node.Find("TitleLine")) {
        found.Add(&node);
        return;
    }
    if (depth == 0) return;
    for (const auto& child : node.Children()) CollectTitledWindows(*child, depth - 1, found);
}

/// How far below the top of `root` the highest open window starts, or nothing with no window open.
std::optional<float> HighestWindowTop(const Node& root) {
    std::optional<float> highest;
    const float top = root.Size().y * (1 - root.Pivot().y);
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        const Node& view = *canvas->GetNode();
        if (&view == &root) continue;
        List<const Node*> windows;
        CollectTitledWindows(view, 3, windows);
        for (const Node* window : windows) {
            const float windowTop = top - root.ToLocal(window->WorldCorners()[1]).y;
            highest = std::min(highest.value_or(windowTop), windowTop);
        }
    }
    return highest;
}

} // namespace

/// The toast rests just under the top bar. A dialog that reaches up into that band would have its title covered,
/// so the toast moves down to just below the dialog's title band instead, where only the dialog's content lies.
void GameHint::PlaceClearOfDialogs() {
    const Ref<Node> panel = m_PanelAnimator->GetNode();
    auto [min, max] = m_RestingAnchors;
    const Node& root = *GetNode();
    const float height = root.Size().y;
    const std::optional<float> windowTop = HighestWindowTop(root);
    // The panel's lowest edge at rest, from the top of the screen.
    const float restBottom = height * (1 - max.y) - m_RestingY + panel->Size().y / 2;
    if (windowTop && height > 0 && *windowTop < restBottom + kGap) {
        const float drop = *windowTop + kTitleBand + kGap + panel->Size().y - restBottom;
        if (drop > 0) {
            min.y -= drop / height;
            max.y -= drop / height;
        }
    }
    panel->SetAnchors(min, max);
}

void GameHint::Describe(Type<GameHint>& type) {
    type.Field("m_strTitleText", &GameHint::m_strTitleText)
        .Field("m_strDescText", &GameHint::m_strDescText)
        .Field("m_pIconSprite", &GameHint::m_pIconSprite)
        .Field("m_bPlaySound", &GameHint::m_bPlaySound)
        .Field("m_pAudioClip", &GameHint::m_pAudioClip);
}

void GameHint::Show(std::string strTitle, std::string strDesc, const Ptr<Picture>& pIcon, bool bPlaySound,
                    const Ptr<SoundClip>& pClip) {
    // A toast with nothing in it is no toast.
    if (strTitle.empty() && strDesc.empty() && !pIcon) return;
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
    m_RestingAnchors = {panel->AnchorMin(), panel->AnchorMax()};
    m_RestingY = panel->AnchoredPosition().y;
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
    PlaceClearOfDialogs();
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
