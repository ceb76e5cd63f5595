/*
 * Runs the login screen from its first frame to the switch to the configuration scene. The account
 * in the cookie is the hand-over point: a sign-in path writes it first and then calls Login, which
 * reads it back and sends it. When the socket is down, Login goes through Connect instead, and the
 * connection, version and bundle steps lead back to it through RunPending. Panel visibility also
 * follows the stored account, so a failure must store the change before it calls SetPanels.
 * Replies arrive as events bound to this view, which is why OnDestroy withdraws them.
 */
#include "login/scene/LoginView.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/CheckStringValidUtil.h"
#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "login/GetVersionPlatform.h"
#include "login/HandleForgetPasswordCommand.h"
#include "login/LoginService.h"
#include "login/views/AccountChecks.h"
#include "net/LoginTimeOut.h"
#include "net/ServerStatusChecker.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/app/AppStatusManager.h"
#include "platform/social/FacebookManager.h"
#include "platform/social/SocialManager.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "startup/model/VersionUtil.h"
#include "startup/scene/InitApplication.h"
#include "startup/scene/InitConfigScene.h"
#include "startup/views/LoadingView.h"
#include "startup/views/StageLoading.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {
namespace {

// The one login result that leaves the player no way on: OnLoginFail answers it with an alert that
// quits the game.
constexpr int kLoginRefused = -1;
constexpr std::string_view kFirstStart = "first_start_game";
constexpr std::string_view kLastAppVersion = "LAST_APP_VER";

// An event is silently dropped while there is no analytics manager, so callers need no check of
// their own.
template <class... Values>
void Report(std::string_view event, const Values&... values) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, values...);
}

// Both the build's setting and the stored flag must allow it. With the setting off, an account
// stored with AutoLogin 1 still gets the panels.
bool IsAutoLogin() { return GameConfig::autoLoginEnable && StoredAccount().AutoLogin == 1; }

// Callers pass a whole account, not a change to the stored one: a field they leave out is written
// with the default of UserData.
void Remember(const UserData& account) { Cookie::SetData(Cookie::USER_DATA, account); }

std::string InstalledSourceVer() { return VersionUtil::CurrentSourceVer(); }

void ShowProgress() { LoadingView::Show()->SetStep(LoadingStepEnum::LOGIN); }

void HideProgress() { LoadingView::Hide(); }

void LeaveGame() { QuitGameCommand().Excute(); }

Ref<InputField> FieldAt(const Ref<Node>& panel, std::string_view path) {
    return panel->Find(path)->GetComponent<InputField>();
}

} // namespace

// The handlers are found by these strings, so renaming a method leaves its string as it was, while
// changing a string breaks whatever refers to it.
void LoginView::Describe(Type<LoginView>& type) {
    type.Handler("OnLoginBtnClick", &LoginView::OnLoginBtnClick)
        .Handler("OnRegisterBtnClick", &LoginView::OnRegisterBtnClick)
        .Handler("OnQuickStartBtnClick", &LoginView::OnQuickStartBtnClick)
        .Handler("LoginWithSocialPlatform", &LoginView::LoginWithSocialPlatform)
        .Handler("LoginWithFacebookPlatform", &LoginView::LoginWithFacebookPlatform)
        .Handler("ForgetPwd", &LoginView::ForgetPwd);
}

void LoginView::OnCreate() {
    // Opened on its own, the scene would find nothing set up.
    if (!InitCookie::IsInit) Scene::Load(LevelNameEnum::InitScene);
}

void LoginView::OnStart() {
    // The same test as in OnCreate, because asking for another scene there does not by itself stop
    // this component from starting, and Open relies on the setup being done.
    if (InitCookie::IsInit) StartTask(Open());
}

// The fields are bound first because the steps after it use them. CheckLogin comes last: it may
// start a sign-in at once, and by then the listeners, the panels and the cache have to be ready.
Task LoginView::Open() {
    BindFields();
    if (SoundManager::HasInstance()) SoundManager::GetInstance()->PlayLoginMusic();
    // The key is written right after the report, so later starts find it and the event goes out
    // once for as long as the preferences last.
    if (!Preferences::HasKey(kFirstStart)) {
        Report(kFirstStart);
        Preferences::SetInt(kFirstStart, 1);
    }
    const Ref<FacebookManager> network = FacebookManager::GetInstance();
    network->Listen(FacebookManager::ON_CONNECT_SUCCESS, {this, &LoginView::OnSocialNetworkConnected});
    network->Listen(FacebookManager::ON_CONNECT_FAIL, {this, &LoginView::OnSignInFailed});
    network->Listen(FacebookManager::ON_CONNECT_CANCEL, {this, &LoginView::OnSocialNetworkCancelled});
    const Ref<SocialManager> games = SocialManager::GetInstance();
    games->Listen(SocialManager::ON_CONNECT_SUCCESS, {this, &LoginView::OnGamesServiceConnected});
    games->Listen(SocialManager::ON_CONNECT_FAIL, {this, &LoginView::OnSignInFailed});
    m_GoogleButton->GetNode()->SetActive(true);
    m_AppleButton->GetNode()->SetActive(false);
    ShowVersion();
    SetPanels();
    // Added once here and left alone by RemoveConnectionHandlers, so a connection that drops
    // later, for example during the version request, also ends in OnConnectFail.
    SocketWrapper::GetInstance()->OnDisconnect.Add({this, &LoginView::OnConnectFail});
    co_await Wait::EndOfFrame();

    co_await Wait::NextFrame();
    // Bundles cached under another app version are thrown away before anything loads them. The new
    // version is stored after the clearing, so a start that is cut short in between clears again
    // next time.
    if (Preferences::GetString(kLastAppVersion) != GameConfig::AppVer) {
        Log::Info("Clear cache {}", BundleCache::ClearCache());
        Preferences::SetString(kLastAppVersion, GameConfig::AppVer);
        co_await Wait::NextFrame();
    }
    CheckLogin();
}

// The results of Find are used without a test, so each path here has to match the scene's node
// tree; a renamed node must be renamed here too.
void LoginView::BindFields() {
    m_Panel = GetNode()->Find("Panel");
    m_CanvasGroup = m_Panel->GetComponent<FadeGroup>();
    m_QuickPanel = m_Panel->Find("Panel_Start");
    m_GoogleButton = m_QuickPanel->Find("Button_GooglePlay")->GetComponent<Button>();
    m_AppleButton = m_QuickPanel->Find("Button_GameCenter")->GetComponent<Button>();
    m_AccountPanel = m_Panel->Find("Panel_Account");
    m_LoginPanel = m_AccountPanel->Find("Panel_Login");
    m_LoginAccountInputField = FieldAt(m_LoginPanel, "Panel/Panel_Account/InputField");
    m_LoginPasswdInputField = FieldAt(m_LoginPanel, "Panel/Panel_Passwd/InputField");
    m_RegisterPanel = m_AccountPanel->Find("Panel_Register");
    m_RegisterAccountInputField = FieldAt(m_RegisterPanel, "Panel/Panel_Account/InputField");
    m_RegisterPasswdInputField = FieldAt(m_RegisterPanel, "Panel/Panel_Passwd/InputField");
    m_RegisterPasswdConformField = FieldAt(m_RegisterPanel, "Panel/Panel_PasswdConform/InputField");
    m_RegisterEmailInputField = FieldAt(m_RegisterPanel, "Panel/Panel_Email/InputField");
    m_VersionText = GetNode()->Find("VerText")->GetComponentInChildren<Label>(Search::All);
}

// Gives app version, resource version and platform in one line, such as 1.4.0/1.4.7/ and then the
// platform. OnBundlesChecked calls it again, since the resource version may have changed by then.
void LoginView::ShowVersion() {
    m_VersionText->SetText(
        fmt::format("{}/{}/{}", GameConfig::AppVer, InstalledSourceVer(), GetVersionPlatform::GetPlatform()));
}

// Reads the stored account afresh at each call, so what is stored just before decides the outcome.
// The login panel is a child of the account panel: it is switched on while its parent stays
// hidden, so it is the form that appears when the account panel is opened.
void LoginView::SetPanels() {
    const bool isAuto = IsAutoLogin();
    m_Panel->SetActive(!isAuto);
    if (isAuto) return;
    m_QuickPanel->SetActive(true);
    m_LoginPanel->SetActive(true);
    m_AccountPanel->SetActive(false);
    m_RegisterPanel->SetActive(false);
}

// Without auto login it just fills in the form and waits for the player. Otherwise it picks the
// route by the stored type: Facebook and Google Play accounts sign in with their platform again,
// and a normal account goes straight to Login with the stored name and password.
void LoginView::CheckLogin() {
    const UserData account = StoredAccount();
    if (!IsAutoLogin()) {
        // QuickStart stores the device identifier as the account name. The player never typed it,
        // so the field is left empty instead of showing it.
        m_LoginAccountInputField->SetTextSilently(account.Name == DeviceInfo::UniqueIdentifier() ? "" : account.Name);
        m_LoginPasswdInputField->SetTextSilently(account.Pwd);
        return;
    }
    if (account.LoginType == static_cast<int>(LoginTypeEnum::FACE_BOOK)) return LoginWithFacebookPlatform();
    // An empty name means that nothing usable is stored, as on a fresh install, and Login would
    // refuse it, so the platform sign-in is tried first.
    if (account.LoginType == static_cast<int>(LoginTypeEnum::GOOGLE_PLAY) || account.Name.empty()) {
        return LoginWithSocialPlatform();
    }
    Login();
}

void LoginView::SetInputEnabled(bool enabled) {
    // The group is null until BindFields has run.
    if (m_CanvasGroup) m_CanvasGroup->SetInteractable(enabled);
}

void LoginView::ClearLoginFields() {
    m_LoginAccountInputField->SetTextSilently("");
    m_LoginPasswdInputField->SetTextSilently("");
}

void LoginView::LoginWithFacebookPlatform() {
    Report("account_facebook");
    // Stays set while the platform's sign-in is under way. The handlers for success, failure and
    // cancel each reset it, as does OnDestroy; a new way out of the sign-in must do the same.
    AppStatusManager::SetIgnorePermanently(true);
    ClearLoginFields();
    SetInputEnabled(false);
    ShowBusy(LM::GetText("com@LoginWithFacebook"));
    FacebookManager::GetInstance()->Connect();
}

void LoginView::LoginWithSocialPlatform() {
    AppStatusManager::SetIgnorePermanently(true);
    ClearLoginFields();
    SetInputEnabled(false);
    ShowBusy(LM::GetText("com@LoginWithGooglePlay"));
    SocialManager::GetInstance()->Connect();
}

void LoginView::OnSocialNetworkConnected() {
    AppStatusManager::SetIgnorePermanently(false);
    const Ptr<FacebookUser>& user = FacebookManager::GetInstance()->Player();
    // Stored before Login runs, because Login takes no arguments and reads the account from the
    // cookie. The access token takes the place of the password.
    Remember({.Name = user->id(), .Pwd = user->accessToken, .LoginType = int(LoginTypeEnum::FACE_BOOK)});
    Login();
}

void LoginView::OnSocialNetworkCancelled() {
    AppStatusManager::SetIgnorePermanently(false);
    HideBusy();
    SetInputEnabled(true);
    // This has to come before SetPanels: with auto login still stored, SetPanels would hide the
    // panel and leave the player nothing to press.
    Remember(NoAutoLogin());
    SetPanels();
}

void LoginView::OnGamesServiceConnected() {
    AppStatusManager::SetIgnorePermanently(false);
    const std::string& id = SocialManager::GetInstance()->UserID();
    // The platform gives just an identifier here, so it serves as both name and password.
    Remember({.Name = id, .Pwd = id, .LoginType = int(LoginTypeEnum::GOOGLE_PLAY)});
    Login();
}

// Shared by Facebook and the games service. With no stored name and AutoLogin still 1 it goes on
// with QuickStart and shows no alert; in other cases auto login is switched off and the panels
// come back with the reason.
void LoginView::OnSignInFailed(const std::string& reason) {
    AppStatusManager::SetIgnorePermanently(false);
    HideBusy();
    const UserData account = StoredAccount();
    // A fresh install falls back on an account of this device.
    if (account.Name.empty() && account.AutoLogin == 1) return QuickStart();
    SetInputEnabled(true);
    Remember(NoAutoLogin());
    SetPanels();
    Alert::Show(nullptr, LM::GetText("Social@AuthenticateFail") + "\n" + reason)->SetExtraString("Social Failed");
}

void LoginView::OnQuickStartBtnClick() { ConfirmAccountChange({this, &LoginView::QuickStart}); }

void LoginView::QuickStart() {
    AppStatusManager::SetIgnorePermanently(false);
    ClearLoginFields();
    SetInputEnabled(false);
    // No password is set: the device identifier alone names the account. Being of type NORMAL, it
    // later takes the same route as a typed account.
    Remember(UserData{.Name = DeviceInfo::UniqueIdentifier(), .LoginType = static_cast<int>(LoginTypeEnum::NORMAL)});
    Login();
}

void LoginView::OnLoginBtnClick() { ConfirmAccountChange({this, &LoginView::LoginWithTypedAccount}); }

// Runs the action at once when the stored account is a normal one. For a platform account it asks
// first, since going on overwrites that account in the cookie. The alert's handler copies the
// action because the button is pressed after this call has returned and the reference may be gone.
void LoginView::ConfirmAccountChange(const Action& then) {
    if (StoredAccount().LoginType == static_cast<int>(LoginTypeEnum::NORMAL)) return then();
    Alert::Show(
        LM::GetText("com@LoginTypeDifferent"), [then] { then(); }, nullptr);
}

void LoginView::LoginWithTypedAccount() {
    const std::string name = m_LoginAccountInputField->Text();
    const std::string password = m_LoginPasswdInputField->Text();
    // Trimming serves just to catch blank input. A password of three spaces is refused here, while
    // one with a space at its end is stored and sent as typed.
    if (Trim(name).empty()) return void(Alert::Show(nullptr, LM::GetText("com@nameIsEmpty")));
    if (!CheckStringValidUtil::IsAccountValid(name)) {
        return void(PassesChecks({{m_LoginAccountInputField, false, "com@AccountNameInvalid"}}));
    }
    if (Trim(password).empty()) return void(Alert::Show(nullptr, LM::GetText("com@pwdIsEmpty")));
    // Stored before the version check, which may take many steps and a reconnect; Login finds the
    // account in the cookie whenever it runs.
    Remember(UserData{.Name = name, .Pwd = password, .LoginType = static_cast<int>(LoginTypeEnum::NORMAL)});
    if (m_HasGotVersion) return Login();
    AskVersion({this, &LoginView::Login});
}

void LoginView::OnRegisterBtnClick() {
    const std::string name = m_RegisterAccountInputField->Text();
    const std::string password = m_RegisterPasswdInputField->Text();
    const std::string mail = m_RegisterEmailInputField->Text();
    // Each row holds a field, whether it passes, and the text for when it does not. The mail may
    // be left empty, but one that is given must be valid.
    if (!PassesChecks({
            {m_RegisterAccountInputField, !IsTooShort(name), "com@AccountNameTooShort"},
            {m_RegisterAccountInputField, CheckStringValidUtil::IsAccountValid(name), "com@AccountNameInvalid"},
            {m_RegisterPasswdInputField, !IsTooShort(password), "com@AccountPwdTooShort"},
            {m_RegisterPasswdConformField, password == m_RegisterPasswdConformField->Text(), "com@AccountPwdInvalid"},
            {m_RegisterEmailInputField, mail.empty() || CheckStringValidUtil::IsMailValid(mail), "com@EmailInvalid"},
        })) {
        return;
    }
    if (m_HasGotVersion) return Register();
    AskVersion({this, &LoginView::Register});
}

void LoginView::Register() {
    if (!SocketWrapper::GetInstance()->IsConnected()) return Connect();
    ShowProgress();
    // The form is read when the request goes out, not when the button was pressed, and nothing is
    // stored here. OnLogined stores the account from the server's reply.
    SendLogin(m_RegisterAccountInputField->Text(), m_RegisterPasswdInputField->Text(),
              static_cast<int>(LoginTypeEnum::NORMAL), m_RegisterEmailInputField->Text(), true);
}

void LoginView::ForgetPwd() { HandleForgetPasswordCommand().Excute(false); }

// Safe to call again at any stage, as retries do. Without a connection it hands over to Connect
// and is called again once the socket, versions and bundles are ready.
void LoginView::Login() {
    if (!SocketWrapper::GetInstance()->IsConnected()) return Connect();
    const UserData account = StoredAccount();
    if (!account.Name.empty()) {
        ShowProgress();
        return SendLogin(account.Name, account.Pwd, account.LoginType, "", false);
    }
    HideProgress();
    HideBusy();
    Report("login_name_error", account.LoginType, account.Name, account.AutoLogin);
    Alert::Show(nullptr, LM::GetText("com@LoginNameError"));
    SetInputEnabled(true);
}

void LoginView::SendLogin(const std::string& name, const std::string& password, int type, const std::string& mail,
                          bool isRegister) {
    // A retry comes through here again, so the previous attempt's listeners go first; the new ones
    // are in place before the request is sent, so that no reply is missed.
    RemoveLoginListeners();
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->Listen(LoginService::ON_GET_UNION_USER_SIMPLE_INFO, {this, &LoginView::OnLogined});
    login->Listen(LoginService::ON_LOGIN_FAIL, {this, &LoginView::OnLoginFail});
    login->Listen(LoginService::ON_MEET_NEW_VERSION, {this, &LoginView::OnMeetNewVersion});
    login->ReqLogin(name, password, type, mail, isRegister);
    LoginTimeOut::check({this, &LoginView::OnLoginTimeOut});
    SetInputEnabled(false);
    ShowBusy(LM::GetText("login@logining"));
}

void LoginView::OnLogined() {
    if (!FBIniter::instance) FBIniter::create();
    Log::Info("OnLogined in LoginView !");
    // From here on a connection event must not restart the version check or the login.
    RemoveConnectionHandlers();
    const Ptr<CmdRspLogin>& reply = LoginService::GetInstance()->LoginInfo();
    // The flag makes the next start skip the panels. Name, password and type come from the reply,
    // not from the form, so the server's values are what gets stored.
    UserData account{.UID = LoginService::GetInstance()->UID(), .AutoLogin = 1};
    if (reply) {
        account.Name = reply->login_name;
        account.Pwd = reply->password;
        account.LoginType = reply->type;
        account.Mail = reply->email;
    }
    Remember(account);
    if (reply) return InitConfigScene::LoadScene();
    HideBusy();
    // Without a reply the stored account has no name, so auto login is taken back before SetPanels
    // reads it and the player can choose again.
    account.AutoLogin = 0;
    Remember(account);
    SetPanels();
    SetInputEnabled(true);
}

void LoginView::OnLoginFail(int result) {
    HideProgress();
    HideBusy();
    if (result == kLoginRefused) {
        return void(Alert::Show(LeaveGame, LM::GetText("com@loginFailAlert"))->SetExtraString("com@loginFailAlert"));
    }
    SetInputEnabled(true);
    // With auto login off, the panels are already showing and the typed text is kept for
    // correction. Otherwise the stored account is replaced, so that the same failing login is not
    // repeated at the next start.
    if (!IsAutoLogin()) return;
    Remember(NoAutoLogin());
    ClearLoginFields();
    SetPanels();
}

void LoginView::OnLoginTimeOut() {
    // A reply that comes after the time-out must not log in behind the retry alert, so the
    // listeners go before the server's status is asked for.
    RemoveLoginListeners();
    ServerStatusChecker::check({this, &LoginView::OnServerStatus});
}

void LoginView::OnServerStatus(bool isRunning) {
    HideProgress();
    HideBusy();
    if (!isRunning) return;
    SetInputEnabled(true);
    // Retry goes through Login, which sends the stored account again and reconnects first if the
    // socket has dropped in the meantime.
    Alert::Show({this, &LoginView::Login}, LM::GetText("com@loginFailTimeOut"), {}, LM::GetText("com@retry"))
        ->SetExtraString("com@loginFailTimeOut");
}

void LoginView::RemoveLoginListeners() {
    // Tested first so that cleaning up does not ask for a service that does not exist.
    if (!LoginService::HasInstance()) return;
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->RemoveEventListener(LoginService::ON_GET_UNION_USER_SIMPLE_INFO, {this, &LoginView::OnLogined});
    login->RemoveEventListener(LoginService::ON_LOGIN_FAIL, {this, &LoginView::OnLoginFail});
    login->RemoveEventListener(LoginService::ON_MEET_NEW_VERSION, {this, &LoginView::OnMeetNewVersion});
}

void LoginView::ShowBusy(const std::string& text) {
    StageLoading::Show();
    StageLoading::SetText(text);
}

void LoginView::HideBusy() { StageLoading::Hide(); }

// The services outlive this view, so whatever would call back into it is withdrawn here. The
// pending action is emptied because it holds the view. The bundle callbacks are not withdrawn;
// they test m_Destroyed and return.
void LoginView::OnDestroy() {
    if (LoginService::HasInstance()) {
        RemoveLoginListeners();
        LoginService::GetInstance()->RemoveEventListener(LoginService::ON_GET_VERSION,
                                                         {this, &LoginView::OnGetVersion});
    }
    if (FacebookManager::HasInstance()) FacebookManager::GetInstance()->ClearEvents(this);
    if (SocialManager::HasInstance()) SocialManager::GetInstance()->ClearEvents(this);
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->RemoveListeners(this);
    AppStatusManager::SetIgnorePermanently(false);
    m_ReqCallBackVersion = {};
    m_Destroyed = true;
}

} // namespace zen
