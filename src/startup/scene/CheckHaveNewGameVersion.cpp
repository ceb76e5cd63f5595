/*
 * Waits for the login service's word of a new version and answers it with a prompt. One instance
 * is kept across scenes. It tries to subscribe at its start and after each scene load, until the
 * service exists; from then on OnMeetNewVersion compares platform and versions and picks the text
 * and the action for Prompt.
 */
#include "startup/scene/CheckHaveNewGameVersion.h"

#include "core/LM.h"
#include "engine/scene/Scene.h"
#include "login/GetVersionPlatform.h"
#include "login/LoginService.h"
#include "platform/links/OpenStoreURLCommand.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "startup/model/VersionUtil.h"
#include "startup/views/StageLoading.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {
namespace {

void QuitTheGame() { New<QuitGameCommand>()->Excute({}); }

// The store comes first, because the quit command ends the game.
void OpenStoreAndQuit() {
    New<OpenStoreURLCommand>()->Excute();
    QuitTheGame();
}

} // namespace

void CheckHaveNewGameVersion::OnCreate() {
    // A first scene that opens again brings a second watch, which would prompt twice.
    if (g_Instance && g_Instance != this) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
}

void CheckHaveNewGameVersion::OnStart() {
    Scene::OnLoaded().Add({this, &CheckHaveNewGameVersion::TrySubscribe});
    TrySubscribe();
}

void CheckHaveNewGameVersion::OnDestroy() { Scene::OnLoaded().Remove({this, &CheckHaveNewGameVersion::TrySubscribe}); }

void CheckHaveNewGameVersion::TrySubscribe() {
    // The flag keeps later scene loads from subscribing again, which would run the handler twice
    // for one event.
    if (m_HasListener || !LoginService::HasInstance()) return;
    LoginService::GetInstance()->Listen(LoginService::ON_MEET_NEW_VERSION,
                                        {this, &CheckHaveNewGameVersion::OnMeetNewVersion});
    m_HasListener = true;
}

void CheckHaveNewGameVersion::OnMeetNewVersion() {
    // In the login scene, or under an alert that is already open, the event is dropped and not
    // kept for later.
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::LoginScene) || Alert::HasInstance()) return;
    StageLoading::Hide();

    const Ptr<LoginService> login = LoginService::GetInstance();
    const bool samePlatform = login->ServerPlatfromID == GetVersionPlatform::GetPlatform();
    // The program's version is tested before the resources', so when both are old only the first
    // prompt appears. The store is offered only if the server's platform matches this one;
    // otherwise the prompt can only quit.
    if (VersionUtil::NeedUpdateAppVer()) {
        if (!samePlatform) return Prompt(LM::GetText("com@mutipleLoginAlert"), QuitTheGame);
        return Prompt(LM::GetText("com@updateAppVer", GameConfig::AppVer, login->ServerAppVer), OpenStoreAndQuit);
    }
    if (VersionUtil::NeedUpdateSourceVer()) {
        Prompt(LM::GetText(samePlatform ? "com@needCloseToUpdate" : "com@mutipleLoginAlert"), QuitTheGame);
    }
}

void CheckHaveNewGameVersion::Prompt(const std::string& text, const Action& action) {
    // A newer event replaces the earlier prompt, so two never lie on top of each other.
    if (m_Alert) m_Alert->Destroy();
    m_Alert = Alert::Show(action, text);
    m_Alert->SetDestroyWhenBackKey(false);
}

} // namespace zen
