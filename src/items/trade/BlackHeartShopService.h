#pragma once

#include "core/TService.h"

namespace zen {

class BlackGoodsInfo;

/// The trade centre, where traders call for a while and sell for a currency of their own.
class BlackHeartShopService : public TService<BlackHeartShopService> {
public:
    static constexpr Event<> CONST_EXCHANGE_SUCCESS{1};
    static constexpr Event<> CONST_EXCHANGE_FAIL{2};

    static constexpr int kOpeningLevel = 3;
    static constexpr uint64_t kAllTraders = 0;

    /// The traders' visits, also those to come. Empty until the server has told them.
    Ptr<CmdRspTradeNpc> CurrentTradeNpc;

    bool IsOpenTrade() const;
    /// The visit that is going on, whatever the player's level; empty if there is none.
    Ptr<GameTradeHistory> GetGameTradeHistory() const;
    List<Ptr<BlackGoodsInfo>> GetGoodsInfoByGameTradeHistory(const Ptr<GameTradeHistory>& pHistory) const;
    List<Ptr<BlackGoodsInfo>> GetAllGoodsInfo() const;

    uint32_t reqGetTradeHistoryByNPCId(uint64_t npcId);
    uint32_t ReqExChange(uint64_t npcId, int nGoodsID, int nCount);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnTraders(const Ptr<CsInfo>& pCsInfo);
    void OnExchanged(const Ptr<CsInfo>& pCsInfo);
    void ReplaceVisit(const Ptr<GameTradeHistory>& visit);
};

} // namespace zen
