/*
 * Passes both payment questions on to the store's own classes and keeps no state.
 */
#include "items/quickbuy/CashCheck.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "store/model/MonthCardService.h"
#include "store/views/HandleOpenShopCommand.h"
#include "ui/view/Alert.h"

namespace zen {

bool HasCashOrOfferShop(int64_t cost, const Ref<Node>& root) {
    return HandleOpenShopCommand::CheckCashAndGoShop(cost, root);
}

bool HoldsPlatinumCard() {
    // With no month card service yet, the answer is simply no.
    return MonthCardService::HasInstance() && MonthCardService::GetInstance()->isInPlatinumCard();
}

} // namespace zen
