#pragma once

#include "core/TEvent.h"

#include <concepts>
#include <unordered_map>
#include <vector>

namespace zen {

/// Named events and their handlers: what every service, session and manager that dispatches has. Main thread only.
///
/// A dispatch calls the handlers that were there when it began, in the order they were added. An error in one of
/// them ends the dispatch and reaches its caller.
class IDispatcher {
public:
    IDispatcher();
    IDispatcher(const IDispatcher&) = delete;
    IDispatcher& operator=(const IDispatcher&) = delete;

    /// The way for a component to subscribe: `service->Listen(ON_BUILD, {this, &View::OnBuild})`. The subscription
    /// ends when the handler's component is destroyed, or earlier through RemoveEventListener.
    void Listen(EventName event, const EventHandlerFunction& handler);

    /// The handler stays, and keeps its target in memory, until it is removed. Added twice, it is called twice.
    void AddEventListener(EventName event, const EventHandlerFunction& handler);
    /// Removes the first equal handler, if any.
    void RemoveEventListener(EventName event, const EventHandlerFunction& handler);
    /// Removes all handlers of the event.
    void RemoveEventListener(EventName event);
    /// Stays true for an event that ClearEvents(pTarget) has left without handlers.
    bool HasEventListener(EventName event) const;
    void ClearEvents();
    void ClearEvents(const Object* pTarget);

    void DispatchEvent(EventName event, const Value& pData = {}, uint32_t uTransDex = 0);
    void DispatchEvent(TEvent& pTEvent);

    // The same for an Event<T>: the handler takes its payload, and the dispatch has to give one.

    template <class T>
    void Listen(const Event<T>& event, const std::type_identity_t<EventHandler<T>>& handler) {
        Listen(event.Name(), Unpacking<T>(handler));
    }
    template <class T>
    void AddEventListener(const Event<T>& event, const std::type_identity_t<EventHandler<T>>& handler) {
        AddEventListener(event.Name(), Unpacking<T>(handler));
    }
    template <class T>
    void RemoveEventListener(const Event<T>& event, const std::type_identity_t<EventHandler<T>>& handler) {
        RemoveEventListener(event.Name(), Unpacking<T>(handler));
    }
    template <class T>
    void RemoveEventListener(const Event<T>& event) {
        RemoveEventListener(event.Name());
    }
    template <class T>
    bool HasEventListener(const Event<T>& event) const {
        return HasEventListener(event.Name());
    }
    template <class T>
    requires(!std::is_void_v<T>) void DispatchEvent(const Event<T>& event, const std::type_identity_t<T>& payload,
                                                    uint32_t uTransDex = 0) {
        if constexpr (std::is_constructible_v<Value, const T&>) {
            DispatchEvent(event.Name(), Value(payload), uTransDex);
        } else {
            DispatchEvent(event.Name(), Value(Share(payload)), uTransDex);
        }
    }
    void DispatchEvent(const Event<>& event) { DispatchEvent(event.Name()); }
    /// With the transaction id of the request that it answers. Only a uint32_t is taken, so that a payload given by
    /// mistake does not pass for one.
    template <std::same_as<uint32_t> Transaction>
    void DispatchEvent(const Event<>& event, Transaction uTransDex) {
        DispatchEvent(event.Name(), {}, uTransDex);
    }

    // A ReplyEvent<T> takes these too: the handler gets the payload and the transaction id.

    template <class T>
    void Listen(const ReplyEvent<T>& event, const std::type_identity_t<ReplyHandler<T>>& handler) {
        Listen(event.Name(), UnpackingReply<T>(handler));
    }
    template <class T>
    void AddEventListener(const ReplyEvent<T>& event, const std::type_identity_t<ReplyHandler<T>>& handler) {
        AddEventListener(event.Name(), UnpackingReply<T>(handler));
    }
    template <class T>
    void RemoveEventListener(const ReplyEvent<T>& event, const std::type_identity_t<ReplyHandler<T>>& handler) {
        RemoveEventListener(event.Name(), UnpackingReply<T>(handler));
    }

    /// Sees every event of every dispatcher before its handlers do. For tests and tools.
    static void SetObserver(const Delegate<void(const TEvent&)>& observer);

    /// Subscriptions held by all dispatchers together. For finding leaks.
    static int SubscriptionCount();

protected:
    ~IDispatcher();

private:
    /// Counts the subscriptions alive, copies in a dispatch's hands included; one that has ended counts no more.
    struct Counted {
        Counted();
        Counted(const Counted& other);
        Counted& operator=(const Counted& other);
        ~Counted();
        void End();

        bool alive = true;
    };
    struct Subscription {
        EventHandlerFunction handler;
        const Entity* endsWith = nullptr; ///< Kept in memory by the handler.
        Counted counted{};
    };
    /// The handlers of one event in the order they were added. One removed from amid them is left in its place, ended,
    /// so that those after it need not move up: a scene that goes takes its listeners from long lists one by one. The
    /// list is closed up once the ended ones are half of it.
    struct Handlers {
        void Add(const Subscription& entry);
        /// Where the first live handler equal to `handler` is, or -1.
        int Find(const EventHandlerFunction& handler) const;
        /// Where the first live handler of `target` that ends with `component` is, or -1.
        int FindOf(const void* target, const Entity* component) const;
        /// Closes the list up over the ended handlers and those that `drop` picks.
        template <class Drop>
        void Close(const Drop& drop);

        List<Subscription> list;
        /// The target of each handler in the list, side by side, or null for one ended: a map object that rests leaves
        /// lists of hundreds, and the one it looks for is found among these without reading every subscription.
        std::vector<const void*> targets;
        int ended = 0;
    };
    using Subscriptions = std::unordered_map<int32_t, Handlers>;
    /// An event that a component listens to here, and the target of its handler.
    struct Listened {
        int32_t id = 0;
        const void* target = nullptr;
        bool operator==(const Listened&) const = default;
    };
    /// What each component that listens here has listened to, for the one clean-up that it holds for this dispatcher
    /// however often it starts and stops listening.
    using Listeners = std::unordered_map<const Entity*, std::vector<Listened>>;

    static void Remove(Subscriptions& all, int32_t nEventID, const EventHandlerFunction& handler);
    /// Ends the subscription at `index` in the event's handlers, if there is one, and lets the map go of the event
    /// once all of them have ended.
    static void RemoveAt(Subscriptions& all, Subscriptions::iterator found, int index);
    /// Ends every subscription of the event made by `component` for `target`.
    static void RemoveAllOf(Subscriptions& all, const Listened& listened, const Entity* component);

    /// A handler of an Event<T> as one of the event's TEvent, equal for equal handlers.
    template <class T>
    static EventHandlerFunction Unpacking(const EventHandler<T>& handler) {
        return EventHandlerFunction::Adapting(handler, [](const EventHandler<T>& inner, TEvent& event) {
            if constexpr (std::is_void_v<T>) {
                inner();
            } else {
                inner(event.Data().template To<T>());
            }
        });
    }

    template <class T>
    static EventHandlerFunction UnpackingReply(const ReplyHandler<T>& handler) {
        return EventHandlerFunction::Adapting(handler, [](const ReplyHandler<T>& inner, TEvent& event) {
            inner(event.Data().template To<T>(), event.TransDex());
        });
    }

    /// Shared with the components that listen, since they may outlive the dispatcher.
    Ptr<Subscriptions> m_EventHandlerDictionary;
    Ptr<Listeners> m_Listeners;
};

} // namespace zen
