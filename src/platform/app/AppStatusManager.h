#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Watches the application go to the background and come back. Leaving closes the chat connection, lets the local
/// notifications be scheduled and slows the frame rate; coming back after more than kAwaySeconds drops what the
/// services hold of this login and closes the game connection, which leads to the reconnect road.
///
/// The two flags let code that opens an outside screen (a purchase, the help desk, a social login) say that the coming
/// absence does not count as leaving. They exist without an instance. Main thread only.
class AppStatusManager : public Component {
public:
    static constexpr double kAwaySeconds = 30;
    static constexpr int kBackgroundFrameRate = 2;
    static constexpr int kDefaultFrameRate = 30;

    /// The next absence only; cleared at the end of every resume.
    static bool IgnoreOnce() { return g_IgnoreOnce; }
    static void SetIgnoreOnce(bool value) { g_IgnoreOnce = value; }
    /// Every absence, until cleared.
    static bool IgnorePermanently() { return g_IgnorePermanently; }
    static void SetIgnorePermanently(bool value) { g_IgnorePermanently = value; }

    static Ref<AppStatusManager> Instance() { return g_Instance; }

    static void DisconnectChat();
    static void DisconnectGame();
    /// Whether a purchase is under way, so that its absence does not count; given by the store.
    static void SetPurchaseCheck(bool (*isPurchasing)());

    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    static bool IsIgnoring() { return g_IgnoreOnce || g_IgnorePermanently; }
    static bool IsPurchasing();
    void OnPaused();
    void OnResumed();

    static inline Ref<AppStatusManager> g_Instance;
    static inline bool g_IgnoreOnce = false;
    static inline bool g_IgnorePermanently = false;

    float m_Time = 0;
};

} // namespace zen
