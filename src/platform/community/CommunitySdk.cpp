#include "platform/community/CommunitySdk.h"

#include "core/Singletons.h"
#include "platform/community/PlugManager.h"
#include "platform/links/LinkOpener.h"

namespace zen {
namespace {

using Slot = ServiceSlot<CommunitySdk, DesktopCommunity>;
const Singletons::ResetHook kReset([] { Slot::Reset(); });

} // namespace

CommunitySdk& CommunitySdk::Current() { return Slot::Current(); }

void CommunitySdk::Install(const Ptr<CommunitySdk>& sdk) { Slot::Install(sdk); }

DesktopCommunity& DesktopCommunity::Shared() { return Slot::StandIn(); }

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
