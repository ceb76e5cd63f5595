#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class Label;
class Picture;
class Image;
class Button;
class TText;

/// The account panel of a player with an account name and password: the account, the player id, a new password or mail
/// address, and logging out.
class AccountManageView : public Component {
public:
    static void Describe(Type<AccountManageView>& type);

    void OnChangePasswordBtnClick();
    void OnChangeMailBtnClick();
    void OnLogoutBtnClick();

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
    void Refresh();

    Ref<Label> m_AccountText;
    Ref<Label> m_IDText;
    Ref<TText> m_MailButtonText;
    UserData m_Account;
};

/// The account panel of a player who signed in with a platform: that sign-in, binding an account name and password to
/// it, and logging out.
class AccountSocialView : public Component {
public:
    static void Describe(Type<AccountSocialView>& type);

    void OnLogoutBtnClick();
    void OnRegisterBtnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool IsSocialNetwork() const { return m_Account.LoginType == 1; }
    void RefreshRegisterButton();
    void OnConnected();
    Task ShowPicture();

    Ref<Node> m_Spin;
    Ref<Image> m_PlatformIcon;
    Ref<Image> m_Picture;
    Ref<Label> m_IDText;
    Ref<Label> m_AccountText;
    Ref<Node> m_Logout;
    Ref<Button> m_RegisterButton;
    Ref<TText> m_RegisterText;
    List<Ptr<Picture>> m_SocialPlatformIcon;
    TaskHandle m_PictureTask;
    UserData m_Account;
};

} // namespace zen
