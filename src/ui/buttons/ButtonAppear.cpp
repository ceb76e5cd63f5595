/*
 * Three independent components that bring buttons on screen by timers, tweens and a task.
 * ButtonAppearControler activates a list of nodes one by one, ButtonAppearEffect recolours a
 * background and then its icon, and ShowButtonAnimator moves from hidden through a delay and a
 * growing background to a usable button. Each hides its parts in OnCreate, so that nothing flashes
 * up before its show step.
 */
#include "ui/buttons/ButtonAppear.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"

namespace zen {

void ButtonAppearControler::Describe(Type<ButtonAppearControler>& type) {
    type.Field("alphaShowList", &ButtonAppearControler::alphaShowList)
        .Field("TotalCanvasGroup", &ButtonAppearControler::TotalCanvasGroup)
        .Field("durTime", &ButtonAppearControler::durTime);
    type.Optional({"alphaShowList"});
}

void ButtonAppearControler::OnCreate() { TotalCanvasGroup->SetAlpha(0); }

void ButtonAppearControler::OnStart() {
    for (const Ref<FadeGroup>& group : alphaShowList) group->SetAlpha(0);
}

void ButtonAppearControler::SetButtonList(const List<Ref<Node>>& buttons) {
    m_ButtonList = buttons;
    Show();
}

void ButtonAppearControler::Show() {
    // Two running tasks would both advance BtnIndex and switch buttons on at twice the pace, so
    // the old one ends first.
    StopTasks();
    StartTask(OpenButtons());
    TotalCanvasGroup->SetAlpha(1);
    for (const Ref<FadeGroup>& group : alphaShowList) Tween::Fade(group, 1, durTime);
}

Task ButtonAppearControler::OpenButtons() {
    constexpr float kGap = 0.04f;
    while (m_ButtonList.HasIndex(BtnIndex)) {
        // The index moves on before the wait, so a task stopped during the gap has already counted
        // this button. The first button comes at once and, of ten, the last after about 0.36
        // seconds.
        m_ButtonList[BtnIndex++]->SetActive(true);
        co_await Wait::Seconds(kGap);
    }
    // Reached only when the list is used up, which makes the next Show begin at the first button
    // again.
    BtnIndex = 0;
}

void ButtonAppearEffect::Describe(Type<ButtonAppearEffect>& type) {
    type.Field("showInStart", &ButtonAppearEffect::showInStart)
        .Field("ButtonBG", &ButtonAppearEffect::ButtonBG)
        .Field("Icon", &ButtonAppearEffect::Icon)
        .Field("FlashePoint", &ButtonAppearEffect::FlashePoint)
        .Field("showColor", &ButtonAppearEffect::showColor)
        .Field("hideColor", &ButtonAppearEffect::hideColor)
        .Field("durTime", &ButtonAppearEffect::durTime);
}

void ButtonAppearEffect::OnCreate() {
    if (!ButtonBG || !Icon || !FlashePoint) return;
    hide();
    SetFlashing(false);
}

void ButtonAppearEffect::OnStart() {
    if (showInStart) show();
}

void ButtonAppearEffect::show() {
    SetFlashing(true);
    Tween::Recolor(ButtonBG, showColor, durTime);
    // The icon does not fade: it takes its colour in one step when the background's tween is due
    // to end, by default after 0.3 seconds.
    if (Icon) CallLater(durTime, [this] { Icon->SetColor(showColor); });
}

void ButtonAppearEffect::hide() {
    if (!ButtonBG || !Icon) return;
    ButtonBG->SetColor(hideColor);
    Icon->SetColor(hideColor);
}

void ButtonAppearEffect::SetFlashing(bool flashing) {
    if (const auto animator = FlashePoint ? FlashePoint->GetComponent<Animator>() : nullptr)
        animator->SetEnabled(flashing);
}

void ShowButtonAnimator::Describe(Type<ShowButtonAnimator>& type) {
    type.Field("m_Delay", &ShowButtonAnimator::m_Delay)
        .Field("m_OnStart", &ShowButtonAnimator::m_OnStart)
        .Field("m_OnEnable", &ShowButtonAnimator::m_OnEnable)
        .Field("m_Background", &ShowButtonAnimator::m_Background)
        .Field("m_ContentObject", &ShowButtonAnimator::m_ContentObject);
}

void ShowButtonAnimator::OnCreate() {
    m_CanvasGroup = GetNode()->GetOrAddComponent<FadeGroup>();
    // Made transparent rather than inactive, so that the component still receives its callbacks
    // and its delayed call.
    m_CanvasGroup->SetAlpha(0);
    SetUsable(false);
}

void ShowButtonAnimator::OnEnable() {
    if (!m_OnEnable) return;
    ShowContent(false);
    Play();
}

void ShowButtonAnimator::OnStart() {
    if (!m_OnStart) return;
    ShowContent(false);
    Play();
}

void ShowButtonAnimator::Play() {
    // With both start flags set and a background present, the second call finds the first still
    // playing and does not schedule another Reveal.
    if (std::exchange(m_IsPlaying, true)) return;
    CallLater(m_Delay, &ShowButtonAnimator::Reveal);
    if (!m_Background) OnDone();
}

void ShowButtonAnimator::Reveal() {
    constexpr float kGrowTime = 0.4f;

    m_CanvasGroup->SetAlpha(1);
    // Without a background, Play has already called OnDone, so the alpha was all that remained.
    if (!m_Background) return;
    // Both anchors start at 0.5, which is no extent at all; at t = 0.5 they are 0.25 and 0.75, and
    // at 1 they span the whole parent.
    const auto grow = [this](float t) { m_Background->SetAnchors(Vec2(0.5f - t / 2), Vec2(0.5f + t / 2)); };
    Tween::Progress(this, kGrowTime, grow).OnComplete({this, &ShowButtonAnimator::OnDone});
}

void ShowButtonAnimator::OnDone() {
    m_IsPlaying = false;
    ShowContent(true);
    SetUsable(true);
}

void ShowButtonAnimator::ShowContent(bool shown) {
    if (m_ContentObject) m_ContentObject->SetActive(shown);
}

void ShowButtonAnimator::SetUsable(bool usable) {
    if (const auto animator = GetComponent<Animator>()) animator->SetEnabled(usable);
    // Switches the Button component itself, so an interactable state set elsewhere is not
    // overwritten.
    if (const auto button = GetComponent<Button>()) button->SetEnabled(usable);
}

} // namespace zen
