/*
 * Brings up the platform services after a dependency check and wraps crash reports, remote config
 * and dynamic links, each with an availability flag of its own. Initialize asks the SDK for the
 * status, and the services start either at once or from OnFixed after a repair. While their flag
 * is off, crash calls do nothing and remote values read as missing, empty or zero. The state is
 * static and outlives an instance, so the reset hook clears it.
 */
#include "platform/firebase/FirebaseManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/Singletons.h"
#include "login/LoginService.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/FirebaseAnalyticsManager.h"
#include "platform/firebase/PlatformServicesSdk.h"
#include "platform/notifications/FirebaseMessagingManager.h"
#include "startup/GameConfig.h"
#include "startup/model/VersionUtil.h"

#include <mutex>

namespace zen {

// Clearing g_Initialized matters as much as the status: while it is set, OnInitialize returns
// without starting the services.
void ResetFirebaseManager() {
    FirebaseManager::g_Status = PlatformServicesSdk::kUnavailableOther;
    FirebaseManager::g_Initialized = false;
}

namespace {

PlatformServicesSdk& Sdk() { return PlatformServicesSdk::Current(); }

/// What an outside link may leave for the login request: the newest pieces, each of a sane length.
constexpr int kMaxLinkPieces = 32;
constexpr size_t kMaxLinkPieceLength = 256;

// The lock guards the received link, its pieces and the listeners. The getters hand out copies, so
// callers never hold a reference to guarded data.
struct LinkState {
    bool available = false;
    std::string received;
    List<std::string> pieces;
    std::mutex lock;
    List<Delegate<void(const std::string&)>> shortLinkListeners;
};

LinkState& Links() {
    static LinkState state;
    return state;
}

bool g_CrashReports = false;
bool g_RemoteConfig = false;

const Singletons::ResetHook kReset([] {
    ResetFirebaseManager();
    g_CrashReports = false;
    g_RemoteConfig = false;
    LinkState& links = Links();
    const std::lock_guard guard(links.lock);
    links.available = false;
    links.received.clear();
    links.pieces.Clear();
    links.shortLinkListeners.Clear();
});

} // namespace

void FirebaseManager::Initialize() {
    g_Status = Sdk().CheckDependencies();
    Log::Info("FirebaseManager - Initialize : {}", PlatformServicesSdk::StatusName(g_Status));
    if (Available()) OnInitialize();
}

void FirebaseManager::FixDependencies() {
    if (Available()) return;
    // The outcome comes back through OnFixed, which finishes the start that Initialize had to
    // leave.
    Sdk().FixDependencies({this, &FirebaseManager::OnFixed});
}

void FirebaseManager::OnFixed(int status) {
    // Stored first, because OnInitialize passes g_Status on to the links and messaging managers.
    g_Status = status;
    Log::Info("FirebaseManager - FixDependencies : {}", PlatformServicesSdk::StatusName(status));
    if (Available()) return OnInitialize();
    Log::Error("Could not resolve all Firebase dependencies: {}", PlatformServicesSdk::StatusName(status));
}

void FirebaseManager::OnInitialize() {
    // Tests and sets in one step, so a second Initialize or a late repair does not subscribe to
    // links again.
    if (std::exchange(g_Initialized, true)) return;
    FirebaseAnalyticsManager::Initialize();
    FirebaseCrashlyticsManager::Initialize();
    FirebaseDynamicLinksManager::Initialize(g_Status);
    FirebaseMessagingManager::Initialize(g_Status);
    FirebaseRemoteConfigManager::Initialize();
}

void FirebaseManager::OnDestroy() {
    // Only what OnInitialize started is torn down; the base class's part runs either way.
    if (g_Initialized) {
        FirebaseDynamicLinksManager::Destroy();
        FirebaseMessagingManager::Destroy();
        FirebaseRemoteConfigManager::Destroy();
    }
    TMonoInstanceLite::OnDestroy();
}

bool FirebaseCrashlyticsManager::Available() { return g_CrashReports; }

// The flag is taken once: a later change of status shows here only when Initialize runs again.
void FirebaseCrashlyticsManager::Initialize() { g_CrashReports = FirebaseManager::Available(); }

void FirebaseCrashlyticsManager::Log(const std::string& message) {
    if (g_CrashReports) Sdk().CrashLog(message);
}

void FirebaseCrashlyticsManager::LogException(const std::exception& error) {
    // Only the text of what() goes on, as a plain log line; the exception's type is not passed.
    if (g_CrashReports) Sdk().CrashLog(error.what());
}

void FirebaseCrashlyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
    if (g_CrashReports) Sdk().CrashSetCustomKey(key, value);
}

void FirebaseCrashlyticsManager::SetUserId(const std::string& userId) {
    if (g_CrashReports) Sdk().CrashSetUserId(userId);
}

bool FirebaseRemoteConfigManager::Available() { return g_RemoteConfig; }

void FirebaseRemoteConfigManager::Initialize() {
    if (!FirebaseManager::Available()) return;
    g_RemoteConfig = true;
    // Defaults are texts, as remote values are; GetLong and GetDouble turn a "0" into zero.
    OrderedMap<std::string, std::string> defaults;
    for (const std::string_view key : {AB_TEST_INDEX, AB_RULE_ID, AB_PACK_POPUP, AB_PACK_POPUP_INTERVAL}) {
        defaults.Set(std::string(key), "0");
    }
    defaults.Set(std::string(AB_PACK_SORT), "");
    for (const std::string_view key : {AB_NEW_PLAYER_SYSTEM, AB_NEW_PLAYER_DETECT, AB_PACK_DISCOUNT_TEXT}) {
        defaults.Set(std::string(key), "0");
    }
    Sdk().SetRemoteDefaults(defaults);
}

void FirebaseRemoteConfigManager::FetchConfig() {
    if (!g_RemoteConfig) return;
    Sdk().FetchRemote([](const RemoteFetchResult& result) {
        // The two flags only choose a log line. Whether fetched values take effect depends on the
        // status below.
        if (result.isCancelled) {
            Log::Info("Fetch canceled.");
        } else if (result.isFaulted) {
            Log::Info("Fetch encountered an error.");
        } else {
            Log::Info("Fetch completed successfully!");
        }
        switch (result.status) {
        case RemoteFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
        case RemoteFetchStatus::Throttled: Log::Info("Fetch throttled until {}", result.time); break;
        case RemoteFetchStatus::Failure: Log::Info("Fetch failed for unknown reason"); break;
        case RemoteFetchStatus::Success:
            // Activated before RemoteValues is read below, so the log and the user properties show
            // the fetched values. With any other status the listing still runs, on the values
            // already in force.
            Sdk().ActivateRemote();
            Log::Info("Remote data loaded and ready (last fetch time {}).", result.time);
            break;
        }
        Log::Info("Current Keys:");
        // Without an analytics manager the values are logged but not set as user properties.
        const Ref<AnalyticsManager> analytics = AnalyticsManager::Existing();
        for (const auto& [key, value] : Sdk().RemoteValues()) {
            Log::Info("\t{}\t{}", key, value);
            if (analytics) analytics->SetUserProperty(key, value);
        }
    });
}

std::optional<std::string> FirebaseRemoteConfigManager::GetValue(std::string_view key) {
    if (!g_RemoteConfig) return std::nullopt;
    // Kept in a local, because Find returns a pointer into the map, which has to live until the
    // value is copied out.
    const OrderedMap<std::string, std::string> values = Sdk().RemoteValues();
    const std::string* value = values.Find(std::string(key));
    return value ? std::optional(*value) : std::nullopt;
}

// A missing key and one set to empty text look the same here; GetValue tells them apart.
std::string FirebaseRemoteConfigManager::GetString(std::string_view key) { return GetValue(key).value_or(""); }

int64_t FirebaseRemoteConfigManager::GetLong(std::string_view key) {
    // Missing or unreadable text gives 0, which a caller cannot tell from a real 0; " 42 " gives
    // 42.
    return ParseLong(Trim(GetString(key))).value_or(0);
}

double FirebaseRemoteConfigManager::GetDouble(std::string_view key) {
    return ParseDouble(Trim(GetString(key))).value_or(0);
}

void FirebaseDynamicLinksManager::Initialize(int dependencyStatus) {
    // With any status but 0 the flag stays as it was, and Destroy unsubscribes only when it is
    // set.
    if (dependencyStatus != 0) return;
    Links().available = true;
    Sdk().SubscribeLinks(&FirebaseDynamicLinksManager::OnLinkReceived);
}

void FirebaseDynamicLinksManager::Destroy() {
    if (Links().available) Sdk().UnsubscribeLinks();
}

bool FirebaseDynamicLinksManager::Available() { return Links().available; }

std::string FirebaseDynamicLinksManager::ReceivedDynamicLink() {
    // The copy to return is made before the guard lets go of the lock.
    const std::lock_guard guard(Links().lock);
    return Links().received;
}

List<std::string> FirebaseDynamicLinksManager::ReceivedParamList() {
    const std::lock_guard guard(Links().lock);
    return Links().pieces;
}

void FirebaseDynamicLinksManager::OnLinkReceived(const std::string& link) {
    LinkState& links = Links();
    const std::lock_guard guard(links.lock);
    links.received = link;
    Log::Info("Received dynamic link {}", link);
    // A link without a query replaces the received text but leaves the pieces of earlier links in
    // place.
    if (!Contains(link, "?")) return;
    List<std::string> pieces;
    // Splits at each ? and then at each &: "x?a=1&b=2" becomes "x", "a=1" and "b=2". The loop
    // below starts at 1 to pass over "x", the part before the query.
    for (const std::string& part : Split(link, '?')) pieces.AddRange(Split(part, '&'));
    for (int i = 1; i < pieces.Count(); ++i) {
        // A piece of exactly 256 characters is kept. A longer one is dropped alone, and the rest
        // of the link still counts.
        if (pieces[i].size() > kMaxLinkPieceLength) {
            Log::Warning("a dynamic link piece of {} characters is left out", pieces[i].size());
            continue;
        }
        // Pieces gather across links: with 31 held, three new ones make 34, and the trimming below
        // then drops the two oldest.
        links.pieces.Add(pieces[i]);
    }
    // Links keep coming for as long as the process runs; the oldest pieces make room.
    while (links.pieces.Count() > kMaxLinkPieces) links.pieces.RemoveAt(0);
}

void FirebaseDynamicLinksManager::AddShortLinkListener(const Delegate<void(const std::string&)>& listener) {
    const std::lock_guard guard(Links().lock);
    Links().shortLinkListeners.Add(listener);
}

void FirebaseDynamicLinksManager::RemoveShortLinkListener(const Delegate<void(const std::string&)>& listener) {
    const std::lock_guard guard(Links().lock);
    Links().shortLinkListeners.Remove(listener);
}

std::string FirebaseDynamicLinksManager::LongLink() {
    const Ptr<LoginService> login = LoginService::Existing();
    const int player = login ? login->UID() : -1;
    // -1 stands for an unknown id. The alliance needs a finished login, the player only the
    // service, so player 7 before login gives "uid=7&unid=-1".
    const int alliance = login && login->IsLogined() ? login->UnionID() : -1;
    return fmt::format("{}?uid={}&unid={}", GameConfig::home_url, player, alliance);
}

void FirebaseDynamicLinksManager::CreateShortLink() {
    if (!Available()) return;
    const Ref<PlatformConfig> config = PlatformConfig::GetInstance();
    // Designated initialisers must follow the order in which ShortLinkRequest declares its fields.
    // ApplicationID serves as both the iOS bundle id and the Android package name, and AppVer goes
    // to iOS as it is but to Android as a number.
    const ShortLinkRequest request{
        .longLink = LongLink(),
        .domain = config->DynamicLinksDomain,
        .iosBundleId = config->ApplicationID,
        .iosFallbackUrl = config->AppleStoreURL(),
        .iosAppStoreId = config->AppleAppID,
        .iosMinimumVersion = GameConfig::AppVer,
        .androidPackageName = config->ApplicationID,
        .androidFallbackUrl = config->GoogleStoreURL(),
        .androidMinimumVersion = static_cast<int>(VersionUtil::GetBundleVersionCode(GameConfig::AppVer)),
        .socialTitle = "Zentarion",
        .socialDescription = "My app is awesome!",
        .socialImageUrl = std::string(GameConfig::home_url) + "social.jpg",
    };
    // The callback captures nothing, so it does not depend on the caller's locals when the answer
    // comes. Listeners hear only of a success; the other two outcomes end in a log line.
    Sdk().CreateShortLink(request, [](const ShortLinkResult& result) {
        if (result.isCancelled) return Log::Info("Create canceled.");
        if (result.isFaulted) return Log::Info("Create encountered an error.");
        Log::Info("Create completed successfully!");
        // The listeners are copied under the lock and called after it is released. One that adds
        // or removes a listener takes the same lock, and std::mutex must not be locked twice by
        // one thread; the copy also keeps the loop steady while the list changes.
        List<Delegate<void(const std::string&)>> listeners;
        {
            const std::lock_guard guard(Links().lock);
            listeners = Links().shortLinkListeners;
        }
        for (const auto& listener : listeners) listener(result.url);
        std::string warnings = "Warnings:";
        for (const std::string& warning : result.warnings) warnings += "\n  " + warning;
        Log::Info("{}", warnings);
    });
}

} // namespace zen
