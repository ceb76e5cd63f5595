#pragma once

#include "core/ACommand.h"
#include "engine/scene/Node.h"

namespace zen {

struct ArmyInfo;
struct CmdRspMapInfo;
struct MapSouceNode;
struct Position;
struct StarNode;
class TEvent;

/// Takes the player to where a task can be done, by the go-to number of its row: a view, a scene, or a target on the
/// galaxy map near the station. Pop-ups are closed first unless the caller gives a view to return to.
class HandleGoToTypeCommand : public ACommand {
public:
    /// The go-to number, boxed, and the view that the new one returns to, if any.
    void Excute(const Value& pParam, const Ref<Node>& pPreView);
    using ACommand::Excute;

    /// The largest power that an attacked monster may have, for the strongest idle fleet's power.
    static int64_t MonsterThreshold(int64_t fleetPower, int stationLevel);

    /// The first free ruin of a map answer: a resource node nobody works whose row is a ruin.
    static Ptr<MapSouceNode> FreeRuin(const CmdRspMapInfo& reply);

private:
    using MapHandler = void (HandleGoToTypeCommand::*)(const Ptr<CmdRspMapInfo>&, uint32_t);

    /// Searches the player's galaxy and then its neighbours, one map answer at a time, for a target of one kind.
    void GetNeiborByGotoType(MapHandler handler);
    void GetMapInfo(int k, int s);
    void GotoMining(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex);
    void GotoCollect(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex);
    void GotoAttackMonster(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex);
    /// Points the guide at the target and opens its galaxy; the search ends.
    void PointAt(const Value& target, const Position& place);
    /// Asks the next neighbour with the same handler, or opens the player's own galaxy when none is left.
    void SearchOn(MapHandler handler);
    /// The first star left to explore, of one kind (0 for any), in the player's galaxy or else its neighbours.
    void GotoExplore(int kind);
    static void GotoOwnGalaxy();

    void OpenAlliance(int tab, const Ref<Node>& pPreView);
    void OpenRecruitment(const Ref<Node>& pPreView);
    void OpenShipyardWithRoom();
    void GotoStationLevel();
    void OpenStore(int productRow);

    List<Ptr<StarNode>> nearbyStarNode;
    int tempS = 0;
    Ptr<ArmyInfo> freeArmyInfo;
    /// The map request whose answer the search waits for; other answers are someone else's.
    uint32_t m_MapRequest = 0;
};

} // namespace zen
