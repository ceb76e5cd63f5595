#include "login/scene/LoginLoadingInfo.h"
#include "login/scene/LoginView.h"
#include "login/views/AccountForms.h"
#include "login/views/AccountManageView.h"
#include "login/views/AccountRegAndLogin.h"
#include "login/views/AccountView.h"
#include "login/views/ChangeUserIconView.h"
#include "login/views/ChangeUserNameView.h"
#include "login/views/InviteCodeView.h"

namespace zen {

void RegisterLoginComponents() {
    RegisterComponents<AccountChangeMailView, AccountChangePwdView, AccountLoginView, AccountManageView,
                       AccountRegAndLogin, AccountRegView, AccountSocialView, AccountView, ChangeUserIconRender,
                       ChangeUserIconView, ChangeUserNameView, InviteCodeView, LoginLoadingInfo, LoginView>();
}

} // namespace zen
