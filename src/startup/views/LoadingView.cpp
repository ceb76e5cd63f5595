/*
 * Shows the start-up progress on one bar with a text line and a version line. `SetStep` picks the
 * stretch of the bar for a stage, `setProgress` maps the stage's own 0 to 1 onto that stretch, and
 * `OnUpdate` eases the slider towards the result. The text therefore jumps to the new figure at
 * once, while the bar follows over several frames. The static functions work on a single shared
 * instance, which `OnCreate` registers.
 */
#include "startup/views/LoadingView.h"

#include "core/Cookie.h"
#include "core/LM.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "startup/GameConfig.h"
#include "ui/camera/ScreenEdges.h"

namespace zen {
namespace {

constexpr const char* kTemplate = "ui/LoadingView";
/// How fast the bar catches up with its target, in parts of the remaining way a second.
constexpr float kEasing = 10;
constexpr int kVersionRefreshFrames = 30;

struct StepShare {
    float from;
    float to;
    const char* key;
};

// The stretches fill the bar twice: CHECK_AB and LOAD_AB take it from 0 to 1, then LOGIN to END
// begin again at 0. Within each run a stretch starts where the one before it ends, so changing one
// bound means changing its neighbour too.
StepShare ShareOf(LoadingStepEnum step) {
    switch (step) {
    case LoadingStepEnum::CHECK_AB: return {0, 0.05f, "com@checkver"};
    case LoadingStepEnum::LOAD_AB: return {0.05f, 1, "com@loadingAB"};
    case LoadingStepEnum::LOGIN: return {0, 0.1f, "login@logining"};
    case LoadingStepEnum::INIT_CONF: return {0.1f, 0.45f, "login@confIniting"};
    case LoadingStepEnum::INIT_AB: return {0.45f, 0.8f, "com@initAB"};
    case LoadingStepEnum::PRELOAD_UI: return {0.8f, 0.9f, "com@enteringGame"};
    case LoadingStepEnum::END: return {0.9f, 1, "com@enteringGame"};
    }
    return {0, 1, "com@checkver"};
}

// Gives an empty string when no version is stored or the stored one cannot be read; the error is
// logged and goes no further, so the view keeps running.
std::string LocalSourceVersion() {
    try {
        if (const Ptr<VersionData> version = Cookie::GetData<VersionData>(Cookie::VERSION_DATA))
            return version->SourceVer;
    } catch (const Error& error) {
        Log::Warning("The stored version cannot be read: {}", error.what());
    }
    return {};
}

} // namespace

void LoadingView::Describe(Type<LoadingView>& type) {
    type.Field("m_Panel", &LoadingView::m_Panel)
        .Field("m_ProgressSlider", &LoadingView::m_ProgressSlider)
        .Field("m_ProgressText", &LoadingView::m_ProgressText)
        .Field("m_VersionText", &LoadingView::m_VersionText);
}

Ref<LoadingView> LoadingView::Show() {
    // The result is not needed: `OnCreate` sets `g_Instance`, which the next line relies on.
    if (!g_Instance) Instantiate<LoadingView>(kTemplate);
    g_Instance->GetNode()->SetActive(true);
    return g_Instance;
}

void LoadingView::Hide() {
    if (g_Instance) g_Instance->GetNode()->SetActive(false);
}

void LoadingView::Destroy() {
    if (g_Instance) std::exchange(g_Instance, nullptr)->GetNode()->Destroy();
}

void LoadingView::Destroy(float delaySeconds) {
    // The shared reference is cleared now although the node lives on for the delay, so a `Show` in
    // the meantime makes a second view instead of reviving the dying one.
    if (g_Instance) std::exchange(g_Instance, nullptr)->GetNode()->DestroyAfter(delaySeconds);
}

void LoadingView::SetStep(LoadingStepEnum value) {
    // A loader may repeat its step without throwing the bar back to the start of the stretch.
    if (value == _step) return;
    _step = value;
    const StepShare share = ShareOf(value);
    _rangeMin = share.from;
    _rangeMax = share.to;
    setProgress(0.0f);
    // Overwrites the percentage that `setProgress` has just written, so a step opens with its name
    // alone.
    m_ProgressText->SetText(StepText());
}

void LoadingView::setProgress(float value) {
    // Halfway through INIT_CONF this is 0.1 + 0.35 * 0.5 = 0.275, and the text shows 27%, since
    // the cast cuts the fraction off.
    _nowProgress = _rangeMin + (_rangeMax - _rangeMin) * value;
    const int percent = static_cast<int>(_nowProgress * 100);
    m_ProgressText->SetText(fmt::format("{}  {}%", StepText(), percent));
}

void LoadingView::setProgress(std::string_view text) {
    m_ProgressText->SetText(fmt::format("{}  {}", StepText(), text));
}

void LoadingView::setRange(float from, float to) {
    _rangeMin = from;
    _rangeMax = to;
}

const std::string& LoadingView::ProgressText() const {
    static const std::string none;
    return m_ProgressText->Text();
}

std::string LoadingView::StepText() const {
    // Setting the downloading flag does not redraw the text; the other wording appears with the
    // next `setProgress`.
    if (_step == LoadingStepEnum::LOAD_AB && _downloadingAB) return LM::GetText("com@DownloadingAB");
    if (_step == LoadingStepEnum::INIT_CONF) return LM::GetText(ShareOf(_step).key, "");
    return LM::GetText(ShareOf(_step).key);
}

void LoadingView::OnCreate() {
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
}

void LoadingView::OnStart() {
    if (ScreenEdges::BottomSize() != 0) {
        m_Panel->SetLocalPosition(m_Panel->LocalPosition() + Vec3(0, ScreenEdges::BottomSize(), 0));
    }
}

void LoadingView::OnUpdate() {
    // The cap keeps a slow frame from overshooting: 0.02 seconds covers a fifth of the remaining
    // way, and 0.1 seconds or more lands on the target.
    _currentProgress = Lerp(_currentProgress, _nowProgress, std::min(1.0f, kEasing * Time::Delta()));
    m_ProgressSlider->SetFraction(Clamp01(_currentProgress));
    // True in the first frame and every 30th after it, so a version stored during the update shows
    // up without reading the cookie each frame.
    if (m_FramCount++ % kVersionRefreshFrames == 0) RefreshVersion();
}

void LoadingView::RefreshVersion() {
    m_VersionText->SetText(fmt::format("{}/{}", GameConfig::AppVer, LocalSourceVersion()));
}

void LoadingView::OnDestroy() {
    // After a delayed destroy a newer view may already be registered, and it must not be cleared
    // by the old one.
    if (g_Instance == this) g_Instance = nullptr;
}

} // namespace zen
