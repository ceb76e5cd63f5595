/*
 * Checks how EventXMLVO wraps a live record of one of several event types, or a bare kind, and
 * derives from it a kind, a client table row, an end time and a status text. The records are built
 * by hand with small round times, so each expected end can be added up from its fields. The
 * mission cases instead place the begin time relative to kLoginTime, which lets them land exactly
 * on the borders between phases.
 */
#include "events/model/EventXMLVO.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "events/model/PvPService.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/tables/MissionEventConfProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class EventXMLVOTest : public GameTest {
protected:
    void SetUp() override { LogIn(); }
};

TEST_F(EventXMLVOTest, ALiveEntryTakesTheLastRowOfItsKind) {
    const EventXMLVO rank(Share(RankEventInfo{.status = 3, .type = 1}));
    EXPECT_EQ(rank.type, EventKind::Rank);
    // The ID comes from the client table, so this number has to follow when the rows of the Rank
    // kind change.
    EXPECT_EQ(rank.ClientVO->ID, 1005);
    EXPECT_TRUE(rank.isActive());
    EXPECT_FALSE(rank.IsComing());
    EXPECT_EQ(EventXMLVO(Share(RankEventInfo{.type = 2})).type, EventKind::BossRank);
    EXPECT_EQ(EventXMLVO(Share(GameDropEvent{.type = 1})).type, EventKind::DropType1);
    EXPECT_EQ(EventXMLVO(Share(GameDropEvent{.type = 2})).type, EventKind::DropOther);
    EXPECT_EQ(EventXMLVO(EventKind::BackFlow).ClientVO->Type, EventKind::BackFlow);
    // With neither a kind nor a record there is no table row, so ClientVO has to be tested before
    // it is used.
    EXPECT_FALSE(EventXMLVO().ClientVO);
    EXPECT_EQ(EventXMLVO::statusStr(4), LM::GetText("com@EventDetailStatus_4"));
    EXPECT_EQ(EventXMLVO::statusStr(5), "");
}

TEST_F(EventXMLVOTest, EachKindEndsItsOwnWay) {
    const auto params = ParamConfProxy::GetInstance();
    const int64_t ready = params->GetParam<int>("monster_rise_readytime");
    const int64_t lasting = params->GetParam<int>("monster_rise_durationtime");
    EXPECT_EQ(EventXMLVO(Share(UnionEventInfo{.begin_time = 1000, .status = 3})).ActiveEndTime(),
              1000 + ready + lasting);
    // The end depends on the status as well as the times: the begin that gave a real end at status
    // 3 gives 0 at status 5.
    EXPECT_EQ(EventXMLVO(Share(UnionEventInfo{.begin_time = 1000, .status = 5})).ActiveEndTime(), 0);
    EXPECT_EQ(EventXMLVO(Share(WorldEventInfo{.begin_time = 1000})).ActiveEndTime(), 0);
    // At status 4 all three intervals count: 1000 + 10 + 20 + 40 = 1070.
    EXPECT_EQ(
        EventXMLVO(Share(FightEventInfo{
                       .begin_time = 1000, .pre_interval = 10, .total_interval = 20, .end_interval = 40, .status = 4}))
            .ActiveEndTime(),
        1070);
    EXPECT_EQ(EventXMLVO(Share(RankEventInfo{.begin_time = 1000, .total_interval = 20, .status = 3})).ActiveEndTime(),
              1020);

    const auto zone = Share(InstanceEventInfo{.id = PvPService::kPvPEventID,
                                              .begin_time = 1000,
                                              .pre_time = 10,
                                              .total_time = 20,
                                              .gift_time = 40,
                                              .status = 4});
    EXPECT_EQ(EventXMLVO(zone).ActiveEndTime(), 1070);
    // After a suppression with no hinge on the gate, the reward period stands alone.
    Receive(
        CmdRspGetEventList{.k = 1, .instanece_event_info = {Share(InstanceEventInfo{.id = 3, .flag = 1})}, .type = 1});
    // Guards the next check: the same zone record gives 1070 before the suppression has ended and
    // the bare gift_time of 40 after it.
    ASSERT_TRUE(PvPService::GetInstance()->isRepressEnd());
    EXPECT_EQ(EventXMLVO(zone).ActiveEndTime(), 40);
}

TEST_F(EventXMLVOTest, AMissionEventCountsDownItsTasksThenItsClosing) {
    const Ptr<MissionEventV0> row = MissionEventConfProxy::GetInstance()->GetDataVOByID(1);
    // The offset moves the end of the task phase against the login second: 0 puts it exactly
    // there, -1 one second earlier.
    const auto atTaskEnd = [&](int64_t offset) {
        return Share(CmdReachMarkRecord{.eventId = 3,
                                        .begin_time = static_cast<uint32_t>(kLoginTime - row->ContinueTime + offset),
                                        .event_type = 1});
    };
    // The last second of the task phase still belongs to it, so the end is now and not yet the
    // closing phase's.
    const EventXMLVO atEnd(atTaskEnd(0));
    EXPECT_EQ(atEnd.ActiveEndTime(), kLoginTime);
    EXPECT_EQ(atEnd.ActiveEventStatusStr(), LM::GetText("com@MissionEventStatu0"));
    const EventXMLVO closing(atTaskEnd(-1));
    EXPECT_EQ(closing.ActiveEndTime(), kLoginTime - 1 + row->EndTime);
    EXPECT_EQ(closing.ActiveEventStatusStr(), LM::GetText("com@MissionEventStatu1"));
    // Here the closing phase ends exactly at the login. Unlike the task phase, its final second no
    // longer counts, so the end drops to 0 and the text to the finished status.
    const EventXMLVO over(atTaskEnd(-int64_t{row->EndTime}));
    EXPECT_EQ(over.ActiveEndTime(), 0);
    EXPECT_EQ(over.ActiveEventStatusStr(), LM::GetText("com@EventDetailStatus_3"));
}

} // namespace
} // namespace zen
