#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Secures the account: the more button, the account entry, then the register button while the account window offers
/// registration, or the change-mail button while it manages a registered account. It is done once the remembered
/// account is a platform sign-in, or a registered one with both a password and a mail address.
class Tuto25 : public ATuto {
public:
    static void Describe(Type<Tuto25>& type);

    Tuto25() { tutoID = 25; }

    bool checkCanStart() override { return true; }
    void onStatusChange() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    /// The remembered account can no longer be lost with the device.
    static bool IsAccountSecured();

    std::string step1Path = "MainMenuView/TopPanel/TopBtnPanel/Button_5";
    std::string step2Path = "MoreView(Clone)/Panel/Panel/mask/list/Panel_Account";
    std::string step3Path = "AccountView(Clone)/Panel/Panel/AccountRegAndLogin/Button_Register";
    std::string step3PathObj = "AccountView(Clone)/Panel/Panel/AccountRegAndLogin";
    std::string step4Path = "AccountView(Clone)/Panel/Panel/AccountManageView/Panel_Button/Button_ChangeMail";
    std::string step4PathObj = "AccountView(Clone)/Panel/Panel/AccountManageView";

private:
    bool checkStep4();
    bool checkStep3();
    bool checkStep2();
    bool checkStep1();
};

} // namespace zen
