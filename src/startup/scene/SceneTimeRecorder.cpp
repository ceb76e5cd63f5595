/*
 * Adds up frame time while the game is not paused, and sends the sum under the old scene's name
 * when a scene of another name has loaded.
 */
#include "startup/scene/SceneTimeRecorder.h"

#include "base/Numbers.h"
#include "engine/scene/Scene.h"
#include "platform/analytics/AnalyticsManager.h"

namespace zen {

void SceneTimeRecorder::OnStart() {
    if (instance) return GetNode()->Destroy();
    instance = this;
    GetNode()->KeepAcrossScenes();
    Scene::OnLoaded().Add({this, &SceneTimeRecorder::OnSceneLoaded});
    _time = 0;
    _lastSceneName = Scene::ActiveName();
}

void SceneTimeRecorder::OnUpdate() {
    if (!_paused) _time += Time::Delta();
}

void SceneTimeRecorder::OnSceneLoaded(const std::string& scene) {
    // Loading the same scene again keeps the sum: 10 seconds, a reload and 5.2 more are reported
    // as 16, rounded up.
    if (scene != _lastSceneName) {
        if (AnalyticsManager::HasInstance()) {
            AnalyticsManager::GetInstance()->CustomEvent("scene_duration",
                                                         {{"name", _lastSceneName}, {"time", CeilToInt(_time)}});
        }
        _time = 0;
    }
    _lastSceneName = scene;
}

void SceneTimeRecorder::OnDestroy() {
    // A surplus recorder is destroyed too, and must leave the first one's instance and hook alone.
    if (instance != this) return;
    instance = nullptr;
    Scene::OnLoaded().Remove({this, &SceneTimeRecorder::OnSceneLoaded});
}

} // namespace zen
