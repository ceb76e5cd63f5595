/*
 * Chooses one row template for the whole list from its own settings, whatever data a row holds.
 */
#include "items/quickbuy/QuickBuyItemVList.h"

namespace zen {

void QuickBuyItemVList::Describe(Type<QuickBuyItemVList>& type) {
    type.Field("RenderPrefabs", &QuickBuyItemVList::RenderPrefabs)
        .Field("bIsShowItemNum", &QuickBuyItemVList::m_bIsShowItemNum);
}

void QuickBuyItemVList::onInit() {
    // Set before the base class initialises, so that its setup already finds the value.
    reuseRenders = false;
    SimpleVList::onInit();
}

Ptr<Template> QuickBuyItemVList::getRenderPrefab(const Value& data) {
    if (!m_bIsShowItemNum && !RenderPrefabs.Empty()) return RenderPrefabs.Last();
    if (RenderPrefabs.Count() > 1) return RenderPrefabs.First();
    return renderPrefab;
}

} // namespace zen
