#pragma once

#include "engine/scene/Task.h"

namespace zen {

class FadeGroup;
class Label;
enum class FontColor;

/// The strip on the main screen that keeps the player told about legions: the own legion's mission (members, points,
/// its last two minutes), an invitation to a new legion, or a finished mission to look at. A touch opens the alliance
/// window's legion tab, or the mission's result.
class UnionLegionNoticePanel : public Component {
public:
    static void Describe(Type<UnionLegionNoticePanel>& type);
    /// The countdown shows from this many seconds before the end.
    static constexpr int64_t kCountdownFrom = 120;
    enum OpenType { kOpenAlliance = 0, kOpenCompletion = 1 };

    void ShowNotice(bool bShow);
    void ShowTips(bool bShow);
    void ShowCanStarMissionEffct(bool bShow);
    void ShowMissionCompelteEffct(bool bShow);
    void OnRenderClick();
    void StartTimer();
    void StopTimer() { m_Timer.Stop(); }

    /// Rebuilds what the strip shows from the legion service.
    void OnServerMsg();
    int openType() const { return m_OpenType; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task FirstRefresh();
    Task TimeTimer(int64_t lRemaining);
    void OnMissionComplete();
    void SetTips(const std::string& text, FontColor color);
    void SetBottom(const std::string& text, FontColor color);

    Ref<FadeGroup> m_Group;
    Ref<Label> m_TipsText;
    Ref<Label> m_BottomText;
    Ref<Node> m_CanStartEffect;
    Ref<Node> m_CompleteEffect;
    int m_OpenType = kOpenAlliance;
    TaskHandle m_Timer;
    TaskHandle m_First;
    bool m_ListensToGalaxy = false;
};

} // namespace zen
