/*
 * Updates the scripted objects of the galaxy on show through InstanceEventService and then
 * requests its fight areas.
 */
#include "pve/scene/InitInstanceGalaxy.h"

#include "core/DelayCall.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "net/SocketWrapper.h"
#include "protocol/Envelope.h"
#include "pve/model/InstanceEventService.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"

namespace zen {

void InitInstanceGalaxy::init() {
    const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
    const Ptr<MapSysInfo> galaxy = shown ? InfluenceService::GetInstance()->GetMapSysInfo(shown->index()) : nullptr;
    const auto events = InstanceEventService::GetInstance();
    events->RemoveEventID = {};
    // Fleets, resource nodes and buildings wait for radar cover, while stars are updated either
    // way. With no galaxy on show, only the stars are.
    if (galaxy && RadarService::GetInstance()->IsInRadar(galaxy)) {
        events->UpdateMonster();
        events->UpdateSource();
        events->UpdateBuilding();
    }
    events->UpdateStar();
    // The galaxy is read when the delay ends, so the request names the one shown then.
    DelayCall::Call([](const Value&) { reqFightArea(GalaxyCreator::S()); }, kFightAreaDelay);
}

void InitInstanceGalaxy::reqFightArea(int s) {
    SocketWrapper::GetInstance()->SendData(MakeEnvelope(CmdReqInsFightArea{.s = s}));
}

} // namespace zen
