#pragma once

#include "core/TService.h"

namespace zen {

/// Ship repair and the hospital. The repair record, the hospital and the dock live in the army record of the login
/// state, which the replies and notices patch in place; the running repair is the one repair job. The windows check
/// the cost and that only one repair runs; the service checks nothing.
class RepairShipSerivce : public TService<RepairShipSerivce> {
public:
    static constexpr Event<> RSP_REPAIR_SHIP = "RSP_REPAIR_SHIP";
    /// After a recovery, or a notice of the hospital or the repair record.
    static constexpr Event<> RSP_RECYCLE_HOSPITAL = "RSP_RECYCLE_HOSPITAL";

    /// Repairs a fleet, or one stack of the dock by its plan, or with both 0 every damaged ship of the dock.
    uint32_t ReqRepairShip(int motherPortFlag, int soldierTypeFlag);
    /// Takes the ships out of the hospital.
    uint32_t reqRecycle();

    bool haveShipUnderRepair() const;
    /// Whether that fleet is being repaired and its job has not yet run out by the server's clock.
    bool thisFleetIsUnderRepair(int instid) const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnRepairStarted(const CmdRspRepair& reply);
    void OnRecycled(const CmdRspRecycle& reply);
    void OnHospital(const CmdNoticeHospital& notice);
    void OnRepairChanged(const CmdChangeArmyRepairInfo& notice);
    void OnAnaRepairEvent(int motherPortFlag, int soldierTypeFlag) const;
};

} // namespace zen
