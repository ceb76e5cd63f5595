#include "rules/model/BuffAdvancedVO.h"

#include "login/LoginService.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"

namespace zen {

BuffAdvancedVO::BuffAdvancedVO(int nBuffID) : BuffVO(BuffConfProxy::GetInstance()->GetDataVOByID(nBuffID)) {}

BuffAdvancedVO::BuffAdvancedVO(Ptr<zen::ItemBuff> pItemBuff) : BuffAdvancedVO(pItemBuff->buff_id) {
    ItemBuff = std::move(pItemBuff);
}

bool BuffAdvancedVO::IsActive() const {
    if (!ItemBuff) return false;
    if (IsByNum() && ItemBuff->item_id != kInvasionItem) return ItemBuff->end_time != 0;
    return LoginService::GetInstance()->ServerTimeInt64() < ItemBuff->end_time;
}

bool BuffAdvancedVO::isCanShow() const {
    if (BuffVO->IsAlwaysShow || IsActive()) return true;
    return ItemConfProxy::GetInstance()->GetItemVOListByFuncID(BuffVO->ItemFunc).Any([](const Ptr<ItemVO>& item) {
        return item->IsProduct || ItemService::GetInstance()->GetUserItemCountByID(item->ID) > 0;
    });
}

} // namespace zen
