/*
 * Checks the chooser that offers the running events: which of its two rows holds the entries,
 * which mission entries show a hint, and how it closes. LogInWithEvents supplies the events in two
 * ways, mission records inside the login data and the other two in an event list received
 * afterwards. The tests then open the view and count nodes in the scene, so they depend on the
 * node paths of the prefab.
 */
#include "events/views/EventChooseView.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

class EventChooseViewTest : public ViewTest {
protected:
    /// The world story and the rank event run; `withMission` adds two mission events, the first able to draw.
    void LogInWithEvents(bool withMission) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        if (withMission) {
            // The points decide the hint: a record with 100 can draw, while one with 99 falls just
            // short.
            const auto record = [](int id, int points) {
                return Share(CmdReachMarkRecord{
                    .eventId = id, .begin_time = kLoginTime - 60, .accumulate = points, .event_type = 1});
            };
            player->home_user_data->db_reach_mark =
                Share(DBReachMark{.reach_mark_record = {record(1, 100), record(2, 99)}});
        }
        LogIn(player);
        Receive(CmdRspGetEventList{.k = 1,
                                   .world_event_list = {Share(WorldEventInfo{.id = 1001, .main_id = 102})},
                                   .type = 0,
                                   .rank_event_info = {Share(RankEventInfo{.inst_id = 501,
                                                                           .id = 5001,
                                                                           .begin_time = kLoginTime - 60,
                                                                           .total_interval = 3600,
                                                                           .status = 3,
                                                                           .type = 1})}});
    }
    static int EntriesUnder(std::string_view path) {
        return At(std::string("EventChooseView(Clone)/") + std::string(path))->ChildCount();
    }
};

TEST_F(EventChooseViewTest, AFewEntriesTakeTheShortRowAndMoreTheScrollingOne) {
    LogInWithEvents(false);
    const Ref<EventChooseView> chooser = EventChooseView::create();
    Settle();
    EXPECT_EQ(chooser->Entries().Count(), 2);
    EXPECT_EQ(EntriesUnder("Panel/mask/list"), 2);
    EXPECT_EQ(EntriesUnder("Panel/mask_2/list"), 0);
    ASSERT_TRUE(LastSent<CmdReqGetEventList>());
    // The first chooser must be gone before the second opens, because EntriesUnder finds its nodes
    // by the view's name and both would share it.
    chooser->closeself();
    Settle();

    LogInWithEvents(true);
    const Ref<EventChooseView> longer = EventChooseView::create();
    Settle();
    // The world story, the rank event and the two missions make four entries, which is enough to
    // switch to the other row.
    EXPECT_EQ(EntriesUnder("Panel/mask_2/list"), 4);
    const auto missions = longer->Entries().Where(
        [](const Ref<Node>& entry) { return bool(entry->GetComponent<EventChooseMissionEventRender>()); });
    ASSERT_EQ(missions.Count(), 2);
    // Mission entries keep the order of the login records, so the first is the one with 100
    // points.
    EXPECT_TRUE(missions[0]->Find("hottips")->ActiveSelf());
    EXPECT_FALSE(missions[1]->Find("hottips")->ActiveSelf());
    EXPECT_EQ(missions[1]->GetComponent<EventChooseMissionEventRender>()->MissionInfo()->eventId, 2);
}

TEST_F(EventChooseViewTest, TouchingEntriesClosesTheChooserOnce) {
    LogInWithEvents(false);
    const Ref<EventChooseView> chooser = EventChooseView::create();
    Settle();
    // The index lies far beyond the two entries and still closes the view. The second call arrives
    // while the first closing is pending and must do no harm.
    chooser->CloseViewFromIndex(99);
    chooser->CloseViewFromIndex(99);
    // Closing is deferred: the reference is still alive directly after the calls and turns false
    // once the view has been destroyed.
    EXPECT_TRUE(chooser);
    Pass(0.1);
    EXPECT_FALSE(chooser);
}

} // namespace
} // namespace zen
