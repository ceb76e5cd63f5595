#pragma once

#include "core/TService.h"

namespace zen {

class ItemVO;

/// The player's bag, which it edits in the login state, and the requests that buy and use items.
/// It is initialised as soon as it exists.
class ItemService : public TService<ItemService> {
public:
    /// The entry, with 0 if it has just gone; empty if there was none and is none.
    static constexpr Event<Ptr<DBItemInfo>> ON_USER_PACK_CHANGE = "ON_USER_PACK_CHANGE";
    static constexpr Event<Ptr<CmdRspUseItem>> ON_USE_ITEM_SUCCESS = "ON_USE_ITEM_SUCCESS";
    static constexpr Event<int> ON_USE_ITEM_FAIL = "ON_USE_ITEM_FAIL"; ///< The server's result code.
    static constexpr Event<Ptr<DBItemInfo>> ON_BUY_ITEM_SUCCESS = "ON_BUY_ITEM_SUCCESS";
    static constexpr Event<int> ON_BUY_ITEM_FAIL = "ON_BUY_ITEM_FAIL";  ///< The server's result code.
    static constexpr Event<> ON_HOTPOINT_CHANGE = "ON_HOTPOINT_CHANGE"; ///< ChestCount was set.

    /// What several items are used on at once.
    enum class BatchKind { Player = 1, Hero = 2, Job = 3 };

    ItemService() { Initialize(); }

    /// The bag itself. When nobody is logged in, an empty list that is good until the next call.
    List<Ptr<DBItemInfo>>& GetUserPackDBItemList();
    int GetUserItemCountByID(int nID);

    // A count never falls below 0, and at 0 the entry leaves the bag.

    /// Takes over a total from a reply, which may be absent.
    void SetUserItemCount(const Ptr<DBItemInfo>& pItemInfo);
    void SetUserItemCount(int nID, int nCount);
    /// Throws for an unknown item.
    void AddUserItem(int nID, int nCount);
    void SubUserItem(int nID, int nCount);

    /// The chests that have come in since the player last looked.
    int ChestCount() const { return m_ChestCount; }
    void SetChestCount(int value);
    /// Counts all chests in the bag as new.
    void GetUserChestCount();
    int HeldChests();

    // Requests. With bBuyFirst the server buys the items with premium currency, and then uses them.

    uint32_t UseItem(int nID, bool bBuyFirst = false, int nCount = 1);
    uint32_t BuyItem(int nID, int nCount = 1);
    uint32_t BuyItem(const Ptr<ItemVO>& pItemVO, int nCount = 1);
    uint32_t UseMultipleItem(int nID, int nCount, BatchKind kind, int nProgressInst, int nHeroInst, bool bBuyFirst);
    uint32_t UseMultipleItem(int nID, int nCount, bool bBuyFirst);
    uint32_t UseMultipleItem(int nID, int nCount, const Ptr<ProgressInfo>& pProgressInfo, bool bBuyFirst);
    uint32_t UseMultipleItem(int nID, int nCount, const Ptr<HeroInfo>& pHeroInfo, bool bBuyFirst);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void HandleRspUseItem(const Ptr<CmdRspUseItem>& reply);
    void OnBought(const CmdRspBuyItem& reply);
    void OnBatchUsed(const CmdRspBatchOperation& reply);

    List<Ptr<DBItemInfo>> m_NobodysBag;
    int m_ChestCount = 0;
};

} // namespace zen
