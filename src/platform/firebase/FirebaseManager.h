#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// Checks that the outside platform behind five of the game's services is usable on this device, has it mend itself
/// when it is not, and then starts those services once, in a fixed order.
class FirebaseManager : public TMonoInstanceLite<FirebaseManager> {
public:
    static int Status() { return g_Status; }
    static bool Available() { return g_Status == 0; }

    /// The check at start-up; starts the services when it passes.
    void Initialize();
    /// Once the storage question is answered: asks the platform to mend itself, unless it is usable already.
    void FixDependencies();
    /// Starts the services; only the first call counts.
    void OnInitialize();

    void OnDestroy() override;

private:
    void OnFixed(int status);

    static inline int g_Status = 7;
    static inline bool g_Initialized = false;
    friend void ResetFirebaseManager();
};

/// Crash reports. Until the platform is usable every call does nothing.
class FirebaseCrashlyticsManager {
public:
    static bool Available();
    static void Initialize();
    static void Destroy() {}
    static void Log(const std::string& message);
    static void LogException(const std::exception& error);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void SetUserId(const std::string& userId);
};

/// The remote configuration: eight keys with their defaults, fetched anew at each login and reported to analytics.
/// Until it is available every getter gives 0 or empty text.
class FirebaseRemoteConfigManager {
public:
    static constexpr std::string_view AB_TEST_INDEX = "ab_test_index";
    static constexpr std::string_view AB_RULE_ID = "limited_packs";
    static constexpr std::string_view AB_PACK_POPUP = "pack_popup";
    static constexpr std::string_view AB_PACK_POPUP_INTERVAL = "pack_popup_interval";
    static constexpr std::string_view AB_PACK_SORT = "pack_sort";
    static constexpr std::string_view AB_NEW_PLAYER_SYSTEM = "new_player_system";
    static constexpr std::string_view AB_NEW_PLAYER_DETECT = "new_player_detect";
    static constexpr std::string_view AB_PACK_DISCOUNT_TEXT = "pack_discount_text";

    static bool Available();
    static void Initialize();
    static void Destroy() {}
    static void FetchConfig();

    /// None when not available or the key is unknown.
    static std::optional<std::string> GetValue(std::string_view key);
    static std::string GetString(std::string_view key);
    static int64_t GetLong(std::string_view key);
    static double GetDouble(std::string_view key);

    static int GetABTestIndex() { return static_cast<int>(GetLong(AB_TEST_INDEX)); }
    static int GetABRuleIndex() { return static_cast<int>(GetLong(AB_RULE_ID)); }
    static int GetABPackPopup() { return static_cast<int>(GetLong(AB_PACK_POPUP)); }
    /// In seconds.
    static int GetABPackPopupInterval() { return static_cast<int>(GetLong(AB_PACK_POPUP_INTERVAL)); }
    static std::string GetABPackSort() { return GetString(AB_PACK_SORT); }
    static int GetABNewPlayerSystem() { return static_cast<int>(GetLong(AB_NEW_PLAYER_SYSTEM)); }
    static int GetABNewPlayerDetect() { return static_cast<int>(GetLong(AB_NEW_PLAYER_DETECT)); }
    static int GetABPackDiscountText() { return static_cast<int>(GetLong(AB_PACK_DISCOUNT_TEXT)); }
};

/// The link that opened the game, whose query's pieces go with the login, and short invitation links.
class FirebaseDynamicLinksManager {
public:
    static void Initialize(int dependencyStatus);
    static void Destroy();
    static bool Available();
    static std::string ReceivedDynamicLink();
    /// Every "key=value" of every link received, in order.
    static List<std::string> ReceivedParamList();

    /// Any thread may add and remove these.
    static void AddShortLinkListener(const Delegate<void(const std::string&)>& listener);
    static void RemoveShortLinkListener(const Delegate<void(const std::string&)>& listener);
    static void CreateShortLink();

    /// The invitation link of the player now logged in.
    static std::string LongLink();

private:
    static void OnLinkReceived(const std::string& link);
};

} // namespace zen
