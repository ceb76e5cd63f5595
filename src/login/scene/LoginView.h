#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class FadeGroup;
class InputField;
class Label;
class TEvent;
class UpdatingView;
struct UserData;

/// The login screen. It walks the road into the game: servers chosen by ping when the stored choice is stale, the
/// connection, the versions, the bundle check, the language and configuration bundles, and the login itself, with the
/// account stored on the device, one that the player types or registers, a device account, or a platform sign-in. Each
/// failure ends with the panels usable again, or with an alert whose button goes on.
class LoginView : public Component {
public:
    static void Describe(Type<LoginView>& type);
    /// Parses the store's table of product ids once the tables' bundles are in; given by the store.
    static void SetStoreTableParser(void (*parse)());

    void OnLoginBtnClick();
    void OnRegisterBtnClick();
    void OnQuickStartBtnClick();
    void LoginWithSocialPlatform();
    void LoginWithFacebookPlatform();
    void ForgetPwd();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task Open();
    void BindFields();
    void ShowVersion();
    void SetPanels();
    void CheckLogin();
    void SetInputEnabled(bool enabled);
    void ClearLoginFields();

    void OnSocialNetworkConnected();
    void OnSocialNetworkCancelled();
    void OnGamesServiceConnected();
    void OnSignInFailed(const std::string& reason);
    void QuickStart();
    void LoginWithTypedAccount();
    void ConfirmAccountChange(const Action& then);

    void Login();
    void SendLogin(const std::string& name, const std::string& password, int type, const std::string& mail,
                   bool isRegister);
    void Register();
    void Connect();
    void ChooseContentServer();
    void OnContentServerChosen(const std::string& address);
    void ChooseGameServer();
    void OnGameServerChosen(const std::string& host, int port);
    void OnConnected();
    void OnConnectFail();
    void RemoveConnectionHandlers();

    void AskVersion(const Action& pending = {});
    void OnGetVersion(int result);
    void OnMeetNewVersion();
    void ShowUpdateAppAlert();
    void CheckBundles();
    void OnBundlesChecked();
    void LoadConfigBundles();
    void OnConfigBundlesLoaded(bool isLoaded);
    void RunPending();

    void OnLogined();
    void OnLoginFail(int result);
    void OnLoginTimeOut();
    void OnServerStatus(bool isRunning);
    void RemoveLoginListeners();

    static void ShowBusy(const std::string& text);
    static void HideBusy();

    Ref<Node> m_Panel;
    Ref<FadeGroup> m_CanvasGroup;
    Ref<Node> m_QuickPanel;
    Ref<Button> m_GoogleButton;
    Ref<Button> m_AppleButton;
    Ref<Node> m_AccountPanel;
    Ref<Node> m_LoginPanel;
    Ref<InputField> m_LoginAccountInputField;
    Ref<InputField> m_LoginPasswdInputField;
    Ref<Node> m_RegisterPanel;
    Ref<InputField> m_RegisterAccountInputField;
    Ref<InputField> m_RegisterPasswdInputField;
    Ref<InputField> m_RegisterPasswdConformField;
    Ref<InputField> m_RegisterEmailInputField;
    Ref<Label> m_VersionText;
    bool m_HasGotVersion = false;
    /// The login or the registration, to run once the versions and bundles are done. It stays after use.
    Action m_ReqCallBackVersion;
    bool m_Destroyed = false;
    /// While the bundle check runs.
    Ref<UpdatingView> m_UpdatingView;
};

} // namespace zen
