/*
 * Closes both connections and ends the login status when play is interrupted, then either drops
 * the user data, if the game was still loading, or moves to the reconnect scene after a short
 * delay.
 */
#include "net/HandleDisconnectCommand.h"

#include "core/DelayCall.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/ReconnectingView.h"
#include "net/SocketWrapperChat.h"

namespace zen {
namespace {

constexpr float kReconnectDelay = 0.03f;

} // namespace

void HandleDisconnectCommand::Excute(const Value&) {
    // The configuration scene looks at the connection itself, once it has loaded everything.
    if (IsOutsideTheGame() || IsSceneAnyOf({LevelNameEnum::InitConfigScene})) return;

    SocketWrapper::GetInstance()->Close();
    SocketWrapperChat::GetInstance()->Close();
    LoginService::GetInstance()->SetInLoginStatus(false);
    if (IsSceneAnyOf({LevelNameEnum::LoadingScene})) return LoginService::GetInstance()->CleanUserData();

    // Noted before the load, because afterwards the active scene would be the reconnect scene
    // itself.
    ReconnectingView::PreSceneName = Scene::ActiveName();
    DelayCall::Call([] { Scene::Load(LevelNameEnum::ReconnectingScene); }, kReconnectDelay);
}

} // namespace zen
