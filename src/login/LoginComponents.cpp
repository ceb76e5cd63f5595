#include "login/views/InviteCodeView.h"

namespace zen {

void RegisterLoginComponents() { RegisterComponents<InviteCodeView>(); }

} // namespace zen
