#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class InputField;

/// The kinds of game server that testers choose between.
enum class GameServerIPEnum { OfficialServer = 0, PrePublish = 1, Test1 = 3, Test2 = 4, Test3 = 5 };
enum class ChatServerIPEnum { OfficialServer = 0, PrePublish = 1, Test1 = 2, Test2 = 3, Test3 = 4 };

/// One server on the testers' panel. What its template leaves empty is the build's default.
class ChooseIPData : public Component {
public:
    static void Describe(Type<ChooseIPData>& type);

    const std::string& IP() const { return m_IP; }
    int Port() const { return m_Port; }
    const std::string& ChatIP() const { return m_ChatIP; }
    int ChatPort() const { return m_ChatPort; }
    const Ref<Button>& GetButton() const { return m_Button; }

    bool IsSameServer(const ChooseIPData& other) const;

private:
    void OnCreate() override;
    void OnClick();

    std::string m_IP;
    int m_Port = 0;
    std::string m_ChatIP;
    int m_ChatPort = 0;
    Ref<Button> m_Button;
};

/// The testers' panel on the login screen, for builds that do not log in by themselves: a button for each known server,
/// and a host and a port to type in.
class ChooseIPTab : public Component {
public:
    static void Describe(Type<ChooseIPTab>& type);

    void OnChooseIP(const Ref<ChooseIPData>& data);
    void OnIPEndEdit(const std::string& text);
    /// "7000" is the game port, and the chat port is one more; "7000/7005" gives both.
    void OnPortEndEdit(const std::string& text);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<InputField> m_IPInputField;
    Ref<InputField> m_PortInputField;
    List<Ref<ChooseIPData>> m_IPDatas;
};

} // namespace zen
