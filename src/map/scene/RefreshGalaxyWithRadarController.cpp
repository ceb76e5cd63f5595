/*
 * Keeps the cells and the star colours of the galaxy on show in step with the player's radar. Star
 * cloud changes and one particular mission award schedule `handle`, which requests the cells when
 * the galaxy is in range, clears them when it is not, and recolours the stars. `haveMapInfo` links
 * the two directions: `onMapInfoChange` sets it when cells of this galaxy arrive, and `handle`
 * resets it after clearing. The stars are reached through `gc`, which is found one frame after the
 * start.
 */
#include "map/scene/RefreshGalaxyWithRadarController.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "ui/helpers/MeshHelpers.h"

namespace zen {
namespace {

constexpr float kSettle = 0.5f;
/// An owner record with this alliance marks a galaxy whose cells are never asked for nor cleared.
constexpr int kStarsOnlyUnion = -90000;

Ptr<MapSysInfo> OwnerOfShown() {
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    return shown ? InfluenceService::GetInstance()->GetMapSysInfo(shown->name()) : nullptr;
}

bool InRadar(const Ptr<MapSysInfo>& owner) { return RadarService::GetInstance()->IsInRadar(owner); }

// Looks at the player's home galaxy, not at the one on show.
bool isTutoGalaxy() {
    const auto home = LoginService::GetInstance()->UserPosition();
    return home && HexNameAndIndexUtil::getNameByIndex(home->s) == "-1_-1";
}

// Takes the `NodeProxy` test to run as a member pointer, and answers false when there is no
// layout.
bool ShownIs(bool (NodeProxy::*test)(int) const) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && (cloud.Get()->*test)(GalaxyCreator::S());
}

} // namespace

void RefreshGalaxyWithRadarController::OnCreate() {
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_MAP_INFO_CHANGE,
                                         {this, &RefreshGalaxyWithRadarController::onMapInfoChange});
    InfluenceService::GetInstance()->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                            {this, &RefreshGalaxyWithRadarController::trigger});
    const auto missions = InstanceMissionService::GetInstance();
    missions->Listen(InstanceMissionService::OnMissionAward, {this, &RefreshGalaxyWithRadarController::onMissionAward});
}

void RefreshGalaxyWithRadarController::OnDestroy() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE,
                                 {this, &RefreshGalaxyWithRadarController::onMapInfoChange});
    }
    if (const auto influence = InfluenceService::Existing()) {
        influence->RemoveEventListener(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                       {this, &RefreshGalaxyWithRadarController::trigger});
    }
    if (const auto missions = InstanceMissionService::Existing()) {
        missions->RemoveEventListener(InstanceMissionService::OnMissionAward,
                                      {this, &RefreshGalaxyWithRadarController::onMissionAward});
    }
}

void RefreshGalaxyWithRadarController::OnStart() { StartTask(Starting()); }

Task RefreshGalaxyWithRadarController::Starting() {
    // `gc` stays empty until this frame has passed, and `refreshStars` does nothing without it.
    co_await Wait::NextFrame();
    if (const Ref<Node> world = Scene::FindWithTag("World")) gc = world->GetComponent<GalaxyCreator>();
    refreshStars();
}

void RefreshGalaxyWithRadarController::trigger() { Reschedule(kSettle, &RefreshGalaxyWithRadarController::handle); }

void RefreshGalaxyWithRadarController::onMissionAward(const Ptr<CmdRspPveMissionAward>& award) {
    if (!award || !ShownIs(&NodeProxy::isInstanceNode)) return;
    const auto row = InstanceGalaxyProxy::GetInstance()->FindDataVO(GalaxyCreator::S());
    // Other awards cannot change the radar here, so only the mission named in this instance's row
    // leads to a refresh.
    if (row && award->mission_id == row->OpenRadarMissionID) {
        Reschedule(kSettle, &RefreshGalaxyWithRadarController::handle);
    }
}

void RefreshGalaxyWithRadarController::onMapInfoChange(const List<std::string>& keys) {
    // Leaves `haveMapInfo` unset for task galaxies, so `handle` does not clear their cells.
    if (ShownIs(&NodeProxy::isTaskNode)) return;
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    if (!shown || !shown->galaxyVO()) return;
    // The closing underscore keeps galaxy 12 apart from 123: `1_12_` does not occur in
    // `1_123_4_5`.
    const std::string prefix = fmt::format("{}_{}_", shown->galaxyVO()->k, shown->galaxyVO()->s);
    if (keys.Any([&](const std::string& key) { return key.find(prefix) != std::string::npos; })) haveMapInfo = true;
}

void RefreshGalaxyWithRadarController::handle() {
    const Ptr<MapSysInfo> owner = OwnerOfShown();
    const bool inRadar = InRadar(owner);
    // With no owner record, or one marked as stars only, the colours are refreshed and the cells
    // left alone.
    if (!owner || owner->union_id == kStarsOnlyUnion) return refreshStars(inRadar);
    const auto map = GalaxyService::GetInstance();
    if (inRadar) {
        // The flag is set when cells arrive, not when they are asked for, so the gap since the
        // last request keeps repeated triggers from asking again while an answer is on its way.
        if (!haveMapInfo && Time::Now() - _lastTime > kRequestGap) {
            map->reqMapInfo(NodeProxy::K(), GalaxyCreator::S());
            _lastTime = Time::Now();
        }
        return refreshStars(true);
    }
    // Skipped when no cells have come in since the last clearing, so repeated triggers out of
    // range only recolour the stars.
    if (haveMapInfo) {
        map->ResetMapObject();
        // The clearing goes through the service's own update calls with empty records, first for
        // the map and then for the armies.
        CmdRspMapInfo empty;
        empty.client_push = 1;
        map->updateMapInfo(empty, true);
        map->ResetArmy();
        CmdRspArmyInfo none;
        none.total_flag = 1;
        map->updateArmyInfo(none);
        // The cells are gone: they are asked for again once the galaxy is back in range.
        haveMapInfo = false;
        Log::Warning("clear map info -----------");
    }
    // Out of range the stars turn grey, except for a player whose home is the tutorial galaxy.
    refreshStars(isTutoGalaxy());
}

void RefreshGalaxyWithRadarController::refreshStars(bool inRadar) {
    // Nothing is recoloured while the server configuration says `IsGoingToBoom`, whatever the
    // radar says.
    if (ServerConfProxy::GetInstance()->IsGoingToBoom() || !gc) return;
    for (const Ref<Node>& star : gc->starObjects) {
        if (!star) continue;
        // Saturation is all or nothing: 1 in range, 0 out of it. Stars without the control keep
        // their look.
        if (const auto saturation = star->GetComponentInChildren<SaturationControl>(Search::All))
            saturation->SetSaturation(inRadar ? 1 : 0);
    }
}

// Works out the range itself, for the start, when no event has called `handle` yet.
void RefreshGalaxyWithRadarController::refreshStars() { refreshStars(InRadar(OwnerOfShown()) || isTutoGalaxy()); }

} // namespace zen
