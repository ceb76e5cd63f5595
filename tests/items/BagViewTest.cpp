#include "items/bag/BuyItemView.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

class BagViewTest : public ViewTest {
protected:
    BagViewTest() { LogIn(); }

    /// Items that the bag's shop lists only while they are held.
    static List<int> HeldOnly() {
        List<int> ids;
        for (const Ptr<ItemVO>& item : ItemConfProxy::GetInstance()->GetSortedList()) {
            if (item->ShowType == ItemVO::kShownInBag && item->ItemFunc != ItemVO::kChestFunc && !item->IsProduct)
                ids.Add(item->ID);
        }
        return ids;
    }
    static List<int> Listed(const Ref<BuyItemView>& view) {
        List<int> ids;
        for (const Value& row : *view->GetComponentInChildren<SimpleVList>()->dataProvider())
            if (const auto item = row.As<ItemVO>()) ids.Add(item->ID);
        return ids;
    }
};

TEST_F(BagViewTest, TheShopListFollowsWhichItemsAreHeldNotOnlyHowMany) {
    const List<int> items = HeldOnly();
    ASSERT_GE(items.Count(), 3);
    const int gone = items[0], come = items[1], other = items[2];
    const auto bag = ItemService::GetInstance();
    bag->SetUserItemCount(gone, 1);
    bag->SetUserItemCount(other, 1);
    const Ref<BuyItemView> view = BuyItemView::Create();
    Settle();
    ASSERT_TRUE(Listed(view).Contains(gone));

    // A new record of the bag, as a fresh login brings, swaps one held item for another; the next change redraws.
    bag->GetUserPackDBItemList().FindBy(&DBItemInfo::item_id, gone)->item_id = come;
    bag->SetUserItemCount(other, 2);
    Settle();
    EXPECT_FALSE(Listed(view).Contains(gone));
    EXPECT_TRUE(Listed(view).Contains(come));
}

} // namespace
} // namespace zen
