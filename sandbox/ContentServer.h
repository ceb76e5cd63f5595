#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zen::sandbox {

/// The HTTP server for the packed bundles and a few made-up files, on a free loopback port and threads of its own.
/// Any thread may call it.
class ContentServer {
public:
    enum class Fault {
        Refuse, ///< Status 503.
        Stall,  ///< The body does not come until the faults are cleared.
        Drop,   ///< The connection ends in mid-body.
        Damage, ///< The body has the right length and the wrong bytes.
    };

    ContentServer();
    ~ContentServer();

    /// Ends with a slash.
    const std::string& Url() const;

    /// Serves `text` at a path below Url().
    void Publish(const std::string& path, std::string text);

    /// Lists a bundle under the next higher version. Throws for an unknown bundle.
    void RaiseVersion(const std::string& bundle);

    /// Spoils every download whose path contains `part`.
    void SetFault(const std::string& part, Fault fault);
    void ClearFaults();

    /// How many downloads are stalled with their client still waiting.
    int StalledDownloads() const;

    /// The paths asked for since the last call, without their queries.
    std::vector<std::string> TakeRequests();

private:
    class Server;
    std::unique_ptr<Server> m_Server;
};

} // namespace zen::sandbox
