#include "login/views/AccountManageView.h"

#include "core/Cookie.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"
#include "login/views/AccountChecks.h"
#include "login/views/AccountView.h"
#include "platform/social/FacebookManager.h"
#include "platform/social/SocialManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

#include <algorithm>

namespace zen {
namespace {

/// Forgets the account on this device, so that the next start asks for one, and ends the game.
void LogOut(UserData account) {
    account.AutoLogin = 0;
    account.Name.clear();
    account.Pwd.clear();
    Cookie::SetData(Cookie::USER_DATA, account);
    QuitGameCommand().Excute();
}

void AskToLogOut(const Action& logOut) {
    Alert::Show(
        LM::GetText("com@confirmLogoutHint"), [logOut] { logOut(); }, nullptr);
}

std::string PlayerIdText() { return LM::GetText("com@PlayerIDWithParm", LoginService::GetInstance()->UID()); }

} // namespace

void AccountManageView::Describe(Type<AccountManageView>& type) {
    type.Handler("OnChangePasswordBtnClick", &AccountManageView::OnChangePasswordBtnClick)
        .Handler("OnChangeMailBtnClick", &AccountManageView::OnChangeMailBtnClick)
        .Handler("OnLogoutBtnClick", &AccountManageView::OnLogoutBtnClick);
}

void AccountManageView::OnCreate() {
    m_AccountText = GetNode()->Find("Panel_Info/Text_Account")->GetComponentInChildren<Label>(Search::All);
    m_IDText = GetNode()->Find("Panel_Info/Text_ID")->GetComponentInChildren<Label>(Search::All);
    m_MailButtonText =
        GetNode()->Find("Panel_Button/Button_ChangeMail/Text")->GetComponentInChildren<TText>(Search::All);
    LoginService::GetInstance()->Listen(LoginService::ON_CHANGE_PWD_OR_MAIL, {this, &AccountManageView::Refresh});
}

void AccountManageView::Refresh() {
    m_Account = StoredAccount();
    m_AccountText->SetText(m_Account.Name);
    m_IDText->SetText(PlayerIdText());
    m_MailButtonText->SetLangID(m_Account.Mail.empty() ? "com@BindMail" : "com@changeMail");
}

void AccountManageView::OnChangePasswordBtnClick() { AccountView::OpenOver(*this, AccountView::PWD_VIEW); }

void AccountManageView::OnChangeMailBtnClick() { AccountView::OpenOver(*this, AccountView::MAIL_VIEW); }

void AccountManageView::OnLogoutBtnClick() {
    AskToLogOut({this, [this] { LogOut(m_Account); }});
}

void AccountSocialView::Describe(Type<AccountSocialView>& type) {
    type.Field("m_SocialPlatformIcon", &AccountSocialView::m_SocialPlatformIcon)
        .Handler("OnLogoutBtnClick", &AccountSocialView::OnLogoutBtnClick)
        .Handler("OnRegisterBtnClick", &AccountSocialView::OnRegisterBtnClick);
}

void AccountSocialView::OnCreate() {
    m_Spin = GetNode()->Find("Panel/Image/Spin");
    m_PlatformIcon = GetNode()->Find("Panel/Image/Image")->GetComponent<Image>();
    m_Picture = GetNode()->Find("Panel/Image")->GetComponent<Image>();
    m_IDText = GetNode()->Find("Panel/Panel/Text_ID")->GetComponentInChildren<Label>(Search::All);
    m_AccountText = GetNode()->Find("Panel/Panel/Text_Account")->GetComponentInChildren<Label>(Search::All);
    m_Logout = GetNode()->Find("Panel_Logout");
    m_RegisterButton = GetNode()->Find("Panel_Logout/Button_Register")->GetComponent<Button>();
    m_RegisterText = GetNode()->Find("Panel_Logout/Button_Register/Text")->GetComponentInChildren<TText>(Search::All);
    m_Account = StoredAccount();

    const Ref<SocialManager> games = SocialManager::GetInstance();
    if (!games->IsInit()) games->Initialize();
    const Ref<FacebookManager> network = FacebookManager::GetInstance();
    if (!network->IsInit()) network->Initialize();
    games->Listen(SocialManager::ON_CONNECT_SUCCESS, {this, &AccountSocialView::OnConnected});
    network->Listen(FacebookManager::ON_CONNECT_SUCCESS, {this, &AccountSocialView::OnConnected});
    LoginService::GetInstance()->Listen(LoginService::ON_REGISTER, {this, &AccountSocialView::RefreshRegisterButton});
}

void AccountSocialView::OnStart() {
    m_IDText->SetText(PlayerIdText());
    m_Logout->SetActive(true);
    constexpr int kSocialNetworkIcon = 2;
    const int icon = IsSocialNetwork() ? kSocialNetworkIcon
                                       : std::clamp(int(SocialManager::GetInstance()->SocialPlatformType()), 0,
                                                    int(m_SocialPlatformIcon.Count()) - 1);
    if (m_SocialPlatformIcon.HasIndex(icon)) m_PlatformIcon->SetPicture(m_SocialPlatformIcon[icon]);
    IsSocialNetwork() ? FacebookManager::GetInstance()->Connect() : SocialManager::GetInstance()->Connect();
    RefreshRegisterButton();
}

void AccountSocialView::RefreshRegisterButton() {
    const bool isBound = PlayerRecord(&CUserData::base_info)->bind_third_part != 0;
    m_RegisterButton->SetInteractable(!isBound);
    m_RegisterText->SetLangID(isBound ? "com@AlreadyRegistered" : "com@register");
}

void AccountSocialView::OnConnected() {
    m_PictureTask.Stop();
    m_PictureTask = StartTask(ShowPicture());
    const Ptr<LocalUserProfile> user = IsSocialNetwork()
                                           ? Ptr<LocalUserProfile>(FacebookManager::GetInstance()->Player())
                                           : SocialManager::GetInstance()->Player();
    if (user) m_AccountText->SetText(LM::GetText("com@AccountWithParm", user->userName()));
}

Task AccountSocialView::ShowPicture() {
    const auto user = [this]() -> Ptr<LocalUserProfile> {
        if (IsSocialNetwork()) return FacebookManager::GetInstance()->Player();
        return SocialManager::GetInstance()->Player();
    };
    while (user()) {
        if (const Ptr<Picture> picture = user()->image()) {
            m_Spin->SetActive(false);
            m_Picture->SetPicture(picture);
            co_return;
        }
        co_await Wait::EndOfFrame();
    }
}

void AccountSocialView::OnRegisterBtnClick() { AccountView::OpenOver(*this, AccountView::REG_VIEW); }

void AccountSocialView::OnLogoutBtnClick() {
    AskToLogOut({this, [this] {
                     IsSocialNetwork() ? FacebookManager::GetInstance()->SignOut()
                                       : SocialManager::GetInstance()->SignOut();
                     LogOut(StoredAccount());
                 }});
}

void AccountSocialView::OnDestroy() {
    if (SocialManager::HasInstance()) SocialManager::GetInstance()->ClearEvents(this);
    if (FacebookManager::HasInstance()) FacebookManager::GetInstance()->ClearEvents(this);
}

} // namespace zen
