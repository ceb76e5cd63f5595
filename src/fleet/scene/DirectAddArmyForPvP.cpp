/*
 * Sends the player's fleet on the PvP map to attack a clicked position. Attack goes through its
 * conditions in turn, each with its own message, and asks first when the fleet is garrisoned as a
 * reinforcement; confirmAttack then builds the route and sends the order. Both rely on
 * FleetOnPvPMap returning only fleets that have show_info and a target.
 */
#include "fleet/scene/DirectAddArmyForPvP.h"

#include "core/LM.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// kFighting and kReinforcing share the value 4 but belong to different fields: the first is
// compared with status, the second with type.
constexpr int kFighting = 4;
constexpr int kGarrisoned = 5;
constexpr int kReinforcing = 4;
constexpr int kAttack = 2;

bool IsPvPGalaxy(int s) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && cloud->isPvPNode(s);
}

bool OnPvPMap(const ArmyInfo& fleet, const NodeProxy& cloud) {
    // The order matters: show_info and target are each tested before being dereferenced.
    return fleet.show_info && fleet.show_info->target && cloud.isPvPNode(fleet.show_info->target->s);
}

} // namespace

Ptr<ArmyInfo> DirectAddArmyForPvP::FleetOnPvPMap(const Ptr<NodeProxy>& cloud) {
    if (!cloud) return nullptr;
    return LoginService::GetInstance()->Home()->army_info->out_army_list.Find(
        [&](const Ptr<ArmyInfo>& fleet) { return OnPvPMap(*fleet, *cloud); });
}

void DirectAddArmyForPvP::Attack(const Ptr<Position>& m_pClickPosition) {
    // Outside a PvP galaxy the click is ignored without a message.
    if (!IsPvPGalaxy(GalaxyCreator::S())) return;
    const Ptr<ArmyInfo> fleet = FleetOnPvPMap(NodeProxy::getProxyByK(NodeProxy::K()));
    // Tested before the missing fleet, so without a running fight the player gets this message in
    // either case.
    if (!PvPService::GetInstance()->IsPvpFight()) {
        Alert::Show(nullptr, LM::GetText("com@CantMoveToPvPPos"));
        return;
    }
    if (!fleet) {
        Alert::Show(nullptr, LM::GetText("com@PVPArmyActionAlert"));
        return;
    }
    const ArmyShowInfo& show = *fleet->show_info;
    if (show.status == kFighting) {
        Alert::Show(nullptr, LM::GetText("com@PVPFleetIsFighting"));
        return;
    }
    if (show.status == kGarrisoned && show.type == kReinforcing) {
        // The callback captures fleet and position by value, so both pointers stay valid until the
        // player answers.
        Alert::Show(LM::GetText("com@MovePVPHelpFleet"),
                    {this, [this, fleet, m_pClickPosition](const Value&) { confirmAttack(fleet, m_pClickPosition); }},
                    nullptr);
        return;
    }
    confirmAttack(fleet, m_pClickPosition);
}

void DirectAddArmyForPvP::confirmAttack(const Ptr<ArmyInfo>& armyinfo, const Ptr<Position>& m_pClickPosition) {
    const ArmyShowInfo& show = *armyinfo->show_info;
    // The route starts at the fleet's current target, not at a drawn position as in
    // HandleArmyActionCommand.
    const List<int> route = FindPath().getIntPath(*show.target, *m_pClickPosition);
    GalaxyService::GetInstance()->reqArmyAction(armyinfo->army_desc, LoginService::GetInstance()->UID(), show.target,
                                                m_pClickPosition, kAttack, armyinfo->hero_inst_id, route, "", 0,
                                                show.inst_id, show.refer_pos, false);
}

} // namespace zen
