/*
 * Joins a buff's table row with the player's record of it and works out from both whether the buff
 * runs and whether to list it.
 */
#include "rules/model/BuffAdvancedVO.h"

#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"

namespace zen {

BuffAdvancedVO::BuffAdvancedVO(int nBuffID) : BuffVO(BuffConfProxy::GetInstance()->GetDataVOByID(nBuffID)) {}

BuffAdvancedVO::BuffAdvancedVO(Ptr<zen::ItemBuff> pItemBuff) : BuffAdvancedVO(pItemBuff->buff_id) {
    ItemBuff = std::move(pItemBuff);
}

bool BuffAdvancedVO::IsActive() const {
    if (!ItemBuff) return false;
    // For a counted buff end_time is a number of uses: 3 means active and 0 used up. Compared with
    // the server time, 3 would look long past. The invasion buff is measured by time even if its
    // row says counted.
    if (IsByNum() && ItemBuff->item_id != kInvasionItem) return ItemBuff->end_time != 0;
    return LoginService::GetInstance()->ServerTimeInt64() < ItemBuff->end_time;
}

Ptr<ItemVO> BuffAdvancedVO::GrantingItem() const {
    return ItemBuff && ItemBuff->item_id > 0 ? ItemConfProxy::GetInstance()->FindDataVO(ItemBuff->item_id) : nullptr;
}

bool BuffAdvancedVO::isCanShow() const {
    const auto isObtainable = [](const Ptr<ItemVO>& item) {
        return item->IsProduct ||
               ItemService::GetInstance()->GetUserPackDBItemList().FindBy(&DBItemInfo::item_id, item->ID);
    };
    // The cheap tests come first; the item table and the bag are searched only for a buff that is
    // neither permanent on the list nor running.
    return BuffVO->IsAlwaysShow || IsActive() ||
           ItemConfProxy::GetInstance()->GetItemVOListByFuncID(BuffVO->ItemFunc).Any(isObtainable);
}

} // namespace zen
