#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

/// Chooses the content server: of the candidates that deliver the server list, the one with the shortest ping;
/// failing those, the fail-safe address.
class PingCDN : public Component {
public:
    using Result = Callback<const std::string&>;

    /// Starts a choice on an object of its own. `callBack` gets the base address exactly once, empty if nothing works.
    static Ref<PingCDN> Ping(const Result& callBack);

    /// The server list that came with the last choice, which saves PingIP a download.
    static const std::string& ServerConfig();
    static void ClearConfig();

    /// Replaces the build's base addresses. Each ends with "/".
    static void SetServers(List<std::string> candidates, std::string failSafe);

private:
    void OnStart() override;
    void OnDestroy() override { m_CallBack = nullptr; }

    Task Choose();
    Task TryFailSafe();
    void Finish(const std::string& address);

    Result m_CallBack;
};

} // namespace zen
