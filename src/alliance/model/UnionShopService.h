#pragma once

#include "core/TService.h"

namespace zen {

class ItemVO;

/// The alliance store's stock: what the alliance holds for its members, how much of each, and who has asked for it.
/// The list lives in the alliance record of the login reply. Changes that arrive while no game scene is up wait, and
/// are applied (with their toasts) once one is.
class UnionShopService : public TService<UnionShopService> {
public:
    static constexpr Event<Ptr<CmdRspUnionItemChange>> ON_ITEM_CHANGE = "ON_ITEM_CHANGE";
    static constexpr Event<List<Ptr<UnionStoreHistory>>> ON_GET_SHOP_HISTORY_SUCCESS = "ON_GET_SHOP_HISTORY_SUCCESS";
    static constexpr Event<> ON_GET_SHOP_HISTORY_FAIL = "ON_GET_SHOP_HISTORY_FAIL";

    enum ChangeKind { Stocked = 1, Bought = 2, Wished = 3 };

    uint32_t CollectItem(int nID);
    /// Throws for a count of 0.
    uint32_t BuyItem(int nID, int nCount);
    uint32_t AddItem(int nID, int nCount);
    uint32_t GetUnionShopHistory();
    uint32_t GetUnionShopHistory(int nUnionID);

    int GetUnionShopItemCountByID(int nID) const;
    Ptr<DBUnionStoreInfo> GetDBUnionStoreInfoByID(int nID) const;
    /// The items in stock, in list order.
    List<Ptr<ItemVO>> GetUnionShopItemVOList() const;
    int GetUnionShopDirectoryItemCollectionCountByID(int nID) const;
    /// The record's own list, or a new empty one.
    List<int> GetUnionShopDirectoryItemCollectionListByID(int nID) const;

    bool SceneLoad() const { return m_bSceneLoad; }
    void SetSceneLoad(bool value);
    /// The changes that wait for a game scene.
    const List<Ptr<CmdRspUnionItemChange>>& Queued() const { return m_pItemInfoList; }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnReset() override;
    void OnDispose() override;

private:
    void HandleItemChange(const CmdRspUnionItemChange& pItemInfo);
    void OnLoadScene();
    static void Toast(int nItemID, int nCount);

    List<Ptr<CmdRspUnionItemChange>> m_pItemInfoList;
    bool m_bSceneLoad = false;
};

} // namespace zen
