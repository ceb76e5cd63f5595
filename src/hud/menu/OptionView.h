#pragma once

#include "engine/scene/Component.h"
#include "hud/BuildSettings.h"

namespace zen {

class Label;
class SimpleVList;
class Slider;
class Toggle;

/// The settings screen: volumes, hint switches, chat translation, the interface language, the frame rate and the
/// graphics quality. Every setting is stored at once, but a new quality level is applied when the screen closes.
/// Two hidden buttons, pressed in the right order first thing, switch the diagnostic log for the next start.
class OptionView : public Component {
public:
    static void Describe(Type<OptionView>& type);

    static Ref<OptionView> Create();

    /// The presses that switch the diagnostic log, as the build sets them.
    static inline std::string AccessCode = BuildSettings::kLogAccessCode;

    void soundSliderValueChange(float fValue);
    void musicSliderValueChange(float fValue);
    void OnExpToggleChange(bool bOn);
    void OnFormationToggleChange(bool bOn);
    void OnFuGuanTishiToggleChange(bool bOn);
    void OnSettingChange(bool bOn);
    void OnFrameRateChange(bool bOn);
    void OnQualityLevelChange(float fValue);
    void OnABButtonClick(const std::string& strCode);

private:
    void OnStart() override;
    void OnDestroy() override;
    void BindControls();
    void ShowValues();
    void FillLanguages();
    void RefreshTranslation();

    Ref<Slider> m_SoundSlider;
    Ref<Slider> m_MusicSlider;
    Ref<Toggle> m_ExpInterfaceToggle;
    Ref<Toggle> m_FormationToggle;
    Ref<Toggle> m_FuGuanTishiToggle;
    Ref<Toggle> m_FrameRateToggle;
    Ref<Slider> m_QualityLevelSlider;
    int m_QualityLevel = 0;
    Ref<Label> m_pTargetText;
    Ref<Toggle> m_pToggle;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<SimpleVList> m_LangList;
    std::string m_CodeString;
    /// The rows themselves ask, store and quit, so the screen never has to.
    bool needQuitGame = false;
    /// Set while the controls take the stored values, so that their handlers store nothing.
    bool m_Filling = false;
};

} // namespace zen
