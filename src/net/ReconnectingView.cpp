/*
 * Brings the player back into the game after a lost connection: choose servers, connect, log in,
 * load the earlier scene. Connect is the hub; it starts whichever choice is stale and is entered
 * again once the choice has been stored. Socket and login events drive the later steps, so each
 * step registers its listeners before it sends its request and takes them off when it is over.
 * Connection and choice failures go to Fail, login failures and time-outs to LoginFailed. The
 * count of refusals lives outside the view, because a retry may load the scene anew.
 */
#include "net/ReconnectingView.h"

#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "core/Singletons.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "net/PingCDN.h"
#include "net/PingIP.h"
#include "net/SocketWrapper.h"
#include "net/StoredChoice.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/app/AppStatusManager.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "startup/views/StageLoading.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {
namespace {

// Not touched by the reset below, so a function once given stays in place until SetBeforeReturn
// replaces it.
std::atomic<void (*)(const std::string&)> g_BeforeReturn = nullptr;
constexpr float kFirstStepDelay = 0.01f;
constexpr float kAfterPingDelay = 0.1f;
/// After a day of running, a phone that cannot connect had better start afresh.
constexpr double kLongestLife = 86400;
// A login result of this value skips the quiet restarts and goes straight to the alert.
constexpr int kLoginRefused = -1;
/// Refusals in a row that only start the scene over; the next one asks the player first.
constexpr int kQuietRefusals = 2;

int g_RefusalsInARow = 0;
const Singletons::ResetHook kReset([] {
    g_RefusalsInARow = 0;
    ReconnectingView::PreSceneName.clear();
});

std::string Testing(std::string_view server) { return std::string(server) + LM::GetText("com@testInternet"); }

} // namespace

void ReconnectingView::Describe(Type<ReconnectingView>& type) {
    // Nothing in this class assigns these two fields, so they have to be filled from outside, and
    // ShowStatus relies on both.
    type.Field("m_Status", &ReconnectingView::m_Status).Field("m_Text", &ReconnectingView::m_Text);
}

void ReconnectingView::OnStart() {
    CallLater(kFirstStepDelay, &ReconnectingView::Begin);
    // Stays registered for the whole life of the view, unlike the two connect listeners. A
    // connection that drops during the login therefore ends in Fail as well.
    SocketWrapper::GetInstance()->OnDisconnect.Add({this, &ReconnectingView::OnConnectFail});
}

void ReconnectingView::Begin() {
    if (SocketWrapper::GetInstance()->IsConnected()) return Login();
    Connect();
}

void ReconnectingView::Connect() {
    const Ref<SocketWrapper> socket = SocketWrapper::GetInstance();
    // Each check leads to one step and returns, so a call does only the first thing still to be
    // done. The content server comes first because the list of game servers is fetched from its
    // address.
    if (socket->IsConnected()) return OnConnected();
    if (kContentServerChoice.IsStale()) return ChooseContentServer();
    if (kGameServerChoice.IsStale()) return ChooseGameServer();

    GameConfig::IP = Preferences::GetString(kGameServerChoice.hostKey);
    GameConfig::PORT = Preferences::GetInt("PORT");
    GameConfig::SOURCE_URL = Preferences::GetString(kContentServerChoice.hostKey);
    // Removing before adding keeps one registration each when Connect runs again. They are in
    // place before the socket starts, so an early result is not missed.
    socket->OnConnectSucess.Remove({this, &ReconnectingView::OnConnected});
    socket->OnConnectFail.Remove({this, &ReconnectingView::OnConnectFail});
    socket->OnConnectSucess.Add({this, &ReconnectingView::OnConnected});
    socket->OnConnectFail.Add({this, &ReconnectingView::OnConnectFail});
    socket->Connect(GameConfig::IP, GameConfig::PORT);
    ShowStatus(LM::GetText("login@connecting"));
}

void ReconnectingView::ChooseContentServer() {
    ShowStatus(Testing("CDN - "));
    PingCDN::Ping({this, &ReconnectingView::OnContentServerChosen});
}

void ReconnectingView::OnContentServerChosen(const std::string& address) {
    if (address.empty()) return Fail(Failure::Choice);
    GameConfig::SOURCE_URL = address;
    kContentServerChoice.Store(address);
    // Goes on to the game server even if the stored one is not stale, since that choice belonged
    // to the former content server.
    ChooseGameServer();
}

void ReconnectingView::ChooseGameServer() {
    ShowStatus(Testing("Game - "));
    PingIP::Ping(IPType::Login, {this, &ReconnectingView::OnGameServerChosen});
}

void ReconnectingView::OnGameServerChosen(const std::string& host, int port) {
    // Host and port are captured by value: the reference belongs to the finished request and need
    // not outlive this call, while the body runs 0.1 seconds later.
    CallLater(kAfterPingDelay, {this, [this, host, port] {
                                    ShowStatus(LM::GetText("login@connecting"));
                                    if (host.empty()) return Fail(Failure::Choice);
                                    GameConfig::IP = host;
                                    GameConfig::PORT = port;
                                    kGameServerChoice.Store(host);
                                    Preferences::SetInt("PORT", port);
                                    Connect();
                                }});
}

void ReconnectingView::OnConnected() {
    // The attempt is over, so its two listeners go; from here on OnDisconnect reports a lost
    // connection.
    SocketWrapper::GetInstance()->OnConnectSucess.Remove({this, &ReconnectingView::OnConnected});
    SocketWrapper::GetInstance()->OnConnectFail.Remove({this, &ReconnectingView::OnConnectFail});
    Login();
}

void ReconnectingView::Login() {
    // The connection may have dropped since the caller looked; Connect then leads back here when
    // it is up again.
    if (!SocketWrapper::GetInstance()->IsConnected()) return Connect();
    const UserData account = Cookie::GetData<UserData>(Cookie::USER_DATA).Ensure();
    const Ptr<LoginService> login = LoginService::GetInstance();
    // Taken off first, so that a second pass through Login does not make one answer arrive twice.
    login->RemoveEventListener(LoginService::ON_GET_UNION_USER_SIMPLE_INFO, {this, &ReconnectingView::OnLogined});
    login->RemoveEventListener(LoginService::ON_LOGIN_FAIL, {this, &ReconnectingView::OnLoginFail});
    login->Listen(LoginService::ON_GET_UNION_USER_SIMPLE_INFO, {this, &ReconnectingView::OnLogined});
    login->Listen(LoginService::ON_LOGIN_FAIL, {this, &ReconnectingView::OnLoginFail});
    login->ReqLogin(account.Name, account.Pwd, account.LoginType, "", false);
    ShowStatus(LM::GetText("login@logining"));
    // Cancels a timer from an earlier pass before its handle is overwritten; otherwise it could
    // still fire during the new login.
    m_LoginTimeOut.Cancel();
    m_LoginTimeOut = CallLater(kLoginTimeOut, &ReconnectingView::OnLoginTimeOut);
}

// Ends the attempt and leaves the next step to the player. Both stored choices are dropped, so
// that a retry through Connect is not tied to the servers that have just failed. The number in the
// alert text is the Failure value: 0 for the connection, 2 for the choice of a server.
void ReconnectingView::Fail(Failure failure) {
    SocketWrapper::GetInstance()->OnConnectSucess.Remove({this, &ReconnectingView::OnConnected});
    SocketWrapper::GetInstance()->OnConnectFail.Remove({this, &ReconnectingView::OnConnectFail});
    kGameServerChoice.Forget();
    kContentServerChoice.Forget();
    HideStatus();

    // Several events can report the same trouble, so an alert that is already open is left as it
    // is. The clean-up around this block runs in either case.
    if (!Alert::HasInstance()) {
        if (Time::Real() > kLongestLife && DeviceInfo::Platform() == RuntimePlatform::Android) {
            if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("connectFailQuit");
            Alert::Show([] { QuitGameCommand().Excute(); }, LM::GetText("com@connectFailQuit"));
        } else {
            const auto alert = Alert::Show({this, &ReconnectingView::Connect},
                                           fmt::format("{}({})", LM::GetText("com@connectFail"), int(failure)));
            alert->SetExtraString("com@connectFail");
        }
    }
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->OnConnectFail(true, "reconnect");
    // Without this, a connection lost during the login would bring up the time-out alert as well.
    m_LoginTimeOut.Cancel();
}

void ReconnectingView::OnLoginFail(int result) { LoginFailed(result); }

// An empty result stands for no answer at all, as distinct from a result code sent by the server.
void ReconnectingView::OnLoginTimeOut() { LoginFailed(std::nullopt); }

// Handles refusals and time-outs. Results other than -1 are counted: the first and second in a row
// reload the scene quietly, the third makes the count 3, which is over 2, and asks the player. A
// time-out or a result of -1 asks at once. Whenever the player is asked, the count starts again
// from 0.
void ReconnectingView::LoginFailed(std::optional<int> result) {
    m_LoginTimeOut.Cancel();
    StageLoading::Hide();
    // Comes before either way out, so that a late answer to this login cannot reach the view any
    // more.
    StopListening();
    // A server that keeps refusing would otherwise be asked again and again, with nothing on the screen.
    if (result && *result != kLoginRefused && ++g_RefusalsInARow <= kQuietRefusals) {
        return Scene::Load(LevelNameEnum::ReconnectingScene);
    }
    g_RefusalsInARow = 0;
    HideStatus();

    // The login alert takes the place of one already on the screen, whereas Fail leaves an open
    // alert alone.
    if (const Ref<Node> open = Scene::Find("Alert(Clone)")) open->Destroy();
    const std::string key = result ? "com@loginFail" : "com@loginFailTimeOut";
    const auto alert = Alert::Show([] { Scene::Load(LevelNameEnum::ReconnectingScene); }, LM::GetText(key), {},
                                   LM::GetText("com@retry"));
    alert->SetExtraString(key);
}

void ReconnectingView::OnLogined() {
    m_LoginTimeOut.Cancel();
    g_RefusalsInARow = 0;
    StopListening();
    // Works on a copy, so PreSceneName keeps its value when the target is replaced. With no scene
    // recorded the player lands in the galaxy; an instance mission is not resumed but leads to the
    // station.
    std::string target = PreSceneName.empty() ? LevelNameEnum::GalaxyScene() : PreSceneName;
    if (target == LevelNameEnum::InstanceMissionScene) target = LevelNameEnum::StationScene;
    // Runs before the load begins and gets the final target, after both replacements above.
    if (const auto prepare = g_BeforeReturn.load()) prepare(target);
    Scene::LoadAsync(target);
}

void ReconnectingView::SetBeforeReturn(void (*prepare)(const std::string& scene)) { g_BeforeReturn = prepare; }

void ReconnectingView::ShowStatus(const std::string& text) {
    m_Text->SetText(text);
    m_Status->SetActive(true);
}

void ReconnectingView::HideStatus() { m_Status->SetActive(false); }

void ReconnectingView::StopListening() {
    // This also runs from OnDestroy, when the service may be gone already; then there is nothing
    // to unregister.
    if (!LoginService::HasInstance()) return;
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->RemoveEventListener(LoginService::ON_GET_UNION_USER_SIMPLE_INFO, {this, &ReconnectingView::OnLogined});
    login->RemoveEventListener(LoginService::ON_LOGIN_FAIL, {this, &ReconnectingView::OnLoginFail});
}

void ReconnectingView::OnDestroy() {
    AppStatusManager::SetIgnorePermanently(false);
    StopListening();
    // Takes off what is still registered on the socket, including the OnDisconnect listener from
    // OnStart, which is removed nowhere else. Without it the socket would keep a listener to a
    // destroyed view.
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->RemoveListeners(this);
}

} // namespace zen
