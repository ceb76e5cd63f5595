/*
 * Parses the server list once and answers each question by looking up a path in the resulting
 * tree. A text that fails to parse is logged and leaves the document empty, so the lookups give
 * their own defaults. Nothing changes the document after construction.
 */
#include "net/ServerConfigXml.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Time.h"
#include "startup/GameConfig.h"

namespace zen {

ServerConfigXml::ServerConfigXml(std::string_view text) {
    try {
        m_Document = XmlNode::Parse(text);
    } catch (const Error& error) {
        Log::Warning("The server list is malformed: {}", error.what());
    }
}

std::string ServerConfigXml::FreshUrl(std::string_view base) {
    return fmt::format("{}server_config.xml?a={}", base, FormatShortest(Random::Unit()));
}

// A missing entry also differs from "0", so a list that is empty or failed to parse counts as
// running.
bool ServerConfigXml::IsRunning() const { return m_Document.TextAt("Servers>0>running>0>_text") != "0"; }

std::string ServerConfigXml::MaintenanceMessage(std::string_view language) const {
    return std::string(m_Document.TextAt(fmt::format("Servers>0>serverDownMsg>0>{}>0>_text", language)).value_or(""));
}

int ServerConfigXml::DownTime() const {
    return ParseInt(m_Document.TextAt("Servers>0>serverDownTime>0>time>0>_text").value_or("")).value_or(0);
}

List<ServerAddress> ServerConfigXml::Endpoints(IPType type) const {
    const bool isLogin = type == IPType::Login;
    const int defaultPort = isLogin ? GameConfig::kDefaultPort : GameConfig::kDefaultChatPort;
    List<ServerAddress> endpoints;
    for (const XmlNode& entry : m_Document.FindAll(isLogin ? "Servers>0>login>0>ip" : "Servers>0>chat>0>ip")) {
        const List<std::string> parts = Split(Trim(entry.Text()), ':');
        // A bare host takes the default port of its type, while "host:9000" gives 9000.
        const std::optional<int> port = parts.Count() > 1 ? ParseInt(parts[1]) : defaultPort;
        if (!port) return {};
        endpoints.Add({parts[0], *port});
    }
    return endpoints;
}

} // namespace zen
