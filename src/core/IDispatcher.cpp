/*
 * Keeps, for each event id, the list of handlers to call, and walks that list on a dispatch.
 * Listen ties a subscription to a component and leaves one clean-up with it, while
 * AddEventListener leaves removal to the caller. Removing a single handler and the clean-up both
 * go through RemoveAt, which drops an entry or marks it as ended. The two maps are shared with the
 * clean-ups, and a global observer and count span all dispatchers.
 */
#include "core/IDispatcher.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace zen {
namespace {

Delegate<void(const TEvent&)> g_Observer;
int g_Subscriptions = 0;

} // namespace

IDispatcher::IDispatcher() : m_EventHandlerDictionary(New<Subscriptions>()), m_Listeners(New<Listeners>()) {}

// The clean-ups of living components still hold the map, so without this the handlers would stay
// in memory with it.
IDispatcher::~IDispatcher() { ClearEvents(); }

void IDispatcher::Listen(EventName event, const EventHandlerFunction& handler) {
    auto* const component = dynamic_cast<Component*>(handler.TargetObject());
    if (!component) Fail("the handler for {} belongs to no component", event.Name());
    if (component->IsDestroyed()) return;

    (*m_EventHandlerDictionary)[event.ID()].Add({handler, component});
    // A component that listens when it is switched on and stops when it is switched off (a pooled one, a map object
    // that rests and wakes) holds one clean-up here however often it starts again.
    const auto [listener, first] = m_Listeners->try_emplace(component);
    const Listened listened{event.ID(), handler.Target()};
    // One record is enough for repeated subscriptions, because RemoveAllOf ends all that match it.
    if (std::ranges::find(listener->second, listened) == listener->second.end()) listener->second.push_back(listened);
    if (!first) return;
    component->AtDestroy([all = m_EventHandlerDictionary, listeners = m_Listeners, component] {
        const auto found = listeners->find(component);
        if (found == listeners->end()) return;
        // Taken out of the map first, because releasing handlers may destroy their targets and
        // change the map.
        const std::vector<Listened> each = std::move(found->second);
        listeners->erase(found);
        for (const Listened& listened : each) RemoveAllOf(*all, listened, component);
    });
}

void IDispatcher::AddEventListener(EventName event, const EventHandlerFunction& handler) {
    if (handler) (*m_EventHandlerDictionary)[event.ID()].Add({handler});
}

void IDispatcher::RemoveEventListener(EventName event, const EventHandlerFunction& handler) {
    Remove(*m_EventHandlerDictionary, event.ID(), handler);
}

// extract takes the entry out before its handlers are destroyed, so a target that goes with them
// finds the map in order.
void IDispatcher::RemoveEventListener(EventName event) { m_EventHandlerDictionary->extract(event.ID()); }

void IDispatcher::Remove(Subscriptions& all, int32_t nEventID, const EventHandlerFunction& handler) {
    const auto found = all.find(nEventID);
    if (found != all.end()) RemoveAt(all, found, found->second.Find(handler));
}

void IDispatcher::RemoveAllOf(Subscriptions& all, const Listened& listened, const Entity* component) {
    for (;;) {
        // Looked up anew each time, since RemoveAt may have erased the event's entry.
        const auto found = all.find(listened.id);
        if (found == all.end()) return;
        const int index = found->second.FindOf(listened.target, component);
        RemoveAt(all, found, index);
        if (index < 0) return;
    }
}

// The last entry of a list is kept live: removing it also drops the ended ones just before it. Of
// five handlers, ending the second and third leaves them in place (4 is not more than 5); ending
// the fourth as well makes 6, and the list closes up to two.
void IDispatcher::RemoveAt(Subscriptions& all, Subscriptions::iterator found, int index) {
    Handlers& handlers = found->second;
    List<Subscription>& list = handlers.list;
    // Its target may go with it, and must find the map in order.
    EventHandlerFunction removed;
    if (index >= 0 && index == list.Count() - 1) {
        removed = list.RemoveLast().handler;
        handlers.targets.pop_back();
        while (!list.Empty() && !list.Last().counted.alive) {
            list.RemoveLast();
            handlers.targets.pop_back();
            --handlers.ended;
        }
    } else if (index >= 0) {
        // A dispatch under way goes on with the list as it was.
        list.Detach();
        Subscription& entry = list.Data()[index];
        removed = std::exchange(entry.handler, {});
        entry.endsWith = nullptr;
        entry.counted.End();
        handlers.targets[size_t(index)] = nullptr;
        ++handlers.ended;
    }
    // Since the last entry is live, this holds only for an empty list. With index -1 it still
    // clears an event that ClearEvents(pTarget) has emptied.
    if (handlers.ended == list.Count()) {
        all.erase(found);
    } else if (2 * handlers.ended > list.Count()) {
        handlers.Close([](const Subscription&) { return false; });
    }
}

void IDispatcher::Handlers::Add(const Subscription& entry) {
    list.Add(entry);
    targets.push_back(entry.handler.Target());
}

int IDispatcher::Handlers::Find(const EventHandlerFunction& handler) const {
    const void* const target = handler.Target();
    for (size_t at = 0; at < targets.size(); ++at) {
        if (targets[at] != target) continue;
        const Subscription& entry = list.Data()[at];
        // An ended entry has a null target, so a search for a null target must check alive as
        // well.
        if (entry.counted.alive && entry.handler == handler) return int(at);
    }
    return -1;
}

int IDispatcher::Handlers::FindOf(const void* target, const Entity* component) const {
    for (size_t at = 0; at < targets.size(); ++at) {
        if (targets[at] != target) continue;
        const Subscription& entry = list.Data()[at];
        if (entry.counted.alive && entry.endsWith == component) return int(at);
    }
    return -1;
}

template <class Drop>
void IDispatcher::Handlers::Close(const Drop& drop) {
    list.RemoveAll([&](const Subscription& entry) { return !entry.counted.alive || drop(entry); });
    // targets must match list index by index, so it is rebuilt after the removal.
    targets.clear();
    for (const Subscription& entry : list) targets.push_back(entry.handler.Target());
    ended = 0;
}

bool IDispatcher::HasEventListener(EventName event) const { return m_EventHandlerDictionary->contains(event.ID()); }

// The old handlers are destroyed only once the shared map is already empty.
void IDispatcher::ClearEvents() { std::exchange(*m_EventHandlerDictionary, {}); }

void IDispatcher::ClearEvents(const Object* pTarget) {
    for (auto& [id, handlers] : *m_EventHandlerDictionary) {
        handlers.Close([pTarget](const Subscription& entry) { return entry.handler.Target() == pTarget; });
    }
}

void IDispatcher::DispatchEvent(EventName event, const Value& pData, uint32_t uTransDex) {
    // Many events have no one to hear them, such as a fleet's record stored a hundred times in a round of fight
    // notices: the event, which copies its name, is made only for a listener or the observer.
    if (!g_Observer && !m_EventHandlerDictionary->contains(event.ID())) return;
    TEvent pTEvent(this, event, pData, uTransDex);
    DispatchEvent(pTEvent);
}

void IDispatcher::DispatchEvent(TEvent& pTEvent) {
    g_Observer.CallIfSet(pTEvent);
    const auto found = m_EventHandlerDictionary->find(pTEvent.ID());
    if (found == m_EventHandlerDictionary->end()) return;
    for (const Subscription& entry : found->second.list) {
        // The list being walked may still hold handlers whose component was destroyed by an
        // earlier handler; those are skipped.
        if (!entry.counted.alive || (entry.endsWith && entry.endsWith->IsDestroyed())) continue;
        if (pTEvent.CanBeDispatched(entry.handler.Target())) entry.handler(pTEvent);
    }
}

IDispatcher::Counted::Counted() { ++g_Subscriptions; }

IDispatcher::Counted::Counted(const Counted& other) : alive(other.alive) {
    if (alive) ++g_Subscriptions;
}

IDispatcher::Counted& IDispatcher::Counted::operator=(const Counted& other) {
    // Only a change of state alters the count: a live entry over an ended one adds 1, the reverse
    // takes 1 away.
    if (alive != other.alive) g_Subscriptions += other.alive ? 1 : -1;
    alive = other.alive;
    return *this;
}

IDispatcher::Counted::~Counted() {
    if (alive) --g_Subscriptions;
}

void IDispatcher::Counted::End() {
    // The exchange makes a second End, and the destructor after it, leave the count alone.
    if (std::exchange(alive, false)) --g_Subscriptions;
}

int IDispatcher::SubscriptionCount() { return g_Subscriptions; }

void IDispatcher::SetObserver(const Delegate<void(const TEvent&)>& observer) { g_Observer = observer; }

} // namespace zen
