#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"
#include "net/ServerConfigXml.h"

namespace zen {

/// Chooses the game or chat endpoint: fetches the server list, pings its hosts one by one and reports the fastest.
/// The slower ones are kept for the life of the process, and the next requests get those before anything is pinged.
class PingIP : public Component {
public:
    using Result = Callback<const std::string&, int>;

    /// Starts a request on an object of its own. `callBack` gets host and port, at most once. While the list cannot be
    /// had the request is repeated, so the caller just keeps waiting; during maintenance a Login request never ends.
    static Ref<PingIP> Ping(IPType type, const Result& callBack);

private:
    struct PingVO {
        int port = 0;
        std::string IP;
        int Time = 0;
    };

    void OnStart() override;
    void OnDestroy() override { m_CallBack = nullptr; }

    Task Fetch();
    bool Parse(std::string_view text);
    void ShowMaintenance(const ServerConfigXml& list);
    void OnListFailed(const std::string& error);
    Task PingAll();
    Task PingOne(ServerAddress server);
    bool HasWaitedEnough() const;
    void ChooseFastest();
    void Finish(ServerAddress server);
    ServerAddress CurrentEndpoint() const;
    List<ServerAddress>& Failover() const;

    IPType m_Type = IPType::Login;
    Result m_CallBack;
    List<ServerAddress> m_ServerList;
    List<PingVO> m_Results;
    double _startTime = 0;
};

} // namespace zen
