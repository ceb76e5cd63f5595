#include "startup/UnloadUnusedSource.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "startup/scene/UIPreLoader.h"

namespace zen {

namespace {

constexpr float kIntervalSeconds = 60;

Ref<UnloadUnusedSource> g_Instance;

} // namespace

void UnloadUnusedSource::OnCreate() {
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
    Scene::OnLoaded().Add({this, &UnloadUnusedSource::OnSceneLoaded});
    RestartTimer();
}

void UnloadUnusedSource::OnDestroy() { Scene::OnLoaded().Remove({this, &UnloadUnusedSource::OnSceneLoaded}); }

void UnloadUnusedSource::OnSceneLoaded() {
    UIPreLoader::ReleaseUnused();
    RestartTimer();
}

void UnloadUnusedSource::ReleaseUnlessPaused() {
    if (!m_IsPaused) Resources::ReleaseUnused();
}

void UnloadUnusedSource::RestartTimer() {
    CancelCalls();
    CallEvery(kIntervalSeconds, kIntervalSeconds, &UnloadUnusedSource::ReleaseUnlessPaused);
}

} // namespace zen
