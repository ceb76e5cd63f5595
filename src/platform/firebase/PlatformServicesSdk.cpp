/*
 * Answers for the outside platform from memory, with scripts that let a test choose success,
 * failure, cancellation or silence for fetches and short links. A fetched configuration moves
 * through three maps: a successful fetch fills the pending one, activation merges that into the
 * active one, and reading lays the active values over the defaults. A fetch alone therefore
 * changes nothing that can be read.
 */
#include "platform/firebase/PlatformServicesSdk.h"

#include "core/Singletons.h"

namespace zen {
std::string PlatformServicesSdk::StatusName(int status) {
    // The order is the numbering: 0 is "available" and 7 "unavailable", while 8 or -1 come back as
    // digits.
    constexpr std::array kNames = {"available",   "turned off", "damaged",  "missing",
                                   "not allowed", "too old",    "updating", "unavailable"};
    return status >= 0 && status < static_cast<int>(kNames.size()) ? kNames[status] : std::to_string(status);
}

DesktopPlatformServices& DesktopPlatformServices::Shared() {
    return ServiceSlot<PlatformServicesSdk, DesktopPlatformServices>::StandIn();
}

void DesktopPlatformServices::FixDependencies(const Delegate<void(int)>& onDone) {
    // Stored before the callback, which may ask for the status again.
    Status = StatusAfterFix;
    onDone(Status);
}

void DesktopPlatformServices::CrashLog(const std::string& message) {
    // Drops the oldest note at 200, so adding one never makes the list longer than that.
    if (CrashNotes.Count() == static_cast<int>(kCrashLogCapacity)) CrashNotes.RemoveAt(0);
    CrashNotes.Add(message);
}

void DesktopPlatformServices::CrashSetCustomKey(const std::string& key, const std::string& value) {
    CrashLog(key + " = " + value);
}

void DesktopPlatformServices::CrashSetUserId(const std::string& userId) { CrashLog("user " + userId); }

void DesktopPlatformServices::FetchRemote(const Delegate<void(const RemoteFetchResult&)>& onDone) {
    switch (FetchAnswers.Next()) {
    // The callback never runs here, so a caller must not count on an answer.
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Cancel: return onDone({.isCancelled = true, .status = RemoteFetchStatus::Failure});
    case ServiceAnswer::Fail: return onDone({.isFaulted = true, .status = FailedStatus});
    // Filled before the callback, which may activate the values at once.
    case ServiceAnswer::Succeed: m_Pending = Fetched; return onDone({.status = RemoteFetchStatus::Success});
    }
}

void DesktopPlatformServices::ActivateRemote() {
    // Merges rather than replaces: with a=1 and b=2 active, a pending a=5 gives a=5 and b=2.
    for (const auto& [key, value] : m_Pending) m_Active.Set(key, value);
    m_Pending.Clear();
}

OrderedMap<std::string, std::string> DesktopPlatformServices::RemoteValues() const {
    OrderedMap<std::string, std::string> values = m_Defaults;
    for (const auto& [key, value] : m_Active) values.Set(key, value);
    return values;
}

void DesktopPlatformServices::CreateShortLink(const ShortLinkRequest& request,
                                              const Delegate<void(const ShortLinkResult&)>& onDone) {
    LastShortLink = request;
    switch (ShortLinkAnswers.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Cancel: return onDone({.isCancelled = true});
    case ServiceAnswer::Fail: return onDone({.isFaulted = true});
    // The short link is simply the long one handed back.
    case ServiceAnswer::Succeed: return onDone({.url = request.longLink});
    }
}

void DesktopPlatformServices::OpenLink(const std::string& link) {
    if (m_OnLink) m_OnLink(link);
}

} // namespace zen
