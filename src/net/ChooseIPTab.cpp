/*
 * Lets the player pick the game and chat servers from preset buttons or type them in. Each preset
 * fills its gaps from GameConfig when created and reports a tap to the tab above it. The tab saves
 * a picked preset to both the preferences and GameConfig, whereas typed text goes to the
 * preferences alone. Buttons that match the current choice are disabled.
 */
#include "net/ChooseIPTab.h"

#include "base/Strings.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "startup/GameConfig.h"

namespace zen {

void ChooseIPData::Describe(Type<ChooseIPData>& type) {
    type.Field("m_IP", &ChooseIPData::m_IP)
        .Field("m_Port", &ChooseIPData::m_Port)
        .Field("m_ChatIP", &ChooseIPData::m_ChatIP)
        .Field("m_ChatPort", &ChooseIPData::m_ChatPort)
        .Handler("OnClick", &ChooseIPData::OnClick);
}

// An empty host or a port of 0 in the template means "use the configured value". It is copied
// once, so a later pick that changes GameConfig does not alter this preset.
void ChooseIPData::OnCreate() {
    if (m_IP.empty()) m_IP = GameConfig::IP;
    if (m_Port == 0) m_Port = GameConfig::PORT;
    if (m_ChatIP.empty()) m_ChatIP = GameConfig::CHAT_IP;
    if (m_ChatPort == 0) m_ChatPort = GameConfig::CHAT_PORT;
    m_Button = GetComponent<Button>();
}

bool ChooseIPData::IsSameServer(const ChooseIPData& other) const {
    return m_IP == other.m_IP && m_Port == other.m_Port && m_ChatIP == other.m_ChatIP && m_ChatPort == other.m_ChatPort;
}

void ChooseIPData::OnClick() {
    if (const Ref<ChooseIPTab> tab = GetComponentInParent<ChooseIPTab>()) tab->OnChooseIP(this);
}

void ChooseIPTab::Describe(Type<ChooseIPTab>& type) {
    type.Handler("OnIPEndEdit", &ChooseIPTab::OnIPEndEdit).Handler("OnPortEndEdit", &ChooseIPTab::OnPortEndEdit);
}

void ChooseIPTab::OnCreate() {
    m_IPInputField = GetNode()->Find("InputField_IP")->GetComponentInChildren<InputField>(Search::All);
    m_PortInputField = GetNode()->Find("InputField_Port")->GetComponentInChildren<InputField>(Search::All);
    // The whole tab is hidden while automatic login is on.
    GetNode()->SetActive(!GameConfig::autoLoginEnable);
}

void ChooseIPTab::OnStart() {
    m_IPDatas = GetNode()->GetComponentsInChildren<ChooseIPData>(Search::All);
    // A stored choice wins over the configured server, which serves as the fallback.
    const std::string host = Preferences::GetString("IP", GameConfig::IP);
    const int port = Preferences::GetInt("PORT", GameConfig::PORT);
    m_IPInputField->SetTextSilently(host);
    m_PortInputField->SetTextSilently(std::to_string(port));
    for (const Ref<ChooseIPData>& data : m_IPDatas) {
        if (data->GetButton()) data->GetButton()->SetInteractable(data->IP() != host || data->Port() != port);
    }
}

void ChooseIPTab::OnChooseIP(const Ref<ChooseIPData>& data) {
    for (const Ref<ChooseIPData>& other : m_IPDatas) {
        // Compares all four values, so two presets that share a game server but differ in chat
        // port stay apart.
        if (other->GetButton()) other->GetButton()->SetInteractable(!other->IsSameServer(*data));
    }
    Preferences::SetString("IP", data->IP());
    Preferences::SetInt("PORT", data->Port());
    Preferences::SetString("CHAT_IP", data->ChatIP());
    Preferences::SetInt("CHAT_PORT", data->ChatPort());
    // The preferences keep the choice for later reads, while GameConfig changes the values in use
    // now.
    GameConfig::IP = data->IP();
    GameConfig::PORT = data->Port();
    GameConfig::CHAT_IP = data->ChatIP();
    GameConfig::CHAT_PORT = data->ChatPort();
    m_IPInputField->SetTextSilently(data->IP());
    m_PortInputField->SetTextSilently(std::to_string(data->Port()));
}

// A typed host serves for both game and chat.
void ChooseIPTab::OnIPEndEdit(const std::string& text) {
    Preferences::SetString("IP", text);
    Preferences::SetString("CHAT_IP", text);
}

// Takes "port" or "port/chatPort". "7000" stores 7000 and 7001, while "7000/7100" stores 7000 and
// 7100. A part that is not a number counts as 0, so "abc" stores 0 and 1.
void ChooseIPTab::OnPortEndEdit(const std::string& text) {
    const size_t slash = text.find('/');
    const int port = ParseInt(std::string_view(text).substr(0, slash)).value_or(0);
    const int chatPort =
        slash == std::string::npos ? port + 1 : ParseInt(std::string_view(text).substr(slash + 1)).value_or(0);
    Preferences::SetInt("PORT", port);
    Preferences::SetInt("CHAT_PORT", chatPort);
}

} // namespace zen
