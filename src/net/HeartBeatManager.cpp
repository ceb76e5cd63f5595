/*
 * Waits for the login, then sends a heartbeat on both connections at a fixed interval and watches
 * for the game server's replies. A reply stores its arrival time in m_LastRevieveTime, and
 * OnUpdate compares that with the clock to find a connection that has gone silent. While the field
 * is empty the watch is off, which is how a pause or a silence already reported is kept from
 * raising an error.
 */
#include "net/HeartBeatManager.h"

#include "base/Log.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/SocketWrapperChat.h"
#include "protocol/Envelope.h"

namespace zen {
namespace {

constexpr float kBeatInterval = 30;
constexpr float kLoginPollInterval = 3;
// Three beat intervals, so a single lost reply does not end the connection.
constexpr double kSilenceLimit = 90;
constexpr int kFramesPerCheck = 60;

} // namespace

void HeartBeatManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    m_LastRevieveTime.reset();
    m_Tick = 0;
    StartTask(AwaitLogin());
    m_IsInit = true;
}

Task HeartBeatManager::AwaitLogin() {
    while (!IsPlayerLoggedIn()) co_await Wait::Seconds(kLoginPollInterval);
    SocketWrapper::GetInstance()->OnSeverMsg.Add({this, &HeartBeatManager::OnSeverMsg});
    // The socket wrapper may be gone first, and asking for its instance without the check could
    // bring it back.
    AtDestroy([this] {
        if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->OnSeverMsg.RemoveTarget(this);
    });
    RestartBeat();
    if (!m_LastRevieveTime) m_LastRevieveTime = Time::Now();
}

// The old task is stopped first so that two beats never run side by side. The new one starts with
// a full interval of waiting.
void HeartBeatManager::RestartBeat() {
    m_Coroutine.Stop();
    m_Coroutine = StartTask(Beat());
}

Task HeartBeatManager::Beat() {
    for (;;) {
        co_await Wait::Seconds(kBeatInterval);
        if (!IsPlayerLoggedIn() || IsSceneAnyOf({LevelNameEnum::ReconnectingScene, LevelNameEnum::LoadingScene}))
            continue;
        if (SocketWrapper::GetInstance()->IsConnected())
            SocketWrapper::GetInstance()->SendData(MakeEnvelope(CmdReqHeart{}));
        if (SocketWrapperChat::HasInstance() && SocketWrapperChat::GetInstance()->IsConnected()) {
            SocketWrapperChat::GetInstance()->SendData(MakeEnvelope(CmdReqHeartBeat{}));
        }
    }
}

void HeartBeatManager::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    // Only a successful heartbeat reply counts as a sign of life; other traffic does not move the
    // time.
    if (pCsInfo->cmd != CmdID::RspHeart || pCsInfo->result != 0 || !IsPlayerLoggedIn()) return;
    const Ptr<LoginService> login = LoginService::GetInstance();
    if (pCsInfo->rsp_heart && pCsInfo->rsp_heart->revert != 0) login->SetServerTimeInt64(pCsInfo->rsp_heart->revert);
    m_LastRevieveTime = Time::Now();
    login->DispatchEvent(LoginService::ON_HEART_BEAT);
}

void HeartBeatManager::OnUpdate() {
    if (++m_Tick < kFramesPerCheck) return;
    m_Tick = 0;
    if (!IsPlayerLoggedIn()) {
        // Keeps the time fresh while logged out, so the silence is counted from the login and not
        // from before it.
        m_LastRevieveTime = Time::Now();
    } else if (m_LastRevieveTime && Time::Now() - *m_LastRevieveTime > kSilenceLimit) {
        // Reports a silence once; the next reply switches the watch on again.
        m_LastRevieveTime.reset();
        if (!IsOutsideTheGame()) OnConnectError();
    }
}

void HeartBeatManager::OnConnectError() {
    Log::Warning("HeartBeatManager - OnConnectError!");
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->Close();
    if (LoginService::HasInstance()) LoginService::GetInstance()->SetInLoginStatus(false);
}

void HeartBeatManager::OnPause(bool paused) {
    if (!paused) return RestartBeat();
    m_Coroutine.Stop();
    // Time spent in the background must not count as silence. After the resume, the reply to the
    // first new beat starts the watch again.
    m_LastRevieveTime.reset();
}

} // namespace zen
