#include "items/bag/ItemEffect.h"
#include "items/quickbuy/CashButton.h"
#include "items/quickbuy/QuickBuyAlertView.h"
#include "items/quickbuy/QuickBuyItemRender.h"
#include "items/quickbuy/QuickBuyItemView.h"
#include "items/quickbuy/QuickBuyItemVList.h"

namespace zen {

void RegisterItemsComponents() {
    RegisterComponents<ItemEffect, CashButton, QuickBuyItemRender, QuickBuyItemVList>();
    RegisterComponents<QuickBuyItemView, QuickBuyAlertView>();
}

} // namespace zen
