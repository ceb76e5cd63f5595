/*
 * Plays a chest's drop and opening through one animator, whose clips call back into this
 * component. The animation can freeze at its pause mark and wait there; PlayAni sets it going
 * again, and the end of the opening runs aniFinishBack.
 */
#include "items/chests/ChestOpenUI.h"

#include "engine/anim/Animator.h"
#include "items/chests/TreasureChestView.h"

namespace zen {
namespace {

constexpr char kOpenFlag[] = "isOpen";
constexpr char kDropClip[] = "Drop";

} // namespace

void ChestOpenUI::Describe(Type<ChestOpenUI>& type) {
    type.Field("isNeedPause", &ChestOpenUI::isNeedPause)
        .Handler("OnPauseAni", &ChestOpenUI::OnPauseAni)
        .Handler("OnPlayPartic", &ChestOpenUI::OnPlayPartic)
        .Handler("OnFinishAni", &ChestOpenUI::OnFinishAni)
        .Handler("OnFinishHide", &ChestOpenUI::OnFinishHide)
        .Handler("CloseAni", &ChestOpenUI::CloseAni);
}

void ChestOpenUI::OnCreate() {
    m_Animator = GetComponent<Animator>();
    m_Particles = GetNode()->Find("eff_tex_ui_case/lizi");
}

void ChestOpenUI::PlayAni() {
    if (!m_Animator) return;
    // OnPauseAni may have set the speed to 0, and the flag alone would not move a stopped
    // animator.
    m_Animator->SetSpeed(1);
    m_Animator->SetFlag(kOpenFlag, true);
}

void ChestOpenUI::PlayDropAni(bool partic) {
    isPlayPartic = partic;
    if (!m_Animator) return;
    m_Animator->SetSpeed(1);
    // The flag may still be set from an earlier opening and has to go before the chest drops in
    // again.
    m_Animator->SetFlag(kOpenFlag, false);
    m_Animator->Play(kDropClip);
}

void ChestOpenUI::OnPauseAni() {
    if (isNeedPause && m_Animator) m_Animator->SetSpeed(0);
    // The particles show only if the chest does not pause.
    if (m_Particles) m_Particles->SetActive(!isNeedPause);
}

void ChestOpenUI::OnPlayPartic() {
    if (!isPlayPartic) return;
    const auto view = GetNode()->GetComponentInParent<TreasureChestView>();
    if (const Ref<Node> drop = view ? view->dropAni() : nullptr) drop->SetActive(true);
}

void ChestOpenUI::OnFinishAni() {
    if (aniFinishBack) aniFinishBack();
}

void ChestOpenUI::OnFinishHide() { GetNode()->SetActive(false); }

} // namespace zen
