#pragma once

#include "core/TService.h"

namespace zen {

/// Asks the game server for another player's career figures. Starts on first use.
class RoleService : public TService<RoleService> {
public:
    static constexpr ReplyEvent<Ptr<CmdRspGetBaseCount>> RSP_GET_BASECOUNT = "RSP_GET_BASECOUNT";

    uint32_t ReqRole(int nUserID);
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;
};

} // namespace zen
