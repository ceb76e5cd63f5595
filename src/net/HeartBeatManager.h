#pragma once

#include "core/TMonoInstance.h"
#include "protocol/Records.h"

namespace zen {

/// Keeps both connections alive, takes the server time from the replies, and closes a game connection that has gone
/// silent. The registry initialises it at the first login.
class HeartBeatManager : public TMonoInstance<HeartBeatManager> {
public:
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo);

    /// Gives the game connection up; its disconnect leads to the reconnect scene.
    void OnConnectError();

protected:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    Task AwaitLogin();
    Task Beat();
    void RestartBeat();

    /// Game time of the last reply; nothing while the silence watch is off.
    std::optional<double> m_LastRevieveTime;
    int m_Tick = 0;
    TaskHandle m_Coroutine;
};

} // namespace zen
