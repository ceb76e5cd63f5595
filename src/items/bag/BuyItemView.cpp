/*
 * Keeps the shop list and the description in step with two events. A change in the bag runs
 * RefreshList, which OnStart also uses for the first fill, and a change of selection runs
 * OnSelectChange.
 */
#include "items/bag/BuyItemView.h"

#include "core/TEvent.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "store/tables/ProductConfProxy.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void BuyItemView::Describe(Type<BuyItemView>& type) {
    type.Field("m_DescText", &BuyItemView::m_DescText).Field("m_SimpleVList", &BuyItemView::m_SimpleVList);
}

Ref<BuyItemView> BuyItemView::Create() { return Instantiate<BuyItemView>(kTemplate); }

List<Ptr<ItemVO>> BuyItemView::Offered() {
    const auto items = ItemService::GetInstance();
    return ItemConfProxy::GetInstance()->GetSortedList().Where([&](const Ptr<ItemVO>& item) {
        // Chests are left out even when the player holds some.
        if (item->ShowType != ItemVO::kShownInBag || item->ItemFunc == ItemVO::kChestFunc) return false;
        // A product stays listed at a count of 0, while an item that is not sold disappears with
        // its last piece.
        return item->IsProduct || items->GetUserItemCountByID(item->ID) > 0;
    });
}

void BuyItemView::OnCreate() {
    BaseCanvas::OnCreate();
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &BuyItemView::RefreshList});
    // The session is only borrowed. Without one, no event changes the description and the hint set
    // below stays.
    if (const auto selection = ItemSelectSession::Existing()) {
        selection->Listen(ItemSelectSession::ON_SELECT_CHANGE, {this, &BuyItemView::OnSelectChange});
    }
    m_DescText->SetKey("ItemView@Hint");
}

void BuyItemView::OnStart() {
    BaseCanvas::OnStart();
    RefreshList();
}

void BuyItemView::RefreshList() {
    const List<Ptr<ItemVO>> offered = Offered();
    const Ptr<List<Value>> shown = m_SimpleVList->dataProvider();
    // Rows follow the bag by themselves; the list is rebuilt only when items come or go, which a count alone misses
    // when one item goes as another comes.
    const auto same = [&] {
        // A missing list counts as different, so it gets filled.
        if (!shown || shown->Count() != offered.Count()) return false;
        for (int i = 0; i < offered.Count(); ++i) {
            const Ptr<ItemVO> row = (*shown)[i].As<ItemVO>();
            // Compared by position, so a new order also rebuilds the list.
            if (!row || row->ID != offered[i]->ID) return false;
        }
        return true;
    };
    if (!same()) m_SimpleVList->SetDataProvider(offered);
}

// An item takes precedence over a product, and a choice with neither brings the hint back.
void BuyItemView::OnSelectChange(const ItemChoice& choice) {
    if (choice.item) return m_DescText->SetText(choice.item->Desc);
    if (choice.product) return m_DescText->SetText(choice.product->NoHtmlDesc());
    m_DescText->SetKey("ItemView@Hint");
}

} // namespace zen
