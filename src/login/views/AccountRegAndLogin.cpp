#include "login/views/AccountRegAndLogin.h"

#include "core/Cookie.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "login/HandleForgetPasswordCommand.h"
#include "login/LoginService.h"
#include "login/views/AccountChecks.h"
#include "login/views/AccountView.h"
#include "platform/app/AppStatusManager.h"
#include "platform/social/FacebookManager.h"
#include "platform/social/SocialManager.h"
#include "startup/views/StageLoading.h"
#include "ui/block/DisableButton.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {
namespace {

bool IsPlatformAccount(int type) {
    return type >= int(LoginTypeEnum::FACE_BOOK) && type <= int(LoginTypeEnum::GAME_CENTER);
}

void Ask(std::string_view key, const Action& onYes) {
    Alert::Show(
        LM::GetText(key), [onYes] { onYes(); }, nullptr);
}

} // namespace

void AccountRegAndLogin::Describe(Type<AccountRegAndLogin>& type) {
    type.Handler("OnRegisterBtnClick", &AccountRegAndLogin::OnRegisterBtnClick)
        .Handler("OnLoginBtnClick", &AccountRegAndLogin::OnLoginBtnClick)
        .Handler("OnFacebookBtnClick", &AccountRegAndLogin::OnFacebookBtnClick)
        .Handler("OnSocialBtnClick", &AccountRegAndLogin::OnSocialBtnClick)
        .Handler("OnLogoutBtnClick", &AccountRegAndLogin::OnLogoutBtnClick)
        .Handler("OnLostAccountBtnClick", &AccountRegAndLogin::OnLostAccountBtnClick);
}

void AccountRegAndLogin::OnCreate() {
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->Listen(LoginService::ON_REGISTER, {this, [this] { OnRegisterResult(true); }});
    login->Listen(LoginService::ON_REGISTER_FAIL, {this, [this] { OnRegisterResult(false); }});
    m_IDText = GetNode()->Find("Text")->GetComponentInChildren<Label>(Search::All);
    m_GoogleButton = GetNode()->Find("Button_Google")->GetComponent<Button>();
    m_GameCenterButton = GetNode()->Find("Button_GameCenter")->GetComponent<Button>();
    m_FacebookButton = GetNode()->Find("Button_Facebook")->GetComponent<Button>();
}

void AccountRegAndLogin::OnStart() {
    m_LoginTypeEnum = int(LoginTypeEnum::GOOGLE_PLAY);
    m_GoogleButton->GetNode()->SetActive(true);
    m_GameCenterButton->GetNode()->SetActive(false);

    const Ref<SocialManager> games = SocialManager::GetInstance();
    games->Listen(SocialManager::ON_CONNECT_SUCCESS, {this, [this] { OnConnectResult(true, {}, true); }});
    games->Listen(SocialManager::ON_CONNECT_FAIL,
                  {this, [this](const std::string& reason) { OnConnectResult(false, reason, true); }});
    const Ref<FacebookManager> network = FacebookManager::GetInstance();
    network->Listen(FacebookManager::ON_CONNECT_SUCCESS, {this, [this] { OnConnectResult(true, {}, false); }});
    network->Listen(FacebookManager::ON_CONNECT_FAIL,
                    {this, [this](const std::string& reason) { OnConnectResult(false, reason, false); }});
    network->Listen(FacebookManager::ON_CONNECT_CANCEL, {this, [this] { OnConnectResult(false, {}, false); }});
    m_Account = StoredAccount();
    m_IDText->SetText(LM::GetText("com@PlayerIDWithParm", LoginService::GetInstance()->UID()));
}

void AccountRegAndLogin::OnRegisterBtnClick() { AccountView::OpenOver(*this, AccountView::REG_VIEW); }

void AccountRegAndLogin::OnLoginBtnClick() {
    Ask("com@switchAccountAlert", {this, [this] { AccountView::OpenOver(*this, AccountView::LOGIN_VIEW); }});
}

void AccountRegAndLogin::OnFacebookBtnClick() {
    Ask("com@loginFBNeedRestart", {this, &AccountRegAndLogin::ConnectFacebook});
}

void AccountRegAndLogin::OnSocialBtnClick() {
    Ask("com@LoginGoogleNeedRestart", {this, &AccountRegAndLogin::ConnectGamesService});
}

void AccountRegAndLogin::ConnectFacebook() {
    AppStatusManager::SetIgnorePermanently(true);
    m_Busy = DisableButton::Show(m_FacebookButton);
    FacebookManager::GetInstance()->Connect();
}

void AccountRegAndLogin::ConnectGamesService() {
    AppStatusManager::SetIgnorePermanently(true);
    m_Busy = DisableButton::Show(m_GoogleButton);
    SocialManager::GetInstance()->Connect();
}

void AccountRegAndLogin::OnConnectResult(bool bConnected, const std::optional<std::string>& failure,
                                         bool isGamesService) {
    AppStatusManager::SetIgnorePermanently(false);
    if (m_Busy) m_Busy->forceClose();
    m_Busy = nullptr;

    if (bConnected) {
        const Ptr<LoginService> login = LoginService::GetInstance();
        if (isGamesService) {
            const std::string& id = SocialManager::GetInstance()->UserID();
            m_LinkingType = m_LoginTypeEnum;
            login->ReqRegist(m_LoginTypeEnum, id, id, m_Account.Name, "", 0);
        } else {
            const Ptr<FacebookUser>& user = FacebookManager::GetInstance()->Player();
            m_LinkingType = int(LoginTypeEnum::FACE_BOOK);
            login->ReqRegist(int(LoginTypeEnum::FACE_BOOK), user->id(), user->accessToken, m_Account.Name, "", 0);
        }
        // The registration's answer may well come first; then no overlay is wanted.
        StartTask([](Ref<AccountRegAndLogin> self) -> Task {
            co_await Wait::NextFrame();
            co_await Wait::EndOfFrame();
            if (self && self->IsActiveAndEnabled()) StageLoading::Show();
        }(this));
        return;
    }
    StageLoading::Hide();
    if (!failure) return;
    const Action retry = isGamesService ? Action{this, &AccountRegAndLogin::ConnectGamesService}
                                        : Action{this, &AccountRegAndLogin::ConnectFacebook};
    Alert::Show(
        LM::GetText("Social@AuthenticateFail") + "\n" + *failure, [retry] { retry(); }, nullptr, {},
        LM::GetText("com@retry"), LM::GetText("com@Cancel"))
        ->SetExtraString("Social Failed");
}

void AccountRegAndLogin::OnRegisterResult(bool bRegistered) {
    StopTasks();
    StageLoading::Hide();
    const std::optional<int> linked = std::exchange(m_LinkingType, std::nullopt);
    if (!bRegistered) return;
    // Decided by the account just registered: a linked sign-in account takes a restart, a name and password
    // registered in a window on top make this a plain account.
    const int registered = linked.value_or(StoredAccount().LoginType);
    if (IsPlatformAccount(registered)) return QuitGameCommand().Excute();
    if (registered != int(LoginTypeEnum::NORMAL)) return;
    if (const Ref<AccountView> window = AccountView::Of(*this)) {
        window->SetViewName(AccountView::MANAGE_VIEW);
        window->RefreshView();
    }
}

void AccountRegAndLogin::OnLogoutBtnClick() {
    Ask("com@confirmLogoutHint2", {this, [this] {
                                       m_Account.AutoLogin = 0;
                                       m_Account.Name.clear();
                                       m_Account.Pwd.clear();
                                       Cookie::SetData(Cookie::USER_DATA, m_Account);
                                       QuitGameCommand().Excute();
                                   }});
}

void AccountRegAndLogin::OnLostAccountBtnClick() { HandleForgetPasswordCommand().Excute(true); }

void AccountRegAndLogin::OnDestroy() {
    AppStatusManager::SetIgnorePermanently(false);
    if (SocialManager::HasInstance()) SocialManager::GetInstance()->ClearEvents(this);
    if (FacebookManager::HasInstance()) FacebookManager::GetInstance()->ClearEvents(this);
}

} // namespace zen
