/*
 * Keeps the alliance store's stock in step with the server and answers questions about it.
 * Requests are only sent; the stock changes when an item change message arrives. With a game scene
 * up, the change is applied at once through HandleItemChange, otherwise it joins a queue that
 * SetSceneLoad empties later. Amounts bought or added are worked out as the difference from the
 * stored count, so changes must be applied once each and in the order they came.
 */
#include "alliance/model/UnionShopService.h"

#include "base/Log.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/scene/Scene.h"
#include "hud/feedback/GameHint.h"
#include "hud/feedback/ListenEvent.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "ui/view/Alert.h"

#include <stdexcept>

namespace zen {
namespace {

// Null means there is no alliance record, which the readers below treat as an empty stock.
List<Ptr<DBUnionStoreInfo>>* Stock() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->union_data) return nullptr;
    return &login->LoginInfo()->union_data->store_info;
}

// A record without item info counts as item 0 with a count of 0, so the searches need no check of
// their own.
int IdOf(const DBUnionStoreInfo& record) { return record.item_info ? record.item_info->item_id : 0; }
int CountOf(const DBUnionStoreInfo& record) { return record.item_info ? record.item_info->item_num : 0; }

} // namespace

void UnionShopService::OnInitialize() {
    TService::OnInitialize();
    m_pItemInfoList.Clear();
    // The service may start after the scene is up, so the flag is taken from whether the scene's
    // listener can be found.
    m_bSceneLoad = bool(Scene::FindComponent<ListenEvent>());
    m_IsInit = true;
}

// Only the waiting changes are dropped. The scene flag stays, as a reset does not alter which
// scene is up.
void UnionShopService::OnReset() { m_pItemInfoList.Clear(); }

void UnionShopService::OnDispose() {
    m_pItemInfoList.Clear();
    TService::OnDispose();
}

uint32_t UnionShopService::CollectItem(int nID) {
    RequireInit();
    return Send(CmdReqMarkUnionItem{.item_id = nID});
}

uint32_t UnionShopService::BuyItem(int nID, int nCount) {
    RequireInit();
    // A count of 0 is refused before anything is sent, so the caller gets an exception and no
    // request goes out.
    if (nCount == 0) throw std::invalid_argument("UnionShopService - BuyItem 数量传入错误!");
    return Send(CmdReqBuyUnionItem{.item_id = nID, .item_num = nCount});
}

uint32_t UnionShopService::AddItem(int nID, int nCount) {
    RequireInit();
    if (nCount == 0) throw std::invalid_argument("UnionShopService - AddItem 数量传入错误!");
    return Send(CmdReqUpUnionItem{.item_id = nID, .item_num = nCount});
}

uint32_t UnionShopService::GetUnionShopHistory() { return GetUnionShopHistory(LoginService::GetInstance()->UnionID()); }

uint32_t UnionShopService::GetUnionShopHistory(int nUnionID) {
    RequireInit();
    return Send(CmdReqGetUnionstoreHistory{.union_id = nUnionID});
}

// Null when the item has no record. The count and wish queries below turn that into 0 or an empty
// list.
Ptr<DBUnionStoreInfo> UnionShopService::GetDBUnionStoreInfoByID(int nID) const {
    const List<Ptr<DBUnionStoreInfo>>* stock = Stock();
    return stock ? stock->Find([&](const Ptr<DBUnionStoreInfo>& record) { return IdOf(*record) == nID; }) : nullptr;
}

int UnionShopService::GetUnionShopItemCountByID(int nID) const {
    RequireInit();
    const Ptr<DBUnionStoreInfo> record = GetDBUnionStoreInfoByID(nID);
    return record ? CountOf(*record) : 0;
}

List<Ptr<ItemVO>> UnionShopService::GetUnionShopItemVOList() const {
    RequireInit();
    List<Ptr<ItemVO>> items;
    const List<Ptr<DBUnionStoreInfo>>* stock = Stock();
    if (!stock || !LoginService::GetInstance()->HasUnion()) return items;
    for (const Ptr<DBUnionStoreInfo>& record : *stock) {
        // A record may be there only because members asked for the item; it has a count of 0 and
        // is not in stock.
        if (CountOf(*record) != 0) items.Add(ItemConfProxy::GetInstance()->GetDataVOByID(IdOf(*record)));
    }
    return items;
}

int UnionShopService::GetUnionShopDirectoryItemCollectionCountByID(int nID) const {
    RequireInit();
    const Ptr<DBUnionStoreInfo> record = GetDBUnionStoreInfoByID(nID);
    return record ? record->request_uin_list.Count() : 0;
}

List<int> UnionShopService::GetUnionShopDirectoryItemCollectionListByID(int nID) const {
    RequireInit();
    const Ptr<DBUnionStoreInfo> record = GetDBUnionStoreInfoByID(nID);
    return record ? record->request_uin_list : List<int>();
}

// Passing true applies what has waited, while false only makes later changes wait.
void UnionShopService::SetSceneLoad(bool value) {
    m_bSceneLoad = value;
    OnLoadScene();
}

void UnionShopService::OnLoadScene() {
    if (!m_bSceneLoad || m_pItemInfoList.Empty()) return;
    // The queue is emptied before the changes are applied, so if handling one leads back here,
    // none is applied twice.
    const List<Ptr<CmdRspUnionItemChange>> queued = std::exchange(m_pItemInfoList, {});
    for (const Ptr<CmdRspUnionItemChange>& change : queued) HandleItemChange(*change);
}

void UnionShopService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // Every message of the connection comes here: the player's standing is looked up only for the service's own.
    const auto inAlliance = [] {
        const auto login = LoginService::GetInstance();
        return login->IsLogined() && login->HasUnion();
    };
    switch (pCsInfo->cmd) {
    case CmdID::RspUnionItemChange: {
        if (!inAlliance() || pCsInfo->result != 0) return;
        const Ptr<CmdRspUnionItemChange> change = BodyOf<CmdRspUnionItemChange>(*pCsInfo);
        if (!change) return Log::Error("RspUnionItemChange 回包数据错误!");
        // Applying a change can show an alert or a toast, which is why it waits for a scene.
        if (m_bSceneLoad) {
            HandleItemChange(*change);
        } else {
            m_pItemInfoList.Add(change);
        }
        // Listeners are told even when the change was only queued, and in that case the stock
        // still shows the old counts.
        return DispatchEvent(ON_ITEM_CHANGE, change);
    }
    case CmdID::RspGetUnionstoreHistory: {
        if (!inAlliance()) return;
        if (pCsInfo->result != 0) return DispatchEvent(ON_GET_SHOP_HISTORY_FAIL);
        const Ptr<CmdRspGetUnionstoreHistory> reply = BodyOf<CmdRspGetUnionstoreHistory>(*pCsInfo);
        if (!reply) return Log::Error("RspGetUnionstoreHistory 回包数据错误!");
        return DispatchEvent(ON_GET_SHOP_HISTORY_SUCCESS, reply->hitory_list);
    }
    default: return;
    }
}

const HeardBy<UnionShopService> kUnionShopServiceHears{CmdID::RspUnionItemChange, CmdID::RspGetUnionstoreHistory};

void UnionShopService::HandleItemChange(const CmdRspUnionItemChange& pItemInfo) {
    const Ptr<DBUnionStoreInfo>& changed = pItemInfo.store_info;
    List<Ptr<DBUnionStoreInfo>>* stock = Stock();
    if (!changed || !stock) return;
    const int id = IdOf(*changed);
    // The index is -1 when the item has no record yet, and each kind of change below treats that
    // case differently.
    const int index = stock->FindIndex([&](const Ptr<DBUnionStoreInfo>& record) { return IdOf(*record) == id; });
    const bool mine = pItemInfo.user == LoginService::GetInstance()->UID();
    switch (pItemInfo.type) {
    // Only the list of askers is taken over, so the stored count is untouched. A first wish for an
    // unknown item creates its record.
    case Wished:
        if (index >= 0) {
            (*stock)[index]->request_uin_list = changed->request_uin_list;
        } else {
            stock->Add(changed);
        }
        if (mine) {
            // The list in the message is the one after the toggle: if the player is in it the wish
            // was just made, otherwise it was withdrawn.
            const bool wishing = changed->request_uin_list.Contains(pItemInfo.user);
            Alert::Show(nullptr, LM::GetText(wishing ? "com@UnionItemChange2" : "com@UnionItemChange3"));
        }
        return;
    case Bought: {
        // Without a record of the stock before, there is nothing to tell what was bought: credit nothing.
        int bought = 0;
        if (index >= 0) {
            // This must be read before the record is overwritten. With 10 in stock and 7 left in
            // the message, 3 were bought.
            bought = CountOf(*(*stock)[index]) - CountOf(*changed);
            if (CountOf(*changed) != 0) {
                (*stock)[index]->item_info = changed->item_info;
            } else {
                // A sold-out item loses its whole record, including the list of those who asked
                // for it.
                stock->RemoveAt(index);
            }
        }
        // The stock changes for everybody's purchase, but only the buyer's own bag is credited.
        if (!mine || bought <= 0) return;
        ItemService::GetInstance()->AddUserItem(id, bought);
        return Toast(id, bought);
    }
    case Stocked: {
        int added = CountOf(*changed);
        if (index >= 0) {
            // Again the old count is needed first: going from 4 to 9 toasts 5. For an item without
            // a record, the full count is what was added.
            added = CountOf(*changed) - CountOf(*(*stock)[index]);
            (*stock)[index]->item_info = changed->item_info;
        } else {
            stock->Add(changed);
        }
        if (mine) Toast(id, added);
        return;
    }
    default: return;
    }
}

void UnionShopService::Toast(int nItemID, int nCount) {
    const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(nItemID);
    // An item missing from the configuration gets no toast; the stock and the bag have been
    // updated by then.
    if (!item) return;
    GameHint::Show(LM::GetText("com@UnionItemChange1", item->Name, nCount), TResources::LoadSprite(item->Icon()), true);
}

} // namespace zen
