/*
 * Answers queries from the building list in the login state and keeps that list in step with the
 * server. Requests only send a command; the list changes when a reply reaches OnSeverMsg, which
 * picks the handler. Buildings in a reply go through UpdateBuildingBaseInfo, which first compares
 * them with the old list to find completions and level gains, then changes the list, then tells
 * listeners. Counts and limits are worked out afresh on each call, so the service holds no copy
 * that could go stale.
 */
#include "station/model/BuildingService.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "core/ParamConfProxy.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "startup/GameConfig.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "tutorial/views/TutoTransAlert.h"

namespace zen {
namespace {

constexpr int kMostOfACommonClass = 32;
constexpr int kLevelThatEndsTheTutorial = 2;

/// The classes that can be built, and what limits their number; nothing for the common ones.
constexpr std::pair<std::string_view, int StationBuildingVO::*> kLimits[] = {
    {"energy_station", nullptr},
    {"trading_station", nullptr},
    {"shipyard", nullptr},
    {"ship_design_center", &StationBuildingVO::DCenter},
    {"research_center", &StationBuildingVO::RCenter},
    {"defense_system", nullptr},
    {"navy_school", &StationBuildingVO::School},
    {"plus_module", &StationBuildingVO::PlusModule},
    {"prison", &StationBuildingVO::Prison},
    {"detector", &StationBuildingVO::Detector},
};

int Parameter(std::string_view key) { return ParamConfProxy::GetInstance()->GetParam<int>(key); }

Ptr<BuildingVO> RowOf(int id) { return BuildingConfProxy::GetInstance()->GetDataVOByID(id); }

Ptr<StationBuildingVO> StationLevel() {
    return StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO();
}

} // namespace

List<Ptr<BuildingBaseInfo>> BuildingService::GetBuildingBaseInfoList() const {
    RequireInit();
    return PlayerRecord(&CUserData::building_info)->building_list;
}

Ptr<BuildingBaseInfo> BuildingService::GetBuildingBaseInfoByPos(int nPos) const {
    return GetBuildingBaseInfoList().FindBy(&BuildingBaseInfo::pos, nPos);
}

Ptr<BuildingBaseInfo> BuildingService::GetBuildingBaseInfoByInst(int nInst) const {
    return GetBuildingBaseInfoList().FindBy(&BuildingBaseInfo::inst, nInst);
}

Ptr<AdvancedBuildingVO> BuildingService::GetBuildingVOByPos(int nPos) const {
    const Ptr<BuildingBaseInfo> building = GetBuildingBaseInfoByPos(nPos);
    return building ? New<AdvancedBuildingVO>(building) : nullptr;
}

// Each building in the result has a row, which lets GetBuildingListByType and GetMissingBuildings
// read BuildingVO() without a check.
List<Ptr<AdvancedBuildingVO>> BuildingService::GetAdvancedBuildingVOList() const {
    List<Ptr<AdvancedBuildingVO>> buildings;
    for (const Ptr<BuildingBaseInfo>& record : GetBuildingBaseInfoList()) {
        if (auto building = New<AdvancedBuildingVO>(record); building->BuildingVO()) buildings.Add(std::move(building));
    }
    return buildings;
}

List<Ptr<AdvancedBuildingVO>> BuildingService::GetBuildingListByType(int nType) const {
    return GetAdvancedBuildingVOList().Where(
        [&](const auto& building) { return building->BuildingVO()->Type == nType; });
}

bool BuildingService::HasStationBuilding() const {
    const int coreClass = Parameter("space_station");
    return GetBuildingBaseInfoList().Any([&](const Ptr<BuildingBaseInfo>& building) {
        const Ptr<BuildingVO> row = RowOf(building->type);
        return row && row->Type == coreClass;
    });
}

Ptr<AdvancedBuildingVO> BuildingService::StationBuildingVO() const {
    const int coreClass = Parameter("space_station");
    for (const Ptr<BuildingBaseInfo>& building : GetBuildingBaseInfoList()) {
        const Ptr<BuildingVO> row = RowOf(building->type);
        if (row && row->Type == coreClass) return New<AdvancedBuildingVO>(building);
    }
    Fail("不存在空间站建筑!");
}

// For a row of level 3, a standing building of the class at level 3 or 5 will do, while one at
// level 2 or one still under construction will not; a building being upgraded counts with its old
// level. An unknown ID is logged and left out of the result.
List<Ptr<BuildingVO>> BuildingService::GetMissingBuildings(const List<int>& rowIDs) const {
    List<Ptr<BuildingVO>> missing;
    for (const int id : rowIDs) {
        const Ptr<BuildingVO> required = RowOf(id);
        // The lambda reads `required` only when it is called, which happens after the check for an
        // unknown row below.
        const auto willDo = [&](const Ptr<AdvancedBuildingVO>& building) {
            return BuildingStatus::IsStanding(building->BuildingBaseInfo->status) &&
                   building->BuildingVO()->Level >= required->Level;
        };
        if (!required) {
            Log::Error("Can not find building : {}", id);
        } else if (!GetBuildingListByType(required->Type).Any(willDo)) {
            missing.Add(required);
        }
    }
    return missing;
}

// A class in kLimits with a null member may have 32 buildings; the others read their number from
// the named field of the station's present level, so `prison` gives that row's Prison. A class
// that is not listed, such as the core's, gives 0.
int BuildingService::GetTotalBuildingCount(int nType) const {
    RequireInit();
    for (const auto& [name, limit] : kLimits) {
        if (nType == Parameter(name)) return limit ? *StationLevel().*limit : kMostOfACommonClass;
    }
    return 0;
}

int BuildingService::GetTotalBuildingCount(const Ptr<BuildingVO>& pBuildingVO) const {
    return GetTotalBuildingCount(pBuildingVO->Type);
}

// Buildings under construction or being dismantled count as well: with a total of 4 and 3 finished
// plus 1 begun, nothing remains.
int BuildingService::GetBuildingRemainCount(int nType) const {
    return GetTotalBuildingCount(nType) - GetBuildingListByType(nType).Count();
}

Ptr<ProgressInfo> BuildingService::StationProgressInfo() const { return FindBuildJob(true); }

Ptr<ProgressInfo> BuildingService::BuildingProgressInfo() const { return FindBuildJob(false); }

Ptr<ProgressInfo> BuildingService::UniversalProgressInfo() const {
    RequireInit();
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::BuildProgress);
}

// A build job's `param` is its position as text. For "11" the inner comparison is true and matches
// `isOfCore` true; for "23" it is false and matches `isOfCore` false, so one condition serves both
// queues.
Ptr<ProgressInfo> BuildingService::FindBuildJob(bool isOfCore) const {
    RequireInit();
    return ProgressService::GetInstance()->GetProgressInfoList().Find([&](const Ptr<ProgressInfo>& job) {
        return job->type == ProgressType::BuildProgress && (ParseInt(job->param) == StationPosition::kCore) == isOfCore;
    });
}

List<Ptr<ExBuildingInfo>> BuildingService::GetExBuildingInfoList() const {
    RequireInit();
    List<Ptr<ExBuildingInfo>> buildings = PlayerRecord(&CUserData::ex_build_info)->build_list;
    if (const auto login = LoginService::GetInstance(); login->HasUnion()) {
        buildings.AddRange(login->LoginInfo()->union_data->union_build_list);
    }
    return buildings;
}

List<Ptr<AdvancedSpaceBuildingVO>> BuildingService::GetAdvancedSpaceBuildingVOList() const {
    List<Ptr<AdvancedSpaceBuildingVO>> buildings;
    const auto rows = SpaceBuildingConfProxy::GetInstance();
    for (const Ptr<ExBuildingInfo>& record : GetExBuildingInfoList()) {
        if (rows->HasDataVO(record->bulid_id)) buildings.Add(New<AdvancedSpaceBuildingVO>(record));
    }
    return buildings;
}

List<Ptr<AdvancedSpaceBuildingVO>> BuildingService::GetSpaceBuildingListByType(int nType) const {
    return GetAdvancedSpaceBuildingVOList().Where(
        [&](const Ptr<AdvancedSpaceBuildingVO>& building) { return building->SpaceBuildingVO->Type == nType; });
}

List<Ptr<AdvancedSpaceBuildingVO>> BuildingService::GetSpaceBuildingListByClass(int nClass) const {
    return GetAdvancedSpaceBuildingVOList().Where(
        [&](const Ptr<AdvancedSpaceBuildingVO>& building) { return building->SpaceBuildingVO->Class == nClass; });
}

// An alliance's level, found from its experience, limits the base, defence and fortress types.
// Without an alliance these fall through to the last line and give 0, while the outpost depends on
// the station's level either way.
int BuildingService::GetTotalSpaceBuildingCount(int nType) const {
    RequireInit();
    if (LoginService::GetInstance()->HasUnion()) {
        const Ptr<UnionLevelVO> level = UnionLevelConfProxy::GetInstance()->GetUnionLevelVO(
            UnionCreateAndJoinService::GetInstance()->UnionExperience());
        if (nType == Parameter("spacebuild_base")) return level->BaseCount;
        if (nType == Parameter("spacebuild_defense")) return level->DefenseCount;
        if (nType == Parameter("spacebuild_fortress")) return level->FortressCount;
    }
    return nType == Parameter("spacebuild_outpost") ? StationLevel()->OutpostCount : 0;
}

int BuildingService::GetSpaceBuildingRemainCount(int nType) const {
    return GetTotalSpaceBuildingCount(nType) - GetSpaceBuildingListByType(nType).Count();
}

uint32_t BuildingService::ReqBuild(int nBuildID, int nPos, bool bIsInstant) {
    return Send(CmdReqBuild{.build_type = nBuildID, .pos = nPos, .quick = bIsInstant});
}

uint32_t BuildingService::ReqBuildUpdate(int nInstID, bool bIsInstant) {
    return Send(CmdReqBuildUpdate{.inst_id = nInstID, .quick = bIsInstant});
}

uint32_t BuildingService::ReqBuildCancel(int nInstID) { return Send(CmdReqBuildCancel{.inst_id = nInstID}); }

uint32_t BuildingService::ReqBuildingStop(int nPosition) { return Send(CmdReqBuildingStop{.pos = nPosition}); }

uint32_t BuildingService::ReqGetBuildingList(const List<int>& pPositionList) {
    return Send(CmdReqGetBuildingList{.pos_list = pPositionList});
}

uint32_t BuildingService::ReqGetBuilding(int nPos) { return ReqGetBuildingList({nPos}); }

void BuildingService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspBuild: return Apply(pCsInfo, &BuildingService::OnOrderAccepted<CmdRspBuild>);
    case CmdID::RspBuildUpdate: return Apply(pCsInfo, &BuildingService::OnOrderAccepted<CmdRspBuildUpdate>);
    case CmdID::RspBuildCancel: return Apply(pCsInfo, &BuildingService::OnOrderAccepted<CmdRspBuildCancel>);
    case CmdID::RspGetBuildingList: return Apply(pCsInfo, &BuildingService::OnBuildingList);
    case CmdID::RspBuildingStop: return Apply(pCsInfo, &BuildingService::OnBuildingStopped);
    default: return;
    }
}

// Holds the same five commands as the switch in OnSeverMsg; keep the two in step when a reply is
// added.
const HeardBy<BuildingService> kBuildingServiceHears{CmdID::RspBuild, CmdID::RspBuildUpdate, CmdID::RspBuildCancel,
                                                     CmdID::RspGetBuildingList, CmdID::RspBuildingStop};

// Serves three replies that share these fields. One may come without a building, and then only the
// resources and the job are applied.
template <class Reply>
void BuildingService::OnOrderAccepted(const Reply& reply) {
    if (reply.building_info) UpdateBuildingBaseInfo(reply.building_info);
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    ProgressService::GetInstance()->UpdateProgressInfo(reply.progress_info);
}

// Here the resource changes are applied before the buildings, the reverse of OnOrderAccepted, so
// listeners to the building events run after them.
void BuildingService::OnBuildingList(const CmdRspGetBuildingList& reply) {
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    for (const Ptr<BuildingBaseInfo>& building : reply.building_list) UpdateBuildingBaseInfo(building);
}

void BuildingService::OnBuildingStopped(const CmdRspBuildingStop& reply) {
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    ProgressService::GetInstance()->UpdateProgressInfo(reply.del_progress);
}

// A `type` of 0 marks the position as empty and skips both the table check and the completion
// check. Any other type without a row is logged and dropped, with no change to the list and no
// event.
void BuildingService::UpdateBuildingBaseInfo(const Ptr<BuildingBaseInfo>& building) {
    const bool isRemoval = building->type == 0;
    if (!isRemoval && !RowOf(building->type)) return Log::Error("Can not find building : {}", building->type);
    // Has to run before the list is changed, because it finds the old record there by `inst`;
    // afterwards it would compare the building with itself.
    if (!isRemoval) CheckNewBuiliding(building);

    const Ptr<DBBuilding> state = PlayerRecord(&CUserData::building_info);
    List<Ptr<BuildingBaseInfo>>& buildings = state->building_list;
    // The position is the key here, so a building that stood there is replaced in place and the
    // list keeps its order.
    const int index = buildings.FindIndex([&](const auto& other) { return other->pos == building->pos; });
    if (isRemoval) {
        if (index >= 0) buildings.RemoveAt(index);
    } else if (index >= 0) {
        buildings[index] = building;
    } else {
        buildings.Add(building);
    }

    if (!GameConfig::enableTuto && building->pos == StationPosition::kCore &&
        building->level == kLevelThatEndsTheTutorial && building->status == BuildingStatus::kIdle) {
        TutoTransAlert::create();
    }
    // Sent for removals too, even when there was nothing to remove, and after the list has
    // changed, so listeners can query the new state.
    DispatchEvent(ON_BUILDING_CHANGE, building);
}

// Starting an upgrade from level 3 brings a record still at level 3, which ends at the early
// return; the finished one at level 4 raises the event. A record that was under construction
// counts as new, so its completion is reported even if the level has not risen.
void BuildingService::CheckNewBuiliding(const Ptr<BuildingBaseInfo>& building) {
    const Ptr<BuildingBaseInfo> before = GetBuildingBaseInfoByInst(building->inst);
    const bool isNew = !before || before->status == BuildingStatus::kUnderConstruction;
    if (!isNew && before->level >= building->level) return;

    DispatchEvent(ON_BUILDING_COMPLETE, building);
    // A core seen for the first time raises nothing, since there is no earlier level to gain from.
    // The row exists, as UpdateBuildingBaseInfo has checked it.
    if (!isNew && building->status == BuildingStatus::kIdle && RowOf(building->type)->IsClass("space_station")) {
        RaiseStationLevel(*building);
    }
}

// The level is set outright, but `hp` and `shield` are added to, so this must run once for each
// gain. The level comparison in CheckNewBuiliding sees to that, as the list holds the new level by
// the time the record comes again.
void BuildingService::RaiseStationLevel(const BuildingBaseInfo& core) {
    const Ptr<DBBaseInfo> base = PlayerRecord(&CUserData::base_info);
    base->level = core.level;
    if (const auto level = StationBuildingConfProxy::GetInstance()->FindDataVO(core.type)) {
        base->hp += level->HPIncrement;
        base->shield += level->ShieldIncrement;
    }
    DispatchEvent(ON_BASE_LEVEL_UPDATE);
    if (const auto analytics = AnalyticsManager::Existing()) analytics->OnLevelUp(core.level);
}

} // namespace zen
