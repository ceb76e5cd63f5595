/*
 * Connects two sliders to the stored graphics settings, and reloads map scenes after the window
 * changes size. A slider change goes to `Preferences` at once; the frame rate also goes straight
 * to the engine, while the quality waits in `m_QualityLevel` until `OnDisable` compares it with
 * the level in force. The resolution component polls the screen size in each update and delays its
 * reload until the size has settled.
 */
#include "startup/views/GraphicsSettingView.h"

#include "core/LM.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kLowFrameRate = 30;
constexpr int kHighFrameRate = 60;
constexpr float kLowestChoice = 1;
constexpr float kHighestChoice = 2;
constexpr float kReloadDelay = 0.5f;

constexpr const char* kFrameRateSlider = "Panel/Panel/Panel/Panel_FrameRate/Panel/Slider";
constexpr const char* kQualitySlider = "Panel/Panel/Panel/Panel_QualityLevel/Panel/Slider";

} // namespace

void GraphicsSettingView::Describe(Type<GraphicsSettingView>& type) {
    type.Handler("OnFrameRateChange", &GraphicsSettingView::OnFrameRateChange)
        .Handler("OnQualityLevelChange", &GraphicsSettingView::OnQualityLevelChange);
}

void GraphicsSettingView::OnCreate() {
    if (const Ref<Node> slider = GetNode()->Find(kFrameRateSlider)) m_FrameRateSlider = slider->GetComponent<Slider>();
    if (const Ref<Node> slider = GetNode()->Find(kQualitySlider)) m_QualityLevelSlider = slider->GetComponent<Slider>();
}

void GraphicsSettingView::OnEnable() {
    // The slider has two positions: a rate of 30 or less shows as 0, anything above as 1.
    if (m_FrameRateSlider) m_FrameRateSlider->SetValue(Engine::FrameRate() > kLowFrameRate ? 1 : 0);
    // Taken even when the slider was not found, so that `OnDisable` sees no difference unless the
    // player chose another level.
    m_QualityLevel = Quality::Level();
    if (m_QualityLevelSlider) {
        m_QualityLevelSlider->SetValue(static_cast<float>(m_QualityLevel));
        m_QualityLevelSlider->SetMin(kLowestChoice);
        m_QualityLevelSlider->SetMax(kHighestChoice);
    }
}

void GraphicsSettingView::OnFrameRateChange(float fValue) {
    const int rate = fValue <= 0 ? kLowFrameRate : kHighFrameRate;
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("settings_fps", std::to_string(rate));
    Preferences::SetInt("GAME_FPS", rate);
    Engine::SetFrameRate(rate);
}

void GraphicsSettingView::OnQualityLevelChange(float fValue) {
    // The slider's float becomes a whole level within the engine's own limits, whatever range the
    // slider has.
    m_QualityLevel = std::clamp(ToInt(fValue), Quality::kLowest, Quality::kHighest);
    Preferences::SetInt("QUALITY_LEVEL", m_QualityLevel);
}

void GraphicsSettingView::OnDisable() {
    // Comes before the early return, because a new frame rate has to be saved even when the
    // quality stayed the same.
    Preferences::Save();
    if (m_QualityLevel == Quality::Level()) return;
    Quality::SetLevel(m_QualityLevel, false);
    // The notice is about restarting, so it is left out when the game is already quitting.
    if (!Stage::Current().QuitRequested()) Alert::Show(nullptr, LM::GetText("com@GraphicsRestart"));
}

void StandaloneResolutionUtil::OnStart() { m_Resolution = Screen::Size(); }

void StandaloneResolutionUtil::OnUpdate() {
    if (Screen::Size() == m_Resolution) return;
    m_Resolution = Screen::Size();
    // Each change drops the pending call and starts the delay again. Changes at 0, 0.2 and 0.4
    // seconds give one reload, at about 0.9.
    CancelCall(&StandaloneResolutionUtil::Reload);
    CallLater(kReloadDelay, &StandaloneResolutionUtil::Reload);
}

void StandaloneResolutionUtil::Reload() {
    const std::string& scene = LevelNameEnum::ActiveSceneName();
    // Only these four scenes are loaded again; in any other one the resize has no further effect
    // here.
    for (const std::string& map :
         {std::string(LevelNameEnum::StationScene), LevelNameEnum::GalaxyScene(),
          std::string(LevelNameEnum::StarCloudScene), std::string(LevelNameEnum::ServerMapScene)}) {
        if (scene == map) return Scene::Load(scene);
    }
}

} // namespace zen
