#include "platform/notifications/NotificationManager.h"

#include "base/Log.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "events/model/PvPService.h"
#include "items/supply/PrizeBoxService.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "platform/app/AppStatusManager.h"
#include "platform/notifications/LocalNotificationSdk.h"
#include "radar/model/RadarService.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/QuickBuyShipBuildView.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/tables/BuildingConfProxy.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "tutorial/TutoManager.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

constexpr std::string_view kProductName = "Zentarion";
constexpr int kPrizeBox = 999;
constexpr int kExploration = 996;
constexpr int kRadar = 995;
constexpr int kBuff = 994;
constexpr int64_t kSecondsPerHour = 3600;

LocalNotificationVO Make(int id, int64_t seconds, std::string message) {
    LocalNotificationVO notification{.ID = id,
                                     .Second = static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX))};
    notification.m_Title = kProductName;
    notification.m_Message = std::move(message);
    return notification;
}

/// The row's text of that type, with "#0#" filled when there is a name; else the fallback.
std::string Text(int type, std::string_view fallback, const std::string& name = {}) {
    const Ptr<NotificationVO> row = NotificationConfProxy::GetInstance()->GetNotificationVOByType(type);
    if (!row) return std::string(fallback);
    return name.empty() ? row->Message : Replace(row->Message, "#0#", name);
}

std::string Text(int type) { return Text(type, std::to_string(type)); }

/// What a job works on, by name: a building, or a research; the job's parameter when it is not found.
std::string SubjectName(const ProgressInfo& job) {
    const int subject = ParseInt(job.param).value_or(0);
    Ptr<BuildingBaseInfo> building;
    switch (job.type) {
    case ProgressType::BuildProgress:
        building = BuildingService::GetInstance()->GetBuildingBaseInfoByPos(subject);
        break;
    case ProgressType::TraningProgrss:
        building = BuildingService::GetInstance()->GetBuildingBaseInfoByInst(subject);
        break;
    case ProgressType::ReseacheProgress:
        if (const Ptr<ResearchVO> research = ResearchConfProxy::GetInstance()->FindDataVO(subject))
            return research->Name;
        return job.param;
    default: return {};
    }
    if (building) {
        if (const Ptr<BuildingVO> row = BuildingConfProxy::GetInstance()->FindDataVO(building->type)) return row->Name;
    }
    return job.param;
}

void AddJobs(List<LocalNotificationVO>& notifications) {
    constexpr std::string_view kKindNames[] = {"", "BuildProgress", "TraningProgrss", "RepairProgrss",
                                               "ReseacheProgress"};
    for (const Ptr<ProgressInfo>& job : ProgressService::GetInstance()->GetProgressInfoList()) {
        const int kind = static_cast<int>(job->type);
        int64_t left = std::max<int64_t>(ProgressUpdateManager::GetLeftTime(job), 0);
        if (kind < 1 || kind > 4) {
            notifications.Add(Make(job->progress_inst, left, ""));
            continue;
        }
        // A shipyard's job is its first ship; the notice is for the whole queue.
        if (job->type == ProgressType::TraningProgrss && ShipyardService::HasInstance()) {
            const auto yard = ParseInt(job->param);
            const auto queue = yard ? ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(*yard) : nullptr;
            if (queue)
                left = std::max<int64_t>(ProgressUpdateManager::GetLeftTime(WholeQueueJob(*job, queue->left_time)), 0);
        }
        notifications.Add(Make(job->progress_inst, left, Text(kind, kKindNames[kind], SubjectName(*job))));
    }
}

void AddCharges(List<LocalNotificationVO>& notifications, const CUserData& home, int64_t now) {
    const Ptr<ParamConfProxy> parameters = ParamConfProxy::GetInstance();
    if (const Ptr<DBReward> box = PrizeBoxService::Record();
        box && !PrizeBoxService::GetInstance()->haveGetAllToday()) {
        notifications.Add(Make(kPrizeBox, PrizeBoxService::ReadyTime(*box) - now, Text(kPrizeBox)));
    }
    if (const Ptr<DBBaseInfo>& base = home.base_info) {
        const int64_t coolDown = int64_t{base->move_time} + base->move_cool_down - now;
        if (coolDown > 0)
            notifications.Add(Make(static_cast<int>(LocalNotificationType::JumpCoolDown), coolDown,
                                   Text(static_cast<int>(LocalNotificationType::JumpCoolDown))));
        const int64_t regain = parameters->GetParam<int64_t>("base_power_regain");
        // A table without a regain rate has no moment of full power to announce.
        if (regain > 0) {
            const int64_t missing = parameters->GetParam<int64_t>("base_max_power") - static_cast<int64_t>(base->power);
            const int64_t full = int64_t{base->power_charge_time} + missing * kSecondsPerHour / regain - now;
            if (full >= 1)
                notifications.Add(Make(static_cast<int>(LocalNotificationType::JumpPower), full,
                                       Text(static_cast<int>(LocalNotificationType::JumpPower))));
        }
    }
    if (const Ptr<DBExploreInfo>& explore = home.explore_info) {
        const int64_t full = int64_t{explore->charge_time} +
                             parameters->GetParam<int64_t>("detect_cd") *
                                 (parameters->GetParam<int64_t>("detect_maxtime") - explore->explore_time) -
                             now;
        if (full >= 1) notifications.Add(Make(kExploration, full, Text(kExploration)));
    }
    if (const Ptr<DBRadar>& radar = home.db_radar) {
        const int64_t maxCount = RadarService::GetInstance()->RadarMaxCount();
        const int64_t full = int64_t{radar->charge_time} + int64_t{radar->r_cd} * (maxCount - radar->r_count) - now;
        if (full >= 1) notifications.Add(Make(kRadar, full, Text(kRadar)));
    }
}

void AddBuffs(List<LocalNotificationVO>& notifications) {
    for (const Ptr<BuffAdvancedVO>& buff : BuffService::GetInstance()->GetALLBuffAdvancedVO()) {
        if (!buff->IsActive() || !buff->ItemBuff) continue;
        notifications.Add(
            Make(kBuff, ProgressUpdateManager::GetLeftTime(buff->ItemBuff), Text(kBuff, "994", buff->BuffVO->Name)));
    }
}

/// Reminders a few minutes before a PvP fight, an alliance event and a war between servers begin.
void AddEvents(List<LocalNotificationVO>& notifications) {
    constexpr int kMinutesAhead = 5;
    constexpr int kPvPFight = 993;
    constexpr int kUnionEvent = 992;
    constexpr int kCountryBattle = 991;
    if (!PvPService::HasInstance() || !PvPService::GetInstance()->IsInit()) return;
    const auto events = PvPService::GetInstance();
    const std::pair<int, int64_t> reminders[] = {
        {kPvPFight, events->GetHowManyTimeToBeginFight(kMinutesAhead)},
        {kUnionEvent, events->GetHowManyTimeToBeginUnionEvent(kMinutesAhead)},
        {kCountryBattle, events->GetHowManyTimeToBeginCountryBattle(kMinutesAhead)},
    };
    for (const auto& [id, seconds] : reminders) {
        if (seconds >= 0) notifications.Add(Make(id, seconds, Text(id)));
    }
}

} // namespace

NotificationConfProxy::NotificationConfProxy()
    : TConfProxy({"conf_pushmessage_c", "Conf_PushMessage_Tab", "Conf_PushMessage", ConfBundle::kPerServer, true}) {}

Ptr<NotificationVO> NotificationConfProxy::OnParserNode(const ConfRow& row) {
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
    Clean();
    m_IsInit = true;
}

void NotificationManager::OnDestroy() {
    if (const Ptr<LoginService> login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_LOGIN_SUCCESS, {this, &NotificationManager::OnLogin});
    }
    TMonoInstance::OnDestroy();
}

void NotificationManager::OnLogin() {
    LocalNotificationSdk::Current().AskLaunchingNotification([](int id) {
        if (id != -1) Log::Info("App was laucnhed with notification id: {}", id);
    });
}

void NotificationManager::Clean() {
    LocalNotificationSdk::Current().CancelAll();
    LocalNotificationSdk::Current().ClearShown();
}

void NotificationManager::OnAppPause(bool bIsPaused) {
    if (AppStatusManager::IgnoreOnce() || AppStatusManager::IgnorePermanently()) return;
    if (!bIsPaused) return Clean();
    const Ptr<NotificationConfProxy> table = NotificationConfProxy::Existing();
    if (!table || !table->IsDone()) return;
    Guard("NotificationManager", [this] {
        for (const LocalNotificationVO& notification : Build()) SetLocalNotification(&notification);
    });
}

List<LocalNotificationVO> NotificationManager::Build() {
    List<LocalNotificationVO> notifications;
    const Ptr<LoginService> login = LoginService::Existing();
    if (!login || !login->IsLogined()) return notifications;
    const int64_t now = login->ServerTimeInt64();
    AddJobs(notifications);
    AddCharges(notifications, *login->Home(), now);
    AddBuffs(notifications);
    AddEvents(notifications);
    if (const Ptr<BackFlowService> back = BackFlowService::Existing();
        back && back->IsInit() && back->CanPushNotification()) {
        const int64_t since = now - login->LoginStamp();
        constexpr std::pair<int, int64_t> kReminders[] = {{990, 86400}, {989, 259200}, {988, 345600}, {987, 432000}};
        for (const auto& [type, after] : kReminders) notifications.Add(Make(type, after - since, Text(type)));
    }
    constexpr int kServerEnd = 986;
    constexpr int kMinutesBeforeEndWindow = 5;
    if (const int32_t left =
            ServerConfProxy::GetInstance()->GetHowManyTimeToBeginServerTerminated(kMinutesBeforeEndWindow);
        left > 0)
        notifications.Add(Make(kServerEnd, left, Text(kServerEnd)));
    return notifications;
}

int NotificationManager::SetLocalNotification(const LocalNotificationVO* pVO) {
    if (!pVO || pVO->Second < 0 || pVO->PushFlag < 2) return 0;
    return SetLocalNotification(pVO->Title(), pVO->Message(), pVO->Second, pVO->SoundEnable(), pVO->VibrationEnable());
}

int NotificationManager::SetLocalNotification(const std::string& strTitle, const std::string& strMessage, int nSeconds,
                                              bool bSound, bool bVibration) {
    const int id = Random::Range(0, INT32_MAX);
    LocalNotificationSdk::Current().Schedule(id, strTitle, strMessage, nSeconds, bSound ? "default" : "", bVibration);
    return id;
}

Ref<NotificationAction> NotificationAction::Create(const std::map<std::string, std::string>& pData) {
    static int g_Count = 0;
    const Ref<NotificationAction> action =
        Node::Create(fmt::format("PushNotificationAction - {}", ++g_Count))->AddComponent<NotificationAction>();
    action->m_MessageData = pData;
    action->GetNode()->KeepAcrossScenes();
    Scene::OnLoaded().Add({action.Get(), &NotificationAction::OnSceneLoaded});
    return action;
}

void NotificationAction::OnStart() {
    const auto type = m_MessageData.find("type");
    const auto value = m_MessageData.find("value");
    if (type == m_MessageData.end() || type->second != "product" || value == m_MessageData.end()) return;
    if (const std::optional<int> product = ParseInt(value->second)) {
        m_ActionEnum = NotificationActionEnum::Product;
        m_ActionValue = *product;
    }
}

void NotificationAction::OnDestroy() { Scene::OnLoaded().RemoveTarget(this); }

void NotificationAction::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName != LevelNameEnum::StationScene) return;
    if (m_ActionEnum == NotificationActionEnum::Product) {
        Preferences::SetInt("PackPopupTime", LoginService::GetInstance()->ServerTimeInt32());
        Preferences::SetInt("PackPopupCount", Preferences::GetInt("APP_START_COUNT", 0));
        if (!TutoManager::IsTutoFinished() && LoginService::GetInstance()->IsInTutoGalaxy())
            return GetNode()->Destroy();
        constexpr int kNotifiedPackPriority = 50;
        const auto pack = ProductConfProxy::GetInstance()->FindDataVO(m_ActionValue);
        if (const auto views = ViewManager::Existing(); views && pack) {
            views->SetPopUp({.Action = {[pack](const Value&) { BuyProductView::Create(pack); }},
                             .Priotiry = kNotifiedPackPriority});
        }
    }
    GetNode()->Destroy();
}

} // namespace zen
