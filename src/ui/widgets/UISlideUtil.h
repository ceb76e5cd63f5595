#pragma once

#include "base/Multicast.h"
#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;

enum class UISlideType { Left, Right, Top, Bottom };

/// Slides a panel between where it was laid out and just beyond one edge. It learns those places in its first update
/// in which the panel is not at its parent's origin. A request during a slide jumps to its end.
class UISlideUtil : public Component {
public:
    static void Describe(Type<UISlideUtil>& type);

    /// The callback runs when the panel is there.
    void Show(const Callback<Value>& hCallBack = {}, const Value& pParam = {}) { Slide(true, hCallBack, pParam); }
    void Hide(const Callback<Value>& hCallBack = {}, const Value& pParam = {}) { Slide(false, hCallBack, pParam); }
    void HideImmediately(const Callback<Value>& hCallBack = {}, const Value& pParam = {});
    /// Slides out, calls back, and slides in again.
    void ChangeData(const Callback<Value>& hCallBack = {}, const Value& pParam = {});
    /// Does nothing during a slide.
    void Toggle();
    void OnHide();

    bool IsPlaying() const { return m_IsPlaying; }
    /// Also while it slides in.
    bool IsShow() const { return m_IsShow; }
    bool HasSetPosition() const { return m_HasSetPosition; }
    const Ref<FadeGroup>& CanvasGroup() const { return m_CanvasGroup; }
    bool HideWhenStart() const { return m_HideWhenStart; }
    void SetHideWhenStart(bool value) { m_HideWhenStart = value; }
    bool PlayAfterSetPosition() const { return m_PlayAfterSetPosition; }
    void SetPlayAfterSetPosition(bool value) { m_PlayAfterSetPosition = value; }
    /// Once, when the places are known.
    Multicast<void()>& OnSetPosition() { return m_OnSetPosition; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LearnPlaces();
    void Slide(bool show, const Callback<Value>& hCallBack, const Value& pParam);
    void JumpTo(bool shown);
    void Finish();
    Vec2 Place(bool shown) const { return shown ? m_ShowPosition : m_HidePosition; }

    Ref<Node> m_TargetObject;
    UISlideType m_HideType = UISlideType::Right;
    /// Slides a second.
    float m_Speed = 2;
    Vec2 m_Offset;
    bool m_HideWhenStart = true;
    bool m_ResetWhenDisable = false;
    bool m_PlayAfterSetPosition = false;
    bool m_OnEnable = false;
    Multicast<void()> m_OnSetPosition;
    Multicast<void()> m_OnShow;
    Multicast<void()> m_OnHide;

    Ref<FadeGroup> m_CanvasGroup;
    /// From the anchors, so that they hold when the window is resized.
    Vec2 m_ShowPosition;
    Vec2 m_HidePosition;
    Vec2 m_StartPosition;
    double m_StartTime = 0;
    bool m_IsPlaying = false;
    bool m_IsShow = false;
    bool m_ChangeData = false;
    bool m_HasSetPosition = false;
    /// A panel asked to show before its places were known, as one that was inactive until then, slides in once
    /// they are.
    bool m_ShowWhenPlaced = false;
    Callback<Value> m_CallBack;
    Value m_Param;
};

} // namespace zen
