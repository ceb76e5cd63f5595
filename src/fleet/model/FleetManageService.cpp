/*
 * Answers questions about the player's fleets and dock from the army store inside the login data,
 * and keeps that store current. The requests only send: the store changes when the matching reply
 * reaches OnSeverMsg, which routes it to a handler that patches the store first and dispatches
 * events afterwards, so listeners read the new state. Queries read the store anew on each call.
 * Strength, repair and leadership figures combine a stack's own counts with its ship design. The
 * login data must be loaded before a call that reaches the store, because Store dereferences it
 * directly.
 */
#include "fleet/model/FleetManageService.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kFleetsFunc = 10;
constexpr int kEngshipsFunc = 11;
// Sizes the counts array in OnAnaEvent. The event call there spells out counts[0] to counts[5], so
// the two must change together.
constexpr int kShipClasses = 6;

// A stack's soldier_type is the instance id of a ship design, not a class number. Callers
// dereference the result directly, so the id has to belong to a known design; ClassOf is the
// helper that looks in the planning list first.
Ptr<ShipDesignVO> DesignOf(const ArmyDesc& stack) {
    return ShipDesignService::GetInstance()->GetDesignVOByInstID(stack.soldier_type);
}

bool IsCivil(const ArmyDesc& stack) { return DesignOf(stack)->isCivilShip(); }

/// The ship class of a stack; 0 for a design the player does not have.
int ClassOf(const ArmyDesc& stack) {
    const auto plans = ShipDesignService::GetInstance();
    if (!plans->Record()->planing_info.FindBy(&WarShipPlanningInfo::inst_id, stack.soldier_type)) return 0;
    return DesignOf(stack)->type;
}

/// A fleet led by engineering ships.
bool IsCivilFleet(const ArmyInfo& fleet) { return !fleet.army_desc.Empty() && IsCivil(*fleet.army_desc[0]); }

uint32_t Refuse(std::string_view key) {
    Alert::Show(nullptr, LM::GetText(key), {}, {}, -1);
    return 0;
}

/// What the ships of a stack are worth in a fight, as the share of their hull that is left.
float HealthRatio(const ArmyDesc& stack) {
    // Either zero would make the divisor below 0. A stack without ships therefore has no health,
    // and so no strength.
    if (stack.per_hp == 0 || stack.soldier_num == 0) return 0;
    // Hull left over full hull: 10 ships of 100 points each with 500 points left give 0.5.
    return static_cast<float>(stack.total_hp) /
           (static_cast<float>(stack.per_hp) * static_cast<float>(stack.soldier_num));
}

float StackStrength(const ArmyDesc& stack) {
    // Widened to 64 bits before multiplying, so a large stack does not overflow int. Power 200 and
    // 10 ships give 2000, which a health of 0.5 turns into 1000.
    const int64_t power = int64_t{DesignOf(stack)->warShipPlanningInfo->power} * stack.soldier_num;
    return static_cast<float>(power) * HealthRatio(stack);
}

/// Lost hull points, never below 0.
float Lost(const ArmyDesc& stack) {
    // The subtraction is unsigned, so a total_hp above the full hull wraps around; the cast to a
    // signed type makes it negative again and the max below cuts it to 0. For 10 ships of 100
    // points, a total_hp of 1200 gives -200, then 0.
    const auto lost = static_cast<int64_t>(stack.per_hp * static_cast<uint64_t>(stack.soldier_num) - stack.total_hp);
    return static_cast<float>(std::max<int64_t>(0, lost));
}

List<Ptr<ArmyInfo>> AllFleets(const DBArmyDesc& army) {
    List<Ptr<ArmyInfo>> fleets = army.out_army_list;
    // These fleets are stored apart from out_army_list, so a question about all fleets must go
    // through this helper. Sources without a fleet are skipped.
    for (const Ptr<OutArmySourceInfo>& source : army.out_source_army_list) {
        if (source->army_info) fleets.Add(source->army_info);
    }
    return fleets;
}

int ShowInst(const ArmyInfo& fleet) { return fleet.show_info ? fleet.show_info->inst_id : 0; }
// A fleet without show_info gets status 0, which is not kAtHome, so the callers below treat it as
// away from the dock.
int ShowStatus(const ArmyInfo& fleet) { return fleet.show_info ? fleet.show_info->status : 0; }

} // namespace

DBArmyDesc& FleetManageService::Store() { return *LoginService::GetInstance()->Home()->army_info; }

uint32_t FleetManageService::ReqChangeFleet(int finstid, int heroInstid, const std::string& fName,
                                            const List<Ptr<ArmyDesc>>& adList) {
    // The checks run before anything is reported or sent, and the first that fails decides the
    // message. An engineering stack is refused even when its ship count is 0, because its type is
    // tested inside the loop.
    if (Store().city_army_fight_army != 0) return Refuse("com@CanNotGoToFleet");
    if (adList.Empty()) return Refuse("com@CantCreateFleetWithoutShip");
    int ships = 0;
    for (const Ptr<ArmyDesc>& stack : adList) {
        ships += stack->soldier_num;
        if (stack->soldier_type == kEngineeringShip) return Refuse("com@EShipCantCreateFleet");
    }
    // A list can be filled with stacks of no ships; it is refused like an empty one.
    if (ships == 0) return Refuse("com@CantCreateFleetWithoutShip");
    OnAnaEvent(adList);
    CmdReqCreateFleet request{.hero_inst_id = heroInstid, .inst_id = finstid, .fleet_name = fName};
    // Each stack is copied into the request, so the request does not share stack objects with the
    // caller's list.
    for (const Ptr<ArmyDesc>& stack : adList) request.army_desc.Add(New<ArmyDesc>(*stack));
    return Send(std::move(request));
}

uint32_t FleetManageService::ReqDelFleet(int finstid) {
    SoundManager::PlaySound(&SoundManager::m_DisbandFleet_Voice, 0, 1);
    // The fleet stays in the store for now; OnDeleteFleet replaces the lists when the reply
    // arrives.
    return Send(CmdReqDeleteFleet{.inst_id = finstid});
}

// Names only the fleet and the design, with no ship count. OnHurtBack takes in the resulting fleet
// and dock stack.
uint32_t FleetManageService::ReqMovingWounded(int fleetInstID, int soldierType) {
    return Send(
        CmdReqHurtBack{.army_inst = fleetInstID, .army_desc = New<ArmyDesc>(ArmyDesc{.soldier_type = soldierType})});
}

void FleetManageService::OnAnaEvent(const List<Ptr<ArmyDesc>>& adList) {
    int counts[kShipClasses] = {};
    int64_t strength = 0;
    for (const Ptr<ArmyDesc>& stack : adList) {
        const Ptr<ShipDesignVO> design = DesignOf(*stack);
        // Classes 1 to 6 map to slots 0 to 5. A design of another class is left out of the counts,
        // which keeps the index in range, but its strength is still added below.
        if (design->type >= 1 && design->type <= kShipClasses) counts[design->type - 1] += stack->soldier_num;
        const int64_t power = int64_t{design->warShipPlanningInfo->power} * stack->soldier_num;
        float ratio = 0;
        if (adList.Count() == 1) {
            const float whole = static_cast<float>(design->HP()) * static_cast<float>(stack->soldier_num);
            if (whole != 0) ratio = static_cast<float>(int64_t{design->HP()} * stack->soldier_num) / whole;
        } else {
            const float whole = static_cast<float>(stack->per_hp) * static_cast<float>(stack->soldier_num);
            if (whole != 0) ratio = static_cast<float>(stack->total_hp) / whole;
        }
        // Each stack is cut to a whole number before it is added, as in GetMotherPortZhanLi.
        strength += static_cast<int64_t>(static_cast<float>(power) * ratio);
    }
    if (!AnalyticsManager::HasInstance()) return;
    AnalyticsManager::GetInstance()->CustomEvent("fleet_edit_ships", strength, counts[0], counts[1], counts[2],
                                                 counts[3], counts[4], counts[5]);
}

// The base class sees each message first. A command outside the three cases gets no further
// handling here.
void FleetManageService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspCreateFleet: return Apply(pCsInfo, &FleetManageService::OnCreateFleet);
    case CmdID::RspDeleteFleet: return Apply(pCsInfo, &FleetManageService::OnDeleteFleet);
    case CmdID::RspHurtBack: return Apply(pCsInfo, &FleetManageService::OnHurtBack);
    default: return;
    }
}

// Lists the same commands as the switch in OnSeverMsg; keep the two in step when a reply is added.
const HeardBy<FleetManageService> kFleetManageServiceHears{CmdID::RspCreateFleet, CmdID::RspDeleteFleet,
                                                           CmdID::RspHurtBack};

void FleetManageService::OnCreateFleet(const Ptr<CmdRspCreateFleet>& reply) {
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    // Only the hero list is swapped; the rest of the stored hero record stays. If either side has
    // no hero record, nothing changes.
    if (reply->hero_info && home->hero_info) home->hero_info->hero_list = reply->hero_info->hero_list;
    DBArmyDesc& army = Store();
    // Must be decided before the lists are replaced: an edit can give the fleet a new id, so the
    // old id may be gone from the reply's list. A reply id that the store already knows means an
    // edit, an unknown one a new fleet.
    const bool isEdit = army.out_army_list.Any([&](const Ptr<ArmyInfo>& f) { return ShowInst(*f) == reply->inst_id; });
    if (!isEdit) ++army.army_inst;
    army.out_army_list = reply->out_army_list;
    army.army = reply->army;
    if (isEdit) {
        DispatchEvent(EDIT_FLEET, reply);
        // Carries both ids so that listeners holding the old one can follow the fleet: inst 12
        // with newInst 15 makes Now() return 15, while newInst 0 leaves it at 12.
        DispatchEvent(FLEET_CHANGE, Share(FleetChange{.inst = reply->inst_id, .newInst = reply->new_inst_id}));
        return;
    }
    // Falls back to inst_id when the reply gives no new id of at least 1.
    DispatchEvent(ADD_NEW_FLEET, reply->new_inst_id >= 1 ? reply->new_inst_id : reply->inst_id);
}

void FleetManageService::OnDeleteFleet(const Ptr<CmdRspDeleteFleet>& reply) {
    DBArmyDesc& army = Store();
    // The reply brings the complete lists, so they replace the stored ones instead of having one
    // fleet removed.
    army.out_army_list = reply->out_army_list;
    army.army = reply->army;
    // A reply that leaves out the heroes has changed none of them.
    if (reply->hero_info) LoginService::GetInstance()->Home()->hero_info = reply->hero_info;
    DispatchEvent(DEL_FLEET);
    DispatchEvent(FLEET_CHANGE, Share(FleetChange{}));
}

void FleetManageService::OnHurtBack(const Ptr<CmdRspHurtBack>& reply) {
    DBArmyDesc& army = Store();
    // Despite its name, this reply field holds a single fleet, and it may be absent. The stored
    // record with the same id is removed and the new one goes to the end, so positions in the
    // store are not stable; getFleetList sorts for that reason.
    if (const Ptr<ArmyInfo>& fleet = reply->out_army_list) {
        const int index =
            army.out_army_list.FindIndex([&](const Ptr<ArmyInfo>& f) { return ShowInst(*f) == ShowInst(*fleet); });
        if (index >= 0) army.out_army_list.RemoveAt(index);
        army.out_army_list.Add(fleet);
    }
    // The dock stack is handled the same way but matched by design. If no stack of that design was
    // there, the new one is simply added.
    if (const Ptr<ArmyDesc>& stack = reply->army) {
        const int index =
            army.army.FindIndex([&](const Ptr<ArmyDesc>& s) { return s->soldier_type == stack->soldier_type; });
        if (index >= 0) army.army.RemoveAt(index);
        army.army.Add(stack);
    }
    DispatchEvent(ON_FLEET_HURT_BACK, reply);
    DispatchEvent(FLEET_CHANGE, Share(FleetChange{.inst = reply->inst_id}));
}

List<Ptr<ArmyInfo>> FleetManageService::getFleetList() const {
    // The test for an empty fleet is needed beside IsCivilFleet, which answers false for a fleet
    // without stacks and would let it through.
    List<Ptr<ArmyInfo>> fleets =
        Store().out_army_list.Where([](const Ptr<ArmyInfo>& f) { return !f->army_desc.Empty() && !IsCivilFleet(*f); });
    fleets.Sort(&FleetManageService::SortFleet);
    return fleets;
}

bool FleetManageService::SortFleet(const Ptr<ArmyInfo>& a, const Ptr<ArmyInfo>& b) {
    int64_t left = a->create_time;
    int64_t right = b->create_time;
    // Fleets created at the same time are ordered by id, so the result does not depend on their
    // place in the store: time 100 with ids 3 and 7 compares 103 with 107.
    if (left == right) {
        left += ShowInst(*a);
        right += ShowInst(*b);
    }
    return left < right;
}

Ptr<ArmyInfo> FleetManageService::getFleetByInstID(int serviceFleetID) const {
    const DBArmyDesc& army = Store();
    // show_info is tested explicitly because ShowInst would give 0 for a fleet without it, and an
    // id of 0 would then match.
    if (const Ptr<ArmyInfo> fleet = army.out_army_list.Find(
            [&](const Ptr<ArmyInfo>& f) { return f->show_info && f->show_info->inst_id == serviceFleetID; })) {
        // Each class is looked up once and kept beside its stack, so the sort does no design
        // lookups. Classes 2, 0 and 5 end up as 5, 2, 0, which puts stacks of unknown designs
        // last.
        List<std::pair<int, Ptr<ArmyDesc>>> byClass;
        for (const Ptr<ArmyDesc>& stack : fleet->army_desc) byClass.Add({ClassOf(*stack), stack});
        byClass.Sort([](const auto& a, const auto& b) { return a.first > b.first; });
        // Written back to the stored fleet, so later readers of the store see the new order too.
        fleet->army_desc = byClass.Map([](const auto& entry) { return entry.second; });
        return fleet;
    }
    for (const Ptr<OutArmySourceInfo>& source : army.out_source_army_list) {
        if (source->army_info && ShowInst(*source->army_info) == serviceFleetID) return source->army_info;
    }
    return nullptr;
}

// Applies the buffs of one effect to the station's base value. A failed calculation is logged and
// reads as a limit of 0, so callers need no handling of their own.
int FleetManageService::Limit(int stationValue, int func) const {
    try {
        return static_cast<int32_t>(CalculateBuffUtil::GetValue(int64_t{stationValue}, {func}));
    } catch (const std::exception& error) {
        Log::Error("fleet limit of effect {}: {}", func, error.what());
        return 0;
    }
}

int FleetManageService::TotalFleets() const {
    try {
        // Limit catches its own errors; the outer try covers the lookup of the station's level,
        // which happens before Limit is entered.
        return Limit(StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO()->Fleets, kFleetsFunc);
    } catch (const std::exception& error) {
        Log::Error("TotalFleets: {}", error.what());
        return 0;
    }
}

int FleetManageService::TotalEngships() const {
    try {
        return Limit(StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO()->Engships, kEngshipsFunc);
    } catch (const std::exception& error) {
        Log::Error("TotalEngships: {}", error.what());
        return 0;
    }
}

bool FleetManageService::HaveSelfFleetOrCityInThisGalaxy(int nSystemID, int nSystem_K) const {
    for (const Ptr<ArmyInfo>& fleet : AllFleets(Store())) {
        if (!fleet->show_info || !fleet->show_info->from) continue;
        const Position& from = *fleet->show_info->from;
        // Both numbers have to match. The fleet's from position is compared, not its target.
        if (from.s == nSystemID && from.k == nSystem_K) return true;
    }
    const Ptr<Position> station = LoginService::GetInstance()->UserPosition();
    return station->s == nSystemID && station->k == nSystem_K;
}

bool FleetManageService::isAllShipInDock() const {
    // Fleets with an id below 1 are passed over here but not in HaveFleetOrEngineeringShipOutSide,
    // so the two are not exact opposites: a lone fleet without show_info makes both answer true.
    return AllFleets(Store()).All([](const Ptr<ArmyInfo>& f) { return ShowInst(*f) < 1 || ShowStatus(*f) == kAtHome; });
}

bool FleetManageService::HaveFleetOrEngineeringShipOutSide() const {
    return AllFleets(Store()).Any([](const Ptr<ArmyInfo>& f) { return ShowStatus(*f) != kAtHome; });
}

List<Ptr<ArmyDesc>> FleetManageService::GetDockShipArmyDescList() const {
    // Filters by the fixed design id, whereas the counts below ask the design whether it is civil.
    return Store().army.Where([](const Ptr<ArmyDesc>& s) { return s->soldier_type != kEngineeringShip; });
}

int FleetManageService::GetCivilShipNum() const {
    int ships = 0;
    for (const Ptr<ArmyDesc>& stack : Store().army) {
        if (IsCivil(*stack)) ships += stack->soldier_num;
    }
    for (const Ptr<ArmyInfo>& fleet : AllFleets(Store())) {
        // Only the first stack of a civil fleet is counted, the same one that IsCivilFleet judges
        // by.
        if (IsCivilFleet(*fleet)) ships += fleet->army_desc[0]->soldier_num;
    }
    return ships;
}

int FleetManageService::getIdleCivilShipNumInMotherPort() const {
    int idle = 0;
    for (const Ptr<ArmyDesc>& stack : Store().army) {
        if (IsCivil(*stack)) idle += stack->soldier_num;
    }
    for (const Ptr<ArmyInfo>& fleet : AllFleets(Store())) {
        if (IsCivilFleet(*fleet) && ShowStatus(*fleet) == kAtHome) idle += fleet->army_desc[0]->soldier_num;
    }
    const int all = GetCivilShipNum();
    const int limit = TotalEngships();
    // Ships above the limit are taken off the idle ones. With 3 idle, 2 away and a limit of 4, one
    // is over and 2 remain; with 1 idle, 4 away and a limit of 3, the result is -1, which the max
    // turns into 0. A limit of 0 after a failed lookup leaves none idle.
    if (all > limit) idle -= all - limit;
    return std::max(0, idle);
}

// Prefers the dock over a docked fleet. The limit plays no part here;
// getIdleCivilShipNumInMotherPort is the method that weighs it.
int FleetManageService::getAIdleCivilShipInstIDInMotherPort() const {
    // A stack of no ships holds no engineering ship to send.
    if (Store().army.Any([](const Ptr<ArmyDesc>& s) { return s->soldier_num > 0 && IsCivil(*s); })) return 0;
    for (const Ptr<ArmyInfo>& fleet : AllFleets(Store())) {
        if (IsCivilFleet(*fleet) && ShowStatus(*fleet) == kAtHome) return ShowInst(*fleet);
    }
    Fail("no engineering ship is available");
}

int FleetManageService::getThisArmyDescCostLeadHowManyByArmyDesc(const ArmyDesc& ad) {
    // The design's lead cost counts per ship: a cost of 3 and 20 ships need 60.
    return DesignOf(ad)->BaseShipVO->leadCost * ad.soldier_num;
}

int FleetManageService::getThisArmyDescCostLeadHowManyByArmyDescList(const List<Ptr<ArmyDesc>>& adlist) {
    int lead = 0;
    for (const Ptr<ArmyDesc>& stack : adlist) lead += getThisArmyDescCostLeadHowManyByArmyDesc(*stack);
    return lead;
}

ShipTypeCostAndUpkeepVO FleetManageService::getThisArmyDescRepairNeedHowMuchByArmyDesc(const ArmyDesc& ad) {
    ShipTypeCostAndUpkeepVO cost;
    // A stack at its full ship count costs nothing, by the same test as IsMotherPortNeedRepair.
    if (ad.soldier_num == ad.full_soldier) return cost;
    const Ptr<ShipDesignVO> design = DesignOf(ad);
    const float hp = static_cast<float>(design->GainHP());
    if (hp == 0) return cost;
    // The discount is stored in ten-thousandths, so 5000 means half price.
    const float k =
        static_cast<float>(ParamConfProxy::GetInstance()->GetParam<int64_t>("repair_minral_discount")) / 10000.0f;
    const float lost = Lost(ad);
    const ShipTypeCostAndUpkeepVO& table = design->CostUpkeepVO();
    // The table price covers one ship's hull and is scaled by the hull points lost: price 1000, k
    // 0.5, 300 points lost and hp 100 give 1500. Fractions are dropped. Keep the order of the
    // factors, since float rounding depends on it.
    const auto share = [&](int64_t tableCost) {
        return static_cast<int64_t>(((static_cast<float>(tableCost) * k) * lost) / hp);
    };
    cost.powerCost = share(table.powerCost);
    cost.mineralCost = share(table.mineralCost);
    cost.crystalCost = share(table.crystalCost);
    cost.alloyCost = share(table.alloyCost);
    return cost;
}

ShipTypeCostAndUpkeepVO
FleetManageService::getThisArmyDescListRepairNeedHowMuchByArmyDesc(const List<Ptr<ArmyDesc>>& adl) {
    ShipTypeCostAndUpkeepVO sum;
    for (const Ptr<ArmyDesc>& stack : adl) {
        // Rounding down happens per stack, so the sum matches the single prices: two stacks at 1.6
        // give 2, not 3.
        const ShipTypeCostAndUpkeepVO one = getThisArmyDescRepairNeedHowMuchByArmyDesc(*stack);
        sum.powerCost += one.powerCost;
        sum.mineralCost += one.mineralCost;
        sum.crystalCost += one.crystalCost;
        sum.alloyCost += one.alloyCost;
    }
    return sum;
}

int64_t FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(const ArmyDesc& ad) {
    const float t = static_cast<float>(DesignOf(ad)->GainRepairTime());
    const float k =
        static_cast<float>(ParamConfProxy::GetInstance()->GetParam<int64_t>("repair_time_discount")) / 10000.0f;
    // Divides by the stack's own per_hp, not by the design's hull as the price does. Time 60, k
    // 0.5, 250 points lost and per_hp 100 give 75. A per_hp of 0 also makes the loss 0, and 0/0 is
    // the NaN that the next line turns into 0.
    const float x = ((t * k) * Lost(ad)) / static_cast<float>(ad.per_hp);
    return x >= 0 ? static_cast<int64_t>(x) : 0; // also for a NaN
}

// Engineering ships in the dock count here, unlike in GetSelfZhanLi.
int64_t FleetManageService::GetMotherPortZhanLi() const {
    int64_t strength = 0;
    for (const Ptr<ArmyDesc>& stack : Store().army) strength += static_cast<int64_t>(StackStrength(*stack));
    return strength;
}

uint64_t FleetManageService::GetSelfZhanLi() const {
    uint64_t strength = 0;
    for (const Ptr<ArmyInfo>& fleet : getFleetList()) {
        // Fleets bring the power stored in their record, while dock stacks have none and are
        // worked out below. getFleetList has already left out civil fleets and those in the source
        // list.
        if (fleet->show_info) strength += static_cast<uint64_t>(fleet->show_info->power);
    }
    for (const Ptr<ArmyDesc>& stack : Store().army) {
        // The cheap tests come first, so no design is looked up for a stack without ships or hull.
        if (stack->soldier_num < 1 || stack->total_hp == 0 || IsCivil(*stack)) continue;
        strength += static_cast<uint64_t>(StackStrength(*stack));
    }
    return strength;
}

bool FleetManageService::IsMotherPortNeedRepair() const {
    return Store().army.Any([](const Ptr<ArmyDesc>& s) { return s->full_soldier != s->soldier_num; });
}

// Needs both a running repair progress and a matching record; the stored record alone does not
// count as a repair under way.
bool FleetManageService::getFleetIsRepairing(int FleetInstid) const {
    if (!ProgressService::GetInstance()->GetProgressInfo(ProgressType::RepairProgrss)) return false;
    const Ptr<ArmyRepairInfo>& repair = Store().army_repair_info;
    return repair && repair->repair_army_inst == FleetInstid;
}

} // namespace zen
