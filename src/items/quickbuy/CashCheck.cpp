#include "items/quickbuy/CashCheck.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "store/model/MonthCardService.h"
#include "ui/view/Alert.h"

namespace zen {

bool HasCashOrOfferShop(int64_t cost, const Ref<Node>& root) {
    if (ResourceUtil::GetValue(ResourceEnum::Cash) >= cost) return true;
    // TODO(store): HandleOpenShopCommand CheckCashAndGoShop(cost, root), whose question opens the premium shop
    Alert::Show(nullptr, LM::GetText("com@CashNotEnough"));
    return false;
}

bool HoldsPlatinumCard() {
    return MonthCardService::HasInstance() && MonthCardService::GetInstance()->isInPlatinumCard();
}

} // namespace zen
