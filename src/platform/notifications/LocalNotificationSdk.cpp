#include "platform/notifications/LocalNotificationSdk.h"

#include "core/Singletons.h"

namespace zen {
namespace {

using Slot = ServiceSlot<LocalNotificationSdk, DesktopNotifications>;
const Singletons::ResetHook kReset([] { Slot::Reset(); });

} // namespace

LocalNotificationSdk& LocalNotificationSdk::Current() { return Slot::Current(); }

void LocalNotificationSdk::Install(const Ptr<LocalNotificationSdk>& sdk) { Slot::Install(sdk); }

DesktopNotifications& DesktopNotifications::Shared() { return Slot::StandIn(); }

void DesktopNotifications::Schedule(int id, const std::string& title, const std::string& message, int delaySeconds,
                                    const std::string& soundName, bool isVibrating) {
    Pending.Add({id, title, message, delaySeconds, !soundName.empty(), isVibrating});
}

} // namespace zen
