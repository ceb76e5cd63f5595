/*
 * Joins a trader's offer to its configuration row and works out how many units can still be
 * bought.
 */
#include "items/trade/BlackGoodsInfo.h"

#include "core/LMForConf.h"

namespace zen {

// The offer has been moved away by the time ItemVO is set, so the row is found through
// m_TradeHistoryInfo, which must stay declared before ItemVO.
BlackGoodsInfo::BlackGoodsInfo(Ptr<TradeHistoryInfo> offer)
    : m_TradeHistoryInfo(std::move(offer)),
      ItemVO(BlackHeartShopConfigProxy::GetInstance()->GetDataVOByID(m_TradeHistoryInfo->trade_info->trade_item_id)) {}

std::string BlackGoodsInfo::Desc() const { return LMForConf::GetText(ItemVO->m_Describe); }

// A limit of 0 means none, and the stock alone counts. With a limit of 5, 3 bought and 10 in
// stock, the smaller of 2 and 10 gives 2.
int BlackGoodsInfo::CanBuyNum() const {
    const TradeInfo& trade = *m_TradeHistoryInfo->trade_info;
    if (trade.trade_limit_num == 0) return trade.trade_item_num;
    if (m_TradeHistoryInfo->buy_num >= trade.trade_limit_num) return 0;
    return std::min(trade.trade_limit_num - m_TradeHistoryInfo->buy_num, trade.trade_item_num);
}

} // namespace zen
