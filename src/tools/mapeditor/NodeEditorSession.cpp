/*
 * Remembers, for the whole process, which hex waits for a second click in connect or route mode;
 * the setters store the name before announcing it, so listeners read the new value.
 */
#include "tools/mapeditor/NodeEditorSession.h"

namespace zen {

NodeEditorSession& NodeEditorSession::instance() {
    static NodeEditorSession session;
    return session;
}

void NodeEditorSession::SetconnectNodeName(std::string value) {
    _connectNodeName = std::move(value);
    if (onConnectingChangeHandler) onConnectingChangeHandler();
}

void NodeEditorSession::SetfindPathNodeName(std::string value) {
    _findPathNodeName = std::move(value);
    if (onFindPathChangeHandler) onFindPathChangeHandler();
}

void NodeEditorSession::reset() {
    SetconnectNodeName({});
    SetfindPathNodeName({});
}

} // namespace zen
