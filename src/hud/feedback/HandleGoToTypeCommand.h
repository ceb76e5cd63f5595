#pragma once

#include "core/ACommand.h"
#include "engine/scene/Node.h"

namespace zen {

/// Takes the player to where a task can be done, by the go-to number of its row: a view, a scene, or a target on the
/// galaxy map near the station. Pop-ups are closed first unless the caller gives a view to return to.
class HandleGoToTypeCommand : public ACommand {
public:
    /// The go-to number, boxed, and the view that the new one returns to, if any.
    void Excute(const Value& pParam, const Ref<Node>& pPreView);
    using ACommand::Excute;

    /// The largest power that an attacked monster may have, for the strongest idle fleet's power.
    static int64_t MonsterThreshold(int64_t fleetPower, int stationLevel);

private:
    void OpenAlliance(int tab, const Ref<Node>& pPreView);
    void OpenRecruitment(const Ref<Node>& pPreView);
    void OpenShipyardWithRoom();
    void GotoStationLevel();
    void OpenStore(int productRow);
};

} // namespace zen
