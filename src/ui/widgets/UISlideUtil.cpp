/*
 * Moves a panel between its laid-out place and one just outside an edge by blending its anchored
 * position on each update. Nothing can move before LearnPlaces has run, so until then Slide only
 * remembers whether to show. A slide that reaches its end, or has no way to go, ends in Finish,
 * which calls the waiting callback, fires the show or hide event and may start the return slide of
 * ChangeData.
 */
#include "ui/widgets/UISlideUtil.h"

#include "engine/ui/FadeGroup.h"

namespace zen {

void UISlideUtil::Describe(Type<UISlideUtil>& type) {
    type.Field("m_TargetObject", &UISlideUtil::m_TargetObject)
        .Field("m_HideType", &UISlideUtil::m_HideType)
        .Field("m_Speed", &UISlideUtil::m_Speed)
        .Field("m_Offset", &UISlideUtil::m_Offset)
        .Field("m_HideWhenStart", &UISlideUtil::m_HideWhenStart)
        .Field("m_ResetWhenDisable", &UISlideUtil::m_ResetWhenDisable)
        .Field("m_PlayAfterSetPosition", &UISlideUtil::m_PlayAfterSetPosition)
        .Field("m_OnEnable", &UISlideUtil::m_OnEnable)
        .Field("m_OnSetPosition", &UISlideUtil::m_OnSetPosition)
        .Field("m_OnShow", &UISlideUtil::m_OnShow)
        .Field("m_OnHide", &UISlideUtil::m_OnHide)
        .Handler("Show", [](UISlideUtil& self) { self.Show(); })
        .Handler("Hide", [](UISlideUtil& self) { self.Hide(); })
        .Handler("Toggle", &UISlideUtil::Toggle)
        .Handler("OnHide", &UISlideUtil::OnHide);
}

void UISlideUtil::OnCreate() {
    m_CanvasGroup = GetComponent<FadeGroup>();
    // Keeps the panel from being seen in its shown place until LearnPlaces has moved it away and
    // sets the alpha back to 1.
    if (m_CanvasGroup && m_HideWhenStart) m_CanvasGroup->SetAlpha(0);
}

void UISlideUtil::OnEnable() {
    if (m_OnEnable && m_HasSetPosition) Show();
}

void UISlideUtil::OnDisable() {
    if (m_ResetWhenDisable && m_HasSetPosition && m_TargetObject) JumpTo(false);
}

void UISlideUtil::OnDestroy() {
    m_CallBack = nullptr;
    m_Param = {};
    m_OnSetPosition.Clear();
}

void UISlideUtil::OnUpdate() {
    if (!m_HasSetPosition && m_TargetObject->LocalPosition() != Vec3()) LearnPlaces();
    if (!m_IsPlaying) return;

    const float progress = static_cast<float>(Time::Now() - m_StartTime) * m_Speed;
    m_TargetObject->SetAnchoredPosition(Lerp(m_StartPosition, Place(m_IsShow), progress));
    if (progress < 1) return;
    // Sets the exact end position and clears m_IsPlaying before Finish, so a callback may start
    // the next slide.
    JumpTo(m_IsShow);
    Finish();
}

void UISlideUtil::LearnPlaces() {
    const bool sideways = m_HideType == UISlideType::Left || m_HideType == UISlideType::Right;
    const bool negative = m_HideType == UISlideType::Left || m_HideType == UISlideType::Bottom;
    // A panel 300 wide with no offset and the type Left hides 300 to the left of its shown place.
    const Vec2 away = m_TargetObject->Size() * (sideways ? Vec2(1, 0) : Vec2(0, 1)) + m_Offset;
    m_ShowPosition = m_TargetObject->AnchoredPosition();
    m_HidePosition = m_ShowPosition + (negative ? -away : away);
    m_HasSetPosition = true;

    if (m_HideWhenStart) {
        JumpTo(false);
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
    }
    if (m_PlayAfterSetPosition || std::exchange(m_ShowWhenPlaced, false)) Show();
    m_OnSetPosition();
}

void UISlideUtil::Slide(bool show, const Callback<Value>& hCallBack, const Value& pParam) {
    m_CallBack = hCallBack;
    m_Param = pParam;
    if (!m_HasSetPosition) {
        // The latest request counts: Show and then Hide leaves this false.
        m_ShowWhenPlaced = show;
        return Finish();
    }
    // Jumps to the end of the new request, so the comparison below holds and Finish runs at once.
    if (m_IsPlaying) JumpTo(show);
    if (m_TargetObject->AnchoredPosition() == Place(show)) return Finish();

    m_StartPosition = m_TargetObject->AnchoredPosition();
    m_StartTime = Time::Now();
    m_IsPlaying = true;
    m_IsShow = show;
}

void UISlideUtil::JumpTo(bool shown) {
    m_IsPlaying = false;
    m_IsShow = shown;
    m_TargetObject->SetAnchoredPosition(Place(shown));
}

void UISlideUtil::Finish() {
    // Both members are emptied before the call, so a callback that starts another slide does not
    // have its own callback wiped.
    std::exchange(m_CallBack, nullptr).CallIfSet(std::exchange(m_Param, {}));
    m_IsShow ? m_OnShow() : m_OnHide();
    if (!m_IsShow && std::exchange(m_ChangeData, false)) Show();
}

void UISlideUtil::HideImmediately(const Callback<Value>& hCallBack, const Value& pParam) {
    if (m_HasSetPosition) JumpTo(false);
    Hide(hCallBack, pParam);
}

void UISlideUtil::ChangeData(const Callback<Value>& hCallBack, const Value& pParam) {
    m_ChangeData = true;
    Hide(hCallBack, pParam);
}

void UISlideUtil::Toggle() {
    if (!m_IsPlaying) m_IsShow ? Hide() : Show();
}

void UISlideUtil::OnHide() {
    if (IsActiveAndEnabled() && m_IsShow) Hide();
}

} // namespace zen
