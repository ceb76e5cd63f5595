#include "net/CheckSocketConnected.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/ReconnectingView.h"
#include "net/SocketWrapper.h"

namespace zen {

void CheckSocketConnected::OnCreate() {
    if (!LoginService::HasInstance() || (SocketWrapper::GetInstance()->IsConnected() && IsPlayerLoggedIn())) return;

    if (!IsSceneAnyOf({LevelNameEnum::LoadingScene})) ReconnectingView::PreSceneName = Scene::ActiveName();
    LoginService::GetInstance()->CleanUserData();
    Scene::Load(LevelNameEnum::ReconnectingScene);
}

} // namespace zen
