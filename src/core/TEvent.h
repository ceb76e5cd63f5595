#pragma once

#include "base/Delegate.h"
#include "base/Value.h"

#include <string>
#include <string_view>

namespace zen {

/// An event's name and the key that it is filed under, or a bare key. Names with the same key are one event.
/// Declare them as constants, so that the key is worked out by the compiler:
///
///     static constexpr EventName ON_BUILD = "ON_BUILD";
///
/// It only refers to the name's text.
class EventName {
public:
    constexpr EventName(std::string_view name) : m_Name(name), m_ID(KeyOf(name)) {}
    constexpr EventName(const char* name) : EventName(std::string_view(name)) {}
    EventName(const std::string& name) : EventName(std::string_view(name)) {}
    constexpr EventName(int32_t nEventID) : m_ID(nEventID) {}

    constexpr int32_t ID() const { return m_ID; }
    /// Empty for a bare key.
    constexpr std::string_view Name() const { return m_Name; }

    friend constexpr bool operator==(const EventName& a, const EventName& b) { return a.m_ID == b.m_ID; }

    /// h = 31h + unit, over the UTF-16 form of the text.
    static constexpr int32_t KeyOf(std::string_view text) {
        uint32_t hash = 0;
        for (const unsigned char unit : text) {
            if (unit > 0x7F) return KeyOfUnicode(text);
            hash = hash * kKeyFactor + unit;
        }
        return static_cast<int32_t>(hash);
    }

private:
    static constexpr uint32_t kKeyFactor = 31;
    static int32_t KeyOfUnicode(std::string_view text);

    std::string_view m_Name;
    int32_t m_ID;
};

/// An event that carries a `T`, or nothing as `Event<>`:
///
///     static constexpr Event<Ptr<DBItemInfo>> ON_USER_PACK_CHANGE = "ON_USER_PACK_CHANGE";
///
/// A dispatcher sends it with a T and hands its handlers a `const T&` (or nothing, if they want nothing), so a
/// dispatch or a handler of another type does not compile. A plain struct travels as a shared copy. On its way it is an
/// ordinary TEvent of the name's text and key, which is what observers and tests see.
template <class T = void>
class Event {
public:
    using Payload = T;

    constexpr Event(const char* name) : m_Name(name) {}
    /// An event known only by its key, sent without a name.
    explicit constexpr Event(int32_t nEventID) : m_Name(nEventID) {}

    constexpr EventName Name() const { return m_Name; }
    constexpr int32_t ID() const { return m_Name.ID(); }

private:
    EventName m_Name;
};

/// An Event<T> that answers a request, sent with the request's transaction id. Its handlers may take that id after
/// the payload, to tell their own answer from another's:
///
///     static constexpr ReplyEvent<List<Ptr<UserSimpleInfo>>> ON_GET_USER_SIMPLE_INFO = "ON_GET_USER_SIMPLE_INFO";
///     service->Listen(ON_GET_USER_SIMPLE_INFO, {this, &View::OnUsers}); // void OnUsers(const List<...>&, uint32_t)
///
/// A handler that has no use for the id takes the payload alone, or nothing, as for any Event<T>.
template <class T>
requires(!std::is_void_v<T>) class ReplyEvent : public Event<T> {
public:
    using Event<T>::Event;
};

template <class T>
struct EventHandlerOf {
    using type = Delegate<void(const T&)>;
};
template <>
struct EventHandlerOf<void> {
    using type = Delegate<void()>;
};
/// What the handlers of an Event<T> are.
template <class T>
using EventHandler = typename EventHandlerOf<T>::type;
/// A handler of a ReplyEvent<T> that wants the transaction id too.
template <class T>
using ReplyHandler = Delegate<void(const T&, uint32_t)>;

/// One event on its way through its handlers.
class TEvent {
public:
    TEvent(const void* pTarget, EventName event, Value pData = {}, uint32_t uTransDex = 0)
        : m_Target(pTarget), m_ID(event.ID()), m_Name(event.Name()), m_Data(std::move(pData)), m_TransDex(uTransDex) {}

    /// The dispatcher at first, then the target of the handler that is being called.
    const void* Target() const { return m_Target; }
    int32_t ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    const Value& Data() const { return m_Data; }
    /// The transaction id of the request that this answers, or 0.
    uint32_t TransDex() const { return m_TransDex; }
    bool IsStopped() const { return m_IsStopped; }
    bool IsLocked() const { return m_IsLocked; }

    /// From here on only handlers of the same object are called.
    void StopPropagation() { m_IsStopped = true; }
    /// No further handler is called.
    void StopImmediatePropagation() { m_IsStopped = m_IsLocked = true; }
    /// Whether a handler of that target may run; if so, it becomes the Target.
    bool CanBeDispatched(const void* pValue);

private:
    const void* m_Target;
    int32_t m_ID;
    std::string m_Name;
    Value m_Data;
    uint32_t m_TransDex;
    bool m_IsStopped = false;
    bool m_IsLocked = false;
};

/// A handler takes a `const TEvent&`, a `TEvent&` or nothing.
using EventHandlerFunction = Delegate<void(TEvent&)>;

/// Event names for general use.
struct BaseTEvent {
    static constexpr EventName READY = "OnReady";
    static constexpr EventName LOADED = "OnLoaded";
    static constexpr EventName FAILED = "OnFailed";
    static constexpr EventName CHANGED = "OnChanged";
    static constexpr EventName COMPLETE = "OnComplete";
    static constexpr EventName INITIALIZED = "OnInitialized";
    static constexpr EventName NO = "OnNo";
    static constexpr EventName YES = "OnYes";
    static constexpr EventName OPEN = "OnOpen";
    static constexpr EventName CLOSED = "OnClosed";
    static constexpr EventName CLICK = "OnClick";
    static constexpr EventName DOUBLE_CLICK = "OnDoubleClick";
    static constexpr EventName ANIMATION_STARTED = "OnAnimationStarted";
    static constexpr EventName ANIMATION_COMPLETE = "OnAnimationComplete";
};

} // namespace zen
