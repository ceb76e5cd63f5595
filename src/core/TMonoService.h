#pragma once

#include "core/ServerLink.h"
#include "core/TMonoEventDispatcher.h"

namespace zen {

/// A service that is also a component, for one that needs ticks or timed calls. Derive from TMonoService<T>.
class MonoService : public MonoEventDispatcher, public ServerLink {
public:
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;
    void OnDestroy() override;

protected:
    /// Registers for server messages. An override calls this first and sets m_IsInit last.
    void OnInitialize() override;

private:
    void RequireReadyToSend() const final { RequireInit(); }
};

template <class T>
class TMonoService : public SharedComponent<T, MonoService> {};

} // namespace zen
