/*
 * Registers the component types of the net folder in one call, so that they are known to the
 * component system by the time RegisterNetComponents returns.
 */
#include "net/ChatSocketConnector.h"
#include "net/CheckSocketConnected.h"
#include "net/ChooseIPTab.h"
#include "net/HandleSpecialServerManager.h"
#include "net/ReconnectingView.h"
#include "net/ServerDownManager.h"
#include "net/ServerStatusChecker.h"

namespace zen {

void RegisterNetComponents() {
    RegisterComponents<ChatSocketConnector, CheckSocketConnected, ChooseIPData, ChooseIPTab, HandleSpecialServerManager,
                       ReconnectingView, ServerDownManager, ServerStatusChecker>();
}

} // namespace zen
