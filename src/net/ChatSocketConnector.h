#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Keeps the chat connection up while the player is in the game, with at most two tries for each scene load or pause.
/// Place one in a scene; the first to wake lives on across scenes.
class ChatSocketConnector : public Component {
public:
    /// What a new connection asks of the chat server for a logged-in player. Given by the chat.
    static void SetOnConnected(void (*ask)());

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void TryIn(float seconds) { Reschedule(seconds, &ChatSocketConnector::TryReconnect); }
    void TryReconnect();
    void Connect();
    void OnPinged(const std::string& host, int port);
    void OnConnected();
    void OnConnectFail();
    void OnDisconnect();
    void OnSceneLoaded();

    static inline Ref<ChatSocketConnector> g_Instance;

    int m_RetryTimes = 0;
};

} // namespace zen
