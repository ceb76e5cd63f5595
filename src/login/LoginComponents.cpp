/*
 * Registers the component classes of the login screens in one explicit call. A class added to
 * these screens has to join this list to be registered with them.
 */
#include "login/scene/LoginLoadingInfo.h"
#include "login/scene/LoginView.h"
#include "login/views/AccountForms.h"
#include "login/views/AccountManageView.h"
#include "login/views/AccountRegAndLogin.h"
#include "login/views/AccountView.h"

namespace zen {

void RegisterLoginComponents() {
    RegisterComponents<AccountChangeMailView, AccountChangePwdView, AccountLoginView, AccountManageView,
                       AccountRegAndLogin, AccountRegView, AccountSocialView, AccountView, LoginLoadingInfo,
                       LoginView>();
}

} // namespace zen
