#include "login/scene/LoginLoadingInfo.h"
#include "login/scene/LoginView.h"
#include "login/views/ChangeUserIconView.h"
#include "login/views/ChangeUserNameView.h"
#include "login/views/InviteCodeView.h"

namespace zen {

void RegisterLoginComponents() {
    RegisterComponents<ChangeUserIconRender, ChangeUserIconView, ChangeUserNameView, InviteCodeView, LoginLoadingInfo,
                       LoginView>();
}

} // namespace zen
