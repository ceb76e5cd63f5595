// The login view's way to the servers: connecting, choosing the content and game servers, the version check and the
// bundles of tables, after which the login that was waiting goes ahead.

#include "base/Log.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "login/GetVersionPlatform.h"
#include "login/LoginService.h"
#include "login/scene/LoginView.h"
#include "net/PingCDN.h"
#include "net/PingIP.h"
#include "net/ServerErrorProxy.h"
#include "net/SocketWrapper.h"
#include "net/StoredChoice.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/links/OpenStoreURLCommand.h"
#include "startup/ABInit.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"
#include "startup/model/VersionUtil.h"
#include "startup/views/LoadingView.h"
#include "startup/views/UpdatingView.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {
namespace {

// Null until a parser is given, in which case the step is skipped. Being atomic, it may be set on
// one thread while the login loads it on another.
std::atomic<void (*)()> g_ParseStoreTable = nullptr;

// Serves twice: as the result of a version request and as the key of the matching row in the table
// of server errors.
constexpr int kUnknownPlatform = 123;

const List<std::string> kConfigBundles = {"xmls/bundle_lang/text", "xmls/bundle_s_starcloud", "xmls/bundle_conf_common",
                                          "xmls/bundle_conf_1",    "xmls/bundle_conf_2",      "xmls/bundle_conf_sub"};

template <class... Values>
void Report(std::string_view event, const Values&... values) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, values...);
}

void HideProgress() { LoadingView::Hide(); }

void LeaveGame() { QuitGameCommand().Excute(); }

} // namespace

// Works as a loop through callbacks: each missing choice is made and stored, and then Connect runs
// again from the top. With neither choice stored it passes three times: the first picks the
// content server, the second the game server, and the third opens the socket.
void LoginView::Connect() {
    if (kContentServerChoice.IsStale()) return ChooseContentServer();
    if (kGameServerChoice.IsStale()) return ChooseGameServer();
    GameConfig::IP = Preferences::GetString(kGameServerChoice.hostKey);
    GameConfig::PORT = Preferences::GetInt("PORT");
    GameConfig::SOURCE_URL = Preferences::GetString(kContentServerChoice.hostKey);
    const Ref<SocketWrapper> socket = SocketWrapper::GetInstance();
    // A socket that is already open will not report a new connection, so the next step is called
    // directly.
    if (socket->IsConnected()) return OnConnected();

    Report("connect_socket_login", AnalyticsParams{{"ip", GameConfig::IP}, {"port", GameConfig::PORT}});
    // Clears what an earlier attempt left, so that one connection does not run OnConnected twice.
    RemoveConnectionHandlers();
    socket->OnConnectSucess.Add({this, &LoginView::OnConnected});
    socket->OnConnectFail.Add({this, &LoginView::OnConnectFail});
    socket->Connect(GameConfig::IP, GameConfig::PORT);
    SetInputEnabled(false);
    ShowBusy(LM::GetText("login@connecting"));
}

void LoginView::ChooseContentServer() {
    ShowBusy("CDN - " + LM::GetText("com@testInternet"));
    PingCDN::Ping({this, &LoginView::OnContentServerChosen});
}

void LoginView::OnContentServerChosen(const std::string& address) {
    // An empty address means that no server could be chosen, which is handled like a failed
    // connection.
    if (address.empty()) return OnConnectFail();
    GameConfig::SOURCE_URL = address;
    kContentServerChoice.Store(address);
    Connect();
}

void LoginView::ChooseGameServer() {
    ShowBusy("Game - " + LM::GetText("com@testInternet"));
    PingIP::Ping(IPType::Login, {this, &LoginView::OnGameServerChosen});
}

void LoginView::OnGameServerChosen(const std::string& host, int port) {
    if (host.empty()) return OnConnectFail();
    GameConfig::IP = host;
    GameConfig::PORT = port;
    kGameServerChoice.Store(host);
    // The host and the port are stored under separate keys, and Connect reads both back from the
    // preferences. Both must be written before it runs, or the new host would be paired with the
    // old port.
    Preferences::SetInt("PORT", port);
    Connect();
}

// On the first connection the versions are still unknown and are asked for. After a later
// reconnect they are kept, and the waiting action goes ahead at once.
void LoginView::OnConnected() {
    RemoveConnectionHandlers();
    if (!m_HasGotVersion) return AskVersion();
    RunPending();
}

void LoginView::OnConnectFail() {
    // The bundle check does not need this socket. Login and Register test the connection when they
    // run afterwards, so a drop during the check is made good then.
    if (m_UpdatingView) return Log::Warning("正在更新资源，忽略socket 断开");
    RemoveConnectionHandlers();
    HideBusy();
    HideProgress();
    // An alert that is already open is left alone, so repeated failures do not pile up; the
    // failure is still counted below.
    if (!Alert::HasInstance()) {
        const auto retry = [this] {
            // Forgetting the game server makes Connect ping for one again instead of retrying the
            // one that failed. The content server's choice is kept.
            kGameServerChoice.Forget();
            Connect();
        };
        Alert::Show({this, retry}, LM::GetText("com@connectFail"), {}, LM::GetText("com@retry"))
            ->SetExtraString("com@connectFail");
    }
    AnalyticsManager::OnSocketCounter(true, SocketCounterType::Fail);
}

void LoginView::RemoveConnectionHandlers() {
    const Ref<SocketWrapper> socket = SocketWrapper::GetInstance();
    socket->OnConnectSucess.Remove({this, &LoginView::OnConnected});
    socket->OnConnectFail.Remove({this, &LoginView::OnConnectFail});
}

void LoginView::AskVersion(const Action& pending) {
    // An empty action leaves the waiting one in place. That matters when the socket is down:
    // Connect leads to OnConnected, which calls this again without an action, and the login or
    // registration must survive that.
    if (pending) m_ReqCallBackVersion = pending;
    if (!SocketWrapper::GetInstance()->IsConnected()) return Connect();
    LoginService::GetInstance()->Listen(LoginService::ON_GET_VERSION, {this, &LoginView::OnGetVersion});
    LoginService::GetInstance()->ReqVersion(GetVersionPlatform::GetPlatform());
}

// The app version is tested before the resources, since an outdated app has to be replaced anyway.
// Other failures offer to ask again, except for an unknown platform, where asking again would give
// the same answer and the alert quits.
void LoginView::OnGetVersion(int result) {
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->RemoveEventListener(LoginService::ON_GET_VERSION, {this, &LoginView::OnGetVersion});
    if (result == 0 && VersionUtil::NeedUpdateAppVer()) {
        Log::Warning("LoginView - The server asks for version {}", login->ServerAppVer);
        return ShowUpdateAppAlert();
    }
    if (result == 0) {
        Log::Info("LoginView - Resources: built in {}, server {}", GameConfig::SourceVer, login->ServerSourceVer);
        if (VersionUtil::CompareVers(GameConfig::SourceVer, login->ServerSourceVer) == 1) {
            Log::Warning("LoginView - The built-in resources {} are newer than the server's", GameConfig::SourceVer);
            // With 1.0.5 built in and 1.0.3 on the server, the wanted version becomes 1.0.5.
            // OnBundlesChecked later records this value as installed, so the record does not fall
            // behind what the app brought along.
            login->ServerSourceVer = GameConfig::SourceVer;
        }
        m_HasGotVersion = true;
        Report("get_version_success");
        return CheckBundles();
    }

    Report("get_version_fail");
    HideBusy();
    if (result != kUnknownPlatform) {
        return void(Alert::Show([this] { AskVersion(); }, LM::GetText("com@getSourceVerFail")));
    }
    const Ptr<ServerErrorProxy> errors = ServerErrorProxy::Existing();
    // The error table is parsed in OnConfigBundlesLoaded, which comes after this step, so on a
    // first pass it may not be there. A fixed text then stands in.
    if (errors && errors->IsDone() && errors->HasDataVO(kUnknownPlatform)) {
        const Ptr<ServerErrorVO> row = errors->FindDataVO(kUnknownPlatform);
        Alert::Show(LeaveGame, row->Message)->SetAlertType(static_cast<AlertType>(row->AlertType));
    } else {
        Alert::Show(LeaveGame, fmt::format("Unknown platform : {}", kUnknownPlatform));
    }
}

void LoginView::ShowUpdateAppAlert() {
    HideBusy();
    HideProgress();
    const auto update = [] {
        New<OpenStoreURLCommand>()->Excute();
        LeaveGame();
    };
    Alert::Show(update, LM::GetText("com@updateAppVer", GameConfig::AppVer, LoginService::GetInstance()->ServerAppVer),
                {}, LM::GetText("login@Update"));
}

// A login can reveal that the server has moved on since the version check. A new app version wins;
// for new resources the bundle check runs again and the login follows it.
void LoginView::OnMeetNewVersion() {
    if (VersionUtil::NeedUpdateAppVer()) return ShowUpdateAppAlert();
    if (!VersionUtil::NeedUpdateSourceVer()) return;
    HideProgress();
    HideBusy();
    CheckBundles();
}

void LoginView::CheckBundles() {
    // Holding the view also marks the check as running, which OnConnectFail relies on;
    // OnBundlesChecked clears it.
    m_UpdatingView = UpdatingView::Create();
    m_UpdatingView->onCompleteAction = {this, &LoginView::OnBundlesChecked};
}

void LoginView::OnBundlesChecked() {
    m_UpdatingView = nullptr;
    if (m_Destroyed) return;
    const std::string& version = LoginService::GetInstance()->ServerSourceVer;
    Log::Info("AB CHECK SUCESS   SOURCE VER: {}", version);
    Ptr<VersionData> installed = Cookie::GetData<VersionData>(Cookie::VERSION_DATA);
    // Written once the check is complete, so an interrupted one is not recorded as installed.
    // Ensure covers a device with no record yet.
    installed.Ensure().SourceVer = version;
    Cookie::SetData(Cookie::VERSION_DATA, installed);
    ShowVersion();
    LoadConfigBundles();
}

void LoginView::LoadConfigBundles() {
    // One that the content server does not list cannot be had, and waiting for it would hold up the login for good.
    List<std::string> listed;
    for (const std::string& bundle : kConfigBundles) {
        // With no list from the content server nothing can be ruled out, so the whole set is
        // requested.
        if (!ABInit::dic || ABInit::dic->Contains(bundle)) {
            listed.Add(bundle);
        } else {
            Log::Warning("LoginView - The content server lists no {}", bundle);
        }
    }
    ABLoader::loadAssetBundles(listed, {this, &LoginView::OnConfigBundlesLoaded});
}

void LoginView::OnConfigBundlesLoaded(bool isLoaded) {
    if (m_Destroyed) return;
    // Without its tables the game cannot go on, and a second try often gets them.
    if (!isLoaded) {
        HideBusy();
        HideProgress();
        return void(Alert::Show({this, &LoginView::LoadConfigBundles}, LM::GetText("com@loadConfigFail"), {},
                                LM::GetText("com@retry")));
    }
    // These read the tables that have just been loaded, so they must stay behind the test above
    // and ahead of RunPending.
    PlatformConfig::GetInstance()->LoadXML();
    LM::Reset();
    ParamConfProxy::GetInstance()->ParseConfig();
    ServerErrorProxy::GetInstance()->ParseConfig();
    if (const auto parse = g_ParseStoreTable.load()) parse();
    RunPending();
}

void LoginView::SetStoreTableParser(void (*parse)()) { g_ParseStoreTable = parse; }

// With nothing waiting, as when auto login started with Login itself, the stored account is logged
// in.
void LoginView::RunPending() {
    // Held by the view and holding it, so it is let go once it runs.
    if (const Action pending = std::exchange(m_ReqCallBackVersion, {})) return pending();
    Login();
}

} // namespace zen
