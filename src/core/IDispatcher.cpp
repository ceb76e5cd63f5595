#include "core/IDispatcher.h"

#include "engine/scene/Component.h"

namespace zen {
namespace {

Delegate<void(const TEvent&)> g_Observer;
int g_Subscriptions = 0;

} // namespace

IDispatcher::IDispatcher() : m_EventHandlerDictionary(New<Subscriptions>()) {}

IDispatcher::~IDispatcher() { ClearEvents(); }

void IDispatcher::Listen(EventName event, const EventHandlerFunction& handler) {
    auto* const component = dynamic_cast<Component*>(handler.TargetObject());
    if (!component) Fail("the handler for {} belongs to no component", event.Name());
    if (component->IsDestroyed()) return;

    (*m_EventHandlerDictionary)[event.ID()].Add({handler, component});
    component->AtDestroy([all = m_EventHandlerDictionary, id = event.ID(), handler] { Remove(*all, id, handler); });
}

void IDispatcher::AddEventListener(EventName event, const EventHandlerFunction& handler) {
    if (handler) (*m_EventHandlerDictionary)[event.ID()].Add({handler});
}

void IDispatcher::RemoveEventListener(EventName event, const EventHandlerFunction& handler) {
    Remove(*m_EventHandlerDictionary, event.ID(), handler);
}

void IDispatcher::RemoveEventListener(EventName event) { m_EventHandlerDictionary->extract(event.ID()); }

void IDispatcher::Remove(Subscriptions& all, int32_t nEventID, const EventHandlerFunction& handler) {
    const auto found = all.find(nEventID);
    if (found == all.end()) return;
    List<Subscription>& list = found->second;
    const int index = list.FindIndex([&](const Subscription& entry) { return entry.handler == handler; });
    // Its target may go with it, and must find the map in order.
    const Subscription removed = index >= 0 ? list.RemoveAt(index) : Subscription();
    if (list.Empty()) all.erase(found);
}

bool IDispatcher::HasEventListener(EventName event) const { return m_EventHandlerDictionary->contains(event.ID()); }

void IDispatcher::ClearEvents() { std::exchange(*m_EventHandlerDictionary, {}); }

void IDispatcher::ClearEvents(const Object* pTarget) {
    for (auto& [id, list] : *m_EventHandlerDictionary) {
        list.RemoveAll([pTarget](const Subscription& entry) { return entry.handler.Target() == pTarget; });
    }
}

void IDispatcher::DispatchEvent(EventName event, const Value& pData, uint32_t uTransDex) {
    TEvent pTEvent(this, event, pData, uTransDex);
    DispatchEvent(pTEvent);
}

void IDispatcher::DispatchEvent(TEvent& pTEvent) {
    g_Observer.CallIfSet(pTEvent);
    const auto found = m_EventHandlerDictionary->find(pTEvent.ID());
    if (found == m_EventHandlerDictionary->end()) return;
    for (const Subscription& entry : found->second) {
        if (entry.endsWith && entry.endsWith->IsDestroyed()) continue;
        if (pTEvent.CanBeDispatched(entry.handler.Target())) entry.handler(pTEvent);
    }
}

IDispatcher::Counted::Counted() { ++g_Subscriptions; }

IDispatcher::Counted::Counted(const Counted&) { ++g_Subscriptions; }

IDispatcher::Counted::~Counted() { --g_Subscriptions; }

int IDispatcher::SubscriptionCount() { return g_Subscriptions; }

void IDispatcher::SetObserver(const Delegate<void(const TEvent&)>& observer) { g_Observer = observer; }

} // namespace zen
