#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// For trying out the chat's system-message templates without a server: each time it is enabled, it puts one line
/// made from its fields into a chat channel as if the chat server had sent it, and then disables itself, so that
/// enabling it again adds another. A channel of 0 adds nothing. It stays across scenes.
class SystemMessageTest : public Component {
public:
    static void Describe(Type<SystemMessageTest>& type);

    /// A `ChatType`.
    int m_Type = 0;
    /// The channel's room or server.
    int m_Param = 0;
    /// The template, a row of the system-message table.
    int m_MessageID = 0;
    List<std::string> m_MessageParam;
    /// The place on the map that the line links to.
    int m_K = -1;
    int m_S = -1;
    int m_X = -1;
    int m_Y = -1;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace zen
