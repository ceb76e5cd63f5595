#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace zen {

/// An event that any thread may raise or subscribe to. Handlers run under its lock, on the raising thread, so they
/// must be brief and must not subscribe or unsubscribe.
template <class... Args>
class ThreadEvent {
public:
    /// Returns the ticket that removes the handler.
    int Add(std::function<void(Args...)> handler) {
        const std::scoped_lock lock(m_Mutex);
        m_Handlers.emplace(++m_LastTicket, std::move(handler));
        return m_LastTicket;
    }

    void Remove(int ticket) {
        const std::scoped_lock lock(m_Mutex);
        m_Handlers.erase(ticket);
    }

    void operator()(Args... args) {
        const std::scoped_lock lock(m_Mutex);
        for (const auto& [ticket, handler] : m_Handlers) {
            handler(args...);
        }
    }

private:
    std::mutex m_Mutex;
    std::map<int, std::function<void(Args...)>> m_Handlers;
    int m_LastTicket = 0;
};

} // namespace zen
