#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/OrderedMap.h"
#include "platform/OutsideService.h"

namespace zen {

/// How a fetch of the remote configuration went, as the service keeps it.
enum class RemoteFetchStatus { Success, Pending, Throttled, Failure };

struct RemoteFetchResult {
    bool isCancelled = false;
    bool isFaulted = false;
    RemoteFetchStatus status = RemoteFetchStatus::Success;
    /// Seconds since 1970: when a throttled fetch may be tried again, or when the last one succeeded.
    int64_t time = 0;
};

struct ShortLinkRequest {
    std::string longLink;
    std::string domain;
    std::string iosBundleId;
    std::string iosFallbackUrl;
    std::string iosAppStoreId;
    std::string iosMinimumVersion;
    std::string androidPackageName;
    std::string androidFallbackUrl;
    int androidMinimumVersion = 0;
    std::string socialTitle;
    std::string socialDescription;
    std::string socialImageUrl;
};

struct ShortLinkResult {
    bool isCancelled = false;
    bool isFaulted = false;
    std::string url;
    List<std::string> warnings;
};

class DesktopPlatformServices;

/// The one outside platform behind crash reports, remote configuration, dynamic links, push messages and the primary
/// analytics service, as far as the game uses it. Callbacks may come from any thread.
class PlatformServicesSdk : public OutsideService<PlatformServicesSdk, DesktopPlatformServices> {
public:
    static constexpr int kAvailable = 0;
    static constexpr int kUnavailableOther = 7;

    /// 0 when the platform's parts on this device are there and usable.
    virtual int CheckDependencies() = 0;
    virtual void FixDependencies(const Delegate<void(int)>& onDone) = 0;
    static std::string StatusName(int status);

    virtual void CrashLog(const std::string& message) = 0;
    virtual void CrashSetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void CrashSetUserId(const std::string& userId) = 0;

    virtual void SetRemoteDefaults(const OrderedMap<std::string, std::string>& defaults) = 0;
    virtual void FetchRemote(const Delegate<void(const RemoteFetchResult&)>& onDone) = 0;
    virtual void ActivateRemote() = 0;
    /// The keys and their values in use: activated, else defaults.
    virtual OrderedMap<std::string, std::string> RemoteValues() const = 0;

    virtual void SubscribeLinks(const Delegate<void(const std::string&)>& onLink) = 0;
    virtual void UnsubscribeLinks() = 0;
    virtual void CreateShortLink(const ShortLinkRequest& request,
                                 const Delegate<void(const ShortLinkResult&)>& onDone) = 0;
};

/// The desktop's: its parts are always there, crash notes stay in memory, remote values are what tests fetch, and
/// links come only from tests.
class DesktopPlatformServices : public PlatformServicesSdk {
public:
    static constexpr size_t kCrashLogCapacity = 200;

    static DesktopPlatformServices& Shared();

    int Status = kAvailable;
    int StatusAfterFix = kAvailable;
    AnswerScript FetchAnswers;
    /// Why a fetch that answers Fail failed.
    RemoteFetchStatus FailedStatus = RemoteFetchStatus::Failure;
    /// What the next successful fetch brings.
    OrderedMap<std::string, std::string> Fetched;
    List<std::string> CrashNotes;
    AnswerScript ShortLinkAnswers;
    ShortLinkRequest LastShortLink;

    int CheckDependencies() override { return Status; }
    void FixDependencies(const Delegate<void(int)>& onDone) override;
    void CrashLog(const std::string& message) override;
    void CrashSetCustomKey(const std::string& key, const std::string& value) override;
    void CrashSetUserId(const std::string& userId) override;
    void SetRemoteDefaults(const OrderedMap<std::string, std::string>& defaults) override { m_Defaults = defaults; }
    void FetchRemote(const Delegate<void(const RemoteFetchResult&)>& onDone) override;
    void ActivateRemote() override;
    OrderedMap<std::string, std::string> RemoteValues() const override;
    void SubscribeLinks(const Delegate<void(const std::string&)>& onLink) override { m_OnLink = onLink; }
    void UnsubscribeLinks() override { m_OnLink = nullptr; }
    void CreateShortLink(const ShortLinkRequest& request,
                         const Delegate<void(const ShortLinkResult&)>& onDone) override;

    /// As if the game had been opened by this link.
    void OpenLink(const std::string& link);

private:
    OrderedMap<std::string, std::string> m_Defaults;
    OrderedMap<std::string, std::string> m_Pending;
    OrderedMap<std::string, std::string> m_Active;
    Delegate<void(const std::string&)> m_OnLink;
};

} // namespace zen
