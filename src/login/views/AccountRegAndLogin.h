#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class Button;
class DisableButton;
class Label;
class TEvent;

/// The account panel of a guest: register, sign in to another account, link a platform account, log out, or get a lost
/// account back.
class AccountRegAndLogin : public Component {
public:
    static void Describe(Type<AccountRegAndLogin>& type);

    void OnRegisterBtnClick();
    void OnLoginBtnClick();
    void OnFacebookBtnClick();
    void OnSocialBtnClick();
    void OnLogoutBtnClick();
    void OnLostAccountBtnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ConnectFacebook();
    void ConnectGamesService();
    /// A failure names its reason; a cancel names none.
    void OnConnectResult(bool bConnected, const std::optional<std::string>& failure, bool isGamesService);
    void OnRegisterResult(bool bRegistered);

    int m_LoginTypeEnum = 0;
    Ref<Label> m_IDText;
    Ref<Button> m_GoogleButton;
    Ref<Button> m_GameCenterButton;
    Ref<Button> m_FacebookButton;
    Ref<DisableButton> m_Busy;
    UserData m_Account;
    /// The login type of the sign-in account that this panel asked to link, until the server answers.
    std::optional<int> m_LinkingType;
};

} // namespace zen
