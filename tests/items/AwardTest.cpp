/*
 * Checks how rewards are read, named and ranked, and how they change the bag once the server
 * grants them. The first tests work on AwardVO and the drop tables alone and need no player; those
 * that touch the bag or show chest contents log in first. Bag changes are judged both by the
 * counts in ItemService and by the events raised along the way, so the order of those events
 * matters.
 */
#include "core/ConfRow.h"
#include "items/awards/DropConfProxy.h"
#include "items/awards/RewardDropConfProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using AwardTest = GameTest;

// Builds the plain record that server messages carry, by way of AwardVO.
Ptr<AwardInfo> Award(AwardType type, int id, int count) { return New<AwardVO>(type, id, count)->AwardInfo; }

TEST_F(AwardTest, QualityRisesWithTheCountAndIsHighestWithoutOne) {
    // The pairs sit on the edges between the ranks: 19 is still rank 1 and 20 is rank 2, 499 is
    // rank 3 and 500 is rank 4. A count of 0 means that no amount is known and gets the top rank.
    const std::pair<int, int> cases[] = {{0, 5}, {19, 1}, {20, 2}, {499, 3}, {500, 4}, {2000, 5}};
    for (const auto& [count, quality] : cases) {
        EXPECT_EQ(New<AwardVO>(AwardType::AWARD_CASH, 0, count)->Quality(), quality) << count;
    }
}

TEST_F(AwardTest, NamesAndDescribesRewards) {
    // The parts are type, id and count, in that order.
    const auto ore = New<AwardVO>("1|2|12345", '|');
    EXPECT_EQ(ore->TextWithNum(), "Minerals ×12,345");
    EXPECT_EQ(ore->Desc(), "12,345 minerals, for buildings and hulls.");
    // The count of 5 is left out of a buffer's text.
    EXPECT_EQ(New<AwardVO>(AwardType::AWARD_BUFFER, 207, 5)->TextWithNum(), "Double Shifts");
    EXPECT_EQ(New<AwardVO>(AwardType::AWARD_ITEM, 207, 1)->Desc(), "Speeds up construction by 20% for 8h.");
    EXPECT_EQ(New<AwardVO>(AwardType::AWARD_ITEM, 1021, 1)->Icon(), "icon/item/item_3/1021");
    // Unknown ids and types give an empty text or the lowest rank instead of an error, whereas a
    // string with a part missing throws.
    EXPECT_EQ(New<AwardVO>(AwardType::AWARD_RES, 9, 1)->Text(), "");
    EXPECT_EQ(New<AwardVO>(77, 1, 1)->Quality(), 1);
    EXPECT_EQ(ItemVO::IconOf(-1), "icon/item/-1");
    EXPECT_THROW(New<AwardVO>("1|2", '|'), Error);
}

TEST_F(AwardTest, ListsOfUnequalLengthGiveNothing) {
    const ConfRow row = ConfRow::Parse("<T><R><a>2|2</a><b>18|19</b><c>5</c></R></T>", {"t", "T", "R"}).First();
    // Column b serves as both id and count, which is fine as long as the lengths match; the last
    // award pairs type 2 with id 19.
    EXPECT_EQ(AwardVO::Parse(row, "a", "b", "b").Last()->AwardInfo->id, 19);
    const ExpectError error("奖励解析错误!");
    EXPECT_TRUE(AwardVO::Parse(row, "a", "b", "c").Empty());
}

TEST_F(AwardTest, AHugeDropCountSaturates) {
    const auto drop = New<RewardDropVO>();
    drop->DropType = {1};
    drop->DropID = {1, 2};
    // Two ids but one type and one count make a single award. Five billion doesn't fit an int, so
    // it is held at the largest int instead of wrapping round.
    drop->DropCount = {5'000'000'000};
    ASSERT_EQ(drop->Awards().Count(), 1);
    EXPECT_EQ(drop->Awards().First()->AwardInfo->param, std::numeric_limits<int>::max());
    EXPECT_TRUE(RewardDropConfProxy::GetInstance()->OnGetAwardListByID(-5).Empty());
}

TEST_F(AwardTest, EveryChestHoldsThingsThatCanBeShown) {
    LogIn();
    for (const Ptr<ItemVO>& chest : ItemConfProxy::GetInstance()->GetItemVOListByFuncID(ItemVO::kChestFunc)) {
        const List<Ptr<AwardVO>> contents = DropConfProxy::GetInstance()->GetDropVoListByType(chest->ID);
        EXPECT_FALSE(contents.Empty()) << chest->Name;
        for (const Ptr<AwardVO>& award : contents) EXPECT_NE(award->Text(), "");
    }
}

TEST_F(AwardTest, AnUnknownItemDoesNotLoseTheOtherRewards) {
    LogIn();
    // Set up before the message, since the unknown id is reported while the awards are being
    // handled.
    const ExpectError error("99999");
    Receive(CmdNoticeChangeAward{.award_info = {
                                     Award(AwardType::AWARD_ITEM, 2101, 2),
                                     Award(AwardType::AWARD_ITEM, 99999, 1),
                                     Award(AwardType::AWARD_RES, 1, 500),
                                     Award(AwardType::AWARD_CASH, 0, 50),
                                     Award(AwardType::AWARD_ITEM, 2101, 1),
                                 }});
    // The item comes twice in one notice, 2 and then 1, and the second lies behind the unknown
    // one, so 3 proves that the loop went on.
    EXPECT_EQ(ItemService::GetInstance()->GetUserItemCountByID(2101), 3);
    EXPECT_EQ(ItemService::GetInstance()->ChestCount(), 3);
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 50);
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Energy), 0);
    // This event comes last, so its listeners find the bag already up to date.
    EXPECT_EQ(TakeEvents().back(), "GET_AWARDINFO");
}

TEST_F(AwardTest, ACountStopsAtZeroAndLeavesTheBag) {
    LogIn();
    const auto items = ItemService::GetInstance();
    items->SetUserItemCount(18, 3);
    // Taking 5 from 3 stops at 0. The event still carries the record, so listeners can see which
    // item ran out, though the bag no longer lists it.
    items->SubUserItem(18, 5);
    EXPECT_EQ(LastEvent(ItemService::ON_USER_PACK_CHANGE).Data().As<DBItemInfo>()->item_num, 0);
    // Item 19 was not held, so the event has no record to carry.
    items->SubUserItem(19, 1);
    EXPECT_FALSE(LastEvent(ItemService::ON_USER_PACK_CHANGE).Data());
    EXPECT_TRUE(items->GetUserPackDBItemList().Empty());

    // Empties the event record, so that the check below sees just the two refusals.
    TakeEvents();
    Refuse(CmdID::RspBatchOperation);
    Refuse(CmdID::RspBuyItem);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_USE_ITEM_FAIL", "ON_BUY_ITEM_FAIL"));
}

} // namespace

} // namespace zen
