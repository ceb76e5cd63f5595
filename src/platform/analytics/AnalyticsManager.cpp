/*
 * Translates the game's events into the calls of several analytics services. Most reports go to
 * the primary, second and third service, and some also to attribution or the social network.
 * Events from other threads wait in a locked list, from which OnFixedUpdate sends one at a time.
 * Initialisation opens that list and sets m_IsInit, without which the reporting methods send
 * nothing; destruction closes the list again.
 */
#include "platform/analytics/AnalyticsManager.h"

#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "platform/PlatformConfig.h"
#include "platform/PseudoUniqueIDUtil.h"
#include "platform/analytics/EngineAnalyticsManager.h"
#include "platform/analytics/FirebaseAnalyticsManager.h"
#include "platform/analytics/TalkingDataManager.h"
#include "platform/attribution/AppsFlyerManager.h"
#include "platform/social/FacebookManager.h"
#include "platform/store/HeldCards.h"

#include <deque>

namespace zen {
namespace {

using Primary = FirebaseAnalyticsManager;
using Events = FirebaseAnalyticsEvent;
using Parameter = FirebaseAnalyticsParameter;
using Third = EngineAnalyticsManager;

Ref<TalkingDataManager> Second() { return TalkingDataManager::GetInstance(); }

// The preference that holds the last level reported by OnLevelUp; the login compares the player's
// level with it.
constexpr std::string_view kReportedLevelKey = "user_level";

// Properties that the game reports itself. SetDynamicLinks skips them, so a link cannot replace
// their values. Entries must be in lower case, because IsOwnProperty lowers the key before
// comparing.
constexpr std::string_view kOwnProperties[] = {
    "name",   "account",     "level",       "language",          "device_uid",       "pseudo_uid",
    "server", "development", "alliance_id", "union_development", "app_launch_count",
};

/// The events of other threads. It is open while the manager is initialised.
class ThreadEventList {
public:
    using Entry = std::pair<std::string, AnalyticsParams>;

    // Clears the list in both directions: opening starts with no leftovers, and closing discards
    // what has not been sent.
    void SetOpen(bool isOpen) {
        const std::lock_guard guard(m_Lock);
        m_IsOpen = isOpen;
        m_Entries.clear();
    }

    void Add(Entry entry) {
        const std::lock_guard guard(m_Lock);
        // While the list is closed an event is dropped without notice, so threads may report
        // before initialisation and after destruction.
        if (m_IsOpen) m_Entries.push_back(std::move(entry));
    }

    // Moves the entry out under the lock, so the caller can send it without holding up the threads
    // that add.
    std::optional<Entry> TakeFirst() {
        const std::lock_guard guard(m_Lock);
        if (m_Entries.empty()) return std::nullopt;
        Entry first = std::move(m_Entries.front());
        m_Entries.pop_front();
        return first;
    }

private:
    std::mutex m_Lock;
    std::deque<Entry> m_Entries;
    bool m_IsOpen = false;
};

ThreadEventList g_ThreadEventList;

std::string AccountType() {
    switch (static_cast<LoginTypeEnum>(Cookie::StoredLoginType())) {
    // A normal login counts as registered only once a password is stored; until then it is
    // anonymous.
    case LoginTypeEnum::NORMAL: return Cookie::HasPassword() ? "REGISTERED" : "ANONYMOUS";
    case LoginTypeEnum::FACE_BOOK: return "FACEBOOK";
    case LoginTypeEnum::GOOGLE_PLAY: return "GOOGLE";
    case LoginTypeEnum::GAME_CENTER: return "APPLE";
    }
    // Reached when the stored number matches none of the login types; the account type is then
    // reported as empty.
    return {};
}

// Spaces and case do not matter: " Level" is recognised as "level".
bool IsOwnProperty(std::string_view key) { return std::ranges::count(kOwnProperties, ToLower(Trim(key))) != 0; }

AnalyticsParams ParamsOf(const ReportedItem& item) {
    return {{"item_id", item.id}, {"item_type", item.type}, {"item_class", item.showType}};
}

} // namespace

void AnalyticsManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    m_IsInit = true;
    g_ThreadEventList.SetOpen(true);
    // The third service is initialised before its first event, "launched", which goes to that
    // service alone.
    Third::Initialize();
    Third::CustomEvent("launched", {{"value", PlatformConfig::GetInstance()->ChannelTypeName()}});
    Scene::OnLoaded().Add({this, &AnalyticsManager::OnSceneChanged});
}

void AnalyticsManager::OnDestroy() {
    g_ThreadEventList.SetOpen(false);
    // The delegate added in OnInitialize points to this object, so it has to go before the object
    // does.
    Scene::OnLoaded().RemoveTarget(this);
    TMonoInstance::OnDestroy();
}

void AnalyticsManager::OnSceneChanged(const std::string& sceneName) {
    Primary::SetCurrentScreen(sceneName, "scenes/" + sceneName);
}

void AnalyticsManager::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    if (!m_IsInit) return;
    Primary::LogEvent(name, params);
    Second()->OnEvent(name, params);
    Third::CustomEvent(name, params);
}

void AnalyticsManager::CustomEventOfValues(std::string_view name, const List<AnalyticsValue>& values) {
    AnalyticsParams params;
    for (const AnalyticsValue& value : values) {
        // A single value is named "param"; several are numbered from one, so three values become
        // param_1, param_2 and param_3. An empty list sends no event.
        params.Add({values.Count() == 1 ? "param" : fmt::format("param_{}", params.Count() + 1), value});
    }
    if (!params.Empty()) CustomEvent(name, params);
}

void AnalyticsManager::ThreadCustomEvent(std::string_view name, const AnalyticsParams& params) {
    g_ThreadEventList.Add({std::string(name), params});
}

void AnalyticsManager::OnSocketCounter(bool isGameConnection, SocketCounterType type, const AnalyticsValue& value) {
    // Indexed by the value of SocketCounterType, so names and enum must keep the same order.
    constexpr std::array kNames = {"Success", "Fail", "TimeOut", "Exception", "HostNotFound"};
    AnalyticsParams params{{"type", kNames.at(static_cast<size_t>(type))}};
    if (!value.IsNull()) params.Add({"param", value});
    // Goes through the thread list rather than straight to the services, so the counter may be
    // raised on a socket's thread.
    ThreadCustomEvent(isGameConnection ? "socket_login_counter" : "socket_chat_counter", params);
}

void AnalyticsManager::OnFixedUpdate() {
    // Sends at most one event a step, which spreads a burst out: five queued events take five
    // steps. CustomEvent runs after the list's lock has been released.
    if (const auto entry = g_ThreadEventList.TakeFirst()) CustomEvent(entry->first, entry->second);
}

void AnalyticsManager::OnLogin(const Ptr<CmdRspLogin>& pReply) {
    if (!m_IsInit) return;
    // The reply must carry home_user_data with its base_info; both are dereferenced unchecked. The
    // alliance data further down may be null, and its properties are then left out.
    const DBBaseInfo& player = *pReply->home_user_data->base_info;
    const std::string userId = std::to_string(player.uin);
    const std::string level = std::to_string(player.level);
    const std::string account = AccountType();

    Primary::SetUserId(userId);
    Primary::LogEvent(Events::EventLogin());
    Third::SetUserId(userId);
    Third::CustomEvent("login");
    if (const Ref<AppsFlyerManager> attribution = AppsFlyerManager::Existing()) {
        attribution->SetUserID(userId);
        attribution->CustomEvent("af_login", {{"af_level", level}});
    }

    SetUserProperty("name", player.user_name);
    SetUserProperty("account", account);
    SetUserProperty("level", level);
    SetUserProperty("language", LM::CurrentLangName());
    SetUserProperty("device_uid", DeviceInfo::PublicIdentifier());
    SetUserProperty("pseudo_uid", PseudoUniqueIDUtil::GetPseudoUID());
    SetServer(player.base_k);
    SetUserDevelopment(player.score);
    Second()->SetAccount(userId, player.user_name, player.level, player.base_k, account);
    if (const Ptr<DBUnionData>& alliance = pReply->union_data) {
        SetUnionID(alliance->union_id);
        SetUnionDevelopment(alliance->union_score);
    }
    // Catches up on a level gained since the last report: with 7 stored and the player at 9,
    // OnLevelUp(9) runs once and stores 9. When nothing is stored, the default equals the present
    // level, so a first login reports no level-up.
    if (Preferences::GetInt(kReportedLevelKey, player.level) < player.level) OnLevelUp(player.level);
}

void AnalyticsManager::OnLogin(LoginCounterType type, const AnalyticsValue& value) {
    const char* const typeName = type == LoginCounterType::ReqLogin ? "ReqLogin" : "RspLogin";
    // The value is sent as text whatever its type, so "param" has one type in each report.
    CustomEvent("login_result", {{"type", typeName}, {"param", value.ToString()}});
}

void AnalyticsManager::OnLevelUp(int level) {
    if (!m_IsInit) return;
    SetUserProperty("level", level);
    Second()->SetLevel(level);
    // Stored so that the next login does not report this level again.
    Preferences::SetInt(kReportedLevelKey, level);
    Primary::LogEvent(Events::EventLevelUp(), Parameter::ParameterLevel(), level);
    Third::CustomEvent("level_up", {{"value", level}});
    Second()->OnEvent("level_up", {{"value", level}});
    if (const Ref<AppsFlyerManager> attribution = AppsFlyerManager::Existing()) {
        attribution->CustomEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
    }
}

void AnalyticsManager::OnTutoStart(int tutorialId) {
    if (!m_IsInit) return;
    Primary::LogEvent(Events::EventTutorialBegin(), Parameter::ParameterIndex(), tutorialId);
    // The second service takes tutorials as missions by text id, so the id here must be spelled as
    // in OnTutoEnd for the two calls to match.
    Second()->OnBegin(std::to_string(tutorialId));
    Third::CustomEvent("tutorial_begin", {{"value", tutorialId}});
}

void AnalyticsManager::OnTutoEnd(int tutorialId) {
    if (!m_IsInit) return;
    Primary::LogEvent(Events::EventTutorialComplete(), Parameter::ParameterIndex(), tutorialId);
    Second()->OnCompleted(std::to_string(tutorialId));
    Third::CustomEvent("tutorial_complete", {{"value", tutorialId}});
    if (const Ref<AppsFlyerManager> attribution = AppsFlyerManager::Existing()) {
        attribution->CustomEvent("af_tutorial_completion", {{"af_tutorial_id", std::to_string(tutorialId)}});
    }
}

void AnalyticsManager::SetUserProperty(std::string_view key, const AnalyticsValue& value) {
    if (!m_IsInit) return;
    // The second and third service have the property reported as an event named after the key,
    // with an empty text in place of a null value.
    const AnalyticsParams params{{"value", value.IsNull() ? AnalyticsValue("") : value}};
    Primary::SetUserProperty(key, value.ToString());
    Second()->OnEvent(key, params);
    Third::CustomEvent(key, params);
}

void AnalyticsManager::SetServer(int server) {
    if (!m_IsInit) return;
    // The server is sent twice on purpose: as a property to all three services, and to the second
    // one also as the player's game server.
    SetUserProperty("server", std::to_string(server));
    Second()->SetGameServer(std::to_string(server));
}

void AnalyticsManager::SetDynamicLinks(const List<std::string>& links, int launchCount) {
    for (const std::string& link : links) {
        const List<std::string> pieces = Split(link, '=');
        // Takes only pieces of the form key=value. "source=mail" sets a property, while "mail" has
        // one piece, "a=b=c" has three and "level=99" names an own property, so these are skipped.
        if (pieces.Count() == 2 && !IsOwnProperty(pieces[0])) SetUserProperty(pieces[0], pieces[1]);
    }
    SetUserProperty("app_launch_count", launchCount);
}

void AnalyticsManager::OnPurchase(int packId, const PurchasedProduct& product, int result, std::string_view signature) {
    if (!m_IsInit) return;
    const AnalyticsParams params{
        {"item_id", packId},
        {"id", product.id},
        {"price", product.localizedPrice},
        {"currency", product.isoCurrencyCode},
        {"result", result},
        {"signature", signature},
    };
    Primary::LogEvent("purchase", params);
    // The primary service hears of every result, but only result 0 counts as income. Any other
    // value reaches the second service as a plain event and returns before the charge and the
    // third service's transaction, so a failed purchase adds no revenue.
    if (result != 0) return Second()->OnEvent("purchase", params);
    Second()->OnCharge(product.transactionID, std::to_string(packId), product.localizedPrice, product.isoCurrencyCode,
                       0, params);
    Third::Transaction(product.id, product.localizedPrice, product.isoCurrencyCode, signature);
}

void AnalyticsManager::OnPurchasingInitializeResult(std::string_view result) {
    SendWithValue("purchasing_initialize_result", "value", result);
}

void AnalyticsManager::OnPurchasingFailResult(int packId, std::string_view product, std::string_view result) {
    // CustomEvent makes this check too; here it also holds back the report to the social network.
    if (!m_IsInit) return;
    CustomEvent("purchasing_fail_result", {{"item_id", packId}, {"product", product}, {"result", result}});
    FacebookManager::LogPurchaseCancel(std::string(result));
}

void AnalyticsManager::OnBuyItem(const ReportedItem& item) {
    if (!m_IsInit) return;
    const bool hasPlatinumCard = HeldCards::Now().platinum;
    const AnalyticsParams spending{
        {"item_name", item.id},
        {"virtual_currency_name", "GEC"},
        {"value", item.price},
        {"platinum_card", hasPlatinumCard},
    };
    // The primary service gets two events for one purchase: the currency spent, which the social
    // network receives with the same parameters, and then "buy_items" with the item's own details.
    Primary::LogEvent(Events::EventSpendVirtualCurrency(), spending);
    FacebookManager::LogSpentCredits(spending);

    const AnalyticsParams params = ParamsOf(item);
    Primary::LogEvent("buy_items", params);
    // Each report stands for one item, so the quantity is 1 and the price is passed as that of the
    // single item.
    Second()->OnPurchase(std::to_string(item.id), 1, static_cast<double>(item.price), params);
    Third::CustomEvent("buy_items", params);
}

void AnalyticsManager::OnUseItem(const ReportedItem& item) {
    if (!m_IsInit) return;
    const AnalyticsParams params = ParamsOf(item);
    Primary::LogEvent("use_items", params);
    Second()->OnUse(std::to_string(item.id), 1, params);
    Third::CustomEvent("use_items", params);
}

void AnalyticsManager::OnBuyAndUseItem(const ReportedItem& item) {
    // The purchase is reported before the use, so the services see the item gained before it is
    // spent.
    OnBuyItem(item);
    OnUseItem(item);
}

void AnalyticsManager::OnConnectFail(bool isGameConnection, std::string_view message) {
    SendFailure(isGameConnection ? "connect_fail_login_counter" : "connect_fail_chat_counter", message);
}

void AnalyticsManager::OnLoadServerConfigFail(std::string_view, std::string_view detail) {
    SendFailure("load_serverconfig_fail", detail);
}

void AnalyticsManager::SendFailure(std::string_view name, std::string_view message) {
    // Without a message the event goes out with no parameters, rather than with an empty "param".
    if (message.empty()) return CustomEvent(name);
    SendWithValue(name, "param", message);
}

void AnalyticsManager::SendWithValue(std::string_view name, const std::string& parameterName, std::string_view value) {
    if (!m_IsInit) return;
    // The primary service gets the value under its own standard parameter name; parameterName
    // applies only to the other two.
    Primary::LogEvent(name, Parameter::ParameterValue(), value);
    Second()->OnEvent(name, {{parameterName, value}});
    Third::CustomEvent(name, {{parameterName, value}});
}

} // namespace zen
