#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "platform/OutsideService.h"

#include <map>

namespace zen {

class DesktopHelpDesk;

/// The outside help desk, as far as the game uses it: its own screens of questions and answers and of conversations
/// with support staff. Callbacks run on the main thread, and may run before the call that asked for them returns.
class HelpDeskSdk : public OutsideService<HelpDeskSdk, DesktopHelpDesk> {
public:
    virtual void Install() = 0;
    virtual void Login(const std::string& identifier, const std::string& email, const std::string& name) = 0;
    /// Answers with the count as text.
    virtual void RequestUnreadMessagesCount(const Delegate<void(const std::string&)>& onCount) = 0;
    /// `configuration` is a JSON object.
    virtual void ShowFAQs(const std::string& configuration) = 0;
    virtual void ShowConversation(const std::string& configuration) = 0;
    virtual void HandlePushNotification(const std::map<std::string, std::string>& data) = 0;
    /// A credential of the push service: kept by the help desk alone.
    virtual void RegisterDeviceToken(const std::string& token) = 0;
    virtual void OnApplicationQuit() = 0;
};

/// The desktop's help desk: it notes the screens that were asked for, passes them at once, and answers the unread
/// count it is given.
class DesktopHelpDesk : public HelpDeskSdk {
public:
    static DesktopHelpDesk& Shared();

    /// What the unread count answers.
    std::string UnreadCount = "0";
    AnswerScript CountAnswers;

    /// "faq CONFIGURATION", "conversation CONFIGURATION", "login ID", "push", "token", "quit".
    List<std::string> Calls;

    void Install() override { Calls.Add("install"); }
    void Login(const std::string& identifier, const std::string& email, const std::string& name) override;
    void RequestUnreadMessagesCount(const Delegate<void(const std::string&)>& onCount) override;
    void ShowFAQs(const std::string& configuration) override;
    void ShowConversation(const std::string& configuration) override;
    void HandlePushNotification(const std::map<std::string, std::string>& data) override { Calls.Add("push"); }
    void RegisterDeviceToken(const std::string& token) override { Calls.Add("token"); }
    void OnApplicationQuit() override { Calls.Add("quit"); }
};

} // namespace zen
