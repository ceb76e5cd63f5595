/*
 * Decides which hints apply at the moment and what they would suggest. Hints are sorted once by
 * Order; GetIdletutoVoList collects those that pass IsAchieve, and CheckIdle stops at the first.
 * IsAchieve asks the hint for its own limits, then tests a condition chosen by ID against the game
 * services. Suggestions are not stored: texts, pictures and go-to actions call IsCanBuilding or
 * IsResearchTips again, so an answer can change or vanish between two calls, and callers must
 * handle an empty one.
 */
#include "tutorial/idle/IdletutoManager.h"

#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "engine/assets/Preferences.h"
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "missions/model/DailyService.h"
#include "radar/model/DetectService.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipyardService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "station/views/BuildingSelectSession.h"
#include "tutorial/idle/IdletutoConfigProxy.h"
#include "tutorial/unlock/OpenFuncManager.h"

#include <algorithm>

namespace zen {
namespace {

constexpr int kBuildHint = 1001;
constexpr int kResearchHint = 1002;
constexpr int kShipHint = 1003;
/// A class of building that the guide never suggests.
constexpr int kSkippedType = 7;
constexpr int kRecruitTask = 51;
constexpr int kPirateTask = 43;
constexpr int kProtectedZoneEnd = 9001;
constexpr int kFirstAllianceZone = 10000;
constexpr int kShipTypeForCost = 2;

// The raw pointer belongs to the login data, so use it at once and don't keep it.
const DBArmyDesc* Army() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->Home()->army_info) return nullptr;
    return login->Home()->army_info.Get();
}

int DamagedShips(const List<Ptr<ArmyDesc>>& stacks) {
    int damaged = 0;
    for (const auto& stack : stacks) {
        if (stack && stack->soldier_num != stack->full_soldier) damaged += stack->soldier_num - stack->full_soldier;
    }
    return damaged;
}

int StationType() { return ParamConfProxy::GetInstance()->GetParam<int>("space_station"); }

// std::sort is not stable, so hints with the same Order may come out in either sequence. Rows must
// not be null.
void SortByOrder(List<Ptr<IdletutoVO>>& rows) {
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
}

Ptr<MapSysInfo> HomeGalaxy() {
    const auto login = LoginService::Existing();
    const auto influence = InfluenceService::Existing();
    const auto position = login && login->IsLogined() ? login->UserPosition() : nullptr;
    return influence && position ? influence->GetMapSysInfo(position->s) : nullptr;
}

} // namespace

// The position in the list picks the resource, in the order of kOrder. Costs of 100, 0 and 50 need
// 100 energy and 50 crystal; having exactly that much is enough. Entries after the fourth are not
// looked at, and an empty list is affordable.
bool IdleAffordable(const List<int64_t>& costs) {
    static constexpr ResourceEnum kOrder[] = {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal,
                                              ResourceEnum::Alloy};
    for (int i = 0; i < std::min<int>(costs.Count(), 4); ++i) {
        if (costs[i] > 0 && costs[i] > ResourceUtil::GetValue(kOrder[i])) return false;
    }
    return true;
}

// Below level 2 the guide is off. At level 2 it waits until a station upgrade is in progress, and
// from level 3 on it needs only a login outside the tutorial galaxy.
bool IdletutoManager::IsShowEffect() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || login->IsInTutoGalaxy()) return false;
    const int level = IdlePlayerLevel();
    if (level < 2) return false;
    if (level == 2) {
        const auto buildings = BuildingService::Existing();
        if (!buildings || !buildings->StationProgressInfo()) return false;
    }
    return true;
}

bool IdletutoManager::IsTips() const {
    // Only a stored 1 switches the guide off; with no entry or another value it stays on.
    return IsShowEffect() && !(Preferences::HasKey("IdleTuto") && Preferences::GetInt("IdleTuto") == 1);
}

const List<Ptr<IdletutoVO>>& IdletutoManager::AllIdletutoVo() {
    // m_Sorted is set only once the configuration exists, so an early call returns an empty list
    // and a later one tries again.
    if (!m_Sorted && IdletutoConfigProxy::HasInstance()) {
        AllIdletutoVO = IdletutoConfigProxy::GetInstance()->GetDataVOList();
        SortByOrder(AllIdletutoVO);
        m_Sorted = true;
    }
    return AllIdletutoVO;
}

List<Ptr<IdletutoVO>> IdletutoManager::GetIdletutoVoList() {
    List<Ptr<IdletutoVO>> rows;
    const auto login = LoginService::Existing();
    if (!IdletutoConfigProxy::HasInstance() || (login && login->IsLogined() && login->IsInTutoGalaxy())) return rows;
    for (const auto& row : AllIdletutoVo()) {
        if (IsAchieve(row)) rows.Add(row);
    }
    SortByOrder(rows);
    return rows;
}

Ptr<IdletutoVO> IdletutoManager::CheckIdle() {
    const auto login = LoginService::Existing();
    if (!IdletutoConfigProxy::HasInstance() || (login && login->IsLogined() && login->IsInTutoGalaxy())) return {};
    // The list is in Order, so the first match is the most urgent, and the conditions after it are
    // not evaluated.
    for (const auto& row : AllIdletutoVo()) {
        if (IsAchieve(row)) return row;
    }
    return {};
}

// The row's own limits come first, as they are cheaper than searching buildings or fleets. An
// unlisted ID does not show, so a new hint needs a case here as well as in GotoEvent.
bool IdletutoManager::IsAchieve(const Ptr<IdletutoVO>& row) {
    if (!row || !row->IsTips()) return false;
    switch (row->ID) {
    // A free queue alone is not enough: IsCanBuilding may find nothing to put into it.
    case kBuildHint: return IsBuildingFree() && IsCanBuilding(row).has_value();
    case kResearchHint: return IsResearchFree() && IsResearchTips();
    case kShipHint: return bool(IsBuildingShip());
    case 2001: return IsRepairFree() && IsMatherRepair();
    case 2002: return IsRepairFree() && GetRepairArmyInfo();
    case 3001: return IsCivilShipFree();
    case 3002: return IsDoJunXiaoRenWu();
    case 3003: return IsDoHaiDaoRenWu();
    case 3004: return IsDoExplore();
    case 4001: return IsInSafetyZone() && IsCombatEnough(kSafeZoneCombat);
    case 4002: return IsHaveTP() && IsHaveUnionZone();
    case 4003: return IsHaveTP() && IsInOtherUnionZone();
    case 4004: return IsRepairFree() && IsRecoveryShip();
    default: return false;
    }
}

// An empty list means a text without parameters; nullopt means the suggestion no longer holds, and
// the callers then return an empty string. The row must not be null.
std::optional<List<int>> IdletutoManager::Params(const Ptr<IdletutoVO>& row) const {
    if (row->isTips) return List<int>{};
    if (row->ID == kBuildHint) {
        const auto build = IsCanBuilding(row);
        if (!build) return std::nullopt;
        // For an empty slot the level is that of the building to be built. An upgrade names the
        // level it leads to, so type 3 at level 4 gives 3 and 5 and the key ends in "_3_5".
        if (build->IsPos) return List<int>{build->_BuildingVO->Type, build->_BuildingVO->Level};
        const auto current = build->_AdvancedBuildingVO->BuildingVO();
        return List<int>{current->Type, current->Level + 1};
    }
    if (row->ID == kResearchHint) {
        const auto research = IsResearchTips();
        if (!research) return std::nullopt;
        // Texts differ only between a first level and any later one: class 2 gives "_2_0" at level
        // 1 and "_2_1" at level 4.
        return List<int>{research->Class, research->Level == 1 ? 0 : 1};
    }
    return List<int>{};
}

std::string IdletutoManager::GetDescribleId(const Ptr<IdletutoVO>& row) {
    const auto params = row ? Params(row) : std::nullopt;
    return params ? row->GetDescribleId(*params) : std::string();
}

std::string IdletutoManager::GetDescrible(const Ptr<IdletutoVO>& row) {
    const auto params = row ? Params(row) : std::nullopt;
    return params ? row->GetDescrible(*params) : std::string();
}

std::string IdletutoManager::GetImagePath(const Ptr<IdletutoVO>& row) {
    if (!row) return {};
    // Only the build hint's picture depends on what it suggests.
    if (row->ID != kBuildHint) return row->GetShowImagePath({});
    const auto params = Params(row);
    return params ? row->GetShowImagePath(*params) : std::string();
}

// IsForce is not tested here, so the caller has to leave forced hints out. For a hint without a
// limit nothing is written.
void IdletutoManager::FinishIdletuto(const Ptr<IdletutoVO>& row) {
    if (row) row->AddTipsNum(1);
}

// True outside the range, with the upper bound already outside: for 5 and 10, levels 4 and 10 give
// true and 9 gives false. Without a login it is false.
bool IdletutoManager::IsLvLimit(int minLv, int maxLv) const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return false;
    const int level = IdlePlayerLevel();
    return level < minLv || level >= maxLv;
}

// The station core has a queue of its own, so a running core upgrade does not block other
// buildings, nor the other way round.
bool IdletutoManager::QueueIdle(int buildingType) const {
    const auto buildings = BuildingService::GetInstance();
    return buildingType == StationType() ? !buildings->StationProgressInfo() : !buildings->BuildingProgressInfo();
}

// Returns the first thing that can be built or upgraded now. The station core goes first, then the
// rings from the player's level inwards to 1, slot by slot. A filled slot can only offer its
// upgrade, an empty one a new building from "lv1_build". A null row is allowed and just lifts the
// hint's own caps.
std::optional<BuildingInfo> IdletutoManager::IsCanBuilding(const Ptr<IdletutoVO>& row) const {
    const auto buildings = BuildingService::Existing();
    if (!buildings || !buildings->HasStationBuilding()) return std::nullopt;
    const int station = StationType();
    // Shared by the core and the slots: the upgrade must be possible and affordable, its class not
    // skipped, and the matching queue idle.
    const auto upgradable = [&](const Ptr<AdvancedBuildingVO>& building) -> Ptr<AdvancedBuildingVO> {
        const auto upgrade = IsBuildingUpgrad(building);
        if (!upgrade) return {};
        const auto current = upgrade->BuildingVO();
        if (!current || current->Type == kSkippedType || !QueueIdle(current->Type)) return {};
        return upgrade;
    };
    for (const auto& core : buildings->GetBuildingListByType(station)) {
        if (const auto upgrade = upgradable(core)) {
            return BuildingInfo{.IsPos = false, .stationLv = 1, .stationPos = 1, ._AdvancedBuildingVO = upgrade};
        }
    }
    const int level = IdlePlayerLevel();
    if (level <= 0) return std::nullopt;
    const List<int> types = ParamConfProxy::GetInstance()->GetListParam<int>("lv1_build");
    const auto stations = StationBuildingConfProxy::GetInstance();
    const auto table = BuildingConfProxy::GetInstance();
    for (int lv = level; lv >= 1; --lv) {
        const auto ring = stations->FindDataVO(BuildingSelectSession::GetStationID(lv));
        // An unknown ring has no slots, so the loop passes over it.
        const int slots = ring ? ring->Slots : 0;
        for (int j = 0; j < slots; ++j) {
            // A position is the ring number followed by the slot counted from 1, joined as digits:
            // ring 2 with j = 3 gives 24. BuildingInfo keeps j itself, counted from 0.
            const int pos = std::stoi(std::to_string(lv) + std::to_string(j + 1));
            if (buildings->GetBuildingBaseInfoByPos(pos)) {
                if (const auto upgrade = upgradable(buildings->GetBuildingVOByPos(pos))) {
                    return BuildingInfo{
                        .IsPos = false, .stationLv = lv, .stationPos = j, ._AdvancedBuildingVO = upgrade};
                }
                // The slot is taken, so trying new buildings on it would be pointless.
                continue;
            }
            for (const int type : types) {
                const auto candidate = table->GetDataVOByID(pos, type);
                if (!candidate || candidate->Type == kSkippedType) continue;
                const int owned = buildings->GetBuildingListByType(candidate->Type).Count();
                // Only classes 2 to 4 can carry a cap in the hint. With a cap of 2 for class 3,
                // two own buildings rule out a third here, even if the game would allow more; -1
                // means no cap.
                const bool capped = candidate->Type >= 2 && candidate->Type <= 4;
                if (row && capped && row->GetBuildLimitByType(candidate->Type) != -1 &&
                    owned >= row->GetBuildLimitByType(candidate->Type)) {
                    continue;
                }
                // The game's own limit applies on top of the hint's cap, and prerequisites, cost
                // and queue must fit as well.
                const int allowed = buildings->GetTotalBuildingCount(candidate->Type);
                if (allowed <= 0 || owned >= allowed || !candidate->FillPreBuilding().Empty() ||
                    !IsBuilding(candidate) || !QueueIdle(candidate->Type)) {
                    continue;
                }
                return BuildingInfo{
                    .IsPos = true, .pos = pos, .stationLv = lv, .stationPos = j, ._BuildingVO = candidate};
            }
        }
    }
    return std::nullopt;
}

// Gives a new object made from the same BuildingBaseInfo if the next level can be started now,
// otherwise null. A building at its last level has no next row and drops out here.
Ptr<AdvancedBuildingVO> IdletutoManager::IsBuildingUpgrad(const Ptr<AdvancedBuildingVO>& building) const {
    if (!building || !building->BuildingBaseInfo || !building->CanUpgrade()) return {};
    const auto current = building->BuildingVO();
    const auto next = current ? BuildingConfProxy::GetInstance()->FindDataVO(current->NextBuildingID) : nullptr;
    if (!next || !next->FillPreBuilding().Empty() || !next->FillPreResearch().Empty() ||
        !next->FillPreMission().Empty()) {
        return {};
    }
    const bool built = building->BuildingBaseInfo->inst != 0;
    // With inst 0 the total cost is checked, otherwise only the cost of the next step.
    if (!IdleAffordable(built ? next->GainResourceCost() : next->GainTotalResourceCost())) return {};
    return New<AdvancedBuildingVO>(building->BuildingBaseInfo);
}

bool IdletutoManager::IsBuilding(const Ptr<BuildingVO>& row) const {
    return row && IdleAffordable(row->GainTotalResourceCost());
}

// One idle queue is enough here; QueueIdle later checks the one that a particular building needs.
bool IdletutoManager::IsBuildingFree() const {
    const auto buildings = BuildingService::Existing();
    return buildings && (!buildings->BuildingProgressInfo() || !buildings->StationProgressInfo());
}

bool IdletutoManager::IsResearchFree() const {
    const auto research = ResearchService::Existing();
    return research && !research->ResearchProgressInfo();
}

// Types are tried in the order 1, 2, 3, and the first research that can start wins, even if a
// later one is cheaper.
Ptr<ResearchVO> IdletutoManager::IsResearchTips() const {
    const auto table = ResearchConfProxy::GetInstance();
    for (const int type : {1, 2, 3}) {
        for (const auto& research : table->GetTopDataVOByType(type)) {
            if (IsUpgradeResearch(research)) return research;
        }
    }
    return {};
}

// The prerequisite lists must be empty, and a true answer from FillPrePiece also rules the
// research out.
bool IdletutoManager::IsUpgradeResearch(const Ptr<ResearchVO>& research) const {
    return research && research->FillPreBuilding().Empty() && research->FillPreResearch().Empty() &&
           IdleAffordable(research->GainResourceCost()) && !research->FillPrePiece();
}

// The default design of one ship type stands for all ships: if its four costs are covered, the
// guide takes building as affordable.
bool IdletutoManager::IsEnoughCostBuildingShip() const {
    const auto designs = ShipDesignService::Existing();
    const auto design = designs ? designs->GetDefaultShipDesignByShipType(kShipTypeForCost) : nullptr;
    if (!design) return false;
    return design->GainPowerCost() <= ResourceUtil::GetValue(ResourceEnum::Energy) &&
           design->GainMineralCost() <= ResourceUtil::GetValue(ResourceEnum::Mineral) &&
           design->GainCrystalCost() <= ResourceUtil::GetValue(ResourceEnum::Crystal) &&
           design->GainAlloyCost() <= ResourceUtil::GetValue(ResourceEnum::Alloy);
}

// Returns the first shipyard with room in its queue. The cost test does not depend on the yard, so
// without the resources the result is empty however many yards are idle.
Ptr<AdvancedBuildingVO> IdletutoManager::IsBuildingShip() const {
    const auto buildings = BuildingService::Existing();
    if (!buildings) return {};
    const int type = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
    for (const auto& yard : buildings->GetBuildingListByType(type)) {
        if (!yard || !yard->BuildingBaseInfo) continue;
        const int inst = yard->BuildingBaseInfo->inst;
        bool full = false;
        const auto progress = ProgressService::Existing();
        // A yard without a progress entry is not training and counts as free without a look at its
        // queue.
        if (progress && progress->GetProgressInfo(ProgressType::TraningProgrss, Value(inst))) {
            const auto shipyards = ShipyardService::Existing();
            const auto training = shipyards ? shipyards->GetTrainingInfoByShipyardInst(inst) : nullptr;
            const auto row = yard->BuildingVO();
            const auto queue = row ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(row->ID) : nullptr;
            const int entries = training ? training->training_list.Count() : 0;
            // With a queue of 2, one entry leaves room and two make the yard full. If the queue
            // size is unknown, the yard is taken as free.
            full = entries >= 1 && queue && entries >= queue->Queue;
        }
        if (!full && IsEnoughCostBuildingShip()) return yard;
    }
    return {};
}

bool IdletutoManager::IsRepairFree() const {
    const auto progress = ProgressService::Existing();
    // Without a ProgressService there is no known repair, so the queue counts as free.
    return !progress || !progress->GetProgressInfo(ProgressType::RepairProgrss);
}

bool IdletutoManager::IsMatherRepair() const {
    const DBArmyDesc* army = Army();
    return army && DamagedShips(army->army) > kDamagedShips;
}

bool IdletutoManager::IsRecoveryShip() const {
    const DBArmyDesc* army = Army();
    return army && army->army_hospital && DamagedShips(army->army_hospital->hos_army) > kDamagedShips;
}

// Needs exactly one stack, and that of a civil design; a civil ship in a mixed fleet does not
// count. The searches for fighting or damaged fleets use this to pass over such fleets.
bool IdletutoManager::IsLoneCivilFleet(const ArmyInfo& fleet) {
    if (fleet.army_desc.Count() != 1 || !fleet.army_desc[0]) return false;
    const auto designs = ShipDesignService::Existing();
    const auto design = designs ? designs->GetDesignVOByInstID(fleet.army_desc[0]->soldier_type) : nullptr;
    return design && design->isCivilShip();
}

Ptr<ArmyInfo> IdletutoManager::GetRepairArmyInfo() const {
    const DBArmyDesc* army = Army();
    if (!army) return {};
    for (const auto& fleet : army->out_army_list) {
        if (!fleet || !fleet->show_info || fleet->show_info->status != kHomeStatus || IsLoneCivilFleet(*fleet))
            continue;
        // Both values are converted before dividing, since whole-number division would turn any
        // partial share into 0.
        const float hp = static_cast<float>(fleet->show_info->hp);
        const float total = static_cast<float>(fleet->show_info->total_hp);
        if (hp / total < kRepairShare) return fleet;
    }
    return {};
}

Ptr<ArmyInfo> IdletutoManager::IsShipFree() const {
    const DBArmyDesc* army = Army();
    if (!army) return {};
    for (const auto& fleet : army->out_army_list) {
        if (fleet && fleet->show_info && fleet->show_info->status == kHomeStatus && !IsLoneCivilFleet(*fleet)) {
            return fleet;
        }
    }
    return {};
}

bool IdletutoManager::IsCivilShipFree() const {
    const auto fleets = FleetManageService::Existing();
    return fleets && fleets->getIdleCivilShipNumInMotherPort() > 0;
}

bool IdletutoManager::IsDoJunXiaoRenWu() const {
    const auto daily = DailyService::Existing();
    return OpenFuncManager::getDrawCardCanShow() && daily && !daily->IsCompleteByID(kRecruitTask);
}

bool IdletutoManager::IsDoHaiDaoRenWu() const {
    const auto daily = DailyService::Existing();
    return daily && !daily->IsCompleteByID_1(kPirateTask) && IsShipFree();
}

bool IdletutoManager::IsDoExplore() const {
    const auto detect = DetectService::Existing();
    return IsShipFree() && detect && detect->DetectCount() > 0;
}

bool IdletutoManager::IsInSafetyZone() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || login->IsInTutoGalaxy()) return false;
    const auto galaxy = HomeGalaxy();
    // Numbers from 1 to 9000 pass; 0 and everything from 9001 on do not.
    return galaxy && galaxy->union_id != 0 && galaxy->union_id < kProtectedZoneEnd;
}

bool IdletutoManager::IsCombatEnough(uint64_t combat) const {
    const auto fleets = FleetManageService::Existing();
    return fleets && fleets->GetSelfZhanLi() >= combat;
}

bool IdletutoManager::IsHaveTP() const {
    const auto login = LoginService::Existing();
    const auto map = GalaxyService::Existing();
    if (!login || !login->IsLogined() || !map) return false;
    // Widened to 64 bits before the addition. With move_time 1000 and a cooldown of 600, the
    // result is true from server second 1600 on.
    return int64_t(login->BaseInfo()->move_time) + map->CityTransmissionFixedCD() <= login->ServerTimeInt64();
}

// Looks for at least one galaxy entry held by the player's own alliance that is not a PvP node.
// Without a NodeProxy for the current K, PvP nodes cannot be told apart and count too.
bool IdletutoManager::IsHaveUnionZone() const {
    const auto login = LoginService::Existing();
    const auto influence = InfluenceService::Existing();
    if (!login || !login->IsLogined() || !login->HasUnion() || !influence) return false;
    const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const int alliance = login->UnionID();
    return influence->MapSysInfoList().Any([&](const Ptr<MapSysInfo>& galaxy) {
        return galaxy && galaxy->union_id == alliance && !(cloud && cloud->isPvPNode(galaxy->inst));
    });
}

bool IdletutoManager::IsInOtherUnionZone() const {
    const auto login = LoginService::Existing();
    const auto galaxy = HomeGalaxy();
    if (!galaxy || !login) return false;
    // The bound itself is excluded: 10000 fails and 10001 passes, unless it is the player's own
    // alliance.
    return galaxy->union_id > kFirstAllianceZone && galaxy->union_id != login->UnionID();
}

} // namespace zen
