#pragma once

#include "engine/scene/Component.h"

namespace zen {

class TProgressBar;
class TText;

/// In an instance galaxy whose radar is not open yet, the button that completes the instance's open-radar mission,
/// after which the whole galaxy lies within radar range. It controls its child named "SpyButton".
class SpyButton : public Component {
public:
    static constexpr int kTutorialStep = 28;

    static void Describe(Type<SpyButton>& type);

    void OnEventChange();
    void OnInvestigateCurrentGalaxy();

    void OnCreate() override;
    void OnStart() override;

private:
    void Evaluate();
};

/// The progress and time left of the radar's job, which a scouting reply starts. Its child "Panel" is hidden while
/// there is none.
class SpyProgressPanel : public Component {
public:
    static void Describe(Type<SpyProgressPanel>& type);

    void RefreshView();
    void OnEvent() { m_Invalidate = true; }

    void OnCreate() override;
    void OnEnable() override { m_Invalidate = true; }
    void OnUpdate() override;

private:
    void Show();

    Ref<TProgressBar> m_ProgressBar;
    Ref<TText> m_TimeText;
    Ptr<ProgressInfo> m_ProgressInfo;
    TimedCall m_Coroutine;
    bool m_Invalidate = false;
};

} // namespace zen
