#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Slider;

/// The graphics panel of the settings: the frame rate, which applies at once, and the quality, which applies when the
/// panel closes and fully at the next start.
class GraphicsSettingView : public Component {
public:
    static void Describe(Type<GraphicsSettingView>& type);

    /// 0 or less is 30 frames a second, anything more 60.
    void OnFrameRateChange(float fValue);
    /// Stored at once, applied when the panel closes.
    void OnQualityLevelChange(float fValue);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Slider> m_FrameRateSlider;
    Ref<Slider> m_QualityLevelSlider;
    int m_QualityLevel = 0;
};

/// Reloads the map scene in which it lies when the window's size changes, half a second after the last change.
class StandaloneResolutionUtil : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Reload();

    Vec2 m_Resolution;
};

} // namespace zen
