/*
 * Builds up to three replies from the login data and hands them to the galaxy service on timers.
 * Fleets are gathered first: the monsters without a location test, the player's own and gathering
 * fleets only if isArmyInGalaxy accepts them. The station is sent only when needCreateOwnCity
 * holds, while the fleet and field replies go out even with empty lists. The waits all count from
 * the same init call.
 */
#include "tutorial/scene/InitTutoGalaxy.h"

#include "core/DelayCall.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

/// A fleet's status while it is docked at home.
constexpr int kAtHome = 6;

// The lambda holds the reply by its shared pointer, so it lives on after init has returned, and
// the service is looked up only at delivery.
template <class Reply>
void DeliverLater(float delay, Ptr<Reply> reply, void (*deliver)(const Reply&)) {
    DelayCall::Call([reply, deliver](const Value&) { deliver(*reply); }, delay);
}

void DeliverFleets(const CmdRspArmyInfo& reply) { GalaxyService::GetInstance()->updateArmyInfo(reply); }
void DeliverMap(const CmdRspMapInfo& reply) { GalaxyService::GetInstance()->updateMapInfo(reply, false); }

} // namespace

bool InitTutoGalaxy::needCreateOwnCity() const {
    const Ptr<StarNode>& open = GalaxyCreator::currentStarNode();
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    return open && home && open->index() == home->s;
}

// Both ends of the trip must lie in the instance galaxy, whose index is found by its name: col 3
// and row 7 give "3_7". The k is compared on the target alone. A fleet without show_info or
// without either end, and a player whose instance_id is 0, yield false.
bool InitTutoGalaxy::isArmyInGalaxy(const ArmyInfo& army) const {
    const Ptr<ArmyShowInfo>& show = army.show_info;
    if (!show || !show->from || !show->target || show->status == kAtHome) return false;
    const Ptr<DBInstance>& instance = LoginService::GetInstance()->Home()->instance_monster;
    if (!instance || instance->instance_id == 0) return false;
    const int galaxy = HexNameAndIndexUtil::getIndexByName(fmt::format("{}_{}", instance->col, instance->row));
    return show->from->s == galaxy && show->target->s == galaxy && show->target->k == NodeProxy::K();
}

void InitTutoGalaxy::init() {
    const auto login = LoginService::GetInstance();
    const Ptr<CUserData>& home = login->Home();
    const auto fleets = New<CmdRspArmyInfo>();
    fleets->total_flag = 1;
    if (const Ptr<DBInstance>& instance = home->instance_monster) {
        for (const Ptr<ArmyInfo>& monster : instance->monster_node_list) {
            if (monster->show_info) fleets->armyinfo_list.Add(monster->show_info);
        }
    }
    if (const Ptr<DBArmyDesc>& army = home->army_info) {
        for (const Ptr<ArmyInfo>& fleet : army->out_army_list) {
            if (isArmyInGalaxy(*fleet)) fleets->armyinfo_list.Add(fleet->show_info);
        }
        for (const Ptr<OutArmySourceInfo>& gathering : army->out_source_army_list) {
            // isArmyInGalaxy takes a reference, so the pointer has to be tested first.
            if (gathering->army_info && isArmyInGalaxy(*gathering->army_info)) {
                fleets->armyinfo_list.Add(gathering->army_info->show_info);
            }
        }
    }
    DeliverLater(kFleetsDelay, fleets, &DeliverFleets);

    if (needCreateOwnCity()) {
        const Ptr<DBBaseInfo>& base = login->BaseInfo();
        const auto station = New<CmdRspMapInfo>();
        // Both hp fields take the base's hp, so a base with 500 appears as 500 of 500.
        station->mapcitynode_list.Add(Share(MapCityNode{.position = login->UserPosition(),
                                                        .id = login->UID(),
                                                        .name = base->user_name,
                                                        .level = base->level,
                                                        .hp = static_cast<uint64_t>(base->hp),
                                                        .hp_max = static_cast<uint64_t>(base->hp)}));
        DeliverLater(kStationDelay, station, &DeliverMap);
    }

    const auto fields = New<CmdRspMapInfo>();
    if (const Ptr<DBInstance>& instance = home->instance_monster) {
        for (const Ptr<InstanceSrcInfo>& source : instance->source_info) {
            fields->mapsoucenode_list.Add(Share(MapSouceNode{.position = source->pos,
                                                             .type = source->type,
                                                             .status = source->status,
                                                             .leftnum = source->left_num,
                                                             .begintime = source->begin_time,
                                                             .getspeed = source->getspeed,
                                                             .from_monster_id = source->from_monster_id}));
        }
    }
    // Timed 0.2 after the station and 0.7 after the fleets; changing one delay alone can swap the
    // order of arrival.
    DeliverLater(kFieldsDelay, fields, &DeliverMap);
}

} // namespace zen
