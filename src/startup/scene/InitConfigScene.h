#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The scene after login: reads the configuration behind the loading view, has the bundles brought into memory, and
/// then opens the station, or the closed-server scene, or the reconnect scene when the connection has dropped.
class InitConfigScene : public Component {
public:
    static void LoadScene();
    /// Where a finished loading goes.
    static std::string NextScene();
    /// Whether the server with that number has closed for good; given by the server table.
    static void SetServerClosedCheck(bool (*isClosed)(int k));

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The configuration could not be read: back to the login, which tries again.
    void OfferTheLogin();

    bool m_Leaving = false;
};

} // namespace zen
