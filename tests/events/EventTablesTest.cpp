/*
 * Checks the tables and models behind the events without opening a view: the rows for each kind,
 * the versions a player has seen, the announcement schedule, grouped buffs and the mission tables.
 * The schedule tests log in first, then pass XML through Schedule, which parses it into the shared
 * EventXMLFromServerProxy; the lists of coming and unopened events are read from there. Since the
 * proxies are shared instances, a test that needs a known state sets it up itself by parsing or
 * initialising again.
 */
#include "engine/assets/Preferences.h"
#include "events/model/EventBuffVO.h"
#include "events/model/EventXMLFromServerProxy.h"
#include "events/tables/EventBuffProxy.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/tables/TerminateServerConfProxy.h"
#include "rules/tables/FuncDescVO.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventTablesTest : public GameTest {
protected:
    /// One schedule row for server group 1; `start` is relative to now.
    static std::string Row(int id, int start, std::string group = "1", int version = 1) {
        return fmt::format("<EventTime><et_id>{}</et_id><et_group>{}</et_group><et_starttime>{}</et_starttime>"
                           "<et_ver>{}</et_ver></EventTime>",
                           id, group, int64_t{kLoginTime} + start, version);
    }
    // Parsing replaces the rows of an earlier call, and the proxy is returned so that a test can
    // query it directly.
    Ref<EventXMLFromServerProxy> Schedule(const std::string& rows) {
        const Ref<EventXMLFromServerProxy> schedule = EventXMLFromServerProxy::GetInstance();
        Frame();
        schedule->parseSerXML("<EventTime_Tab>" + rows + "</EventTime_Tab>");
        return schedule;
    }
    static std::vector<int> Ids(const List<Ptr<EventServerVO>>& rows) {
        std::vector<int> ids;
        for (const Ptr<EventServerVO>& row : rows) ids.push_back(row->ID);
        return ids;
    }
};

constexpr int kHour = 3600;
constexpr int kDay = 86'400;

TEST_F(EventTablesTest, EveryKindHasARowAndTheLastRowOfAKindCounts) {
    const auto table = EventWithXMLProxy::GetInstance();
    // These thirteen kinds are also the number of entries the seen versions start with.
    for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 103, 104}) {
        const Ptr<EventClientVO> row = table->GetEventClientVOForShowByType(kind);
        ASSERT_TRUE(row) << kind;
        EXPECT_FALSE(row->Title.empty()) << kind;
    }
    EXPECT_EQ(table->GetEventClientVOForShowByType(5)->ID, 1005); // the schedule's row comes after the kind's own
    EXPECT_EQ(table->GetDataVOByID(4)->BGIconStr(), "icon/event/icon/4");
    EXPECT_TRUE(table->GetDataVOByID(4)->CanGet);
    EXPECT_FALSE(table->GetDataVOByID(1)->CanGet);
    // An unknown kind gives null, so callers have to check the result.
    EXPECT_FALSE(table->GetEventClientVOForShowByType(55));
    for (const int buff : {EventBuffBaseVO::kOccupy, EventBuffBaseVO::kAvoidance, EventBuffBaseVO::kServerFightDefence})
        EXPECT_TRUE(EventBuffProxy::GetInstance()->FindDataVO(buff)) << buff;
    // A closing message is found by the index of its day limit, so both lists must have the same
    // length.
    EXPECT_EQ(TerminateServerConfProxy::GetInstance()->GetDataVOByID(1)->MessageList.Count(),
              TerminateServerConfProxy::GetInstance()->GetDataVOByID(1)->LeftDayList.Count());
}

TEST_F(EventTablesTest, SeenVersionsAreKeptInThePreferencesInTheirOrder) {
    const auto table = EventWithXMLProxy::GetInstance();
    // With the key deleted, initialising falls back to the default text, which holds version 0 for
    // each of the thirteen kinds.
    Preferences::DeleteKey(EventWithXMLProxy::kVersionKey);
    table->InitializeVersionDic();
    EXPECT_EQ(table->EventVersionDic().Count(), 13);
    // One entry is 18 characters long. With the separator and the second entry short of its
    // closing brace that makes 18 + 1 + 17 = 36.
    EXPECT_EQ(EventWithXMLProxy::InitEventJson().substr(0, 36), R"({"type":1,"ver":0}|{"type":2,"ver":0)");

    // The part that cannot be parsed is dropped, and the valid entry beside it is kept.
    Preferences::SetString(EventWithXMLProxy::kVersionKey, R"({"type":5,"ver":2}|garbage)");
    table->InitializeVersionDic();
    table->SetVersionDicRead(9, 3);
    // Kind 5 is updated in its place while 9 was appended, so 5 stays first. Each change reaches
    // the preferences without a separate save.
    table->SetVersionDicRead(5, 4);
    EXPECT_EQ(Preferences::GetString(EventWithXMLProxy::kVersionKey), R"({"type":5,"ver":4}|{"type":9,"ver":3})");
    Preferences::SetString(EventWithXMLProxy::kVersionKey, "");
    table->InitializeVersionDic();
    EXPECT_TRUE(table->EventVersionDic().Empty());
}

TEST_F(EventTablesTest, TheScheduleListsComingAndUnopenedEventsOfTheOwnGroup) {
    LogIn();
    // The windows are a day and a week. 1005 and 1009 are unique kinds; 1002 is not.
    const Ref<EventXMLFromServerProxy> schedule =
        Schedule(Row(1005, 10 * kHour) + Row(1005, 2 * kHour) + Row(1002, 5 * kHour) + Row(1002, 5 * kHour, "7") +
                 Row(1009, kDay) + Row(1004, 0) + Row(1004, 3 * kDay) + Row(1005, 7 * kDay) + Row(1008, 3 * kDay));
    // A later row of an id replaces the earlier one in the map only; all are rows of the list.
    EXPECT_EQ(schedule->DataDictionary().Count(), 5);
    // 1002 at five hours comes before 1005 at ten, and its row for group 7 is left out. 1009
    // starts in exactly one day and appears in neither list, so that boundary belongs to neither
    // window.
    EXPECT_THAT(Ids(schedule->GetSelfKEventServerVOListForGoingTo()), ElementsAre(1002, 1005));
    // For a unique kind the first row of the schedule wins, not the earliest start: ten hours is
    // kept although a later row says two.
    EXPECT_EQ(schedule->GetSelfKEventServerVOListForGoingTo()[1]->StarTime, int64_t{kLoginTime} + 10 * kHour);
    // A repeating event based in the future first starts at its base, within the week.
    EXPECT_THAT(Ids(schedule->GetSelfKEventServerVOListForUnOpen()), ElementsAre(1004, 1008));
    EXPECT_TRUE(schedule->IsComingOrUnOpenByType(4));
    EXPECT_TRUE(schedule->IsComingOrUnOpenByType(8));
    EXPECT_EQ(schedule->StartLoadCoolDownTime(), static_cast<int32_t>(kLoginTime));
}

TEST_F(EventTablesTest, ARepeatingEventIsAnnouncedByItsNextStart) {
    LogIn();
    const int week = EventWithXMLProxy::GetInstance()->GetDataVOByID(1001)->LoopTime;
    // The numbers below hold only for a period of one week, so a changed table stops the test
    // here.
    ASSERT_EQ(week, 7 * kDay);
    // Based six days and a half ago: next start in half a day. Based exactly a week ago: next start in a week.
    const Ref<EventXMLFromServerProxy> schedule = Schedule(Row(1001, -6 * kDay - 12 * kHour));
    EXPECT_THAT(Ids(schedule->GetSelfKEventServerVOListForGoingTo()), ElementsAre(1001));
    // The row is the proxy's own object, and the cases below move its base start in place to try
    // other times.
    const Ptr<EventServerVO> row = schedule->DataDictionary().GetOr(1001);
    EXPECT_EQ(row->EffectiveStart(static_cast<int32_t>(kLoginTime)), static_cast<int32_t>(kLoginTime + 12 * kHour));
    row->StarTime = static_cast<int32_t>(kLoginTime) - week;
    // A start that falls exactly on the present moment counts as past. The base plus one week is
    // now, so the result is the base plus two weeks, one week ahead.
    EXPECT_EQ(row->EffectiveStart(static_cast<int32_t>(kLoginTime)), static_cast<int32_t>(kLoginTime) + week);
    // Not started yet: its first start is its base one, not a period later.
    row->StarTime = static_cast<int32_t>(kLoginTime) + 2 * kDay;
    EXPECT_EQ(row->EffectiveStart(static_cast<int32_t>(kLoginTime)), static_cast<int32_t>(kLoginTime) + 2 * kDay);
}

TEST_F(EventTablesTest, ABadRowOrOneWithoutATableRowIsLeftOut) {
    LogIn();
    const Ref<EventXMLFromServerProxy> schedule = Schedule(
        Row(1005, kHour) + "<EventTime><et_id>x</et_id></EventTime>" + Row(4242, kHour) + Row(1002, 2 * kHour));
    // The row with the unreadable id and the one for 4242 are skipped, and the rows after them are
    // still read.
    EXPECT_THAT(Ids(schedule->GetSelfKEventServerVOList()), ElementsAre(1005, 1002));
    schedule->parseSerXML("<EventTime_Tab/>");
    EXPECT_THAT(Ids(schedule->GetSelfKEventServerVOList()), IsEmpty());
}

// A group adds up its buffs, but stacks and separate buffs count differently: stacks multiply
// ParamValue only, while param0 grows with the number of buffs.
TEST_F(EventTablesTest, AGroupAddsUpItsBuffs) {
    const auto buff = [](int id, uint32_t end, int stacks) {
        return New<EventBuffVO>(Share(EventBuff{.buff_id = id, .end_time = end, .buff_num = stacks}));
    };
    const Ptr<EventBuffBaseVO> row = EventBuffProxy::GetInstance()->GetDataVOByID(101);
    const EventBuffGroupVO three({buff(101, 50, 0), buff(101, 0, 0), buff(101, 90, 0)});
    // A stack count of 0 counts as one, so three such buffs give three times the row's value, not
    // zero.
    EXPECT_FLOAT_EQ(three.ParamValue, 3 * row->ParamValue);
    EXPECT_EQ(three.param0, 3 * row->param0);
    // Of the end times 50, 0 and 90 the group takes 90 as its end; the 0 does not compete, as it
    // means no end.
    EXPECT_EQ(three.EndEventBuffVO->EventBuff->end_time, 90u);
    EXPECT_EQ(three.FirstEventBuffVO->EventBuff->end_time, 0u); // no end sorts last
    ASSERT_TRUE(three.FuncDescVO);
    // The description shows the summed param0, not the value of a single buff.
    EXPECT_EQ(three.FuncDescVO->Value, 3 * row->param0);

    const EventBuffGroupVO stacked({buff(101, 50, 4)});
    EXPECT_FLOAT_EQ(stacked.ParamValue, 4 * row->ParamValue);
    // Four stacks are still one buff, so param0 stays at the row's value.
    EXPECT_EQ(stacked.param0, row->param0);

    // This buff contributes no value even with two stacks, and the group then has no description,
    // so FuncDescVO can be null.
    const EventBuffGroupVO inert({buff(EventBuffBaseVO::kAvoidance, 50, 2)});
    EXPECT_EQ(inert.ParamValue, 0);
    EXPECT_FALSE(inert.FuncDescVO);

    EXPECT_EQ(EventBuffProxy::GetInstance()->GetEventBuffBaseVOListBySpaceBuildID(5).Count(), 2);
    // An unknown building gives an empty list rather than null.
    EXPECT_TRUE(EventBuffProxy::GetInstance()->GetEventBuffBaseVOListBySpaceBuildID(999).Empty());
    EXPECT_EQ(EventBuffProxy::GetInstance()->GetEventBuffBaseVOByFuncID(1)->ID, 101);
}

TEST_F(EventTablesTest, MissionEventTablesReadTheirListsAndGroups) {
    const Ptr<MissionEventV0> survey = MissionEventConfProxy::GetInstance()->GetDataVOByID(1);
    // Explore and ExploreDrop are read together by index, so their lengths have to agree.
    EXPECT_EQ(survey->Explore.Count(), survey->ExploreDrop.Count());
    EXPECT_EQ(survey->SubTittle, survey->Tittle);
    EXPECT_GT(survey->UsePoint, 0);
    EXPECT_FALSE(MissionEventDropConfProxy::GetInstance()->GetAwardVOListByType(survey->Drop).Empty());
    EXPECT_EQ(MissionEventTaskConfProxy::GetInstance()->GetMissionVOListByType(1).Count(), 3);
    // A missing award row gives null here, unlike the list lookups, whose results are used
    // directly above.
    EXPECT_FALSE(MissionEventGetAwardConfProxy::GetInstance()->GetDataVOByID(12345));
}

} // namespace
} // namespace zen
