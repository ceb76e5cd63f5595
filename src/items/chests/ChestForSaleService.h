#pragma once

#include "core/TService.h"

namespace zen {

struct DBItemInfo;

/// Buys from the chest shop.
class ChestForSaleService : public TService<ChestForSaleService> {
public:
    static constexpr Event<Ptr<DBItemInfo>> ON_BUYBOX_SUCCESS = "ON_BUYBOX_SUCCESS";
    static constexpr Event<int> ON_BUYBOX_FAIL = "ON_BUYBOX_FAIL"; ///< the result code

    /// nID is the offer, not its item.
    uint32_t ReqBuyChest(int nID, int nCount);
    /// What the player has bought of an offer; empty if nothing.
    Ptr<BoxInfo> GetBoxInfoBuyID(int nID);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnBought(const CmdRspBuyBox& reply);
};

} // namespace zen
