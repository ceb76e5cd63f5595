/*
 * Opens a panel by widening it, then heightening it, then fading its content in, and closes it in
 * the opposite spirit: content first, then size and frame. Creation makes everything transparent,
 * and after a short wait the panel is shrunk and, with autoShow, played. Calling show replaces
 * that wait. The steps are tweens started together and put in order by their delays alone.
 */
#include "ui/effects/UIEffect.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"

namespace zen {

void UIEffect::Describe(Type<UIEffect>& type) {
    type.Field("horTime", &UIEffect::horTime)
        .Field("verTime", &UIEffect::verTime)
        .Field("alphaTime", &UIEffect::alphaTime)
        .Field("hideTime", &UIEffect::hideTime)
        .Field("hidealphaTime", &UIEffect::hidealphaTime)
        .Field("autoShow", &UIEffect::autoShow)
        .Field("autoDestroyWhenHide", &UIEffect::autoDestroyWhenHide)
        .Field("isAutoEnableShow", &UIEffect::isAutoEnableShow)
        .Field("content", &UIEffect::content)
        .Field("hideObj", &UIEffect::hideObj)
        .Handler("show", &UIEffect::show)
        .Handler("hide", &UIEffect::hide)
        .Handler("OnHide", &UIEffect::OnHide);
    type.Optional({"hideObj"});
}

void UIEffect::OnCreate() {
    m_Frame = GetComponent<FadeGroup>();
    m_Frame->SetAlpha(0);
    content->SetAlpha(0);
}

// The wait lets the layout settle before the panel is measured.
void UIEffect::OnStart() {
    constexpr float kLayoutTime = 0.08f;
    // A show that came before this has cleared isFirst, so no second opening is planned.
    if (isFirst) CallLater(kLayoutTime, &UIEffect::onDelayed);
}

void UIEffect::onDelayed() {
    Shrink(true);
    if (autoShow) playAni();
}

void UIEffect::show() {
    // Otherwise the waiting call would shrink the panel again in the middle of its opening.
    CancelCall(&UIEffect::onDelayed);
    // With isAutoEnableShow only the first opening measures; later ones start from the size the
    // node has.
    Shrink(!isAutoEnableShow || isFirst);
    playAni();
}

void UIEffect::Shrink(bool measure) {
    if (measure) GetNode()->SetSizeDelta(getMinSizeDelta(GetNode()->Size()));
    content->SetAlpha(0);
    isInit = true;
}

void UIEffect::playAni() {
    isFirst = false;
    isShow = true;
    m_Frame->SetAlpha(1);
    Tween::Resize(GetNode(), {0, GetNode()->SizeDelta().y}, horTime);
    // A size delta of zero is the open size. With horTime 0.2 and verTime 0.3, the height starts
    // at 0.2 and the content at 0.5.
    Tween::Resize(GetNode(), {}, verTime).SetDelay(horTime);
    Tween::Fade(content, 1, alphaTime).SetDelay(horTime + verTime);
}

void UIEffect::hide() {
    isShow = false;
    Tween::Fade(content, 0, hidealphaTime);
    Tween::Resize(GetNode(), getMinSizeDelta(GetNode()->Size()), hideTime)
        .SetDelay(hidealphaTime)
        .OnComplete({this, &UIEffect::OnHidden});
    // The frame fades during the second half of the shrinking, and both end together. With
    // hidealphaTime 0.1 and hideTime 0.4, the shrinking runs from 0.1 to 0.5 and this from 0.3 to
    // 0.5.
    Tween::Fade(m_Frame, 0, hideTime / 2).SetDelay(hidealphaTime + hideTime / 2);
}

void UIEffect::OnHide() {
    if (IsActiveAndEnabled()) hide();
}

void UIEffect::OnHidden() {
    // The whole canvas around the panel goes, not just the panel's own node.
    if (autoDestroyWhenHide) GetComponentInParent<Canvas>()->GetNode()->Destroy();
    if (isAutoEnableShow && hideObj) hideObj->SetActive(false);
}

void UIEffect::SetTime(float widening, float heightening, float fading) {
    // A negative time keeps the present value, while zero is taken as given.
    if (widening >= 0) horTime = widening;
    if (heightening >= 0) verTime = heightening;
    if (fading >= 0) alphaTime = fading;
}

} // namespace zen
