#pragma once

#include "core/TService.h"

namespace zen {

/// Donations of resources to the alliance, each carried by an idle civil ship. It starts on first use and is never
/// reset; it keeps nothing.
class UnionDonationService : public TService<UnionDonationService> {
public:
    static constexpr Event<> RSP_UNION_SOURCE_HELP = "RSP_UNION_SOURCE_HELP";

    /// Four amounts, by slot: mineral, crystal and alloy go in slots 1 to 3.
    uint32_t ReqUnionSourceHelp(int shipInstId, const List<int64_t>& sourceNumList);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnDonated(const CmdRspUnionCitySourceHelp& reply);
};

} // namespace zen
