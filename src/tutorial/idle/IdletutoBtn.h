#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class FadeGroup;
class IdletutoManager;
class TEvent;

/// The idle guide's button in the side panel. It counts the seconds since the player last did something that counts,
/// and once the idle time is up it lights up; a tap opens the hints. One for each scene's side panel.
class IdletutoBtn : public Component {
public:
    static void Describe(Type<IdletutoBtn>& type);
    static constexpr char kEffectName[] = "IdletutoBtnEffect";
    static constexpr char kEffectBundle[] = "bundle_ui";

    static Ref<IdletutoBtn> View() { return g_View; }
    /// Something worth doing was done: the count starts over.
    static void ValidOperation();

    void ResetTiming();
    void StartTimer();
    void StopTimer();
    void Show();
    void Hide();
    void CreateEffect();
    void ShowEffect();
    void HideEffect();
    void DestroyEffect();
    void BuildingChange(const Ptr<BuildingBaseInfo>& info);
    void BtnClickEvent();

    int Timing() const { return timing; }
    int IntervalTime() const { return ai_interval_time; }
    const Ref<Node>& EffectObj() const { return _EffectObj; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Tick();

    Ref<Button> btn;
    Ref<FadeGroup> BeMovePanel;
    Ref<FadeGroup> m_CanvasGroup;
    Ptr<IdletutoManager> _IdletutoManager;
    int ai_interval_time = 0;
    int timing = 0;
    Ref<Node> _EffectObj;
    TimedCall Timer;

    static inline Ref<IdletutoBtn> g_View;
};

} // namespace zen
