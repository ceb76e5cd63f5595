/*
 * Listens to the server from initialisation until disposal, where listening stops before the
 * events are cleared. Reset demands initialisation first.
 */
#include "core/TService.h"

#include "base/Log.h"

namespace zen {

void Service::OnSeverMsg(const Ptr<CsInfo>&) {
    if (!m_IsInit) Log::Error("{}", InitializeError());
}

void Service::Reset() {
    RequireInit();
    OnReset();
}

void Service::OnInitialize() { StartListening(this); }

void Service::OnDispose() {
    StopListening();
    EventDispatcher::OnDispose();
}

} // namespace zen
