/*
 * Ties a component service's server listening to its life: on in OnInitialize, off first in
 * OnDestroy.
 */
#include "core/TMonoService.h"

#include "base/Log.h"

namespace zen {

void MonoService::OnSeverMsg(const Ptr<CsInfo>&) {
    if (!m_IsInit) Log::Error("{}", InitializeError());
}

void MonoService::OnDestroy() {
    StopListening();
    MonoEventDispatcher::OnDestroy();
}

void MonoService::OnInitialize() { StartListening(this); }

} // namespace zen
