#pragma once

#include <atomic>
#include <utility>

namespace zen {

/// A token for work in flight on another thread: a download, a table being parsed, a ping.
///
/// Make it on the main thread, before the work starts, and let it go once the result can be seen (or the work is
/// given up). A stepped clock runs the next frame only when no token is left, so game time never outruns real work.
class PendingWork {
public:
    PendingWork() { ++g_Count; }
    PendingWork(PendingWork&& other) noexcept : m_Held(std::exchange(other.m_Held, false)) {}
    PendingWork& operator=(PendingWork&&) = delete;
    ~PendingWork() { Finish(); }

    /// Lets the token go early.
    void Finish() {
        if (std::exchange(m_Held, false)) {
            --g_Count;
        }
    }

    static int Count() { return g_Count; }

private:
    static inline std::atomic<int> g_Count = 0;
    bool m_Held = true;
};

} // namespace zen
