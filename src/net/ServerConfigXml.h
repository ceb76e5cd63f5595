#pragma once

#include "core/Xml.h"

namespace zen {

enum class IPType { Login, Chat };

struct ServerAddress {
    std::string Host;
    int Port = 0;

    bool operator==(const ServerAddress&) const = default;
};

/// The content server's "server_config.xml": where the servers are, and whether they are up.
class ServerConfigXml {
public:
    /// A text that is not XML reads as a list with nothing in it.
    explicit ServerConfigXml(std::string_view text);

    /// The list's address below a base address, with a random query that gets past caches.
    static std::string FreshUrl(std::string_view base);

    bool IsRunning() const;
    /// Empty when the list has none in that language.
    std::string MaintenanceMessage(std::string_view language) const;
    /// Server time of the planned shutdown; 0 or less when there is none.
    int DownTime() const;

    /// In document order. Empty when any entry is malformed, since then the list cannot be trusted.
    List<ServerAddress> Endpoints(IPType type) const;

private:
    XmlNode m_Document;
};

} // namespace zen
