#include "login/views/AccountForms.h"

#include "core/CheckStringValidUtil.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "login/HandleForgetPasswordCommand.h"
#include "login/LoginService.h"
#include "login/views/AccountChecks.h"
#include "login/views/AccountView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/views/StageLoading.h"
#include "ui/block/ButtonLoading.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"
#include "ui/view/ShortHint.h"

namespace zen {
namespace {

Ref<InputField> FieldOf(const Component& panel, std::string_view path) {
    return panel.GetNode()->Find(path)->GetComponent<InputField>();
}

Ref<Button> ConfirmButton(const Component& panel) { return panel.GetNode()->Find("Button")->GetComponent<Button>(); }

void CloseWindow(const Component& panel) {
    if (const Ref<AccountView> window = AccountView::Of(panel)) window->DestroyCanvas();
}

/// The checks that every form with an account name and a password begins with.
FieldCheck NameLongEnough(const Ref<InputField>& name) {
    return {name, !IsTooShort(name->Text()), "com@AccountNameTooShort"};
}
FieldCheck NameValid(const Ref<InputField>& name) {
    return {name, CheckStringValidUtil::IsAccountValid(name->Text()), "com@AccountNameInvalid"};
}
FieldCheck PasswordLongEnough(const Ref<InputField>& password, bool trimmed = true) {
    return {password, !IsTooShort(password->Text(), trimmed), "com@AccountPwdTooShort"};
}

template <class Panel>
void ListenToAccountChanges(Panel* panel) {
    LoginService::GetInstance()->Listen(LoginService::ON_CHANGE_PWD_OR_MAIL, {panel, &Panel::OnChanged});
    LoginService::GetInstance()->Listen(LoginService::ON_CHANGE_PWD_OR_MAIL_FAIL, {panel, &Panel::OnChangeFailed});
}

} // namespace

void AccountRegView::Describe(Type<AccountRegView>& type) { type.Handler("Confirm", &AccountRegView::Confirm); }

void AccountRegView::OnCreate() {
    m_Account = FieldOf(*this, "Panel_Account/InputField");
    m_Password = FieldOf(*this, "Panel_Passwd/InputField");
    m_Confirmation = FieldOf(*this, "Panel_PasswdConfirm/InputField");
    m_Mail = FieldOf(*this, "Panel_Email/InputField");
    LoginService::GetInstance()->Listen(LoginService::ON_REGISTER, {this, &AccountRegView::OnRegistered});
}

void AccountRegView::OnStart() { m_Record = StoredAccount(); }

void AccountRegView::Confirm() {
    const std::string& mail = m_Mail->Text();
    if (!PassesChecks({NameLongEnough(m_Account),
                       NameValid(m_Account),
                       PasswordLongEnough(m_Password),
                       {m_Confirmation, m_Confirmation->Text() == m_Password->Text(), "com@AccountPwdInvalid"},
                       {m_Mail, mail.empty() || CheckStringValidUtil::IsMailValid(mail), "com@EmailInvalid"}})) {
        return;
    }
    const uint32_t transaction = LoginService::GetInstance()->ReqRegist(
        m_Record.LoginType, m_Account->Text(), m_Password->Text(), m_Record.Name, mail, m_Record.LoginType);
    ButtonLoading::Show(transaction, ConfirmButton(*this));
}

void AccountRegView::OnRegistered() {
    if (!IsActiveAndEnabled()) return;
    CloseWindow(*this);
    ShortHint::Show(LM::GetText("com@register_sucess"));
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("account_register");
}

void AccountLoginView::Describe(Type<AccountLoginView>& type) {
    type.Handler("Confirm", &AccountLoginView::Confirm).Handler("ForgetPassword", &AccountLoginView::ForgetPassword);
}

void AccountLoginView::OnCreate() {
    m_Account = FieldOf(*this, "Panel_Account/InputField");
    m_Password = FieldOf(*this, "Panel_Passwd/InputField");
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->Listen(LoginService::ON_CHECK_LOGIN_SUCESS, {this, &AccountLoginView::OnSwitched});
    login->Listen(LoginService::ON_CHECK_LOGIN_FAIL, {this, &AccountLoginView::OnSwitchFailed});
}

void AccountLoginView::Confirm() {
    if (!PassesChecks({NameLongEnough(m_Account), NameValid(m_Account), PasswordLongEnough(m_Password)})) return;
    const auto doSwitch = [this] {
        if (const Ref<AccountView> window = AccountView::Of(*this)) window->SetDestroyWhenBackKey(false);
        LoginService::GetInstance()->ReqCheckLogin(m_Account->Text(), m_Password->Text());
        StageLoading::Show();
    };
    Alert::Show(LM::GetText("com@switchAccountAlert2"), {this, doSwitch}, nullptr);
}

void AccountLoginView::OnSwitched() { QuitGameCommand().Excute(); }

void AccountLoginView::OnSwitchFailed() { StageLoading::Hide(); }

void AccountLoginView::ForgetPassword() { HandleForgetPasswordCommand().Excute(false); }

void AccountChangePwdView::Describe(Type<AccountChangePwdView>& type) {
    type.Handler("confirm", &AccountChangePwdView::confirm);
}

void AccountChangePwdView::OnCreate() { ListenToAccountChanges(this); }

void AccountChangePwdView::confirm() {
    const Ref<InputField> current = FieldOf(*this, "oldPwdTxt");
    const Ref<InputField> fresh = FieldOf(*this, "pwdTxt1");
    const Ref<InputField> again = FieldOf(*this, "pwdTxt2");
    if (!PassesChecks({PasswordLongEnough(current, false),
                       PasswordLongEnough(fresh, false),
                       {again, again->Text() == fresh->Text(), "com@AccountPwdInvalid"}})) {
        return;
    }
    const uint32_t transaction = LoginService::GetInstance()->ReqChangeAccoutInfo(
        StoredAccount().Name, current->Text(), fresh->Text(), LoginService::kChangePassword);
    ButtonLoading::Show(transaction, ConfirmButton(*this));
}

void AccountChangePwdView::OnChanged() {
    CloseWindow(*this);
    ShortHint::Show(LM::GetText("com@change_sucess"));
}

void AccountChangePwdView::OnChangeFailed() { ShortHint::Show(LM::GetText("com@change_Fail")); }

void AccountChangeMailView::Describe(Type<AccountChangeMailView>& type) {
    type.Handler("OnConfirm", &AccountChangeMailView::OnConfirm);
}

void AccountChangeMailView::OnCreate() {
    m_Mail = FieldOf(*this, "Panel_Mail/InputField");
    m_Password = FieldOf(*this, "Panel_Password/InputField");
    ListenToAccountChanges(this);
}

void AccountChangeMailView::OnStart() { m_Record = StoredAccount(); }

void AccountChangeMailView::OnConfirm() {
    const std::string& mail = m_Mail->Text();
    if (!PassesChecks({{m_Mail, mail.empty() || CheckStringValidUtil::IsMailValid(mail), "com@EmailInvalid"},
                       PasswordLongEnough(m_Password)})) {
        return;
    }
    const uint32_t transaction = LoginService::GetInstance()->ReqChangeAccoutInfo(m_Record.Name, m_Password->Text(),
                                                                                  mail, LoginService::kChangeMail);
    ButtonLoading::Show(transaction, ConfirmButton(*this));
}

void AccountChangeMailView::OnChanged() {
    CloseWindow(*this);
    ShortHint::Show(LM::GetText("com@change_sucess"));
}

void AccountChangeMailView::OnChangeFailed() { ShortHint::Show(LM::GetText("com@change_fail")); }

} // namespace zen
