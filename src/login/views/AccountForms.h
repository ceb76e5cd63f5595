#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class InputField;

/// Registers an account name and password: for a guest in place of the device account, for a platform account
/// beside it.
class AccountRegView : public Component {
public:
    static void Describe(Type<AccountRegView>& type);
    void Confirm();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRegistered();

    Ref<InputField> m_Account;
    Ref<InputField> m_Password;
    Ref<InputField> m_Confirmation;
    Ref<InputField> m_Mail;
    UserData m_Record;
};

/// Signs this device in to another account; the game then starts again with it.
class AccountLoginView : public Component {
public:
    static void Describe(Type<AccountLoginView>& type);
    void Confirm();
    void ForgetPassword();

private:
    void OnCreate() override;
    void OnSwitched();
    void OnSwitchFailed();

    Ref<InputField> m_Account;
    Ref<InputField> m_Password;
};

/// A new password, given the current one. Nothing here is trimmed: a password is what was typed.
class AccountChangePwdView : public Component {
public:
    static void Describe(Type<AccountChangePwdView>& type);
    void confirm();
    void OnChanged();
    void OnChangeFailed();

private:
    void OnCreate() override;
};

/// A new mail address, given the password; an empty one removes it.
class AccountChangeMailView : public Component {
public:
    static void Describe(Type<AccountChangeMailView>& type);
    void OnConfirm();
    void OnChanged();
    void OnChangeFailed();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<InputField> m_Mail;
    Ref<InputField> m_Password;
    UserData m_Record;
};

} // namespace zen
