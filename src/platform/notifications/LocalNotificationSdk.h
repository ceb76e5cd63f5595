#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "platform/OutsideService.h"

namespace zen {

class DesktopNotifications;

/// The device's scheduler of local notifications.
class LocalNotificationSdk : public OutsideService<LocalNotificationSdk, DesktopNotifications> {
public:
    /// An empty sound name is silent.
    virtual void Schedule(int id, const std::string& title, const std::string& message, int delaySeconds,
                          const std::string& soundName, bool isVibrating) = 0;
    virtual void CancelAll() = 0;
    virtual void ClearShown() = 0;
    /// Answers with the id of the notification that started the game, or -1.
    virtual void AskLaunchingNotification(const Delegate<void(int)>& onAnswer) = 0;
};

/// The desktop's: it keeps what is scheduled, which nothing shows.
class DesktopNotifications : public LocalNotificationSdk {
public:
    struct Scheduled {
        int id = 0;
        std::string title;
        std::string message;
        int delaySeconds = 0;
        bool hasSound = false;
        bool isVibrating = false;
    };

    static DesktopNotifications& Shared();

    List<Scheduled> Pending;
    int LaunchingId = -1;

    void Schedule(int id, const std::string& title, const std::string& message, int delaySeconds,
                  const std::string& soundName, bool isVibrating) override;
    void CancelAll() override { Pending.Clear(); }
    void ClearShown() override {}
    void AskLaunchingNotification(const Delegate<void(int)>& onAnswer) override { onAnswer(LaunchingId); }
};

} // namespace zen
