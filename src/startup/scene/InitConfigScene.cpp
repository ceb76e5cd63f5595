/*
 * Polls the loading after login frame by frame. OnCreate turns back to the first scene when there
 * is no login service, and otherwise closes an earlier configuration. OnUpdate then waits for the
 * configuration, next for the bundles, and leaves once, through NextScene or the reconnect scene;
 * a failed configuration leads to an alert and the login.
 */
#include "startup/scene/InitConfigScene.h"

#include "core/LM.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/ReconnectingView.h"
#include "net/SocketWrapper.h"
#include "startup/Configuration.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/GameSplash.h"
#include "startup/scene/LoadFirstABs.h"
#include "startup/views/LoadingView.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr float kLoadingViewLinger = 0.1f;

std::atomic<bool (*)(int)> g_IsClosed = nullptr;

bool IsHomeServerClosed() {
    // With no service, no login or no check set, the server counts as open, and NextScene gives
    // the station.
    const Ptr<LoginService> login = LoginService::Existing();
    // Loaded once into a local, so the pointer tested for null is the one that is called.
    const auto isClosed = g_IsClosed.load();
    if (!login || !login->IsLogined() || !isClosed) return false;
    return isClosed(login->BaseK());
}

} // namespace

void InitConfigScene::LoadScene() { Scene::Load(LevelNameEnum::InitConfigScene); }

void InitConfigScene::SetServerClosedCheck(bool (*isClosed)(int k)) { g_IsClosed = isClosed; }

std::string InitConfigScene::NextScene() {
    return IsHomeServerClosed() ? LevelNameEnum::ServerTerminatedScene : LevelNameEnum::StationScene;
}

void InitConfigScene::OnCreate() {
    if (!LoginService::HasInstance()) {
        Scene::Load(LevelNameEnum::InitScene);
        return Remove();
    }
    if (const Ref<Configuration> earlier = Configuration::Existing()) earlier->Close();
}

void InitConfigScene::OnUpdate() {
    // Updates can still come after a scene load or the alert was asked for; the flag keeps them
    // from asking twice.
    if (m_Leaving) return;
    const Ref<Configuration> configuration = Configuration::GetInstance();
    if (configuration->HasFailed()) return OfferTheLogin();
    if (!configuration->IsDone()) {
        if (LoadingView::HasInstance()) {
            LoadingView::GetInstance()->SetStep(LoadingStepEnum::INIT_CONF);
            LoadingView::GetInstance()->setProgress(configuration->Progress());
        }
        return;
    }
    // The bundles are asked about only after the configuration is done. Until they are ready too,
    // each frame ends here.
    if (!LoadFirstABs::GetInstance()->IsDone()) return;

    m_Leaving = true;
    LoadingView::Destroy(kLoadingViewLinger);
    const std::string next = NextScene();
    if (SocketWrapper::HasInstance() && SocketWrapper::GetInstance()->IsConnected()) return Scene::Load(next);
    // The destination is handed over before the reconnect scene opens in its place.
    ReconnectingView::PreSceneName = next;
    Scene::Load(LevelNameEnum::ReconnectingScene);
}

void InitConfigScene::OfferTheLogin() {
    m_Leaving = true;
    LoadingView::Hide();
    Alert::Show([] { Scene::Load(LevelNameEnum::LoginScene); }, LM::GetText("com@confLoadFail"))
        ->SetDestroyWhenBackKey(false);
}

void InitConfigScene::OnDestroy() {
    if (GameSplash::HasInstance()) GameSplash::Existing()->Destroy();
}

} // namespace zen
