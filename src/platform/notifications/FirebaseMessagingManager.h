#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "platform/OutsideService.h"

#include <map>

namespace zen {

using PushData = std::map<std::string, std::string>;

/// One message of the push service.
struct PushMessage {
    std::string from;
    std::string to;
    std::string messageType;
    std::string messageId;
    PushData data;
    /// The player tapped it, rather than it arriving while the game was open.
    bool notificationOpened = false;
};

class DesktopPushMessaging;

/// The push-messaging service, as far as the game uses it. It calls back on the main thread.
class PushMessagingSdk : public OutsideService<PushMessagingSdk, DesktopPushMessaging> {
public:
    virtual void Subscribe(const Delegate<void(const std::string&)>& onToken,
                           const Delegate<void(const PushMessage&)>& onMessage) = 0;
    virtual void Unsubscribe() = 0;
};

/// The desktop's: its token is random and kept with the profile, and messages come only from tests.
class DesktopPushMessaging : public PushMessagingSdk {
public:
    static DesktopPushMessaging& Shared();

    void Subscribe(const Delegate<void(const std::string&)>& onToken,
                   const Delegate<void(const PushMessage&)>& onMessage) override;
    void Unsubscribe() override;
    void Deliver(const PushMessage& message);
    void DeliverToken(const std::string& token);

private:
    Delegate<void(const std::string&)> m_OnToken;
    Delegate<void(const PushMessage&)> m_OnMessage;
};

/// Keeps the device's push token and hands every message to its listeners, in the order they were added.
class FirebaseMessagingManager {
public:
    using Listener = Delegate<void(const PushData&, bool)>;

    /// Starts the service when the platform's check found it available (status 0).
    static void Initialize(int dependencyStatus);
    static void Destroy();
    static bool Available();
    /// A credential: never logged. Empty until the service gives one.
    static std::string RegistrationID();

    /// Any thread may add and remove listeners.
    static void AddNotificationListener(const Listener& listener);
    static void RemoveNotificationListener(const Listener& listener);

private:
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const PushMessage& message);
};

} // namespace zen
