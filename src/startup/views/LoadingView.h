#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;
class Slider;

/// The stages of the start-up that share the loading bar, each with its own stretch of it.
enum class LoadingStepEnum {
    CHECK_AB = 0,
    LOAD_AB = 1,
    LOGIN = 2,
    INIT_CONF = 3,
    INIT_AB = 4,
    PRELOAD_UI = 5,
    END = 6
};

/// The full-screen view of the start-up, from the version check to the first station. Each loader sets its step and
/// then its own progress from 0 to 1, which the view places on the step's stretch of the bar. One exists at a time,
/// and it outlives scene changes until it is destroyed.
class LoadingView : public Component {
public:
    static void Describe(Type<LoadingView>& type);

    /// Makes one if need be, and shows it.
    static Ref<LoadingView> Show();
    static void Hide();
    /// Both forget it at once, so that Show makes a new one.
    static void Destroy();
    static void Destroy(float delaySeconds);
    static bool HasInstance() { return bool(g_Instance); }
    static Ref<LoadingView> GetInstance() { return g_Instance; }

    LoadingStepEnum step() const { return _step; }
    /// A new step starts its stretch from its beginning; the current one changes nothing.
    void SetStep(LoadingStepEnum value);
    /// Of the step, 0 to 1. The text shows the percentage of the whole bar.
    void setProgress(float value);
    /// After the step's text, such as a download's speed.
    void setProgress(std::string_view text);
    bool downloadingAB() const { return _downloadingAB; }
    void SetDownloadingAB(bool value) { _downloadingAB = value; }
    void setRange(float from, float to);

    /// Where the bar is heading, 0 to 1.
    float Target() const { return _nowProgress; }
    const std::string& ProgressText() const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::string StepText() const;
    void RefreshVersion();

    static inline Ref<LoadingView> g_Instance;

    Ref<Node> m_Panel;
    Ref<Slider> m_ProgressSlider;
    Ref<Label> m_ProgressText;
    Ref<Label> m_VersionText;
    float _rangeMin = 0;
    float _rangeMax = 1;
    LoadingStepEnum _step = LoadingStepEnum::CHECK_AB;
    float _nowProgress = 0;
    float _currentProgress = 0;
    bool _downloadingAB = false;
    int m_FramCount = 0;
};

} // namespace zen
