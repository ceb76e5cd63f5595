#pragma once

#include "core/ServerLink.h"
#include "core/TEventDispatcher.h"

namespace zen {

/// A singleton that talks to the game server and tells the views through events. Derive from TService<T>.
class Service : public EventDispatcher, public ServerLink {
public:
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

    /// Clears what belongs to one login. Throws if the service is not initialised.
    void Reset();

protected:
    void OnInitialize() override;
    void OnDispose() override;
    virtual void OnReset() {}

private:
    void RequireReadyToSend() const final { RequireInit(); }
};

/// `class BuildingService : public TService<BuildingService>`. See docs/adding-a-service.md.
template <class T>
class TService : public SharedInstance<T, Service> {
protected:
    /// Registers for server messages. A service with nothing more to set up needs no override.
    void OnInitialize() override {
        Service::OnInitialize();
        constexpr bool isNotOverridden = requires {
            requires std::same_as<decltype(&T::OnInitialize), void (TService::*)()>;
        };
        if (isNotOverridden) this->m_IsInit = true;
    }
};

} // namespace zen
