#include "rules/model/BuffAdvancedVO.h"

#include "login/LoginService.h"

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
    // TODO(items): or any of ItemConfProxy GetItemVOListByFuncID(BuffVO->ItemFunc) IsProduct or has an entry in the bag
    return BuffVO->IsAlwaysShow || IsActive();
}

} // namespace zen
