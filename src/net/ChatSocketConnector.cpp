/*
 * Drives the chat connection through timed tries and socket callbacks. A try goes from
 * TryReconnect, which counts it, to Connect, which first pings for a server if the stored choice
 * is stale; the ping's answer is stored and leads back into Connect. A failure or a lost
 * connection schedules the next try, and success cancels the pending one.
 */
#include "net/ChatSocketConnector.h"

#include "base/Log.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/PingIP.h"
#include "net/SocketWrapperChat.h"
#include "net/StoredChoice.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/GameConfig.h"

namespace zen {
namespace {

std::atomic<void (*)()> g_OnConnected = nullptr;
constexpr int kMaxTries = 2;
constexpr float kFirstTryDelay = 1;
constexpr float kNoLongerNeededDelay = 3;
constexpr float kRetryDelay = 5;
constexpr float kIdleDelay = 10;
constexpr std::string_view kPortKey = "CHAT_PORT";

bool IsConnectionNeeded() { return !SocketWrapperChat::GetInstance()->IsConnected() && !IsOutsideTheGame(); }

} // namespace

void ChatSocketConnector::OnCreate() {
    // A second connector removes its own node and returns before it schedules or subscribes to
    // anything.
    if (g_Instance) return GetNode()->Destroy();
    SocketWrapperChat::GetInstance();
    g_Instance = this;
    TryIn(kFirstTryDelay);
    GetNode()->KeepAcrossScenes();
    Scene::OnLoaded().Add({this, &ChatSocketConnector::OnSceneLoaded});
}

void ChatSocketConnector::OnDestroy() {
    Scene::OnLoaded().RemoveTarget(this);
    if (SocketWrapperChat::HasInstance()) SocketWrapperChat::GetInstance()->RemoveListeners(this);
}

void ChatSocketConnector::OnPause(bool paused) {
    if (paused) m_RetryTimes = 0;
}

void ChatSocketConnector::OnSceneLoaded() {
    m_RetryTimes = 0;
    TryIn(kFirstTryDelay);
}

// An unneeded connection is looked at again after ten seconds and costs no try. Otherwise tries 1
// and 2 connect, while a third sets no further timer, so the chain rests until a scene load starts
// it again.
void ChatSocketConnector::TryReconnect() {
    if (!IsConnectionNeeded()) return TryIn(kIdleDelay);
    if (++m_RetryTimes <= kMaxTries) Connect();
}

void ChatSocketConnector::Connect() {
    if (!IsConnectionNeeded()) return TryIn(kNoLongerNeededDelay);
    if (kChatServerChoice.IsStale()) {
        PingIP::Ping(IPType::Chat, {this, &ChatSocketConnector::OnPinged});
        return;
    }

    const Ref<SocketWrapperChat> chat = SocketWrapperChat::GetInstance();
    // Connect can run many times, so the old listeners go first; otherwise one event would be
    // handled several times.
    chat->RemoveListeners(this);
    chat->OnDisconnect.Add({this, &ChatSocketConnector::OnDisconnect});
    chat->OnConnectSucess.Add({this, &ChatSocketConnector::OnConnected});
    chat->OnConnectFail.Add({this, &ChatSocketConnector::OnConnectFail});

    GameConfig::CHAT_IP = Preferences::GetString(kChatServerChoice.hostKey);
    GameConfig::CHAT_PORT = Preferences::GetInt(kPortKey);
    chat->Connect(GameConfig::CHAT_IP, GameConfig::CHAT_PORT);
    Log::Info("ChatSocketConnector - Connect chat server {0}({1})", GameConfig::CHAT_IP, GameConfig::CHAT_PORT);
}

void ChatSocketConnector::OnPinged(const std::string& host, int port) {
    // An empty host means that the ping found no server, and it is handled like a failed
    // connection.
    if (host.empty()) return OnConnectFail();
    GameConfig::CHAT_IP = host;
    GameConfig::CHAT_PORT = port;
    // Host and port must be stored before Connect(), which reads both back from the preferences.
    kChatServerChoice.Store(host);
    Preferences::SetInt(kPortKey, port);
    Connect();
}

// Success does not reset m_RetryTimes; a scene load or a pause does that.
void ChatSocketConnector::OnConnected() {
    CancelCall(&ChatSocketConnector::TryReconnect);
    Log::Info("ChatSocketConnector - SocketWrapperChat connect sucess!");
    // The pointer is loaded once, so the one tested is the one called.
    if (const auto ask = g_OnConnected.load(); ask && IsPlayerLoggedIn()) ask();
}

void ChatSocketConnector::SetOnConnected(void (*ask)()) { g_OnConnected = ask; }

void ChatSocketConnector::OnConnectFail() {
    // A failed connection drops the stored server before the retry, whereas a plain disconnect
    // keeps it.
    kChatServerChoice.Forget();
    TryIn(kRetryDelay);
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->OnConnectFail(false, "");
}

void ChatSocketConnector::OnDisconnect() { TryIn(kRetryDelay); }

} // namespace zen
