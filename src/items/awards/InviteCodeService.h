#pragma once

#include "core/TService.h"

namespace zen {

/// Redeems promotion codes. It keeps nothing: an accepted code's rewards go straight into the player's state and onto
/// the screen. It starts on first use and lives as long as the process.
class InviteCodeService : public TService<InviteCodeService> {
public:
    InviteCodeService() { Initialize(); }

    uint32_t ReqGetCDKeyAward(const std::string& strCode);
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnAwarded(const CmdRspGetCDKeyAward& reply);
};

} // namespace zen
