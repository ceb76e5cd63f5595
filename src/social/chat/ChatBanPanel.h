#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Control;
class Label;

/// Covers the chat window's input while the player is muted, with the time the mute has left.
class ChatBanPanel : public Component {
public:
    static void Describe(Type<ChatBanPanel>& type);

    /// While the server's time is before the mute's end.
    static bool IsBanned();

protected:
    void OnStart() override;

private:
    Task CountDown();
    void SetInputEnabled(bool enabled);

    Ref<Control> m_InputField;
    Ref<Control> m_PositionButton;
    Ref<Label> m_Text;
};

/// Stands in for the chat window's content while the chat connection is down. The window also shows it while it
/// waits for older lines.
class ChatConnectLoading : public Component {
public:
    static void Describe(Type<ChatConnectLoading>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);
    void OnConnected() { SetShown(false); }
    void OnLost() { SetShown(true); }

    List<Ref<Node>> m_DisableObjects;
};

} // namespace zen
