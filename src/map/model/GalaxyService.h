#pragma once

#include "base/OrderedMap.h"
#include "core/TService.h"
#include "map/model/GalaxyMapInfoVO.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace zen {

/// A fleet that could be sent somewhere.
struct ArmyPosVO {
    int id = 0;
    Ptr<Position> pos;
    List<Ptr<ArmyDesc>> armys;
};

/// The client's copy of the galaxy on show: a cell for every place where something stands, and the fleets and
/// monsters that move there. It asks the server for a galaxy, merges the replies and notices, and sends the fleet
/// orders and the station moves.
class GalaxyService : public TService<GalaxyService> {
public:
    /// The keys of the cells that changed.
    static constexpr Event<List<std::string>> ON_MAP_INFO_CHANGE = "ON_MAP_INFO_CHANGE";
    /// The keys of the fight cells merged so far.
    static constexpr Event<List<std::string>> ON_FIGHT_NODE_CHANGE = "ON_FIGHT_NODE_CHANGE";
    static constexpr Event<Ptr<MapCityNode>> ON_TELPORT_COME = "ON_TELPORT_COME";
    static constexpr Event<Ptr<MapCityNode>> ON_TELPORT_GO = "ON_TELPORT_GO";
    static constexpr Event<> ON_SERVER_FIGHT_BUFF_CHANGE = "ON_SERVER_FIGHT_BUFF_CHANGE";
    /// The indexes of the fleets that changed.
    static constexpr Event<List<std::string>> ON_BATTLE_OBJECT_ARMY_CHANGE = "ON_BATTLE_OBJECT_ARMY_CHANGE";
    static constexpr Event<Ptr<ArmyShowInfo>> ON_ADD_ARMY_IN_BATTLEFILED = "ON_ADD_ARMY_IN_BATTLEFILED";
    static constexpr Event<Ptr<ArmyShowInfo>> REMOVE_ARMY = "REMOVE_ARMY";
    static constexpr Event<Ptr<FightResult>> ON_FIGHT_CHANGE = "ON_FIGHT_CHANGE";
    static constexpr Event<Ptr<ArmyShowInfo>> ON_SHIELD_CHANGE = "ON_SHIELD_CHANGE";
    /// A recall was refused: the result code, with the request's transaction.
    static constexpr ReplyEvent<int> ON_ARMY_BACK_FAIL = "ON_ARMY_BACK_FAIL";
    static constexpr Event<Ptr<CmdNoiticeInstanceMonster>> ON_TASK_MONSTER_CHANGE = "ON_TASK_MONSTER_CHANGE";
    static constexpr Event<> ON_GALAXY_TASK_CHANGE = "ON_GALAXY_TASK_CHANGE";
    static constexpr Event<> ON_TELPORT_SUCESS = "ON_TELPORT_SUCESS";
    static constexpr Event<> ON_TELPORT_FAIL = "ON_TELPORT_FAIL";
    static constexpr Event<> ON_BE_MOVE = "ON_BE_MOVE";
    static constexpr Event<> ON_TUTO_JUMP = "ON_TUTO_JUMP";
    static constexpr Event<Ptr<CmdRspEventMapJoin>> ON_JOIN_EVENT_MAP = "ON_JOIN_EVENT_MAP";

    /// The item that moves a new player's station to another server.
    static constexpr int kServerMoveItem = 1021;
    /// The tutorial galaxy, where new players start.
    static constexpr int kNewPlayerGalaxy = 5734;

    /// Set by a move reply: a server transfer that the player is still to be told of.
    bool IsServerBoomJump = false;
    /// Set by a move reply: the station was moved for the player.
    bool IsBeMovedBtnShow = false;

    // Map cells and fleets.
    uint32_t reqMapInfo(int k, int s);
    const OrderedMap<std::string, Ptr<GalaxyMapInfoVO>>& mapInfoDic() const { return m_pMapInfoDictionary; }
    /// Goes up, past any number given before by any instance, whenever a cell is made or dropped: while it stands, a
    /// cell found under a key is still the one there.
    uint64_t CellsRevision() const { return m_CellsRevision; }
    /// Player fleets; monsters are not in it.
    const OrderedMap<std::string, Ptr<ArmyShowInfo>>& CurrentGalaxyArmyDictionary() const { return m_pArmyDictionary; }
    /// Fleets, then monsters.
    List<Ptr<ArmyShowInfo>> armyInfoList() const;
    /// The same, one by one, without copying them out.
    template <class F>
    void EachArmy(F&& visit) const {
        for (const auto& entry : m_pArmyDictionary) visit(entry.value);
        for (const auto& entry : m_pMonsterDictionary) visit(entry.value);
    }
    Ptr<ArmyShowInfo> getArmyInfoByIndex(const std::string& index) const;
    void updateMapInfo(const CmdRspMapInfo& info, bool isFullData);
    void updateArmyShowInfo(const Ptr<ArmyShowInfo>& info, bool dispatchevent);
    void removeArmyInfo(const std::string& index);
    void updateArmy(const Ptr<ArmyShowInfo>& info);
    void updateArmyInfo(const CmdRspArmyInfo& info);
    /// Tells ON_FIGHT_CHANGE's handlers of the notice, then the fleets and buildings that it names.
    void updateFightInfo(const Ptr<FightResult>& info);

    // The fleets and buildings that take their part of fight notices. A notice reaches a fleet only when one of its
    // rows names the fleet's index, and a building only when it carries buildings' rows; those it reaches are told
    // in the order they began to listen. Each gets a ticket, greater than all before it, to be keyed or let go by.
    using FightHandler = EventHandler<Ptr<FightResult>>;
    int64_t ListenToFleetFights(const FightHandler& handler);
    int64_t ListenToBuildingFights(const FightHandler& handler);
    /// The fleet's index as it stands; none while the fleet has no record.
    void SetFightFleetIndex(int64_t ticket, const std::string* index);
    /// The bars that weigh the sides of a fight area take the notices that may change what they weigh: those of their
    /// fight, those naming one of its fleets, and those carrying buildings' rows. They are told before the fleets.
    int64_t ListenToAreaFights(const FightHandler& handler);
    /// The fight area and fleets that the bar weighs, as they stand.
    void SetFightAreaWatch(int64_t ticket, uint64_t area, const List<std::string>& fleets);
    /// An unknown ticket is let be.
    void StopListeningToFights(int64_t ticket);
    void ResetArmy();
    void ResetMapObject();
    void OnOtherPlayerTelport(const Ptr<MapCityNode>& info, bool isAppear);
    /// 1 the protected zone's holders, 2 or 0 the id 8999, -1 player alliances, 0 anything else.
    static int GetUnionType(int nUnionID, int unionID);

    // The station's hit points.
    int64_t CurrentSelfStationHP() const;
    /// Whether the station is at its full hit points.
    bool GetCurrentLevelStationHPMax() const;
    /// Hit points a second.
    float totalHpRegain() const;
    int RecoveredHP() const { return m_RecoveredHP; }
    void SetRecoveredHP(int value) { m_RecoveredHP = value; }

    // Fleet orders: the transaction id, or 0 when refused or waiting for the player.
    uint32_t reqArmyAction(const List<Ptr<ArmyDesc>>& troops, int uid, const Ptr<Position>& from,
                           const Ptr<Position>& to, int type, int heroInstID, const List<int>& sysList,
                           const std::string& targetArmyIndex, int param, int armyInstID,
                           const Ptr<Position>& referPos = nullptr, bool bIsTeleport = false);
    uint32_t confrimReqArmyAction(const List<Ptr<ArmyDesc>>& troops, int uid, const Ptr<Position>& from,
                                  const Ptr<Position>& to, int type, int heroInstID, const List<int>& sysList,
                                  const std::string& targetArmyIndex, int param, int armyInstID,
                                  const Ptr<Position>& referPos = nullptr, bool bIsTeleport = false);
    bool IsUnionBattleInRoad(const List<int>& route) const;
    bool IsMonsterInRoad(const List<int>& route) const;
    /// The heading in whole degrees, 0 to 359.
    static int getRotateY(const ArmyInfo& info);
    uint32_t reqArmyBack(int armyInst, const List<int>& route);
    uint32_t reqEventMapJoin(int evID, int s, int instid);

    // Station moves.
    /// isZhuanFu: a new player's move to another server.
    uint32_t reqTelport(const Ptr<Position>& target, int unionMoveFlag, bool isZhuanFu);
    uint32_t ReqAdvanceMove();
    uint32_t ReqMergeForceBack();
    int64_t HowManyPowerCanReqMove() const;
    int64_t HowManyPowerCanReqMoveOtherUnion() const;
    int64_t HowManyPowerCanReqMoveToPressZone() const;
    int64_t CityTransmissionFixedCD() const;
    int64_t CityTransmissionFixedCDLeftTime() const;
    bool CanZhuanfu() const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnReset() override;

private:
    void OnMapInfo(const Ptr<CsInfo>& pCsInfo);
    void OnInstanceMonster(const CmdNoiticeInstanceMonster& notice);
    void OnEventMapJoin(const Ptr<CmdRspEventMapJoin>& reply);
    void OnMove(const Ptr<CsInfo>& pCsInfo);
    void MakeCell(const std::string& key);
    void CellsChanged();

    OrderedMap<std::string, Ptr<ArmyShowInfo>> m_pArmyDictionary;
    OrderedMap<std::string, Ptr<ArmyShowInfo>> m_pMonsterDictionary;
    OrderedMap<std::string, Ptr<GalaxyMapInfoVO>> m_pMapInfoDictionary;
    uint64_t m_CellsRevision = 0;
    struct FightListener {
        FightHandler handler;
        std::optional<std::string> fleet;
        bool building = false;
        bool bar = false;
        /// A bar's fight area and fleets.
        uint64_t area = 0;
        List<std::string> fleets;
    };
    /// Calls the handlers of the tickets, each once, in ticket order; one that has stopped listening since is left out.
    void TellFightListeners(std::vector<int64_t>& tickets, const Ptr<FightResult>& info);
    void UnwatchFightArea(int64_t ticket, FightListener& bar);

    /// By ticket, which is the order they began to listen in.
    std::map<int64_t, FightListener> m_FightListeners;
    /// A fleet that listens under its index, or a bar that watches a fleet.
    struct FleetTicket {
        int64_t ticket = 0;
        bool bar = false;
    };
    /// By fleet index, so that a notice looks each fleet it names up once for both.
    std::unordered_multimap<std::string, FleetTicket> m_FleetTickets;
    std::unordered_multimap<uint64_t, int64_t> m_WatchedAreas;
    /// The room of the last notice's lists of tickets, for the next notice to take.
    std::vector<int64_t> m_SpareBars, m_SpareNamed;
    bool _myCityInited = false;
    int m_RecoveredHP = 0;
};

} // namespace zen
