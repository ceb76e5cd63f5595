/*
 * Counts updates and writes their average rate to a label whenever more than half a second has
 * passed.
 */
#include "ui/helpers/ShowFPS.h"

#include "engine/assets/Preferences.h"
#include "engine/ui/Label.h"
#include "startup/GameConfig.h"

namespace zen {

void ShowFPS::OnStart() {
    const bool isRelease = GameConfig::diableGM && GameConfig::enableTuto && GameConfig::autoLoginEnable;
    // An unset "Disable_Log" counts as 1, so a release build drops the node by default.
    if (isRelease && Preferences::GetInt("Disable_Log", 1) == 1) GetNode()->Destroy();
    m_LastInterval = Time::Real();
}

void ShowFPS::OnUpdate() {
    constexpr double kUpdateInterval = 0.5;

    ++m_Frames;
    const double elapsed = Time::Real() - m_LastInterval;
    if (elapsed <= kUpdateInterval) return;
    // 30 frames in 0.6 seconds show as "FPS:50"; the exchange restarts the count.
    GetComponentInChildren<Label>()->SetText("FPS:" + FormatFixed(std::exchange(m_Frames, 0) / elapsed, 0));
    m_LastInterval = Time::Real();
}

} // namespace zen
