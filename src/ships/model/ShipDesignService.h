#pragma once

#include "core/TService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipPlanVO.h"

namespace zen {

class AdvancedBuildingVO;

/// The player's ship plans, which live in the login state (plan_info of the player's record), and the rules about
/// them: which are usable now, the default plan of each class, what the shipyard offers, how many own plans there
/// is room for. It is made, and starts listening, on first use; it is not one of the services that the login starts.
///
/// Every lookup reads the login state anew and every design is built anew, so nothing is stale after a reply; keep
/// your own reference to a design that you read often. Building a design throws if the plan names a missing row.
///
/// Classes 1 to 6 are warships with one default plan each; 11 is the engineering ship.
class ShipDesignService : public TService<ShipDesignService> {
public:
    /// After a save and after a delete.
    static constexpr Event<> SHIP_DESIGN_CHANGE = "SHIP_DESIGN_CHANGE";
    static constexpr Event<> RSP_DEFAULT_SHIP_CHANGE = "RSP_DEFAULT_SHIP_CHANGE";
    /// More own plans may be kept.
    static constexpr Event<> SHIP_DESIGN_LIMIT_CHANGE = "SHIP_DESIGN_LIMIT_CHANGE";

    static constexpr int kWarshipTypes = 6;
    static constexpr int kHiddenCurrentType = 21;

    ShipDesignService();

    // Requests, unchecked: the views check. Each gives its transaction id.

    /// A new own plan; its inst_id is 0 until the server gives it one.
    uint32_t ReqSaveDesign(const Ptr<WarShipPlanningInfo>& wspInfo);
    uint32_t ReqDeleteDesign(int instid);
    uint32_t ReqSetDefaultShip(int oldInst, int newInst);
    /// AddTo is the number of slots bought once this is done: gec_num + 1.
    uint32_t ReqAddDesignNum(int AddTo);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

    /// The plans whose start ship is shown, less the time-limited ones that may not be built now. A new list.
    List<Ptr<WarShipPlanningInfo>> CanUseDesignList() const;
    /// The same; empty, with the fault logged, if it cannot be made.
    List<Ptr<WarShipPlanningInfo>> GetPlanningInfoList() const;
    /// Among all plans. Throws for an unknown id.
    Ptr<WarShipPlanningInfo> GetPlanningInfoByInstID(int nInstID) const;
    Ptr<ShipDesignVO> GetDesignVOByInstID(int nInstID) const;
    /// The same, or none for an id that no plan has (any more).
    Ptr<ShipDesignVO> FindDesignVOByInstID(int nInstID) const;
    /// The usable plans that the server has saved.
    List<Ptr<ShipDesignVO>> GetALLDesignVOList() const;
    /// Those that the Design Bureau's level allows.
    List<Ptr<ShipDesignVO>> GetShipDesignVOList() const;
    bool ThisShipDesignCanUseByStartShipID(int ins) const;
    /// Whether the Design Bureau is high enough for the class.
    bool ThisShipTypeCanBuildByType(int type) const;
    /// The default design of a warship class: the usable plan marked so, else the first of the class; empty if the
    /// class has no usable plan. A class outside 1 to 6 is logged and taken as 1.
    Ptr<ShipDesignVO> GetDefaultShipDesignByShipType(int ty) const;
    /// The plan that is the default now, among all plans; 0 if the class has none.
    int GetDefaultShipDesignInstIDByShipTypeForSetDefault(int ty) const;
    /// For classes 1 to 6, leaving out those without a plan.
    List<Ptr<ShipDesignVO>> GetAllDefaultShipDesign() const;
    /// The defaults of the classes that the Design Bureau has opened, and the engineering ship if asked for.
    List<Ptr<ShipDesignVO>> GetAllDefaultShipDesignForShipyard(bool bIncludeEngineeringShip) const;
    /// Whether the plan is the default of the class, or of any class for 0.
    bool ThisInstIsDefault(int ins, int Stype) const;
    bool ThisFirstInstIsDefault(int Fins, int Stype) const;
    /// The design of the stock plan of that start ship; empty if there is none.
    Ptr<ShipDesignVO> GetBaseShipDesignVOByStartShipID(int ssid) const;
    List<Ptr<WarShipPlanningInfo>> GetSameTypeWarShipPlanningInfoByType(int shiptype) const;
    /// The usable plans of a class, grouped by their stock plan.
    List<Ptr<ShipPlanVO>> GetShipPlanVOListByType(int st) const;
    /// Throws if no design of GetALLDesignVOList has the id.
    bool judgmentIsCivilShipByInstID(int nInstID) const;
    /// By the map's kind of fleet.
    static bool judgmentIsCivilShipByArmyShowInfo(const Ptr<ArmyShowInfo>& asInfo);
    /// Whether a new plan may take the name: it may not be what a usable plan shows, nor a configuration key.
    bool DesignNameUnique(const std::string& nameStr) const;
    /// Ships of the plan in the dock, in fleets, in the hospital and in the shipyards' queues.
    int GetHowManyShipsUseThisDesignByInst(int ins) const;
    int BaseDesignNum() const;
    int DIYDesignNum() const;
    int DIYDesignLimit() const;
    /// "3 / 5".
    std::string DIYDesignNumStr() const;
    /// The player's record of plans, to change in place; throws before Initialize.
    Ptr<DBShipPlanningInfo> Record() const;
    /// The station's first Design Bureau; empty without one.
    static Ptr<AdvancedBuildingVO> DesignCenter();

private:
    void OnSaved(const CmdRspSaveShipPlan& reply);
    void OnDeleted(const CmdRspDelShipPlan& reply);
    void OnDefaultSet(const CmdRspSetDefaultShip& reply);
    void OnLimitBought(const CmdRspExpandShipPlanNumber& reply);

    /// A copy of the list of all plans.
    List<Ptr<WarShipPlanningInfo>> Plans() const;
    Ptr<WarShipPlanningInfo> DefaultPlan(int ty) const;
};

} // namespace zen
