/*
 * Fades a node in after a delay and out on request, with FadeTo doing both. OnStart sets the first
 * alpha and plans Show; OnEnable plans it too when the component has its own delay.
 */
#include "ui/effects/UIDisappear.h"

#include "engine/anim/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FadeGroup.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void UIDisappear::Describe(Type<UIDisappear>& type) {
    type.Field("SelfSetDelay", &UIDisappear::SelfSetDelay)
        .Field("DelayTime", &UIDisappear::DelayTime)
        .Field("m_OnlyOnHide", &UIDisappear::m_OnlyOnHide)
        .Handler("Show", &UIDisappear::Show)
        .Handler("Hide", &UIDisappear::Hide)
        .Handler("OnHide", &UIDisappear::OnHide);
}

void UIDisappear::OnEnable() {
    if (SelfSetDelay) Reschedule(DelayTime, &UIDisappear::Show);
}

void UIDisappear::OnStart() {
    // With m_OnlyOnHide the node starts visible, and only the fade out is left to play.
    FadeTo(m_OnlyOnHide ? 1 : 0, 0);
    // Without SelfSetDelay this is the only place that plans Show; enabling the node again does
    // not.
    if (!m_OnlyOnHide) Reschedule(SelfSetDelay ? DelayTime : BaseCanvas::EFFECT_SHOW_TIME, &UIDisappear::Show);
}

void UIDisappear::Show() { FadeTo(1, BaseCanvas::EFFECT_SHOW_TIME); }

void UIDisappear::Hide() { FadeTo(0, BaseCanvas::EFFECT_HIDE_TIME); }

void UIDisappear::OnHide() {
    if (IsActiveAndEnabled()) Hide();
}

void UIDisappear::FadeTo(float alpha, float seconds) {
    const auto group = GetComponent<FadeGroup>();
    seconds > 0 ? void(Tween::Fade(group, alpha, seconds)) : group->SetAlpha(alpha);
    // The sprite takes the final alpha at once, and white replaces any tint it had.
    if (const auto sprite = GetComponent<Sprite>()) sprite->SetColor(Color::White().WithAlpha(alpha));
}

} // namespace zen
