/*
 * Compares the client's balance and bag with the sandbox's after a test, and moves both clocks
 * together during it.
 */
#include "tests/support/game/LinkedTest.h"

#include "items/bag/ItemService.h"

namespace zen {

void LinkedTest::TearDown() {
    if (!Login()->IsLogined()) return;
    const sandbox::Player player = m_Link.GetPlayer();
    EXPECT_EQ(Cash(), player.Cash());
    // The loop below walks the sandbox's items alone, so this count is what catches an extra item
    // in the client.
    EXPECT_EQ(Login()->Home()->pack_info->item_list.Count(), player.Data().pack_info->item_list.Count());
    for (const Ptr<DBItemInfo>& item : player.Data().pack_info->item_list) {
        EXPECT_EQ(Held(item->item_id), item->item_num) << "item " << item->item_id;
    }
}

void LinkedTest::Skip(int64_t seconds) {
    m_Link.GetWorld().Advance(seconds);
    Login()->SetServerTimeInt64(m_Link.GetWorld().Now());
    m_Link.Exchange();
}

int LinkedTest::Held(int itemId) { return ItemService::GetInstance()->GetUserItemCountByID(itemId); }

} // namespace zen
