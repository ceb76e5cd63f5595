/*
 * Saves the preferences and then ends the game in one of three ways. Off iOS it asks the stage to
 * quit; on iOS a verify version loads the empty scene instead, and otherwise a new node's QuitGame
 * asks the stage when it starts. A QuitGameAlert that starts in the empty scene closes the
 * sockets.
 */
#include "ui/view/QuitGameCommand.h"

#include "core/DeviceInfo.h"
#include "engine/assets/Preferences.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "net/SocketWrapperChat.h"
#include "startup/LevelNameEnum.h"

namespace zen {

void QuitGameCommand::Excute(const Value&) {
    Preferences::Save();
    if (DeviceInfo::Platform() != RuntimePlatform::IPhonePlayer) return Stage::Current().RequestQuit();
    if (LoginService::IsVerifyVersion()) return QuitGameAlert::Show();
    Node::Create("QuitGame")->AddComponent<QuitGame>();
}

// Opens no pop-up itself, but changes the scene.
void QuitGameAlert::Show() { Scene::Load(LevelNameEnum::EmptyScene); }

void QuitGameAlert::OnCreate() {
    BaseCanvas::OnCreate();
    GetNode()->KeepAcrossScenes();
}

void QuitGameAlert::OnStart() {
    BaseCanvas::OnStart();
    // In any other scene the connections are left alone.
    if (Scene::ActiveName() != LevelNameEnum::EmptyScene) return;
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->Close();
    if (SocketWrapperChat::HasInstance()) SocketWrapperChat::GetInstance()->Close();
}

void QuitGame::OnStart() { Stage::Current().RequestQuit(); }

} // namespace zen
