#include "core/NoticeRegistManager.h"

#include "alliance/model/AllianceLogService.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionHelpService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionManageService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/model/UnionRecruitService.h"
#include "alliance/model/UnionShopService.h"
#include "alliance/model/UnionWorkShopService.h"
#include "base/Log.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/model/RankEventService.h"
#include "fleet/model/FleetManageService.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/PieceService.h"
#include "items/awards/NoticeAwardInfoService.h"
#include "items/chests/ChestForSaleService.h"
#include "items/gifts/SystemAwardService.h"
#include "items/trade/BlackHeartShopService.h"
#include "mail/model/MailService.h"
#include "mail/model/MonsterService.h"
#include "map/model/GalaxyService.h"
#include "map/model/GalaxyStoryService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/DailyService.h"
#include "missions/model/MissionService.h"
#include "missions/model/SpecialMissionService.h"
#include "net/HeartBeatManager.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProtectZoneBuffService.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/model/ShipyardService.h"
#include "social/model/ChatService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "station/model/BuildingService.h"
#include "station/model/DefenseBuildingService.h"
#include "station/model/PrisonService.h"
#include "station/research/model/ResearchService.h"
#include "station/slots/model/SlotBuildingService.h"
#include "store/model/MonthCardService.h"
#include "store/model/PurchasingManager.h"

namespace zen {
namespace {

template <class T>
void Start() {
    T::GetInstance()->Initialize();
}

template <class T>
bool IsRunning() {
    return T::HasInstance() && T::GetInstance()->IsInit();
}

template <class T>
void Reset() {
    if (IsRunning<T>()) T::GetInstance()->Reset();
}

} // namespace

void NoticeRegistManager::OnInitialize() {
    TInstance::OnInitialize();
    Log::Info("NoticeRegistManager - Initialize");
    m_IsInit = true;
}

void NoticeRegistManager::Login() {
    Log::Info("NoticeRegistManager - Login");
    Start<SimpleInfoManager>();
    Start<UnionCreateAndJoinService>();
    Start<UnionHelpService>();
    Start<UnionMemberService>();
    Start<UnionManageService>();
    Start<UnionBanService>();
    Start<UnionLegionService>();
    Start<UnionShopService>();
    Start<UnionRecruitService>();
    // The log is otherwise made by the first view that reads it, and a new entry announced before then would be lost
    // to the unread count.
    AllianceLogService::Started();
    Start<HeartBeatManager>();
    Start<ProgressService>();
    Start<ChatService>();
    Start<PurchasingManager>();
    Start<BuildingService>();
    Start<ResearchService>();
    Start<ShipyardService>();
    Start<InfluenceService>();
    Start<GalaxyService>();
    Start<DetectService>();
    Start<DrawCardService>();
    Start<PrisonService>();
    Start<RadarService>();
    Start<DefenseBuildingService>();
    Start<AchieveService>();
    Start<MonthCardService>();
    Start<DailyService>();
    Start<GalaxyStoryService>();
    Start<MailService>();
    Start<MissionService>();
    Start<FleetManageService>();
    Start<BuffService>();
    Start<PieceService>();
    Start<NoticeAwardInfoService>();
    Start<SystemAwardService>();
    Start<RepairShipSerivce>();
    Start<PvPService>();
    Start<BlackHeartShopService>();
    Start<ProtectZoneBuffService>();
    Start<SpecialMissionService>();
    Start<BackFlowService>();
    Start<MissionEventService>();
    Start<ChestForSaleService>();
    Start<UnionWorkShopService>();
    Start<RankEventService>();
    Start<SlotBuildingService>();
    Start<MonsterService>();
    Start<InstanceEventService>();
    Start<InstanceMissionService>();
}

void NoticeRegistManager::Logout() {
    Log::Info("NoticeRegistManager - Logout");
    Reset<UnionHelpService>();
    Reset<UnionMemberService>();
    Reset<UnionManageService>();
    Reset<UnionBanService>();
    Reset<UnionLegionService>();
    Reset<UnionShopService>();
    Reset<UnionRecruitService>();
    if (IsRunning<ChatService>()) ChatService::GetInstance()->ResetChatList(ChatType::Undefined, true);
    Reset<InfluenceService>();
    Reset<GalaxyService>();
    Reset<DetectService>();
    Reset<ResearchService>();
    Reset<MissionService>();
}

} // namespace zen
