#include "platform/helpdesk/HelpDeskSdk.h"

#include "core/Singletons.h"

namespace zen {
namespace {

using Slot = ServiceSlot<HelpDeskSdk, DesktopHelpDesk>;
const Singletons::ResetHook kReset([] { Slot::Reset(); });

} // namespace

HelpDeskSdk& HelpDeskSdk::Current() { return Slot::Current(); }

void HelpDeskSdk::Install(const Ptr<HelpDeskSdk>& sdk) { Slot::Install(sdk); }

DesktopHelpDesk& DesktopHelpDesk::Shared() { return Slot::StandIn(); }

void DesktopHelpDesk::Login(const std::string& identifier, const std::string&, const std::string&) {
    Calls.Add("login " + identifier);
}

void DesktopHelpDesk::RequestUnreadMessagesCount(const Delegate<void(const std::string&)>& onCount) {
    if (CountAnswers.Next() == ServiceAnswer::Succeed) onCount(UnreadCount);
}

} // namespace zen
