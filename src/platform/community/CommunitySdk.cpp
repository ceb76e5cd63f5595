/*
 * Opens the community's home page or an article from the address that NoticeConfig::URL builds,
 * and notes each of these requests in Calls even when that address is empty and nothing opens.
 */
#include "platform/community/CommunitySdk.h"

#include "core/Singletons.h"
#include "platform/community/PlugManager.h"
#include "platform/links/LinkOpener.h"

namespace zen {
DesktopCommunity& DesktopCommunity::Shared() { return ServiceSlot<CommunitySdk, DesktopCommunity>::StandIn(); }

void DesktopCommunity::ShowHome() {
    Calls.Add("home");
    if (const std::string url = NoticeConfig::URL(); !url.empty()) LinkOpener::Open(url);
}

void DesktopCommunity::ShowArticle(int id) {
    Calls.Add("article " + std::to_string(id));
    if (const std::string url = NoticeConfig::URL(); !url.empty())
        LinkOpener::Open(url + "/articles/" + std::to_string(id));
}

} // namespace zen
