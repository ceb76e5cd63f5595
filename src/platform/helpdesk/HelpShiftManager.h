#pragma once

#include "base/Delegate.h"
#include "core/TMonoInstance.h"
#include "ui/widgets/NumPanel.h"

#include <map>
#include <mutex>

namespace zen {

class TEvent;

/// The way to the outside help desk: it tells the desk who the player is after each login, labels whatever it opens
/// with the player's tags and details, opens a prefilled ticket for a purchase that could not be verified, and keeps
/// the number of unread support messages. Until it is initialised, what would reach the desk does nothing.
class HelpShiftManager : public TMonoInstance<HelpShiftManager> {
public:
    int NotificationCount() const { return m_NotificationCount; }

    /// Any thread may add and remove these; they run on the main thread after every count report.
    void AddNotificationListener(const Action& listener);
    void RemoveNotificationListener(const Action& listener);

    void RequestUnreadMessagesCount();
    void didReceiveUnreadMessagesCount(const std::string& count);
    void didReceiveInAppNotificationCount(const std::string& count);

    void ShowFAQ();
    void ShowConversation();
    /// `strMessage` is the order's report, which goes into the ticket.
    void OnPurchaseFail(const std::string& strMessage);
    /// A push message; the desk's own ones are handed to it.
    void OnNotificationReceived(const std::map<std::string, std::string>& data, bool isOpened);
    void HandlePushNotification(const std::map<std::string, std::string>& data);

    /// The player's labels, in a fixed order; empty without a login service.
    static List<std::string> GetTag();
    /// A JSON object of the device's and the player's ids.
    static std::string GetMetaData();

    void OnFixedUpdate() override;
    void OnDestroy() override;
    void OnQuit() override;

protected:
    void OnInitialize() override;

private:
    void OnLogin();
    void SetCount(std::string_view label, const std::string& count);
    void Open(bool isConversation, const std::string& configuration);

    int m_NotificationCount = 0;
    bool m_DidRegisterDeviceToken = false;
    std::mutex m_ListenerLock;
    List<Action> m_OnNotificationEvent;
};

/// The badge of unread support messages.
class HelpShiftNumPanel : public NumPanel {
public:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
};

/// Opens the device's mail program with a prepared mail.
class SendEmailUtil {
public:
    static bool Send(const std::string& strSendTo, const std::string& strSubject, const std::string& strBody);
    /// The mailto address; subject and body percent-encoded, a space as "%20".
    static std::string Address(const std::string& strSendTo, const std::string& strSubject, const std::string& strBody);
};

} // namespace zen
