#pragma once

#include "core/Callback.h"
#include "core/TInstance.h"
#include "station/model/AdvancedBuildingVO.h"

#include <optional>

namespace zen {

struct ArmyInfo;
struct IdletutoVO;
class ResearchVO;

/// The idle guide's rules: whether it is offered at all, which hints hold for the player now, in which order, and
/// what text and picture a hint carries. Everything is worked out from the login state and the services when asked.
class IdletutoManager : public TInstance<IdletutoManager> {
public:
    /// Hints that a damaged dock or hospital needs more ships than this to hold.
    static constexpr int kDamagedShips = 30;
    static constexpr float kRepairShare = 0.7f;
    static constexpr int kHomeStatus = 6;
    static constexpr uint64_t kSafeZoneCombat = 40000;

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
    /// The free fleet at home with the highest power; the first of equals.
    Ptr<ArmyInfo> GetMaxPowerFreeShip() const;

    /// A build hint waiting for the station scene; the hint button there carries it out.
    Ptr<IdletutoVO> GotoIdle;

private:
    /// The text and picture parameters of a hint; empty when its check finds nothing.
    std::optional<List<int>> Params(const Ptr<IdletutoVO>& row) const;
    bool QueueIdle(int buildingType) const;
    bool IsLoneCivilFleet(const ArmyInfo& fleet) const;

    void RunCallback();
    void GotoBuilding(const Ptr<IdletutoVO>& row);

    List<Ptr<IdletutoVO>> AllIdletutoVO;
    bool m_Sorted = false;
    Callback<> callback;
};

/// Whether every positive cost is within the player's stock: energy, mineral, crystal, alloy.
bool IdleAffordable(const List<int64_t>& costs);

} // namespace zen
