#include "net/CheckSocketConnected.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/SocketWrapper.h"

namespace zen {

void CheckSocketConnected::OnCreate() {
    if (!LoginService::HasInstance() || (SocketWrapper::GetInstance()->IsConnected() && IsPlayerLoggedIn())) return;

    // TODO(net): ReconnectingView::PreSceneName = Scene::ActiveName(), unless that is LevelNameEnum::LoadingScene
    LoginService::GetInstance()->CleanUserData();
    Scene::Load(LevelNameEnum::ReconnectingScene);
}

} // namespace zen
