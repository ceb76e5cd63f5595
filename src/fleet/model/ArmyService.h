#pragma once

#include "core/TService.h"

namespace zen {

struct ArmyInfo;

/// Keeps the player's fleets in the army store current while they move on the map, from the server's notices, and
/// hands fleets in instance galaxies, whose map the client keeps itself, to the map model.
class ArmyService : public TService<ArmyService> {
public:
    static constexpr Event<Ptr<ArmyInfo>> ON_ARMY_CHANGE = "ON_ARMY_CHANGE";
    static constexpr Event<Ptr<ArmyInfo>> ON_MY_OUT_ARMY_CHANGE = "ON_MY_OUT_ARMY_CHANGE";
    static constexpr Event<Ptr<ArmyInfo>> ON_MY_SOURCE_ARMY_CHANGE = "ON_MY_SOURCE_ARMY_CHANGE";
    static constexpr Event<Ptr<ArmyInfo>> ON_ARMY_JOIN_PVP_MAP = "ON_ARMY_JOIN_PVP_MAP";
    static constexpr Event<Ptr<ArmyInfo>> ON_ARMY_LEVEL_PVP_MAP = "ON_ARMY_LEVEL_PVP_MAP";
    static constexpr Event<> ON_SPEED_SUCCESS = "ON_SPEED_SUCCESS";
    static constexpr Event<> ON_SPEED_FAIL = "ON_SPEED_FAIL";

    Ptr<ArmyInfo> GetArmyInfo(int nInstID) const;
    Ptr<OutArmySourceInfo> GetOutArmySourceInfo(int nInstID) const;
    Ptr<ArmyShowInfo> GetArmyShowInfo(int nInstID) const;
    /// Speeds up a marching fleet with one item.
    uint32_t ReqSpeed(int nInstID, int nItemID);
    void simRspArmyInfoForInstance(const Ptr<ArmyInfo>& oldInfo, const Ptr<ArmyInfo>& nowInfo);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnArmyChange(const CmdRspArmyInfoChange& notice);
    void OnSourceArmyChange(const CmdRspOutSourceArmyChange& notice);
    void OnUpdateArmy(const CmdRspUpdateArmyInfo& notice);
    void OnSpeed(const Ptr<CsInfo>& pCsInfo);
};

} // namespace zen
