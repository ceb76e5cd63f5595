#include "items/bag/ItemEffect.h"
#include "items/quickbuy/CashButton.h"
#include "items/quickbuy/QuickBuyAlertView.h"
#include "items/quickbuy/QuickBuyBuffPanel.h"
#include "items/quickbuy/QuickBuyItemRender.h"
#include "items/quickbuy/QuickBuyItemVList.h"
#include "items/quickbuy/QuickBuyItemView.h"
#include "items/quickbuy/QuickBuyResourceView.h"

namespace zen {

void RegisterItemsComponents() {
    RegisterComponents<ItemEffect, CashButton, QuickBuyItemRender, QuickBuyItemVList>();
    RegisterComponents<QuickBuyItemView, QuickBuyAlertView, QuickBuyResourceView, QuickBuyBuffPanel>();
}

} // namespace zen
