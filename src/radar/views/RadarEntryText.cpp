/*
 * Builds the texts, the remaining time and the jump target of a radar entry. For the texts, a
 * positive param is the instance id of a fleet, and any other value stands for the station and the
 * user's own position. FleetLabel and GalaxyName share the fleet lookup and supply both Content
 * and CloakedText.
 */
#include "radar/views/RadarEntryText.h"

#include "core/LM.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "radar/model/RadarService.h"
#include "radar/tables/RadarProxy.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {

namespace {

enum EntryType { kAttack = 1, kScout = 2, kOther = 3, kFleetAttack = 4 };

// Null means either that no fleet is named or that it was not found, so callers check param
// themselves to tell the station from a missing fleet.
Ptr<ArmyShowInfo> ThreatenedFleet(const DBRadarInfo& entry) {
    if (entry.param <= 0) return nullptr;
    const Ptr<ArmyInfo> fleet = FleetManageService::GetInstance()->getFleetByInstID(entry.param);
    return fleet ? fleet->show_info : nullptr;
}

} // namespace

std::string RadarEntryText::FleetLabel(const DBRadarInfo& entry) {
    if (entry.param < 1) return LM::GetText("com@Station");
    const Ptr<ArmyShowInfo> fleet = ThreatenedFleet(entry);
    return fleet ? fleet->fleet_name : "";
}

std::string RadarEntryText::GalaxyName(const DBRadarInfo& entry) {
    const Ptr<ArmyShowInfo> fleet = ThreatenedFleet(entry);
    const Ptr<Position> target =
        entry.param > 0 ? (fleet ? fleet->target : nullptr) : LoginService::GetInstance()->UserPosition();
    if (!target) return "";
    Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(NodeProxy::K());
    // The proxy for the current K serves when its data matches the target's k; otherwise one is
    // fetched for that k.
    if (!proxy || proxy->data()->K != target->k) proxy = NodeProxy::getProxyByK(target->k);
    if (!proxy) return "";
    const Ptr<StarNode> node = entry.param < 1 ? proxy->getNode(target->s) : proxy->getNodeAnyWay(target->s);
    return node ? node->sysNick() : "";
}

bool RadarEntryText::IsCloaked(const DBRadarInfo& entry) {
    return entry.type == kAttack && entry.army_show_info &&
           entry.army_show_info->buff_end_time > LoginService::GetInstance()->ServerTimeUInt32();
}

std::string RadarEntryText::CloakedText(const DBRadarInfo& entry) {
    return LM::GetText("com@RadarAlert", FleetLabel(entry), GalaxyName(entry));
}

std::string RadarEntryText::Content(const DBRadarInfo& entry) {
    const std::string& text = RadarProxy::GetInstance()->GetDataVOByID(entry.type)->contentText;
    switch (entry.type) {
    // The arguments fill #0#, #1# and #2# in order, and an empty string blanks its placeholder.
    case kAttack: return LM::GetText(text, FleetLabel(entry), GalaxyName(entry), std::string());
    case kScout: return LM::GetText(text, std::string(), std::string());
    case kOther: return LM::GetText(text, std::string());
    case kFleetAttack: return LM::GetText(text, FleetLabel(entry), GalaxyName(entry), std::string("\n"));
    default: return LM::GetText(text);
    }
}

int64_t RadarEntryText::SecondsLeft(const DBRadarInfo& entry) {
    // Not held at 0: an arrival at 500 seen at 530 gives -30.
    return RadarService::ArrivalOf(entry) - LoginService::GetInstance()->ServerTimeInt64();
}

void RadarEntryText::GoTo(const DBRadarInfo& entry) {
    if (entry.param != 0) {
        const Ptr<ArmyInfo> fleet = FleetManageService::GetInstance()->getFleetByInstID(entry.param);
        // When the fleet is not found, nothing moves, and the user's position is not used instead.
        if (fleet) New<HandleMoveToPosCommand>()->Excute(fleet->true_target);
        return;
    }
    New<HandleMoveToPosCommand>()->Excute(LoginService::GetInstance()->UserPosition());
}

} // namespace zen
