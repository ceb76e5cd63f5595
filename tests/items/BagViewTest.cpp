/*
 * Checks two ways in which the bag's shop can fall out of step with its data: a list that must be
 * redrawn when other items are held, and a row that shows a different item by the time a question
 * is answered. Items are picked from the item table by their properties instead of by fixed ids.
 * Counts go in through ItemService, and the outcome is read from the list's data or from the last
 * request sent to the server.
 */
#include "items/bag/BuyItemView.h"
#include "items/bag/HandleUseItemCommand.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemRender.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "rules/tables/BuffConfProxy.h"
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
            // Chests and products are left out, so that holding one is what decides whether an
            // item is listed.
            if (item->ShowType == ItemVO::kShownInBag && item->ItemFunc != ItemVO::kChestFunc && !item->IsProduct)
                ids.Add(item->ID);
        }
        return ids;
    }
    // Rows that hold something other than an item are skipped.
    static List<int> Listed(const Ref<BuyItemView>& view) {
        List<int> ids;
        for (const Value& row : *view->GetComponentInChildren<SimpleVList>()->dataProvider())
            if (const auto item = row.As<ItemVO>()) ids.Add(item->ID);
        return ids;
    }
};

TEST_F(BagViewTest, TheShopListFollowsWhichItemsAreHeldNotOnlyHowMany) {
    const List<int> items = HeldOnly();
    // Three different items are needed: one to lose, one to gain and one whose count triggers the
    // redraw.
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
    // Two items are held before and after, so comparing how many there are would miss the swap;
    // the ids must be compared.
    bag->SetUserItemCount(other, 2);
    Settle();
    EXPECT_FALSE(Listed(view).Contains(gone));
    EXPECT_TRUE(Listed(view).Contains(come));
}

TEST_F(BagViewTest, ABuffQuestionAnsweredAfterItsRowMovedOnUsesNothing) {
    const auto buffs = BuffConfProxy::GetInstance();
    // Looks for an item that can be used from the bag and whose function has a buff in the table,
    // as no other kind leads to the question.
    const Ptr<ItemVO> asked = ItemConfProxy::GetInstance()->GetSortedList().Find([&](const Ptr<ItemVO>& item) {
        constexpr int kFirstShipLicence = 30, kLastShipLicence = 35; // refused before any question
        if (item->ItemFunc >= kFirstShipLicence && item->ItemFunc <= kLastShipLicence) return false;
        if (!item->InventoryUse || !HandleUseItemCommand::IsBuffFunc(item->ItemFunc)) return false;
        return bool(buffs->GetBuffVOByItemFunc(item->ItemFunc));
    });
    ASSERT_TRUE(asked);
    // Its buff runs already, so using it asks first whether to replace it.
    const int buff = buffs->GetBuffVOByItemFunc(asked->ItemFunc)->ID;
    const uint32_t now = Login()->ServerTimeUInt32();
    // The end lies 600 s ahead, so the buff is still running when the item is used.
    Receive(CmdRspNoticeBuffChange{
        .item_buff = {Share(ItemBuff{.item_id = asked->ID, .buff_id = buff, .end_time = now + 600})}});
    const List<int> others = HeldOnly();
    const Ptr<ItemVO> other = ItemConfProxy::GetInstance()->GetDataVOByID(others[0]);
    ItemService::GetInstance()->SetUserItemCount(asked->ID, 2);
    const Ref<BuyItemView> view = BuyItemView::Create();
    Settle();
    const Ref<ItemRender> row = view->GetComponentInChildren<ItemRender>();
    ASSERT_TRUE(row);
    // The first round answers with the row unchanged and proves that a yes does send the request.
    // Without it, the silence in the second round would prove nothing.
    for (const bool movedOn : {false, true}) {
        row->SetData(asked);
        // Clears the sent requests, or the second round would find the one from the first.
        Server().Forget();
        row->OnBtnClick();
        Settle();
        // The row is given another item while the question is still open, as happens when a list
        // reuses its rows.
        if (movedOn) row->SetData(other);
        Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
        Settle();
        const auto sent = LastSent<CmdReqAddBuff>();
        // Here 0 stands for no request at all.
        EXPECT_EQ(sent ? sent->item_id : 0, movedOn ? 0 : asked->ID) << movedOn;
    }
}

} // namespace
} // namespace zen
