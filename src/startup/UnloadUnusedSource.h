#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Releases the assets that nothing holds: at every scene load, and once a minute while the game is not paused. A
/// second after a load it also gives back the heap's pages that the scene's first frames freed. The first one to be
/// created stays for good; any other removes itself.
class UnloadUnusedSource : public Component {
public:
    void OnCreate() override;
    void OnPause(bool paused) override { m_IsPaused = paused; }
    void OnDestroy() override;

private:
    void OnSceneLoaded();
    void ReleaseUnlessPaused();
    void GiveBackWhatTheFirstFramesFreed();
    void RestartTimer();

    bool m_IsPaused = false;
};

} // namespace zen
