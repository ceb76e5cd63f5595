/*
 * Plays a sound and an animation on its node, then hides the node and runs a callback. Show stores
 * the conditions and Start begins playing; OnAnimatorDone merely raises a flag, and OnUpdate polls
 * it together with the transaction before finishing.
 */
#include "items/bag/ItemEffect.h"

#include "engine/anim/Animator.h"
#include "net/SocketWrapper.h"
#include "ui/sound/SoundManager.h"

namespace zen {

void ItemEffect::Describe(Type<ItemEffect>& type) { type.Handler("OnAnimatorDone", &ItemEffect::OnAnimatorDone); }

void ItemEffect::OnCreate() {
    m_Animator = GetComponent<Animator>();
    GetNode()->SetActive(false);
}

void ItemEffect::Show(uint32_t uTransIndex, const Callback<>& callBack) {
    m_TransIndex = uTransIndex;
    m_CallBack = callBack;
    m_AutoHide = true;
    Start();
}

void ItemEffect::Show(bool bAutoHide, const Callback<>& callBack) {
    m_TransIndex = 0;
    m_CallBack = callBack;
    m_AutoHide = bAutoHide;
    Start();
}

void ItemEffect::Start() {
    GetNode()->SetActive(true);
    if (m_Animator) m_Animator->Restart();
    // A flag left from an earlier run would let OnUpdate end this one at once.
    m_AnimatorDone = false;
    SoundManager::PlaySound(&SoundManager::m_BuyAndUseItemSound);
}

void ItemEffect::Hide() { GetNode()->SetActive(false); }

void ItemEffect::OnAnimatorDone() {
    // With auto-hide off the flag stays down, so OnUpdate never gets to the callback and Hide must
    // be called.
    if (m_AutoHide) m_AnimatorDone = true;
}

void ItemEffect::OnUpdate() {
    if (!m_AnimatorDone) return;
    if (m_TransIndex != 0 && SocketWrapper::GetInTrans(m_TransIndex)) return;
    m_AnimatorDone = false;
    // The field is emptied and the node hidden before the call, so a callback that calls Show
    // again keeps its new callback and stays visible.
    const Callback<> callBack = std::exchange(m_CallBack, nullptr);
    Hide();
    if (callBack) callBack();
}

} // namespace zen
