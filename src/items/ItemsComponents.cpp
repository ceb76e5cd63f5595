/*
 * Names the components of the items folders, from award lists and the bag to chests, gifts, quick
 * buying and trade, and passes them as template arguments to RegisterComponents. The calls are
 * grouped roughly by feature, and the function keeps no state of its own. Data classes such as
 * AwardVO are absent because they derive from Object and not from Component.
 */
#include "items/awards/AwardEffctUI.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/AwardRender.h"
#include "items/awards/AwardShowUI.h"
#include "items/awards/InfoItemRender.h"
#include "items/awards/InviteCodeView.h"
#include "items/awards/ShowAwardListView.h"
#include "items/awards/ShowItemDetailView.h"
#include "items/bag/BuyItemView.h"
#include "items/bag/ItemEffect.h"
#include "items/bag/ItemMainView.h"
#include "items/bag/ItemRender.h"
#include "items/chests/ChestOpenUI.h"
#include "items/chests/ChestPanel.h"
#include "items/chests/ChestRenders.h"
#include "items/chests/ChestUsePanel.h"
#include "items/chests/TreasureChestView.h"
#include "items/gifts/SystemAwardRender.h"
#include "items/gifts/SystemAwardView.h"
#include "items/quickbuy/CashButton.h"
#include "items/quickbuy/QuickBuyAlertView.h"
#include "items/quickbuy/QuickBuyBuffPanel.h"
#include "items/quickbuy/QuickBuyDetectedView.h"
#include "items/quickbuy/QuickBuyItemRender.h"
#include "items/quickbuy/QuickBuyItemVList.h"
#include "items/quickbuy/QuickBuyItemView.h"
#include "items/quickbuy/QuickBuyResourceView.h"
#include "items/supply/PrizeBox.h"
#include "items/trade/BlackHeartShopView.h"

namespace zen {

// A name in the angle brackets must be declared by one of the headers above, so a new component
// needs both its include and a place in one of these lists. One header can supply several:
// AwardRender.h declares AwardRender and SquareAwardRender.
void RegisterItemsComponents() {
    RegisterComponents<ShowAwardListView, AwardRender, SquareAwardRender, AwardInfoView, InfoItemRender>();
    RegisterComponents<ShowItemDetailView, ShowItemView, AwardEffctUI, AwardShowUI, QuickBuyDetectedView>();
    RegisterComponents<ItemMainView, BuyItemView, ItemRender>();
    RegisterComponents<TreasureChestView, ChestPanel, ChestUsePanel, ChestOpenUI>();
    RegisterComponents<ChestForSaleRender, ChestItemRender, ChestInfoRender>();
    RegisterComponents<SystemAwardView, SystemAwardRender, PrizeBox, PrizeDialogView, PrizeBoxEffectCtr>();
    RegisterComponents<BlackHeartShopView, BlackHeartShopItem, BlackHeartShopChooseView>();
    RegisterComponents<ItemEffect, CashButton, QuickBuyItemRender, QuickBuyItemVList>();
    RegisterComponents<QuickBuyItemView, QuickBuyAlertView, QuickBuyResourceView, QuickBuyBuffPanel>();
    RegisterComponents<InviteCodeView>();
}

} // namespace zen
