#pragma once

#include "core/Callback.h"
#include "core/TInstance.h"
#include "station/model/AdvancedBuildingVO.h"

#include <optional>

namespace zen {

struct ArmyInfo;
struct ArmyShowInfo;
struct CmdRspMapInfo;
struct IdletutoVO;
struct MapSouceNode;
struct Position;
struct StarNode;
struct StarVO;
class ResearchVO;
class TutoIndicator;

/// The idle guide's rules: whether it is offered at all, which hints hold for the player now, in which order, and
/// what text and picture a hint carries. Everything is worked out from the login state and the services when asked.
class IdletutoManager : public TInstance<IdletutoManager> {
public:
    /// Hints that a damaged dock or hospital needs more ships than this to hold.
    static constexpr int kDamagedShips = 30;
    static constexpr float kRepairShare = 0.7f;
    static constexpr int kHomeStatus = 6;
    static constexpr uint64_t kSafeZoneCombat = 40000;
    /// Up to this level the pirates that the guide suggests stay below a fixed power, whatever the fleet.
    static constexpr int kYoungPlayerLevel = 3;
    static constexpr int64_t kYoungPlayerMonsterPower = 3000;
    /// Alliance ids above this mark fleets that are no pirates.
    static constexpr int kMaxMonsterUnion = 9999;
    static constexpr int kMonsterFighting = 4;

    /// The guide is offered: the player is past the start and has not switched it off.
    bool IsTips() const;
    /// The same without the player's switch: the idle count may run.
    bool IsShowEffect() const;

    /// Every hint, sorted once by its order as loaded.
    const List<Ptr<IdletutoVO>>& AllIdletutoVo();
    /// A new list of the hints that hold now, by their present order.
    List<Ptr<IdletutoVO>> GetIdletutoVoList();
    Ptr<IdletutoVO> CheckIdle();
    bool IsAchieve(const Ptr<IdletutoVO>& row);
    std::string GetDescribleId(const Ptr<IdletutoVO>& row);
    std::string GetDescrible(const Ptr<IdletutoVO>& row);
    std::string GetImagePath(const Ptr<IdletutoVO>& row);
    void FinishIdletuto(const Ptr<IdletutoVO>& row);
    bool IsLvLimit(int minLv, int maxLv) const;

    std::optional<BuildingInfo> IsCanBuilding(const Ptr<IdletutoVO>& row) const;
    Ptr<ResearchVO> IsResearchTips() const;
    Ptr<AdvancedBuildingVO> IsBuildingShip() const;
    Ptr<ArmyInfo> GetRepairArmyInfo() const;
    Ptr<ArmyInfo> IsShipFree() const;

    bool IsBuildingFree() const;
    bool IsResearchFree() const;
    bool IsRepairFree() const;
    bool IsMatherRepair() const;
    bool IsCivilShipFree() const;
    bool IsDoJunXiaoRenWu() const;
    bool IsDoHaiDaoRenWu() const;
    bool IsDoExplore() const;
    bool IsInSafetyZone() const;
    bool IsCombatEnough(uint64_t combat) const;
    bool IsHaveTP() const;
    bool IsHaveUnionZone() const;
    bool IsInOtherUnionZone() const;
    bool IsRecoveryShip() const;
    Ptr<AdvancedBuildingVO> IsBuildingUpgrad(const Ptr<AdvancedBuildingVO>& building) const;
    bool IsBuilding(const Ptr<BuildingVO>& row) const;
    bool IsUpgradeResearch(const Ptr<ResearchVO>& research) const;
    bool IsEnoughCostBuildingShip() const;

    /// Takes the player to where the hint's advice is carried out. `callback`, the caller's own step (closing the
    /// hint window), runs once, just before the target opens.
    void GotoEvent(const Ptr<IdletutoVO>& row, const Callback<>& callback);
    void GotoStarCloud();
    /// Shows galaxy s of the player's own server, unless it is on show already; k is not used.
    static void GotoGalaxy(int k, int s);
    /// The free fleet at home with the highest power; the first of equals.
    static Ptr<ArmyInfo> GetMaxPowerFreeShip();

    /// Asks for the map of one galaxy, while the hint window is open, and shows the window's loading sign.
    void GetMapInfo(int k, int s);
    /// The answers of the two map searches: the first free resource node, or a pirate fleet that the strongest free
    /// fleet can beat. Either moves on to the next neighbouring galaxy when the answer holds none.
    void GotoMining(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex);
    void GotoAttackMonster(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex);
    /// The first star left to explore in the player's galaxy or, failing that, its neighbours; no server request.
    void GotoExplore();
    /// The first free resource node of a map answer; none when every node is worked.
    static Ptr<MapSouceNode> FreeSourceNode(const CmdRspMapInfo& reply);
    /// The first pirate fleet of a map answer weaker than the threshold, which a young player's strongest fleet
    /// caps.
    static Ptr<ArmyShowInfo> WeakMonster(const CmdRspMapInfo& reply, int64_t power, int playerLevel);

    /// The map target pointer that the last search left; setting another removes it.
    const Ref<TutoIndicator>& GuideTutoIndicator() const { return m_GuideTutoIndicator; }
    void SetGuideTutoIndicator(const Ref<TutoIndicator>& pointer);
    /// For the map's touches: removes the map target pointer, if there is one.
    static void DropGuidePointer();

    /// A build hint waiting for the station scene; the hint button there carries it out.
    Ptr<IdletutoVO> GotoIdle;
    /// Galaxies of the running map search still to be asked for.
    List<Ptr<StarNode>> nearbyStarNode;
    Ptr<ArmyInfo> freeArmyInfo;
    int tempS = 0;
    Ptr<StarVO> Guide_StarVo;
    Ptr<MapSouceNode> Guide_MapSouceNode;
    Ptr<ArmyShowInfo> Guide_ArmyShowInfo;

private:
    /// The text and picture parameters of a hint; empty when its check finds nothing.
    std::optional<List<int>> Params(const Ptr<IdletutoVO>& row) const;
    bool QueueIdle(int buildingType) const;
    static bool IsLoneCivilFleet(const ArmyInfo& fleet);

    void RunCallback();
    void GotoBuilding(const Ptr<IdletutoVO>& row);
    using MapHandler = void (IdletutoManager::*)(const Ptr<CmdRspMapInfo>&, uint32_t);
    void StartMapSearch(MapHandler handler);
    /// Asks for a galaxy's map; a request that cannot go out ends the search.
    void AskMap(MapHandler handler, int k, int s);
    /// The search's own answer, not another's nor a late one of an earlier search.
    bool IsMapAnswer(uint32_t uTransDex) const;
    void OnMapRefused(int nResult, uint32_t uTransDex);
    /// Stops listening and takes the spinner away.
    void EndMapSearch();
    /// Takes the next neighbour of the search, or ends it with that toast when none is left.
    void SearchOn(MapHandler handler, std::string_view nothingFound);
    void PointAt(const Value& target, const Position& place);

    Ref<TutoIndicator> m_GuideTutoIndicator;
    /// The map request of the running search; 0 when none is out.
    uint32_t m_MapRequest = 0;
    MapHandler m_MapHandler = nullptr;

    List<Ptr<IdletutoVO>> AllIdletutoVO;
    bool m_Sorted = false;
    Callback<> callback;
};

/// Whether every positive cost is within the player's stock: energy, mineral, crystal, alloy.
bool IdleAffordable(const List<int64_t>& costs);

} // namespace zen
