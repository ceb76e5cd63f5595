#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Reports how long the player stayed in each scene, leaving out the time the game spent in the background. The first
/// one stays for the life of the process; any later one removes itself.
class SceneTimeRecorder : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override { _paused = paused; }
    void OnDestroy() override;

private:
    void OnSceneLoaded(const std::string& scene);

    static inline Ref<SceneTimeRecorder> instance;

    bool _paused = false;
    float _time = 0;
    std::string _lastSceneName;
};

} // namespace zen
