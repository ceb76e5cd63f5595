/*
 * Feeds hand-made buff messages to the client and checks what the buff services report afterwards.
 * No server takes part, so the tests set end times relative to the client's clock and move that
 * clock with Pass. A received record stays stored, and whether it counts is worked out from its
 * end time, count or stacks when asked. The tests also watch which events follow a message, since
 * a message with missing parts is announced too.
 */
#include "rules/model/BuffService.h"

#include "rules/model/ProtectZoneBuffService.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// A buff id, not an item id. Its end_time is read as a count, with zero meaning used up.
constexpr int kCountedLicense = 201;
constexpr int kBuildPenalty = 701;

class BuffServiceTest : public StationTest {
protected:
    static Ptr<BuffService> Buffs() { return BuffService::GetInstance(); }
    static bool IsActive(int id) { return Buffs()->GetBuffAdvancedVOByID(id)->IsActive(); }

    // Delivers a single record as a server notice; it takes the place of an earlier record with
    // the same buff id.
    void Grant(ItemBuff buff) { Receive(CmdRspNoticeBuffChange{.item_buff = {Share(buff)}}); }
};

TEST_F(BuffServiceTest, TheLatestRecordOfABuffCountsUntilItsTimeIsUp) {
    // The second record wins although it ends sooner. Both are announced, but one entry is left in
    // the list.
    Receive(CmdRspNoticeBuffChange{.item_buff = {Share(ItemBuff{.buff_id = 1, .end_time = Now() + 900}),
                                                 Share(ItemBuff{.buff_id = 1, .end_time = Now() + 2})}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BUFF_CHANGE", "ON_BUFF_CHANGE"));
    EXPECT_EQ(Buffs()->GetALLItemBuffList().Count(), 1);
    EXPECT_TRUE(Buffs()->isCityInInvincible());
    // Past the 2 seconds of the second record, far short of the 900 of the first, so a leftover of
    // the first would show.
    Pass(2.1);
    EXPECT_FALSE(Buffs()->isCityInInvincible());
    EXPECT_FALSE(IsActive(1));
}

TEST_F(BuffServiceTest, ACountedBuffIgnoresTheClockUnlessItIsTheInvasion) {
    Grant({.buff_id = kCountedLicense, .end_time = 5});
    EXPECT_TRUE(IsActive(kCountedLicense));
    Grant({.buff_id = kCountedLicense, .end_time = 0});
    EXPECT_FALSE(IsActive(kCountedLicense));
    // With the invasion item the same buff goes by the clock again, and 5 is long past.
    Grant({.item_id = BuffAdvancedVO::kInvasionItem, .buff_id = kCountedLicense, .end_time = 5});
    EXPECT_FALSE(IsActive(kCountedLicense));
}

TEST_F(BuffServiceTest, APenaltyIsListedOnlyWhileItRuns) {
    const auto listed = [] {
        return Buffs()->GetBuffAdvancedVOListByType(3).Map([](const auto& buff) { return buff->BuffVO->ID; });
    };
    Grant({.buff_id = 9999, .end_time = Now() + 60});
    EXPECT_THAT(listed(), Not(Contains(kBuildPenalty)));
    Grant({.buff_id = kBuildPenalty, .end_time = Now() + 60});
    EXPECT_THAT(listed(), Contains(kBuildPenalty));
}

TEST_F(BuffServiceTest, EventBuffsAreReplacedWholeAndFilteredByTimeAndStacks) {
    const auto buff = [](int id, uint32_t end, int stacks) {
        return Share(EventBuff{.buff_id = id, .end_time = end, .buff_num = stacks});
    };
    JoinAlliance();
    // Buff 1 stays because an end time of 0 means no end, 2 has no stacks, 3 ends this very
    // second, and 4 has 9 seconds left. The last value, 42, becomes the player's cash.
    Receive(CmdNoticeEventBuff{{buff(1, 0, 2), buff(2, 0, 0), buff(3, Now(), 1), buff(4, Now() + 9, 1)}, nullptr, 42});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_EVENT_BUFF_CHANGE"));
    EXPECT_THAT(Buffs()->GetEventBuffList().Map(&EventBuff::buff_id), ElementsAre(1, 4));
    EXPECT_THAT(Buffs()->GetPVPEventBuffList().Map(&EventBuff::buff_id), ElementsAre(4));
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 42);

    // An empty notice clears the list, because a notice replaces the old buffs instead of adding
    // to them.
    Receive(CmdNoticeEventBuff{});
    EXPECT_FALSE(Buffs()->HaveEventBuff());
}

TEST_F(BuffServiceTest, SurvivesMissingRecords) {
    Home().buff_info = nullptr;
    Home().union_user_info = nullptr;
    Grant({.buff_id = 1, .end_time = Now() + 60});
    Receive(CmdNoticeEventBuff{.event_buff_list = {New<EventBuff>()}});
    const ExpectError noBuff("item_buff == null");
    Receive(CmdRspAddBuff{});
    // One event for each of the three messages, even for the reply that was reported as an error.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BUFF_CHANGE", "ON_EVENT_BUFF_CHANGE", "ON_BUFF_CHANGE"));
    EXPECT_FALSE(Buffs()->isCityInInvincible());
    EXPECT_FALSE(Buffs()->HaveEventBuff());
}

TEST_F(BuffServiceTest, ATicketToTheProtectZoneIsGoodForADay) {
    const auto zone = ProtectZoneBuffService::GetInstance();
    const auto issue = [&](int ticket, int age) {
        Receive(CmdRspNoticeProtectInfo{
            Share(DBProtectInfo{.tickit = ticket, .tickit_begin_time = Now() - age, .rob_times = 3})});
    };
    // One second short of a day is still good; exactly a day, as issued next, is not.
    issue(1, kSecondsPerDay - 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("PROTECT_ZONE_BUFF_CHANGE"));
    EXPECT_TRUE(zone->CanJumpToProtectZone());
    EXPECT_EQ(zone->ProtectZoneBuffNum(), 3);
    issue(1, kSecondsPerDay);
    EXPECT_FALSE(zone->CanJumpToProtectZone());
    // Ticket 0 means no ticket, so the 3 in rob_times does not count however fresh the record is.
    issue(0, 0);
    EXPECT_EQ(zone->ProtectZoneBuffNum(), 0);
}

} // namespace
} // namespace zen
