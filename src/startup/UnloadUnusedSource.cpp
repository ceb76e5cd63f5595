#include "startup/UnloadUnusedSource.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "startup/scene/UIPreLoader.h"

namespace zen {

namespace {

constexpr float kIntervalSeconds = 60;
/// Long enough for a loaded scene to have drawn its first frames.
constexpr float kSecondsToSettle = 1;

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
    CallLater(kSecondsToSettle, &UnloadUnusedSource::GiveBackWhatTheFirstFramesFreed);
}

void UnloadUnusedSource::GiveBackWhatTheFirstFramesFreed() {
    // They hand the scene's pictures and meshes to the card and let go of the copies that the load made, and the
    // pages those leave empty lie all through the heap, where the heap itself never gives them back. Late in a long
    // stay the process holds 3 to 4 MB less a second after this; the trim takes 1 to 3 ms.
    Resources::GiveBackFreedMemory();
}

void UnloadUnusedSource::ReleaseUnlessPaused() {
    if (!m_IsPaused) Resources::ReleaseUnused();
}

void UnloadUnusedSource::RestartTimer() {
    CancelCalls();
    CallEvery(kIntervalSeconds, kIntervalSeconds, &UnloadUnusedSource::ReleaseUnlessPaused);
}

} // namespace zen
