#pragma once

#include "core/TService.h"

namespace zen {

/// The enemy heroes that the player holds, and the ransoming of the player's own.
class PrisonService : public TService<PrisonService> {
public:
    static constexpr Event<> RSP_PRISON_CHANGE = "RSP_PRISON_CHANGE";

    List<Ptr<DBPrisonInfo>> GetCaptives() const;

    /// Lets a captive go, by the `inst_id` of its DBPrisonInfo.
    uint32_t ReqReleaseHero(int nInstID);

    /// Pays the ransom for one of the player's own heroes.
    uint32_t ReqRedeemHero(int nHeroInstID);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnPrisonChange(const CmdRspPrisonChange& notice);
};

} // namespace zen
