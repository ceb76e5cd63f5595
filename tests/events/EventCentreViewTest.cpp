/*
 * Drives the event centre through a simulated session: a login, the server's list of running
 * events and an XML schedule of announced ones go in, and the merged list, its new marks and the
 * views on screen are checked. Running events arrive through Receive and announcements through
 * Announce; EventXMLManager joins both when its list is asked for. Times are offsets from
 * kLoginTime, so an expected countdown is the offset less the seconds that have passed. Each test
 * logs in before it announces or receives anything.
 */
#include "engine/assets/Preferences.h"
#include "engine/ui/Label.h"
#include "events/model/EventXMLFromServerProxy.h"
#include "events/model/EventXMLManager.h"
#include "events/model/EventXMLVO.h"
#include "events/model/PvPService.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/views/EventChooseWithXMLView.h"
#include "events/views/EventPanel.h"
#include "events/views/rank/RankEventView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHour = 3600;
constexpr int kDay = 86'400;
constexpr std::string_view kEntry = "QuickHintView/EventPanel";
constexpr std::string_view kList = "EventChooseWithXMLView(Clone)/Panel/Scroll View/Viewport/Content";

class EventCentreViewTest : public ViewTest {
protected:
    /// A player past the tutorial, so that the event centre is unlocked.
    void LogInPastTutorial() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = 5;
        player->home_user_data->base_info->step_list = {13};
        LogIn(player);
    }
    // The event began an hour before the login, collects for total_interval from its beginning and
    // then hands out rewards for end_interval. With these numbers collecting ends 2 days 23 hours
    // after the login and the reward time one day later.
    static Ptr<RankEventInfo> Ranking(int status = 3) {
        return Share(RankEventInfo{.inst_id = 501,
                                   .id = 5001,
                                   .begin_time = kLoginTime - kHour,
                                   .total_interval = 3 * kDay,
                                   .end_interval = kDay,
                                   .status = status,
                                   .gift_id = 1,
                                   .type = 1});
    }
    // A row pairs an event id with a start in seconds relative to the login, negative for the
    // past. All rows of one call share the version, which is what the new marks are judged by.
    void Announce(const std::vector<std::pair<int, int>>& rows, int version = 1) {
        std::string xml = "<EventTime_Tab>";
        for (const auto& [id, start] : rows) {
            xml += fmt::format("<EventTime><et_id>{}</et_id><et_group>1</et_group><et_starttime>{}</et_starttime>"
                               "<et_ver>{}</et_ver></EventTime>",
                               id, int64_t{kLoginTime} + start, version);
        }
        const Ref<EventXMLFromServerProxy> schedule = EventXMLFromServerProxy::GetInstance();
        Frame();
        schedule->parseSerXML(xml + "</EventTime_Tab>");
    }
    /// The view list as kinds, with the two headers as they stand.
    static std::vector<int> Kinds(const List<Value>& list) {
        std::vector<int> kinds;
        // Headers are plain ints in the list, 100 above running entries and 1000 above announced
        // ones; any other item has to be an EventXMLVO and gives its kind.
        for (const Value& item : list) kinds.push_back(item.Is<int>() ? item.As<int>() : item.As<EventXMLVO>()->type);
        return kinds;
    }
    static std::vector<bool> NewMarks(const List<Value>& list) {
        std::vector<bool> marks;
        for (const Value& item : list) {
            // A header yields null here and is skipped, so an index into the marks is not an index
            // into the list.
            if (const Ptr<EventXMLVO> entry = item.As<EventXMLVO>()) marks.push_back(entry->isNew);
        }
        return marks;
    }
    static Ptr<EventXMLManager> Manager() { return EventXMLManager::Ready().Lock(); }
};

TEST_F(EventCentreViewTest, TheListPutsLiveEntriesUnderOneHeaderAndAnnouncedOnesUnderTheOther) {
    LogInPastTutorial();
    EXPECT_THAT(Manager()->ReGetEventXMLVOList(), IsEmpty());
    EXPECT_FALSE(Manager()->HasNewActiveEvent()); // nothing built yet

    // Coming: within a day. Unopened: within a week. 1004 and 1005 both start soon; 1002 is the world story's.
    Announce({{1004, 3 * kDay}, {1005, 6 * kHour}, {1002, 20 * kHour}, {1001, -2 * kDay}});
    // 1001 repeats weekly, so a base two days ago puts its next start five days ahead and it
    // counts as unopened. It still stands before 1004, which starts sooner, in three days.
    EXPECT_THAT(Kinds(Manager()->ReGetEventXMLVOList()), ElementsAre(1000, 5, 2, 1, 4));

    Receive(CmdRspGetEventList{.k = 1, .type = 0, .rank_event_info = {Ranking()}});
    const List<Value> list = Manager()->ReGetEventXMLVOList();
    EXPECT_THAT(Kinds(list), ElementsAre(100, 5, 1000, 5, 2, 1, 4));
    // The running entry carries no new mark. The four announced ones do, as none of them has been
    // opened.
    EXPECT_THAT(NewMarks(list), ElementsAre(false, true, true, true, true));
    EXPECT_TRUE(Manager()->hasActiveEvent());
    EXPECT_TRUE(Manager()->HasNewActiveEvent());
    EXPECT_FALSE(Manager()->HasCanGetEvent()); // no tier reached: the player has no points
}

TEST_F(EventCentreViewTest, OnlyTheFirstAnnouncementOfAKindIsNewAndOpeningItMarksItSeen) {
    LogInPastTutorial();
    // Two announcements of the world story, and a rank event whose announcement the player has opened.
    Announce({{1002, 4 * kHour}, {1002, 9 * kHour}, {1005, 2 * kDay}}, 2);
    // Recording the announced version as read has the effect of opening the entry: kind 5 was
    // announced with version 2 and is now read up to 2.
    EventWithXMLProxy::GetInstance()->SetVersionDicRead(5, 2);
    EXPECT_THAT(NewMarks(Manager()->ReGetEventXMLVOList()), ElementsAre(true, false, false));
    EXPECT_TRUE(Manager()->hasNewEvent());

    // The read version need not match exactly: 5 is above the announced 2, and that counts as seen
    // too.
    EventWithXMLProxy::GetInstance()->SetVersionDicRead(2, 5);
    EXPECT_THAT(NewMarks(Manager()->ReGetEventXMLVOList()), ElementsAre(false, false, false));
    EXPECT_FALSE(Manager()->hasNewEvent());
}

TEST_F(EventCentreViewTest, TheSidePanelOpensTheCentreWhichCountsDownAndRemembersWhenItClosed) {
    LogInPastTutorial();
    Receive(CmdRspGetEventList{.k = 1, .type = 0, .rank_event_info = {Ranking()}});
    Announce({{1005, 6 * kHour}, {1004, 3 * kDay}});
    EnterMainScreen();
    ASSERT_TRUE(At(kEntry)->IsActive());
    const auto entry = At(kEntry)->GetComponent<EventPanel>();
    EXPECT_EQ(entry->ShownCards().Count(), 2); // the rank event, live and announced; and the war, announced
    EXPECT_EQ(At(std::string(kEntry) + "/Statustext")->GetComponent<Label>()->Text(), "New event");
    Shot("event-entry");

    Tap(std::string(kEntry) + "/Button");
    ASSERT_TRUE(LastSent<CmdReqGetEventList>());
    EXPECT_EQ(LastSent<CmdReqGetEventList>()->type, 0);
    Pass(1.5);
    const auto list = At(kList)->GetComponent<SimpleVList>();
    EXPECT_THAT(Kinds(*list->dataProvider()), ElementsAre(100, 5, 1000, 5, 4));
    EXPECT_TRUE(At("EventChooseWithXMLView(Clone)/Panel/Tabs")->IsActive());
    // The headers take rows of their own: 0 and 2 are headers, 1 is the running rank event, and 3
    // and 4 are the announced entries.
    const auto rows = list->Rows();
    const auto time = [&](int row) {
        return rows[row]->GetNode()->Find("Panel/TimePanel/Text_2")->GetComponent<Label>()->Text();
    };
    // Collecting ends 2 days 23 hours after the login, and the clock has moved on by two seconds.
    // The six hours of the announced entry below lose the same two.
    EXPECT_EQ(time(1), "2d 22:59:58"); // to the end of the collecting phase
    EXPECT_EQ(time(3), "05:59:58");
    EXPECT_TRUE(rows[3]->GetNode()->Find("Panel/TitlePanel/NewObj")->IsActive());
    Shot("event-centre");

    // An announced entry leaves the centre open under its detail, and is no longer new.
    Tap(rows[3]->GetNode()->Find("Panel"));
    EXPECT_FALSE(rows[3]->GetNode()->Find("Panel/TitlePanel/NewObj")->IsActive());
    // The tap recorded version 1, the one Announce gives by default, as read for kind 5.
    EXPECT_EQ(*EventWithXMLProxy::GetInstance()->EventVersionDic().Find(5), 1);
    Settle();
    Tap("ComingEventDetailView(Clone)/Panel/CloseBtn");

    PressBack();
    Settle();
    EXPECT_FALSE(Scene::FindComponent<EventChooseWithXMLView>());
    // The stored closing time may differ by a second, because the clock can tick between the
    // closing and this comparison.
    EXPECT_NEAR(Preferences::GetInt(EventXMLManager::kClosedAtKey), Login()->ServerTimeInt32(), 1);
    EXPECT_FALSE(Manager()->HasNewActiveEvent());
    EXPECT_EQ(At(std::string(kEntry) + "/Statustext")->GetComponent<Label>()->Text(), "");

    // A running entry opens its event's view in place of the centre.
    Settle();
    Tap(std::string(kEntry) + "/Button");
    Pass(1.5);
    // The rows are fetched again, since those held above belonged to the centre that was closed.
    Tap(At(kList)->GetComponent<SimpleVList>()->Rows()[1]->GetNode()->Find("Panel/bg"));
    Settle();
    EXPECT_TRUE(Scene::FindComponent<RankEventView>());
    EXPECT_FALSE(Scene::FindComponent<EventChooseWithXMLView>());
}

TEST_F(EventCentreViewTest, ALiveEntryWhoseEndHasPassedDoesNotRebuildTheListAgainAndAgain) {
    LogInPastTutorial();
    const Ptr<RankEventInfo> late = Ranking();
    late->total_interval = kHour / 2;
    late->end_interval = kHour / 4; // its reward time ended a quarter of an hour ago
    Receive(CmdRspGetEventList{.k = 1, .type = 0, .rank_event_info = {late}});
    EventChooseWithXMLView::create();
    Pass(1.5);
    const auto list = At(kList)->GetComponent<SimpleVList>();
    const Ptr<List<Value>> shown = list->dataProvider();
    // Without this check two null lists would compare equal below and the test would pass with
    // nothing shown.
    ASSERT_TRUE(shown);
    Pass(3);
    // Comparing the pointers, not the contents, is what reveals a rebuild: a fresh list with equal
    // entries would be a different object.
    EXPECT_EQ(list->dataProvider(), shown);
}

TEST_F(EventCentreViewTest, AOneOffAnnouncementThatStartsRebuildsTheList) {
    LogInPastTutorial();
    Announce({{1005, 3}, {1004, 3 * kDay}});
    EventChooseWithXMLView::create();
    Pass(1.5);
    const auto list = At(kList)->GetComponent<SimpleVList>();
    // The start is three seconds after the login and about half of that has passed, so 1005 is
    // still announced.
    EXPECT_THAT(Kinds(*list->dataProvider()), ElementsAre(1000, 5, 4));
    EXPECT_FALSE(Scene::Find("EventChooseWithXMLView(Clone)/Panel/Tabs")); // no running header
    Pass(3);
    // The start has now passed. No event list reported 1005 as running, so it leaves the announced
    // part without appearing under a running header.
    EXPECT_THAT(Kinds(*list->dataProvider()), ElementsAre(1000, 4));
}

} // namespace
} // namespace zen
