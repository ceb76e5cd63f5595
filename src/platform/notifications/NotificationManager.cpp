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

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

template <class Source>
const Source& Require(const Ptr<Source>& source, std::string_view what) {
    if (!source) Fail("创建本地推送失败,传入{} is missing", what);
    return *source;
}

void Schedule(List<LocalNotificationVO>& notifications, LocalNotificationVO notification, int64_t earliest) {
    if (notification.Second >= earliest) notifications.Add(std::move(notification));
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
    for (const auto& [id, seconds] : reminders) Schedule(notifications, LocalNotificationVO(id, seconds), 0);
}

} // namespace

void LocalNotificationVO::Due(int64_t seconds) {
    Second = static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
    m_Title = kProductName;
}

LocalNotificationVO::LocalNotificationVO(int nType, int64_t nSeconds) : ID(nType) {
    if (nType == 0) Fail("创建本地推送失败,传入nType错误!");
    Due(nSeconds);
    m_Message = Text(nType);
}

LocalNotificationVO::LocalNotificationVO(const Ptr<ProgressInfo>& job) {
    constexpr std::string_view kKindNames[] = {"", "BuildProgress", "TraningProgrss", "RepairProgrss",
                                               "ReseacheProgress"};
    const ProgressInfo& progress = Require(job, "ProgressInfo");
    ID = progress.progress_inst;
    const int kind = static_cast<int>(progress.type);
    int64_t left = ProgressUpdateManager::GetLeftTime(job);
    // A shipyard's job is its first ship; the notice is for the whole queue, which is empty without its record.
    if (progress.type == ProgressType::TraningProgrss) {
        const auto yard = ParseInt(progress.param);
        const auto queue = yard && ShipyardService::HasInstance()
                               ? ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(*yard)
                               : nullptr;
        left = ProgressUpdateManager::GetLeftTime(WholeQueueJob(progress, queue ? queue->left_time : 0));
    }
    Due(std::max<int64_t>(left, 0));
    if (kind >= 1 && kind <= 4) m_Message = Text(kind, kKindNames[kind], SubjectName(progress));
}

LocalNotificationVO::LocalNotificationVO(const Ptr<DBReward>& prizeBox) : ID(kPrizeBox) {
    Due(PrizeBoxService::ReadyTime(Require(prizeBox, "DBReward")) - Now());
    m_Message = Text(kPrizeBox);
}

LocalNotificationVO::LocalNotificationVO(const Ptr<DBBaseInfo>& base, LocalNotificationType type)
    : ID(static_cast<int>(type)) {
    const DBBaseInfo& info = Require(base, "DBBaseInfo");
    m_Message = Text(ID);
    if (type == LocalNotificationType::JumpCoolDown) {
        Due(int64_t{info.move_time} + info.move_cool_down - Now());
        return;
    }
    const Ptr<ParamConfProxy> parameters = ParamConfProxy::GetInstance();
    const int64_t regain = parameters->GetParam<int64_t>("base_power_regain");
    // A table without a regain rate has no moment of full power to announce.
    if (regain <= 0) {
        Due(-1);
        return;
    }
    const int64_t missing = parameters->GetParam<int64_t>("base_max_power") - static_cast<int64_t>(info.power);
    Due(int64_t{info.power_charge_time} + missing * kSecondsPerHour / regain - Now());
}

LocalNotificationVO::LocalNotificationVO(const Ptr<DBExploreInfo>& explore) : ID(kExploration) {
    const DBExploreInfo& info = Require(explore, "DBExploreInfo");
    const Ptr<ParamConfProxy> parameters = ParamConfProxy::GetInstance();
    Due(int64_t{info.charge_time} +
        parameters->GetParam<int64_t>("detect_cd") *
            (parameters->GetParam<int64_t>("detect_maxtime") - info.explore_time) -
        Now());
    m_Message = Text(kExploration);
}

LocalNotificationVO::LocalNotificationVO(const Ptr<DBRadar>& radar) : ID(kRadar) {
    const DBRadar& info = Require(radar, "DBRadar");
    const int64_t maxCount = RadarService::GetInstance()->RadarMaxCount();
    Due(int64_t{info.charge_time} + int64_t{info.r_cd} * (maxCount - info.r_count) - Now());
    m_Message = Text(kRadar);
}

LocalNotificationVO::LocalNotificationVO(const Ptr<BuffAdvancedVO>& buff, int64_t nSecondsLeft) : ID(kBuff) {
    Due(nSecondsLeft);
    m_Message = Text(kBuff, "994", Require(buff, "BuffAdvancedVO").BuffVO->Name);
}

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
    // What was built before a fault is still scheduled; the rest of this pause is skipped.
    List<LocalNotificationVO> notifications;
    Guard("NotificationManager", [&] { Build(notifications); });
    for (const LocalNotificationVO& notification : notifications) SetLocalNotification(&notification);
}

List<LocalNotificationVO> NotificationManager::Build() {
    List<LocalNotificationVO> notifications;
    Build(notifications);
    return notifications;
}

void NotificationManager::Build(List<LocalNotificationVO>& notifications) {
    const Ptr<LoginService> login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;
    const int64_t now = login->ServerTimeInt64();
    for (const Ptr<ProgressInfo>& job : ProgressService::GetInstance()->GetProgressInfoList())
        notifications.Add(LocalNotificationVO(job));
    const CUserData& home = *login->Home();
    if (const Ptr<DBReward> box = PrizeBoxService::Record(); box && !PrizeBoxService::GetInstance()->haveGetAllToday())
        notifications.Add(LocalNotificationVO(box));
    if (home.base_info) {
        Schedule(notifications, LocalNotificationVO(home.base_info, LocalNotificationType::JumpCoolDown), 1);
        Schedule(notifications, LocalNotificationVO(home.base_info, LocalNotificationType::JumpPower), 1);
    }
    if (home.explore_info) Schedule(notifications, LocalNotificationVO(home.explore_info), 1);
    if (home.db_radar) Schedule(notifications, LocalNotificationVO(home.db_radar), 1);
    for (const Ptr<BuffAdvancedVO>& buff : BuffService::GetInstance()->GetALLBuffAdvancedVO()) {
        if (buff->IsActive() && buff->ItemBuff)
            notifications.Add(LocalNotificationVO(buff, ProgressUpdateManager::GetLeftTime(buff->ItemBuff)));
    }
    AddEvents(notifications);
    if (const Ptr<BackFlowService> back = BackFlowService::Existing();
        back && back->IsInit() && back->CanPushNotification()) {
        const int64_t since = std::max<int64_t>(now - login->LoginStamp(), 0);
        constexpr std::pair<int, int64_t> kReminders[] = {{990, 86400}, {989, 259200}, {988, 345600}, {987, 432000}};
        for (const auto& [type, after] : kReminders)
            Schedule(notifications, LocalNotificationVO(type, after - since), 0);
    }
    constexpr int kServerEnd = 986;
    constexpr int kMinutesBeforeEndWindow = 5;
    if (const int32_t left =
            ServerConfProxy::GetInstance()->GetHowManyTimeToBeginServerTerminated(kMinutesBeforeEndWindow);
        left > 0)
        notifications.Add(LocalNotificationVO(kServerEnd, left));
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
