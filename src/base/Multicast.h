#pragma once

#include "base/Delegate.h"
#include "base/List.h"

namespace zen {

template <class Signature>
class Multicast;

/// Delegates called one after another. A call reaches exactly those that were in the list when it began.
/// An error ends the call and reaches the caller.
template <class... Args>
class Multicast<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    /// A handler added twice is called twice.
    void Add(const Handler& handler) {
        if (handler) m_Handlers.Add(handler);
    }
    /// Removes the first equal handler, if any.
    void Remove(const Handler& handler) { m_Handlers.Remove(handler); }
    void RemoveTarget(const Object* target) {
        m_Handlers.RemoveAll([target](const Handler& handler) { return handler.Target() == target; });
    }
    void Clear() { m_Handlers.Clear(); }

    /// For a caller that guards each call by itself.
    const List<Handler>& Handlers() const { return m_Handlers; }

    int Count() const { return m_Handlers.Count(); }
    explicit operator bool() const { return !m_Handlers.Empty(); }

    void operator()(Args... args) const {
        for (const Handler& handler : m_Handlers) handler(args...);
    }

private:
    List<Handler> m_Handlers;
};

} // namespace zen
