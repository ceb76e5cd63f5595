#include "galaxy/fight/FightUIUtil.h"

#include <charconv>
#include <set>

#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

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

Ptr<ArmyShowInfo> LeaderOf(const Ptr<FightArmyListBase>& group) {
    if (!group || group->army_base_list.Empty() || !group->army_base_list[0]) return nullptr;
    return GalaxyService::GetInstance()->getArmyInfoByIndex(group->army_base_list[0]->army_base);
}

Ptr<GalaxyMapInfoVO> CellOf(const Ptr<FightBuildListBase>& building) {
    if (!building || !building->build_base_list) return nullptr;
    return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(building->build_base_list), nullptr);
}

/// The owner's id that leads a fleet index ("uid_n"); 0 when it is not a number.
int OwnerOfIndex(std::string_view index) {
    const std::string_view head = index.substr(0, index.find('_'));
    int value = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), value);
    return error == std::errc() && end == head.data() + head.size() && !head.empty() ? value : 0;
}

/// The first group leader's `fleetField` above 0, else the first building's `cellField` that is not 0; else 0.
int FirstOf(const MapFightAreaNode& area, int32_t ArmyShowInfo::*fleetField, int BuildingCommonData::*cellField) {
    for (const auto& group : area.army_list) {
        if (const auto leader = LeaderOf(group); leader && (*leader).*fleetField > 0) return (*leader).*fleetField;
    }
    for (const auto& building : area.build_list) {
        if (const auto cell = CellOf(building)) {
            if (const int id = (*cell->data()).*cellField; id != 0) return id;
        }
    }
    return 0;
}

} // namespace

int FightUIUtil::getFirstUnion(const MapFightAreaNode& area) {
    return FirstOf(area, &ArmyShowInfo::union_id, &BuildingCommonData::unionID);
}

int FightUIUtil::getFirstArmy(const MapFightAreaNode& area) {
    return FirstOf(area, &ArmyShowInfo::id, &BuildingCommonData::id);
}

bool FightUIUtil::isInvoveMyOrAllyArmy(const MapFightAreaNode& area) {
    const Ptr<LoginService> login = LoginService::GetInstance();
    const int uid = login->UID();
    const bool serverFight = InServerFight();
    std::set<int> servers;
    for (const auto& group : area.army_list) {
        if (!group) continue;
        for (const auto& entry : group->army_base_list) {
            if (!entry) continue;
            if (const int owner = OwnerOfIndex(entry->army_base); owner > 0 && owner == uid) return true;
            const auto army = GalaxyService::GetInstance()->getArmyInfoByIndex(entry->army_base);
            if (!army) continue;
            if (army->ani_param == 0 && army->base_k > 0) servers.insert(army->base_k);
            if (SameAlliance(army->union_id) || army->id == uid) return true;
            if (serverFight && servers.size() > 1) return true;
        }
    }
    for (const auto& building : area.build_list) {
        if (const auto cell = CellOf(building)) {
            const auto data = cell->data();
            if (SameAlliance(data->unionID) || data->id == uid) return true;
        }
    }
    return area.center_node && SameAlliance(area.center_node->union_id);
}

FightSides::FightSides(const MapFightAreaNode& area) {
    const size_t groups = area.army_list.Count(), buildings = area.build_list.Count();
    if (InInstanceGalaxy()) {
        m_Rule = Rule::Instance;
    } else if (InServerFight()) {
        m_Rule = Rule::ServerFight;
        m_Id = LoginService::GetInstance()->BaseK();
    } else if (FightUIUtil::isInvoveMyOrAllyArmy(area)) {
        m_Rule = Rule::Involved;
        m_Id = LoginService::GetInstance()->UID();
    } else if ((groups <= 1 && buildings == 0) || (buildings <= 1 && groups == 0)) {
        m_Rule = Rule::Lone;
    } else if (const int alliance = FightUIUtil::getFirstUnion(area); alliance != 0) {
        m_Rule = Rule::Alliance;
        m_Id = alliance;
    } else {
        m_Rule = Rule::Owner;
        m_Id = FightUIUtil::getFirstArmy(area);
    }
}

bool FightSides::IsMine(const ArmyShowInfo& army) const {
    switch (m_Rule) {
    case Rule::Instance: return army.ani_param < 1 || army.union_id < 0;
    case Rule::ServerFight: return army.base_k == m_Id;
    case Rule::Involved: return SameAlliance(army.union_id) || army.id == m_Id;
    case Rule::Lone: return false;
    case Rule::Alliance: return army.union_id == m_Id;
    case Rule::Owner: return m_Id != 0 && army.id == m_Id;
    }
    return false;
}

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
        const bool held = !cell->unionBuildNode()->city_status.Empty();
        const bool home = area.pos && area.pos->k == login->BaseK();
        return held != home;
    }
    if (!involved) {
        if (SameAlliance(data->unionID)) return true;
        if (const int alliance = getFirstUnion(area); alliance != 0) return data->unionID == alliance;
        const int owner = getFirstArmy(area);
        return owner != 0 && data->id == owner;
    }
    if (const auto& city = cell->cityInfo()) return SameAlliance(city->union_id) || city->id == login->UID();
    if (const auto& building = cell->unionBuildNode()) {
        if (!SameAlliance(building->union_id)) return false;
        if (building->city_status.Count() == 1) {
            return building->city_status[0] && building->city_status[0]->type == login->UnionID();
        }
        return true;
    }
    if (const auto& centre = cell->miracleNode()) return SameAlliance(centre->union_id);
    return false;
}

} // namespace zen
