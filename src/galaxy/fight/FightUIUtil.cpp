/*
 * Sorts the fleets and buildings of one fight area onto the player's side or the other. For
 * fleets, a FightSides picks one rule when it is built, first from the standing and then from the
 * area, and IsMine only applies that rule, so one object can judge a whole list without walking
 * the area again. Buildings go through isMyBuilding, which has its own chain of tests and reads
 * the login and fight state at each call. Both rest on two walks: Involved asks whether the player
 * has a part in the fight, and FirstOf finds an alliance or owner to head the left side when the
 * player has none.
 */
#include "galaxy/fight/FightUIUtil.h"

#include <charconv>
#include <span>

#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

// An id of 0 means no alliance, so two parties without one do not count as allied.
bool SameAlliance(int unionId) {
    const Ptr<LoginService> login = LoginService::GetInstance();
    return unionId != 0 && login->HasUnion() && unionId == login->UnionID();
}

bool InInstanceGalaxy() {
    const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return shown && cloud && cloud->isInstanceNode(shown->index());
}

bool InServerFight() { return PvPService::GetInstance()->IsSelfInFight(); }

// A list entry leads to its map cell through the string form of its position. The result is null
// when the entry, its position or the cell is absent, and callers skip such buildings.
Ptr<GalaxyMapInfoVO> CellOf(const Ptr<FightBuildListBase>& building) {
    if (!building || !building->build_base_list) return nullptr;
    return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(building->build_base_list), nullptr);
}

/// The owner's id that leads a fleet index ("uid_n"); 0 when it is not a number.
int OwnerOfIndex(std::string_view index) {
    // Without an underscore find gives npos and substr keeps the whole text, so "1024_3" and
    // "1024" both yield 1024.
    const std::string_view head = index.substr(0, index.find('_'));
    int value = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), value);
    // The number must fill the whole head: "12a_1" stops at the letter and gives 0, as do an empty
    // head and a value too large for int.
    return error == std::errc() && end == head.data() + head.size() && !head.empty() ? value : 0;
}

/// The records of an area's fleets: those a caller read, entry by entry in group order, or else looked up as asked.
struct AreaRecords {
    std::span<const Ptr<ArmyShowInfo>> read;

    Ptr<ArmyShowInfo> Of(const FightArmyInfo& entry, size_t at) const {
        // An empty span sends every lookup to the service. Within the span a null record stays
        // null and is not looked up again.
        return at < read.size() ? read[at] : GalaxyService::GetInstance()->getArmyInfoByIndex(entry.army_base);
    }
};

bool SameAlliance(const FightStanding& standing, int unionId) {
    return unionId != 0 && standing.hasUnion && unionId == standing.unionId;
}

/// The first group leader's `fleetField` above 0, else the first building's `cellField` that is not 0; else 0.
int FirstOf(const MapFightAreaNode& area, const AreaRecords& records, int32_t ArmyShowInfo::*fleetField,
            int BuildingCommonData::*cellField) {
    // Counts entries across all groups, because the records lie in one flat row. With groups of 3
    // and 2 fleets the leaders are at 0 and 3.
    size_t at = 0;
    for (const auto& group : area.army_list) {
        const bool led = group && !group->army_base_list.Empty() && group->army_base_list[0];
        if (const auto leader = led ? records.Of(*group->army_base_list[0], at) : nullptr;
            leader && (*leader).*fleetField > 0)
            return (*leader).*fleetField;
        at += group ? size_t(group->army_base_list.Count()) : 0;
    }
    for (const auto& building : area.build_list) {
        if (const auto cell = CellOf(building)) {
            if (const int id = (*cell->data()).*cellField; id != 0) return id;
        }
    }
    return 0;
}

// Stops at the first sign that the player, the player's alliance or, in a server fight, a second
// server takes part.
bool Involved(const MapFightAreaNode& area, const FightStanding& standing, const AreaRecords& records) {
    const int uid = standing.uid;
    // In a server fight, fleets of two servers or more.
    int lastServer = 0;
    bool twoServers = false;
    size_t at = 0;
    for (const auto& group : area.army_list) {
        if (!group) continue;
        for (const auto& entry : group->army_base_list) {
            // The slot is used up before the null test, so an empty entry does not shift the
            // records of those after it.
            const size_t here = at++;
            if (!entry) continue;
            // The index alone proves ownership, so an own fleet counts even while its record is
            // not available.
            if (const int owner = OwnerOfIndex(entry->army_base); owner > 0 && owner == uid) return true;
            const auto army = records.Of(*entry, here);
            if (!army) continue;
            // Each server is compared with the one before: base_k 3, 3, 5 sets the flag at the
            // third fleet, and it then stays set.
            if (army->ani_param == 0 && army->base_k > 0) {
                twoServers = twoServers || (lastServer != 0 && army->base_k != lastServer);
                lastServer = army->base_k;
            }
            if (SameAlliance(standing, army->union_id) || army->id == uid) return true;
            if (standing.serverFight && twoServers) return true;
        }
    }
    for (const auto& building : area.build_list) {
        if (const auto cell = CellOf(building)) {
            const auto data = cell->data();
            if (SameAlliance(standing, data->unionID) || data->id == uid) return true;
        }
    }
    return area.center_node && SameAlliance(standing, area.center_node->union_id);
}

} // namespace

int FightUIUtil::getFirstUnion(const MapFightAreaNode& area) {
    return FirstOf(area, {}, &ArmyShowInfo::union_id, &BuildingCommonData::unionID);
}

int FightUIUtil::getFirstArmy(const MapFightAreaNode& area) {
    return FirstOf(area, {}, &ArmyShowInfo::id, &BuildingCommonData::id);
}

bool FightUIUtil::isInvoveMyOrAllyArmy(const MapFightAreaNode& area) {
    const Ptr<LoginService> login = LoginService::GetInstance();
    const FightStanding standing{.uid = login->UID(),
                                 .hasUnion = login->HasUnion(),
                                 .unionId = login->UnionID(),
                                 .serverFight = InServerFight()};
    return Involved(area, standing, {});
}

FightStanding FightStanding::Now() {
    const Ptr<LoginService> login = LoginService::GetInstance();
    const bool instance = InInstanceGalaxy();
    // An instance galaxy takes precedence, so the two kinds of fight are not both set.
    return {.uid = login->UID(),
            .hasUnion = login->HasUnion(),
            .unionId = login->UnionID(),
            .baseK = login->BaseK(),
            .instance = instance,
            .serverFight = !instance && InServerFight()};
}

FightSides::FightSides(const MapFightAreaNode& area) : FightSides(area, FightStanding::Now(), {}) {}

FightSides::FightSides(const MapFightAreaNode& area, const FightStanding& standing,
                       std::span<const Ptr<ArmyShowInfo>> records)
    : m_HasUnion(standing.hasUnion), m_UnionId(standing.unionId) {
    const size_t groups = area.army_list.Count(), buildings = area.build_list.Count();
    const AreaRecords read{records};
    // The order matters: the first rule that fits wins, and the first two need nothing from the
    // area's contents.
    if (standing.instance) {
        m_Rule = Rule::Instance;
    } else if (standing.serverFight) {
        m_Rule = Rule::ServerFight;
        m_Id = standing.baseK;
    } else if (Involved(area, standing, read)) {
        m_Rule = Rule::Involved;
        m_Id = standing.uid;
    } else if ((groups <= 1 && buildings == 0) || (buildings <= 1 && groups == 0)) {
        // One group without buildings, or one building without groups, leaves nothing to split, so
        // IsMine puts its fleets on the other side.
        m_Rule = Rule::Lone;
    } else if (const int alliance = FirstOf(area, read, &ArmyShowInfo::union_id, &BuildingCommonData::unionID);
               alliance != 0) {
        m_Rule = Rule::Alliance;
        m_Id = alliance;
    } else {
        m_Rule = Rule::Owner;
        m_Id = FirstOf(area, read, &ArmyShowInfo::id, &BuildingCommonData::id);
    }
}

bool FightSides::IsMine(const ArmyShowInfo& army) const {
    switch (m_Rule) {
    case Rule::Instance: return army.ani_param < 1 || army.union_id < 0;
    // Under this rule m_Id holds a server number, under the later ones a player or alliance id.
    case Rule::ServerFight: return army.base_k == m_Id;
    case Rule::Involved: return (army.union_id != 0 && m_HasUnion && army.union_id == m_UnionId) || army.id == m_Id;
    case Rule::Lone: return false;
    case Rule::Alliance: return army.union_id == m_Id;
    // An id of 0 means no owner was found, and must not match fleets whose own id is 0.
    case Rule::Owner: return m_Id != 0 && army.id == m_Id;
    }
    return false;
}

// Works out the sides anew for each call; to judge many fleets, build one FightSides and ask it
// for each.
bool FightUIUtil::isMyOrAllyArmy(const Ptr<ArmyShowInfo>& army, const MapFightAreaNode& area) {
    return army && FightSides(area).IsMine(*army);
}

bool FightUIUtil::isMyBuilding(const Ptr<GalaxyMapInfoVO>& cell, const MapFightAreaNode& area) {
    if (!cell) return false;
    if (InInstanceGalaxy()) return cell->unionBuildNode() && cell->unionBuildNode()->union_id < 1;
    const Ptr<LoginService> login = LoginService::GetInstance();
    const bool involved = isInvoveMyOrAllyArmy(area);
    const auto data = cell->data();
    if (cell->cityInfo() && !involved && data->unionID <= 9999) return false;
    if (InServerFight() && cell->unionBuildNode()) {
        // Exactly one of the two must hold: a building with no status entries is on the left in
        // the player's home server area, and one with entries is on the left elsewhere.
        const bool held = !cell->unionBuildNode()->city_status.Empty();
        const bool home = area.pos && area.pos->k == login->BaseK();
        return held != home;
    }
    if (!involved) {
        if (SameAlliance(data->unionID)) return true;
        // Once a leading alliance is found it decides alone; the owner is compared only when there
        // is none.
        if (const int alliance = getFirstUnion(area); alliance != 0) return data->unionID == alliance;
        const int owner = getFirstArmy(area);
        return owner != 0 && data->id == owner;
    }
    if (const auto& city = cell->cityInfo()) return SameAlliance(city->union_id) || city->id == login->UID();
    if (const auto& building = cell->unionBuildNode()) {
        if (!SameAlliance(building->union_id)) return false;
        // A single status entry overrides the building's own alliance: it must name the player's
        // alliance too. With no entries or several, the alliance match above is enough.
        if (building->city_status.Count() == 1) {
            return building->city_status[0] && building->city_status[0]->type == login->UnionID();
        }
        return true;
    }
    if (const auto& centre = cell->miracleNode()) return SameAlliance(centre->union_id);
    return false;
}

} // namespace zen
