/*
 * Notes each help desk request as a line of text, in the order of the calls, and answers the
 * unread count from a script.
 */
#include "platform/helpdesk/HelpDeskSdk.h"

#include "core/Singletons.h"

namespace zen {
DesktopHelpDesk& DesktopHelpDesk::Shared() { return ServiceSlot<HelpDeskSdk, DesktopHelpDesk>::StandIn(); }

void DesktopHelpDesk::Login(const std::string& identifier, const std::string&, const std::string&) {
    Calls.Add("login " + identifier);
}

void DesktopHelpDesk::ShowFAQs(const std::string& configuration) {
    Calls.Add("faq " + configuration);
    PassAnOutsideScreen();
}

void DesktopHelpDesk::ShowConversation(const std::string& configuration) {
    Calls.Add("conversation " + configuration);
    PassAnOutsideScreen();
}

void DesktopHelpDesk::RequestUnreadMessagesCount(const Delegate<void(const std::string&)>& onCount) {
    // Any other answer leaves the callback uncalled, so the asker keeps the count it had.
    if (CountAnswers.Next() == ServiceAnswer::Succeed) onCount(UnreadCount);
}

} // namespace zen
