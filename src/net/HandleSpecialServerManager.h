#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class Alert;

/// Tells the player what a refused request means, for every game message with a result code: 102 leads to the reconnect
/// scene, 100 says that the account was logged out and closes the connection, -1 is left to whoever asked, and any
/// other code shows the server error table's text. Place one in a scene; the first lives on across scenes.
class HandleSpecialServerManager : public Component {
public:
    static constexpr int kReconnect = 102;
    static constexpr int kLoggedOut = 100;
    static constexpr int kLeftToCaller = -1;

    static Ref<HandleSpecialServerManager> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo);
    void ShowLoggedOut();
    static void ShowError(int result);

    static inline Ref<HandleSpecialServerManager> g_Instance;

    Ref<Alert> m_Alert;
};

} // namespace zen
