/*
 * Shows the stored settings in the controls and writes each change back as the player makes it.
 * OnStart binds the sliders, then fills the controls while m_Filling is set; the change handlers
 * return early during that time, so loading a value neither stores it nor reports it. Volumes go
 * to SoundManager, switches to Preferences, and the translation switch to the translator or the
 * localization proxy. A quality level is stored at once but reaches the renderer in OnDestroy,
 * which also saves the preferences.
 */
#include "hud/menu/OptionView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "core/TExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hud/feedback/GameHint.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/TranslateService.h"
#include "ui/lang/NewLangRender.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

#include <fmt/format.h>

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/more/OptionView";
constexpr std::string_view kSoundPath = "Panel/root/Panel_2/mask/list/soundContent/Panel_1/Panel/Slider";
constexpr std::string_view kMusicPath = "Panel/root/Panel_2/mask/list/soundContent/Panel_2/Panel/Slider";
constexpr int kFastFrameRate = 60;
constexpr int kSlowFrameRate = 30;

// Both ends are valid volumes. NaN fails both comparisons and is refused too.
bool IsVolume(float value) { return value >= 0 && value <= 1; }

} // namespace

void OptionView::Describe(Type<OptionView>& type) {
    type.Field("m_ExpInterfaceToggle", &OptionView::m_ExpInterfaceToggle)
        .Field("m_FormationToggle", &OptionView::m_FormationToggle)
        .Field("m_FuGuanTishiToggle", &OptionView::m_FuGuanTishiToggle)
        .Field("m_pToggle", &OptionView::m_pToggle)
        .Field("m_FrameRateToggle", &OptionView::m_FrameRateToggle)
        .Field("m_QualityLevelSlider", &OptionView::m_QualityLevelSlider)
        .Field("m_pTargetText", &OptionView::m_pTargetText)
        .Field("m_pSimpleVList", &OptionView::m_pSimpleVList)
        .Field("m_LangList", &OptionView::m_LangList)
        .Handler("soundSliderValueChange", &OptionView::soundSliderValueChange)
        .Handler("musicSliderValueChange", &OptionView::musicSliderValueChange)
        .Handler("OnExpToggleChange", &OptionView::OnExpToggleChange)
        .Handler("OnFormationToggleChange", &OptionView::OnFormationToggleChange)
        .Handler("OnFuGuanTishiToggleChange", &OptionView::OnFuGuanTishiToggleChange)
        .Handler("OnSettingChange", &OptionView::OnSettingChange)
        .Handler("OnFrameRateChange", &OptionView::OnFrameRateChange)
        .Handler("OnQualityLevelChange", &OptionView::OnQualityLevelChange)
        .Handler("OnABButtonClick", &OptionView::OnABButtonClick);
}

Ref<OptionView> OptionView::Create() { return Instantiate<OptionView>(kTemplate); }

// The order matters: the sliders must be bound before ShowValues writes to them, and m_Filling
// must cover every fill step. The translation listener is added last, and only if the translator
// already exists; opening this screen does not create it.
void OptionView::OnStart() {
    BindControls();
    m_Filling = true;
    ShowValues();
    FillLanguages();
    RefreshTranslation();
    m_Filling = false;
    if (const auto translator = TranslateService::Existing())
        translator->Listen(TranslateService::ON_TRANSLATE_SETTING_CHANGE, {this, &OptionView::RefreshTranslation});
}

void OptionView::BindControls() {
    // The tutorial's recorder names the two sliders by these paths.
    m_SoundSlider = TExtensionMethods::GetTUI<Slider>(this, kSoundPath);
    m_MusicSlider = TExtensionMethods::GetTUI<Slider>(this, kMusicPath);
}

// The defaults decide what a player who never touched a switch sees: with nothing stored, all
// three hint switches are on.
void OptionView::ShowValues() {
    if (const auto sound = SoundManager::GetInstance()) {
        if (m_SoundSlider) m_SoundSlider->SetValue(sound->SoundVolumeScale());
        if (m_MusicSlider) m_MusicSlider->SetValue(sound->MusicVolumeScale());
    }
    m_ExpInterfaceToggle->SetOn(Preferences::GetInt("Show_ExpInterface", 1) == 1);
    // This key and IdleTuto are stored inverted: 1 means the hint is off. OnFormationToggleChange
    // and OnFuGuanTishiToggleChange invert in the same way, so both directions must change
    // together.
    m_FormationToggle->SetOn(Preferences::GetInt("AutoFormationTips", 0) != 1);
    m_FuGuanTishiToggle->SetOn(Preferences::GetInt("IdleTuto", 0) != 1);
    // Any rate of 60 or more counts as fast; 59 or 30 leaves the switch off.
    m_FrameRateToggle->SetOn(Engine::FrameRate() > kFastFrameRate - 1);
    // The level in force is kept as the starting value, so that OnDestroy finds no difference when
    // the player leaves the slider alone.
    m_QualityLevel = Quality::Level();
    m_QualityLevelSlider->SetValue(static_cast<float>(m_QualityLevel));
}

void OptionView::FillLanguages() {
    List<Value> rows;
    // A row's id is its index in LANG_ARR, so the order of that array decides which language a row
    // stands for.
    for (int id = 0; id < static_cast<int>(LM::LANG_ARR.size()); ++id) rows.Add(New<LangRenderVO>(id, !needQuitGame));
    m_LangList->SetDataProvider(Share(std::move(rows)));
}

// Serves both the first fill and later changes reported by the translator. Without a current
// language the label is emptied instead of keeping its old text.
void OptionView::RefreshTranslation() {
    const auto languages = LocalizationConfProxy::GetInstance();
    const auto current = languages->CurrentLocalizationVO();
    m_pTargetText->SetText(current ? current->Desc : std::string());
    m_pToggle->SetOn(languages->IsTranslateEnable());
    m_pSimpleVList->SetDataProvider(languages->GetLocalizationVOList());
}

void OptionView::soundSliderValueChange(float fValue) {
    if (m_Filling || !IsVolume(fValue)) return;
    // The recorded path is built from the same constant that binds the slider, so the two cannot
    // drift apart.
    CP::Record(std::string("OptionView/") + std::string(kSoundPath));
    SendAnalyticsEvent("settings_sound", fmt::format("{}", fValue));
    if (const auto sound = SoundManager::GetInstance()) sound->SetSoundVolumeScale(fValue);
}

void OptionView::musicSliderValueChange(float fValue) {
    if (m_Filling || !IsVolume(fValue)) return;
    CP::Record(std::string("OptionView/") + std::string(kMusicPath));
    SendAnalyticsEvent("settings_music", fmt::format("{}", fValue));
    if (const auto sound = SoundManager::GetInstance()) sound->SetMusicVolumeScale(fValue);
}

void OptionView::OnExpToggleChange(bool bOn) {
    if (!m_Filling) Preferences::SetInt("Show_ExpInterface", bOn ? 1 : 0);
}

void OptionView::OnFormationToggleChange(bool bOn) {
    if (!m_Filling) Preferences::SetInt("AutoFormationTips", bOn ? 0 : 1);
}

void OptionView::OnFuGuanTishiToggleChange(bool bOn) {
    if (!m_Filling) Preferences::SetInt("IdleTuto", bOn ? 0 : 1);
}

// An initialised translator carries out the change itself. Without one, the choice is written
// straight to the localization proxy.
void OptionView::OnSettingChange(bool bOn) {
    if (m_Filling) return;
    const auto translator = TranslateService::Existing();
    if (translator && translator->IsInit()) return translator->ChangeTranslateStatus(bOn);
    LocalizationConfProxy::GetInstance()->SetIsTranslateEnable(bOn);
}

void OptionView::OnFrameRateChange(bool bOn) {
    if (m_Filling) return;
    const int rate = bOn ? kFastFrameRate : kSlowFrameRate;
    SendAnalyticsEvent("settings_fps", std::to_string(rate));
    Preferences::SetInt("GAME_FPS", rate);
    Engine::SetFrameRate(rate);
}

void OptionView::OnQualityLevelChange(float fValue) {
    if (m_Filling) return;
    // The cast drops the fraction before clamping, so 1.9 becomes 1. The renderer keeps its old
    // level until OnDestroy compares the two.
    m_QualityLevel = std::clamp(static_cast<int>(fValue), Quality::kLowest, Quality::kHighest);
    Preferences::SetInt("QUALITY_LEVEL", m_QualityLevel);
}

// Presses are appended and never cleared, so the code must match from the first press: one wrong
// press spoils it until the screen is opened again. The switch flips on the press that completes
// the code; further presses make the string longer and do nothing.
void OptionView::OnABButtonClick(const std::string& strCode) {
    const bool wasMatch = m_CodeString == AccessCode;
    m_CodeString += strCode;
    if (wasMatch || m_CodeString != AccessCode) return;
    // The log counts as disabled when nothing is stored, so the first completed code stores 0 and
    // reports it enabled.
    const bool enable = Preferences::GetInt("Disable_Log", 1) == 1;
    Preferences::SetInt("Disable_Log", enable ? 0 : 1);
    GameHint::Show(enable ? "Reporter Enabled!" : "Reporter Disabled!");
}

// A slider moved from 2 to 0 and back to 2 ends equal to the level in force, so nothing is applied
// and no restart notice appears. The notice is also left out when the game is already quitting.
void OptionView::OnDestroy() {
    Preferences::Save();
    if (m_QualityLevel != Quality::Level()) {
        Quality::SetLevel(m_QualityLevel, false);
        if (!Stage::Current().QuitRequested()) Alert::Show(nullptr, LM::GetText("com@GraphicsRestart"));
    }
}

} // namespace zen
