/*
 * Schedules local notifications when the game goes to the background and withdraws them when it
 * returns. A pause runs Build, which lets the registered sources fill one list in the order of
 * their places; the constructors here work out the seconds left from server time and take the text
 * from the notification table. What is not overdue then goes to the device's scheduler. Apart from
 * that, NotificationAction holds the data of a push message until the station scene loads, and
 * then makes the product offer it asks for.
 */
#include "platform/notifications/NotificationManager.h"

#include "base/Log.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/Registry.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "login/LoginService.h"
#include "platform/app/AppStatusManager.h"
#include "platform/notifications/LocalNotificationSdk.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

constexpr std::string_view kProductName = "Zentarion";
constexpr int kExploration = 996;

// Built on first use, so that a source may be added during static initialization, whatever the
// order of the files.
Registry<NotificationManager::Source>& Sources() {
    static Registry<NotificationManager::Source> sources;
    return sources;
}

std::atomic<NotificationAction::ProductOffer> g_ProductOffer = nullptr;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

} // namespace

// Without a row the text is the fallback, which the one-argument form sets to the type itself,
// such as "998". An empty name leaves any "#0#" in the row's text as it is.
std::string LocalNotificationVO::Text(int type, std::string_view fallback, const std::string& name) {
    const Ptr<NotificationVO> row = NotificationConfProxy::GetInstance()->GetNotificationVOByType(type);
    if (!row) return std::string(fallback);
    return name.empty() ? row->Message : Replace(row->Message, "#0#", name);
}

void LocalNotificationVO::Due(int64_t seconds) {
    // Clamps instead of wrapping: 3,000,000,000 seconds becomes 2,147,483,647, where a plain cast
    // would turn it negative and the notification would be dropped.
    Second = static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
    m_Title = kProductName;
}

LocalNotificationVO::LocalNotificationVO(int nType, int64_t nSeconds) : ID(nType) {
    if (nType == 0) Fail("创建本地推送失败,传入nType错误!");
    Due(nSeconds);
    m_Message = Text(nType);
}

LocalNotificationVO::LocalNotificationVO(const Ptr<DBBaseInfo>& base, LocalNotificationType type)
    : ID(static_cast<int>(type)) {
    const DBBaseInfo& info = Require(base, "DBBaseInfo");
    m_Message = Text(ID);
    if (type == LocalNotificationType::JumpCoolDown) {
        // With a move at 1000, a cool-down of 300 and the time now 1200, it is due in 100 seconds.
        // Any other type falls through to the power calculation below.
        Due(int64_t{info.move_time} + info.move_cool_down - Now());
        return;
    }
    const Ptr<ParamConfProxy> parameters = ParamConfProxy::GetInstance();
    const int64_t regain = parameters->GetParam<int64_t>("base_power_regain");
    // A table without a regain rate has no moment of full power to announce.
    if (regain <= 0) {
        // A negative time makes SetLocalNotification return without scheduling. Leaving here also
        // keeps a rate of zero out of the division below.
        Due(-1);
        return;
    }
    const int64_t missing = parameters->GetParam<int64_t>("base_max_power") - static_cast<int64_t>(info.power);
    // The rate is per hour, and multiplying first keeps the part hours: 50 missing at 30 an hour
    // gives 50 * 3600 / 30 = 6000 seconds after the charge time, where dividing first would give
    // 3600.
    Due(int64_t{info.power_charge_time} + missing * kSecondsPerHour / regain - Now());
}

LocalNotificationVO::LocalNotificationVO(const Ptr<DBExploreInfo>& explore) : ID(kExploration) {
    const DBExploreInfo& info = Require(explore, "DBExploreInfo");
    const Ptr<ParamConfProxy> parameters = ParamConfProxy::GetInstance();
    // Counts one cool-down for each missing charge: with a cool-down of 600, a maximum of 5 and 3
    // in hand, it is due 1200 seconds after the charge time.
    Due(int64_t{info.charge_time} +
        parameters->GetParam<int64_t>("detect_cd") *
            (parameters->GetParam<int64_t>("detect_maxtime") - info.explore_time) -
        Now());
    m_Message = Text(kExploration);
}

NotificationConfProxy::NotificationConfProxy()
    : TConfProxy({"conf_pushmessage_c", "Conf_PushMessage_Tab", "Conf_PushMessage", ConfBundle::kPerServer, true}) {}

Ptr<NotificationVO> NotificationConfProxy::OnParserNode(const ConfRow& row) {
    // Rows of another push type stay out of the dictionary, so a lookup by their type finds
    // nothing and Text uses its fallback.
    if (row.Int("pushmessage_pushtype") != 1) return nullptr;
    const auto notification = New<NotificationVO>();
    notification->ID = row.Int("pushmessage_id");
    notification->Type = row.Int("pushmessage_type");
    notification->Message = row.Lang("pushmessage_content");
    m_TypeDictionary[notification->Type] = notification;
    return notification;
}

Ptr<NotificationVO> NotificationConfProxy::GetNotificationVOByType(int nType) {
    EnsureParsed();
    const auto found = m_TypeDictionary.find(nType);
    return found == m_TypeDictionary.end() ? nullptr : found->second;
}

void NotificationManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    LoginService::GetInstance()->AddEventListener(LoginService::ON_LOGIN_SUCCESS,
                                                  {this, &NotificationManager::OnLogin});
    // Notifications from an earlier run may still be pending, since otherwise only the return from
    // a pause cancels them.
    Clean();
    m_IsInit = true;
}

void NotificationManager::OnDestroy() {
    // Existing may give null during shutdown; then there is no listener left to remove.
    if (const Ptr<LoginService> login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_LOGIN_SUCCESS, {this, &NotificationManager::OnLogin});
    }
    TMonoInstance::OnDestroy();
}

void NotificationManager::OnLogin() {
    // The lambda captures nothing, so an answer that comes late does not need this manager to be
    // alive.
    LocalNotificationSdk::Current().AskLaunchingNotification([](int id) {
        if (id != -1) Log::Info("App was laucnhed with notification id: {}", id);
    });
}

void NotificationManager::Clean() {
    LocalNotificationSdk::Current().CancelAll();
    LocalNotificationSdk::Current().ClearShown();
}

void NotificationManager::OnAppPause(bool bIsPaused) {
    // Covers both directions: an ignored change neither schedules anything nor clears what is
    // pending.
    if (AppStatusManager::IgnoreOnce() || AppStatusManager::IgnorePermanently()) return;
    if (!bIsPaused) return Clean();
    const Ptr<NotificationConfProxy> table = NotificationConfProxy::Existing();
    // Without a finished table the pause schedules nothing.
    if (!table || !table->IsDone()) return;
    // What was built before a fault is still scheduled; the rest of this pause is skipped.
    List<LocalNotificationVO> notifications;
    Guard("NotificationManager", [&] { Build(notifications); });
    for (const LocalNotificationVO& notification : notifications) SetLocalNotification(&notification);
}

void NotificationManager::AddSource(int place, std::string name, Source source) {
    Sources().Add(place, std::move(name), source);
}

List<std::string> NotificationManager::SourceNames() { return Sources().Names(); }

void NotificationManager::Schedule(List<LocalNotificationVO>& notifications, LocalNotificationVO notification,
                                   int64_t earliest) {
    // With an earliest of 60, one due in 60 seconds is kept and one due in 45 is dropped.
    if (notification.Second >= earliest) notifications.Add(std::move(notification));
}

List<LocalNotificationVO> NotificationManager::Build() {
    List<LocalNotificationVO> notifications;
    Build(notifications);
    return notifications;
}

void NotificationManager::Build(List<LocalNotificationVO>& notifications) {
    const Ptr<LoginService> login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;
    Sources().ForEach([&](const std::string&, Source source) { source(notifications); });
}

int NotificationManager::SetLocalNotification(const LocalNotificationVO* pVO) {
    if (!pVO || pVO->Second < 0 || pVO->PushFlag < 2) return 0;
    return SetLocalNotification(pVO->Title(), pVO->Message(), pVO->Second, pVO->SoundEnable(), pVO->VibrationEnable());
}

int NotificationManager::SetLocalNotification(const std::string& strTitle, const std::string& strMessage, int nSeconds,
                                              bool bSound, bool bVibration) {
    // The device id is random and has no tie to the notification's ID. Clean needs neither, as it
    // cancels everything.
    const int id = Random::Range(0, INT32_MAX);
    LocalNotificationSdk::Current().Schedule(id, strTitle, strMessage, nSeconds, bSound ? "default" : "", bVibration);
    return id;
}

Ref<NotificationAction> NotificationAction::Create(const std::map<std::string, std::string>& pData) {
    static int g_Count = 0;
    const Ref<NotificationAction> action =
        Node::Create(fmt::format("PushNotificationAction - {}", ++g_Count))->AddComponent<NotificationAction>();
    action->m_MessageData = pData;
    // The message may arrive in another scene, so the node has to outlive scene loads until the
    // station opens.
    action->GetNode()->KeepAcrossScenes();
    Scene::OnLoaded().Add({action.Get(), &NotificationAction::OnSceneLoaded});
    return action;
}

void NotificationAction::OnStart() {
    const auto type = m_MessageData.find("type");
    const auto value = m_MessageData.find("value");
    // Both entries are needed, and the value must be a number: "product" with "12" gives Product
    // and 12, while "product" with "abc" leaves the action at None.
    if (type == m_MessageData.end() || type->second != "product" || value == m_MessageData.end()) return;
    if (const std::optional<int> product = ParseInt(value->second)) {
        m_ActionEnum = NotificationActionEnum::Product;
        m_ActionValue = *product;
    }
}

// The event holds a raw pointer to this component, so it must be removed before the component goes
// away.
void NotificationAction::OnDestroy() { Scene::OnLoaded().RemoveTarget(this); }

void NotificationAction::SetProductOffer(ProductOffer offer) { g_ProductOffer = offer; }

void NotificationAction::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName != LevelNameEnum::StationScene) return;
    if (m_ActionEnum == NotificationActionEnum::Product) {
        // Both preferences are written before the offer, and even when the store has given no
        // offer function.
        Preferences::SetInt("PackPopupTime", LoginService::GetInstance()->ServerTimeInt32());
        Preferences::SetInt("PackPopupCount", Preferences::GetInt("APP_START_COUNT", 0));
        // Reads the atomic once, so that the pointer tested is the pointer called.
        if (const ProductOffer offer = g_ProductOffer) offer(m_ActionValue);
    }
    // Works once: the first station load ends the node, whether or not there was an action to
    // carry out.
    GetNode()->Destroy();
}

} // namespace zen
