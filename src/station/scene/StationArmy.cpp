/*
 * Fills the station's berths with the player's fleets and builds the ships of each one.
 * StationArmyManager gathers the fleets, matches them to berths by list order, and creates, reuses
 * or destroys the StationArmy standing at each berth. It hands over the fleet with SetArmyInfo,
 * and after a short delay that StationArmy loads its ship models and arranges them by its markers.
 * Enabling the manager and a new level of the core building both lead back to Refresh, which works
 * from the services' present state.
 */
#include "station/scene/StationArmy.h"

#include "engine/scene/Template.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "login/LoginService.h"
#include "protocol/ProtoExtensionMethods.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "station/scene/StationManager.h"
#include "station/scene/StationMath.h"
#include "station/views/BuildingSelectSession.h"

namespace zen {
namespace {

constexpr int kCorePosition = 11;
constexpr int kAtHome = 6;
constexpr int kEngineeringType = 11;

int CoreLevel() {
    const Ptr<AdvancedBuildingVO> core = BuildingService::GetInstance()->GetBuildingVOByPos(kCorePosition);
    return core && core->BuildingVO() ? core->BuildingVO()->Level : 0;
}

} // namespace

List<int> StationArmy::BoatsOf(int armyShow) {
    constexpr int kBits = 18;
    constexpr int kPerType = 3;
    List<int> boats;
    for (int bit = 0; bit < kBits; ++bit) {
        // Each type owns three neighbouring bits, one per ship drawn. A value of 11 has bits 0, 1
        // and 3 set and gives types 1, 1 and 2; the 18 bits reach up to type 6.
        if ((armyShow >> bit & 1) != 0) boats.Add(bit / kPerType + 1);
    }
    return boats;
}

float StationArmy::FormationScale(int largestType) {
    constexpr float kEngineeringScale = 0.07f;
    // Larger types get a larger formation: type 3 gives 0.11 and type 6 gives 0.17. The
    // engineering type has its own value, as the formula would give it 0.27.
    return largestType == kEngineeringType ? kEngineeringScale : float(largestType) / 50 + 0.05f;
}

List<int> StationArmy::m_pCurrentBoats() const {
    const auto show = ArmyShowInfo();
    return show ? BoatsOf(show->army_show) : List<int>();
}

void StationArmy::OnCreate() {
    m_pPosDelegateTransform = GetNode()->Find("PosDelegate");
    // The places are collected once and kept, so one that RefreshSquad turns off for a small fleet
    // is still at hand for a larger one.
    m_pGalaxyFightTargetArray = GetNode()->GetComponentsInChildren<GalaxyFightTarget>();
}

void StationArmy::SetArmyInfo(const Ptr<zen::ArmyInfo>& pArmyInfo) {
    m_pArmyInfo = pArmyInfo;
    // Cancelling the pending rebuild first makes several calls in a row end in one rebuild, with
    // the last fleet.
    CancelCalls();
    CallLater(kRebuildDelay, &StationArmy::OnChanged);
}

void StationArmy::OnChanged() {
    // The squad comes first, because ReFormation uses the active flags and boat types it sets.
    RefreshSquad();
    ReFormation();
}

void StationArmy::RefreshSquad() {
    constexpr int kBankingTypes = 3;
    List<int> boats = m_pCurrentBoats();
    boats.Sort();
    const std::string bundle(StationManager::STATION_BOATS);
    for (int k = 0; k < m_pGalaxyFightTargetArray.Count(); ++k) {
        const Ref<GalaxyFightTarget>& place = m_pGalaxyFightTargetArray[k];
        place->GetNode()->DestroyChildren();
        // Spare places are those at the end of the list. With no show info there are no boats, and
        // every place is turned off.
        if (k >= boats.Count()) {
            place->GetNode()->SetActive(false);
            continue;
        }
        place->GetNode()->SetActive(true);
        place->boatType = boats[k];
        const auto model = ABLoader::loadAsset<Template>(fmt::format("Boat{}", boats[k]), bundle);
        if (!model) continue;
        const Ref<Node> ship = model->Instantiate(place->GetNode());
        ship->SetLocalPosition({});
        ship->SetLocalRotation({});
        if (boats[k] <= kBankingTypes && !ship->GetComponent<BoatRotateWhenTurn>())
            ship->AddComponent<BoatRotateWhenTurn>();
    }
}

void StationArmy::ReFormation() {
    if (!m_pPosDelegateTransform) return;
    const List<Ref<GalaxyBoatPosDelegate>> markers =
        m_pPosDelegateTransform->GetComponentsInChildren<GalaxyBoatPosDelegate>();
    if (markers.Empty()) return;
    List<Ref<GalaxyFightTarget>> places = m_pGalaxyFightTargetArray.Where(
        [](const Ref<GalaxyFightTarget>& place) { return place->GetNode()->IsActive(); });
    if (places.Empty()) return;
    places.Sort([](const Ref<GalaxyFightTarget>& a, const Ref<GalaxyFightTarget>& b) {
        return a->orgBoatType() < b->orgBoatType();
    });
    // The last place after the sort sets the scale, which must be in force before the loop below
    // reads the markers' world positions.
    m_pPosDelegateTransform->SetLocalScale(FormationScale(places.Last()->boatType));
    const int count = std::min(places.Count(), markers.Count());
    Vec3 centre;
    for (int i = 0; i < count; ++i) centre += markers[i]->GetNode()->LocalPosition();
    centre /= float(count);
    for (int i = 0; i < markers.Count(); ++i) {
        const Ref<Node>& marker = markers[i]->GetNode();
        // Markers at 0 and 4 have the centre 2 and move to -2 and 2. Only markers in use count
        // towards the centre, but all are shifted, so their spacing stays, and a repeat for
        // another count centres them afresh.
        marker->SetLocalPosition(marker->LocalPosition() - centre);
        if (i < places.Count()) places[i]->GetNode()->SetPosition(marker->Position());
    }
}

void StationArmyManager::Describe(Type<StationArmyManager>& type) {
    type.Field("m_ArmyArrary", &StationArmyManager::m_ArmyArrary)
        .Field("m_PathArrary", &StationArmyManager::m_PathArrary);
}

void StationArmyManager::OnStart() {
    ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, &StationArmyManager::OnFleetChange});
    FleetManageService::GetInstance()->Listen(FleetManageService::FLEET_CHANGE,
                                              {this, &StationArmyManager::OnFleetChange});
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &StationArmyManager::OnCoreChange});
    if (BuildingSelectSession::HasInstance()) {
        const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
        session->Listen(BuildingSelectSession::ON_COMPLETE, {this, &StationArmyManager::OnFocusComplete});
        session->Listen(BuildingSelectSession::ON_RESET, {this, [this] { GetNode()->SetActive(true); }});
    }
}

void StationArmyManager::OnEnable() {
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return;
    m_Enabled = true;
    Refresh();
}

void StationArmyManager::OnCoreChange(const Ptr<BuildingBaseInfo>& record) {
    // A new level moves the berths and changes the traffic at once, not only when the overview comes back.
    if (!record || record->pos != kCorePosition) return;
    if (record->type == 0 || CoreLevel() != m_ShownLevel) Refresh();
}

void StationArmyManager::OnFocusComplete() {
    GetNode()->SetActive(BuildingSelectSession::GetInstance()->SelectStationLevel == 0);
}

// The result also holds fleets that are away; Refresh checks their status. This way a fleet that
// leaves empties its own berth and the others do not move up.
List<Ptr<ArmyInfo>> StationArmyManager::ParkedFleets() {
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    List<Ptr<ArmyInfo>> fleets;
    if (!home->army_info) return fleets;
    for (const Ptr<ArmyInfo>& fleet : home->army_info->out_army_list) {
        if (!fleet || !fleet->show_info) continue;
        // Engineering ships go about their work and do not park at the station.
        if (fleet->army_desc.Count() == 1) {
            const auto design =
                ShipDesignService::GetInstance()->GetDesignVOByInstID(fleet->army_desc[0]->soldier_type);
            if (design && design->isCivilShip()) continue;
        }
        fleets.Add(fleet);
    }
    // Sorting by ID keeps the berths steady, however the source list is ordered. With IDs 5, 8 and
    // 9 and fleet 8 away, berths 0 and 2 are filled and berth 1 is empty.
    fleets.Sort(
        [](const Ptr<ArmyInfo>& a, const Ptr<ArmyInfo>& b) { return a->show_info->inst_id < b->show_info->inst_id; });
    return fleets;
}

void StationArmyManager::Refresh() {
    if (!m_Enabled || !BuildingService::HasInstance()) return;
    const int level = CoreLevel();
    m_ShownLevel = level;
    const List<Ptr<ArmyInfo>> fleets = ParkedFleets();
    for (int i = 0; i < m_ArmyArrary.Count(); ++i) {
        const Ref<Node>& berth = m_ArmyArrary[i];
        if (!berth) continue;
        Ref<StationArmy> army = berth->GetComponentInChildren<StationArmy>(Search::All);
        const bool parked = i < fleets.Count() && GetStatus(fleets[i]->show_info) == kAtHome;
        if (!parked) {
            if (army) army->GetNode()->Destroy();
            continue;
        }
        if (!army) {
            const auto model =
                ABLoader::loadAsset<Template>("StationArmy", std::string(StationManager::STATION_EFFECTS));
            if (!model) continue;
            const Ref<Node> instance = model->Instantiate();
            instance->SetParent(berth, Keep::World);
            army = instance->GetComponent<StationArmy>();
            if (!army) continue;
        }
        // At level 3 the berth's child L3 marks the spot; without such a child the fleet stands at
        // the berth's origin.
        const Ref<Node> place = berth->Find(fmt::format("L{}", level));
        army->GetNode()->SetLocalPosition(place ? place->LocalPosition() : Vec3());
        army->GetNode()->SetLocalRotation({});
        army->GetNode()->SetLocalScale(1);
        army->SetArmyInfo(fleets[i]);
    }
    for (int j = 0; j < m_PathArrary.Count(); ++j) {
        // Level 3 turns on index 2 alone, and level 0, which CoreLevel gives when there is no core
        // building, turns every path off.
        if (m_PathArrary[j]) m_PathArrary[j]->SetActive(level == j + 1);
    }
}

} // namespace zen
