#include "net/ChatSocketConnector.h"
#include "net/CheckSocketConnected.h"

namespace zen {

void RegisterNetComponents() { RegisterComponents<ChatSocketConnector, CheckSocketConnected>(); }

} // namespace zen
