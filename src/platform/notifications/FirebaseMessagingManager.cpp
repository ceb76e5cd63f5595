/*
 * Joins the push service to the game through one process-wide state. Initialize subscribes two
 * static callbacks with the current service; a token then overwrites the stored registration id,
 * and a message is logged and handed to the listeners. The desktop service plays the same part by
 * holding the two delegates and firing them from Deliver and DeliverToken. Listeners live in the
 * state, not in the service, so they may be added before Initialize.
 */
#include "platform/notifications/FirebaseMessagingManager.h"

#include "base/Log.h"
#include "core/DeviceInfo.h"
#include "core/Singletons.h"

#include <mutex>

namespace zen {
namespace {

struct State {
    bool available = false;
    std::string registrationId;
    std::mutex lock;
    List<FirebaseMessagingManager::Listener> listeners;
};

State& Shared() {
    static State state;
    return state;
}

// Clears the fields in place, because a State holds a mutex and so cannot be assigned a fresh one.
const Singletons::ResetHook kReset([] {
    State& state = Shared();
    const std::lock_guard guard(state.lock);
    state.available = false;
    state.registrationId.clear();
    state.listeners.Clear();
});

} // namespace

DesktopPushMessaging& DesktopPushMessaging::Shared() {
    return ServiceSlot<PushMessagingSdk, DesktopPushMessaging>::StandIn();
}

void DesktopPushMessaging::Subscribe(const Delegate<void(const std::string&)>& onToken,
                                     const Delegate<void(const PushMessage&)>& onMessage) {
    m_OnToken = onToken;
    m_OnMessage = onMessage;
    // The token callback runs before Subscribe returns, so on the desktop RegistrationID is
    // already filled when Initialize ends.
    DeliverToken(DeviceInfo::StoredIdentifier("push token"));
}

void DesktopPushMessaging::Unsubscribe() {
    m_OnToken = nullptr;
    m_OnMessage = nullptr;
}

void DesktopPushMessaging::Deliver(const PushMessage& message) {
    if (m_OnMessage) m_OnMessage(message);
}

void DesktopPushMessaging::DeliverToken(const std::string& token) {
    if (m_OnToken) m_OnToken(token);
}

void FirebaseMessagingManager::Initialize(int dependencyStatus) {
    if (dependencyStatus != 0) return;
    Shared().available = true;
    PushMessagingSdk::Current().Subscribe(&FirebaseMessagingManager::OnTokenReceived,
                                          &FirebaseMessagingManager::OnMessageReceived);
}

void FirebaseMessagingManager::Destroy() {
    // Status other than 0 never subscribed, so there is nothing to undo. The token and the
    // listeners are kept.
    if (Shared().available) PushMessagingSdk::Current().Unsubscribe();
}

bool FirebaseMessagingManager::Available() { return Shared().available; }

std::string FirebaseMessagingManager::RegistrationID() { return Shared().registrationId; }

void FirebaseMessagingManager::AddNotificationListener(const Listener& listener) {
    const std::lock_guard guard(Shared().lock);
    Shared().listeners.Add(listener);
}

void FirebaseMessagingManager::RemoveNotificationListener(const Listener& listener) {
    const std::lock_guard guard(Shared().lock);
    Shared().listeners.Remove(listener);
}

void FirebaseMessagingManager::OnTokenReceived(const std::string& token) {
    Shared().registrationId = token;
    Log::Info("FirebaseMessagingManager - received a registration token");
}

void FirebaseMessagingManager::OnMessageReceived(const PushMessage& message) {
    if (Log::Threshold() <= Log::Level::Info) {
        std::string text = fmt::format("Received a new message - opened : {}", message.notificationOpened);
        if (!message.from.empty()) text += "\nFrom : " + message.from;
        if (!message.to.empty()) text += "\nTo : " + message.to;
        text += fmt::format("\nMessageType : {}\nMessageId : {}", message.messageType, message.messageId);
        if (!message.data.empty()) text += "\nData:";
        for (const auto& [key, value] : message.data) text += fmt::format("\n  {}: {}", key, value);
        // The text goes in as an argument, since braces in a message's data would otherwise be
        // read as format fields.
        Log::Info("{}", text);
    }
    List<Listener> listeners;
    {
        const std::lock_guard guard(Shared().lock);
        // Copies under the lock and calls outside it, so that a listener may add or remove
        // listeners without locking the mutex twice. Such a change counts from the next message
        // on.
        listeners = Shared().listeners;
    }
    for (const Listener& listener : listeners) listener(message.data, message.notificationOpened);
}

} // namespace zen
