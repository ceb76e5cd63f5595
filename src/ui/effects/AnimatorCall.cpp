/*
 * Lets events of a clip start and freeze the Animator on the same node through named handlers.
 * Freezing works by speed and starting by both speed and the enabled flag, so play also wakes an
 * animator that OnStart switched off.
 */
#include "ui/effects/AnimatorCall.h"

namespace zen {

void AnimatorCall::Describe(Type<AnimatorCall>& type) {
    type.Field("m_DisableOnStart", &AnimatorCall::m_DisableOnStart)
        .Field("m_Trigger", &AnimatorCall::m_Trigger)
        .Handler("play", &AnimatorCall::play)
        .Handler("reset", &AnimatorCall::reset)
        .Handler("Kill", &AnimatorCall::Kill)
        .Handler("KillRoot", &AnimatorCall::KillRoot)
        .Handler("KillParent", &AnimatorCall::KillParent)
        .Handler("Disable", &AnimatorCall::Disable)
        .Handler("trigger", &AnimatorCall::trigger);
}

void AnimatorCall::OnStart() {
    if (m_DisableOnStart) GetComponent<Animator>()->SetEnabled(false);
}

void AnimatorCall::play() {
    if (const auto animator = GetComponent<Animator>()) {
        animator->SetEnabled(true);
        animator->SetSpeed(1);
    }
}

void AnimatorCall::reset() {
    // Speed 0 holds the current pose; nothing here rewinds the clip or disables the animator.
    if (const auto animator = GetComponent<Animator>()) animator->SetSpeed(0);
}

} // namespace zen
