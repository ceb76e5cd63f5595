/*
 * Registers the store's component types in one call, from whole views down to list rows and
 * buttons, along with the card award ship from the scene folder.
 */
#include "store/scene/CardAwardShip.h"
#include "store/views/BuyPlatinumCard.h"
#include "store/views/BuyProductView.h"
#include "store/views/BuyResourceView.h"
#include "store/views/MonthCardPanel.h"
#include "store/views/ProductCountDown.h"
#include "store/views/ProductInfoView.h"
#include "store/views/ProductInitView.h"
#include "store/views/ProductPanel.h"
#include "store/views/ProductRender.h"
#include "store/views/ProductText.h"

namespace zen {

// A type added to one of these lists also needs its header above, since the template arguments
// must be declared.
void RegisterStoreViewsComponents() {
    RegisterComponents<ProductText, ProductCountDown, ProductPanel, ProductRender, BuyProductView, ProductInitView>();
    RegisterComponents<ProductInfoView, ProductInfoHeroRender, ProductInfoHeroSkillRender, ProductInfoSpecialRender>();
    RegisterComponents<BuyResourceView, BuyResourceVList, ItemCashRender, ResourceProductPanel, ChargeBtn>();
    RegisterComponents<MonthCardPanel, CardAwardShip, BuyPlatinumCard>();
}

} // namespace zen
