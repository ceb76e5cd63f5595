#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;
class TEvent;

/// The only view of the reconnect scene. After the game connection was lost it connects again, choosing servers as the
/// login does, logs in with the account stored on this device, and goes back to the scene the player was in. It asks
/// the player only when a step fails.
class ReconnectingView : public Component {
public:
    /// The scene to go back to. Whoever leads here from a scene of the game sets it first; it is never cleared.
    static inline std::string PreSceneName;

    static void Describe(Type<ReconnectingView>& type);

    /// How long the login may take.
    static constexpr float kLoginTimeOut = 30;

    /// Runs once the player is logged in again, before the game goes back to that scene. Given by the star cloud.
    static void SetBeforeReturn(void (*prepare)(const std::string& scene));

private:
    enum class Failure { Connect = 0, Choice = 2 };

    void OnStart() override;
    void OnDestroy() override;

    void Begin();
    void Connect();
    void ChooseContentServer();
    void OnContentServerChosen(const std::string& address);
    void ChooseGameServer();
    void OnGameServerChosen(const std::string& host, int port);
    void OnConnected();
    void Login();
    void OnConnectFail() { Fail(Failure::Connect); }
    void Fail(Failure failure);
    void OnLoginFail(int result);
    void OnLoginTimeOut();
    void LoginFailed(std::optional<int> result);
    void OnLogined();
    void ShowStatus(const std::string& text);
    /// While an alert waits for the player, nothing is in progress to report.
    void HideStatus();
    void StopListening();

    Ref<Node> m_Status;
    Ref<Label> m_Text;
    TimedCall m_LoginTimeOut;
};

} // namespace zen
