#pragma once

#include "base/Multicast.h"

#include <string>

namespace zen {

/// What the layout editor is doing across its scene reloads: which layout file is open, and which node waits for a
/// second click to connect to or to route to. Lives for the whole process.
class NodeEditorSession {
public:
    static NodeEditorSession& instance();

    /// The full path of the layout file being edited; empty before one is made or opened.
    std::string currentFilePath;

    /// The node waiting for a connect click; empty when not connecting.
    const std::string& connectNodeName() const { return _connectNodeName; }
    void SetconnectNodeName(std::string value);
    /// The node waiting for a route-test click; empty when not testing.
    const std::string& findPathNodeName() const { return _findPathNodeName; }
    void SetfindPathNodeName(std::string value);

    /// Leaves both modes, telling both listeners.
    void reset();

    /// Whenever the name of the same purpose is set, changed or not.
    Multicast<void()> onConnectingChangeHandler;
    Multicast<void()> onFindPathChangeHandler;

private:
    std::string _connectNodeName;
    std::string _findPathNodeName;
};

} // namespace zen
