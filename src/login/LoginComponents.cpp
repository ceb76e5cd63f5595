#include "login/scene/LoginLoadingInfo.h"
#include "login/scene/LoginView.h"
#include "login/views/InviteCodeView.h"

namespace zen {

void RegisterLoginComponents() { RegisterComponents<InviteCodeView, LoginLoadingInfo, LoginView>(); }

} // namespace zen
