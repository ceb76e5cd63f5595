#pragma once

#include "items/trade/BlackHeartShopConfigProxy.h"
#include "protocol/Records.h"

namespace zen {

/// What a trader offers, together with its row.
class BlackGoodsInfo : public Object {
public:
    /// Throws for unknown goods.
    explicit BlackGoodsInfo(Ptr<TradeHistoryInfo> offer);

    int InstId() const { return ItemVO->ID; }
    /// A key of the configuration texts.
    const std::string& Name() const { return ItemVO->m_Name; }
    int Quality() const { return std::max(ItemVO->m_Quality, 1); }
    std::string IconPath() const { return ItemVO->IconPath(); }
    int Cost() const { return ItemVO->m_Cost; }
    std::string Desc() const;
    /// What the stock and the player's limit leave.
    int CanBuyNum() const;

    const Ptr<TradeHistoryInfo> m_TradeHistoryInfo;
    const Ptr<BlackHeartShopItemVO> ItemVO;
};

} // namespace zen
