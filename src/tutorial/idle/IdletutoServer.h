#pragma once

#include "core/TService.h"

namespace zen {

/// The idle guide's own questions to the game server: the map of one galaxy at a time, asked so that the galaxy on
/// show keeps its map. Every such answer, whoever asked, is passed on as CONST_GET_MAPINFO, and a refusal as
/// CONST_GET_MAPINFO_FAIL with its result code; both carry the transaction that they answer.
class IdletutoServer : public TService<IdletutoServer> {
public:
    static constexpr ReplyEvent<Ptr<CmdRspMapInfo>> CONST_GET_MAPINFO = "CONST_GET_MAPINFO";
    static constexpr ReplyEvent<int> CONST_GET_MAPINFO_FAIL = "CONST_GET_MAPINFO_FAIL";

    /// Galaxy s of server k, which also receives the request.
    uint32_t reqMapInfo(int k, int s);
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;
};

} // namespace zen
