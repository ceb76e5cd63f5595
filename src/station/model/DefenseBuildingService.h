#pragma once

#include "core/TService.h"

namespace zen {

/// Keeps track of what is fitted to the player's defence buildings. Only the server changes that.
class DefenseBuildingService : public TService<DefenseBuildingService> {
public:
    static constexpr Event<> RSP_GET_DEFENCE_INFO = "RSP_GET_DEFENCE_INFO";

    /// For a building's `inst`; empty if the server has said nothing about it.
    Ptr<DefenceInfo> GetDefenceInfo(int nInstID) const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnDefenceInfo(const CmdRspGetDefenceInfo& reply);
};

} // namespace zen
