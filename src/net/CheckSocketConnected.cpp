#include "net/CheckSocketConnected.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/ReconnectingView.h"
#include "net/SocketWrapper.h"

namespace zen {
namespace {

/// Once the reconnect scene is there, the login that a guard found stale goes.
void DropStaleLogin(const std::string& scene) {
    if (scene != LevelNameEnum::ReconnectingScene) return;
    Scene::OnLoaded().Remove(&DropStaleLogin);
    if (LoginService::HasInstance()) LoginService::GetInstance()->CleanUserData();
}

} // namespace

void CheckSocketConnected::OnCreate() {
    if (!LoginService::HasInstance() || (SocketWrapper::GetInstance()->IsConnected() && IsPlayerLoggedIn())) return;

    if (!IsSceneAnyOf({LevelNameEnum::LoadingScene})) ReconnectingView::PreSceneName = Scene::ActiveName();
    // This scene still comes to life before the reconnect scene replaces it, and its parts read the player that they
    // were made for: the stale login goes only once they are gone.
    Scene::OnLoaded().Remove(&DropStaleLogin);
    Scene::OnLoaded().Add(&DropStaleLogin);
    Scene::Load(LevelNameEnum::ReconnectingScene);
}

} // namespace zen
