#pragma once

#include "core/TService.h"

namespace zen {

/// The alliance workshop: its stock of ships and items and what it is building, kept in the alliance record of the
/// login reply, and the requests to take ships and items from it or have ships built at once.
class UnionWorkShopService : public TService<UnionWorkShopService> {
public:
    static constexpr Event<> ON_UNIONSHIP_CHANGE = "ON_UNIONSHIP_CHANGE";
    static constexpr Event<> ON_UNIONITEM_CHANGE = "ON_UNIONITEM_CHANGE";
    static constexpr Event<> ON_BUY_SHIP_SUCCESS = "ON_BUY_SHIP_SUCCESS";
    static constexpr Event<> ON_BUY_ITEM_SUCCESS = "ON_BUY_ITEM_SUCCESS";
    static constexpr Event<int> ON_BUILD_STATU_CHANGE = "ON_BUILD_STATU_CHANGE"; ///< The stop flag.

    uint32_t ReqGetUnionWorkShop(int unionID);
    /// A cash price of 0 takes ships from stock for personal alliance score; any other builds them at once.
    uint32_t ReqBuyUnionShip(int id, int num, int64_t cash);
    /// `id` is the item itself.
    uint32_t ReqBuyUnionItem(int id, int num, int cash);
    uint32_t ReqPauseUnionWorkShop(int flag);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnShipBought(const CmdRspBuyUnionShip& reply);
    void OnItemExchanged(const CmdRspExchangeUnionItem& reply);
    void OnShipsChanged(const CmdNoticeUnionShipChange& notice);
    void OnItemChanged(const CmdNoticeUnionItemChange& notice);
    void OnWorkShop(const CmdRspGetUnionWorkShop& reply);
    void OnStopped(const CmdRspStopWorkShop& reply);
    void OnItemsChanged(const CmdNoticeUnionItemListChange& notice);
    void NoticeQuickBuildSuccess(const UnionShipInfo& ship);
    void UpdateUnionItem(const Ptr<UnionIteminfo>& item);
};

} // namespace zen
