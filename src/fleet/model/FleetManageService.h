#pragma once

#include "core/TService.h"

namespace zen {

struct CmdRspCreateFleet;
struct CmdRspHurtBack;
struct ShipTypeCostAndUpkeepVO;

/// The fleet that a change tells of: its id, and the id that an edit gave it in its place (0 if none). Both are 0
/// after a disband.
struct FleetChange {
    int inst = 0;
    int newInst = 0;

    /// The id that the fleet has now.
    int Now() const { return newInst >= 1 ? newInst : inst; }
};

/// The player's own fleets. It keeps nothing of its own: it reads and patches the army store of the login data, sends
/// the requests that form, change and disband fleets and that move damaged ships home, and answers the questions of
/// the dock, the fleet editor and the menus about fleets, limits and engineering ships.
class FleetManageService : public TService<FleetManageService> {
public:
    /// The id of the new fleet.
    static constexpr Event<int> ADD_NEW_FLEET = "ADD_NEW_FLEET";
    static constexpr Event<Ptr<CmdRspCreateFleet>> EDIT_FLEET = "EDIT_FLEET";
    static constexpr Event<> DEL_FLEET = "DEL_FLEET";
    static constexpr Event<Ptr<CmdRspHurtBack>> ON_FLEET_HURT_BACK = "ON_FLEET_HURT_BACK";
    /// After an edit, a disband and a move home; never after a new fleet.
    static constexpr Event<Ptr<FleetChange>> FLEET_CHANGE = "FLEET_CHANGE";
    /// Raised here by the formation tutorial when it ends.
    static constexpr Event<> START_GUIDE = "START_GUIDE";

    /// The engineering ship's design, which never joins a fleet.
    static constexpr int kEngineeringShip = 7;
    /// ArmyShowInfo::status of a fleet in the dock.
    static constexpr int kAtHome = 6;

    // Requests: the transaction id, or 0 when refused here (with a message).
    /// A new fleet for finstid 0. adList is the whole new composition.
    uint32_t ReqChangeFleet(int finstid, int heroInstid, const std::string& fName, const List<Ptr<ArmyDesc>>& adList);
    uint32_t ReqDelFleet(int finstid);
    uint32_t ReqMovingWounded(int fleetInstID, int soldierType);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

    /// The fleets that take up a place (a civil first stack does not), oldest first. The records themselves.
    List<Ptr<ArmyInfo>> getFleetList() const;
    static bool SortFleet(const Ptr<ArmyInfo>& a, const Ptr<ArmyInfo>& b);
    /// Sorts the fleet's stacks by class, highest first, in place. A collecting fleet comes as it is.
    Ptr<ArmyInfo> getFleetByInstID(int serviceFleetID) const;
    int TotalFleets() const;
    int TotalEngships() const;
    bool HaveSelfFleetOrCityInThisGalaxy(int nSystemID, int nSystem_K) const;
    bool isAllShipInDock() const;
    bool HaveFleetOrEngineeringShipOutSide() const;
    /// The dock without engineering ships.
    List<Ptr<ArmyDesc>> GetDockShipArmyDescList() const;
    int GetCivilShipNum() const;
    int getIdleCivilShipNumInMotherPort() const;
    /// 0 for a ship of the dock, else the fleet to send. Throws when there is none.
    int getAIdleCivilShipInstIDInMotherPort() const;

    // Leadership, repair and strength.
    static int getThisArmyDescCostLeadHowManyByArmyDesc(const ArmyDesc& ad);
    static int getThisArmyDescCostLeadHowManyByArmyDescList(const List<Ptr<ArmyDesc>>& adlist);
    static ShipTypeCostAndUpkeepVO getThisArmyDescRepairNeedHowMuchByArmyDesc(const ArmyDesc& ad);
    static ShipTypeCostAndUpkeepVO getThisArmyDescListRepairNeedHowMuchByArmyDesc(const List<Ptr<ArmyDesc>>& adl);
    static int64_t getThisArmyDescRepairNeedHowManyTimesByArmyDesc(const ArmyDesc& ad);
    int64_t GetMotherPortZhanLi() const;
    uint64_t GetSelfZhanLi() const;
    bool IsMotherPortNeedRepair() const;
    /// 0 asks about the dock.
    bool getFleetIsRepairing(int FleetInstid) const;

private:
    void OnCreateFleet(const Ptr<CmdRspCreateFleet>& reply);
    void OnDeleteFleet(const Ptr<CmdRspDeleteFleet>& reply);
    void OnHurtBack(const Ptr<CmdRspHurtBack>& reply);
    static void OnAnaEvent(const List<Ptr<ArmyDesc>>& adList);
    static DBArmyDesc& Store();
    int Limit(int stationValue, int func) const;
};

} // namespace zen
