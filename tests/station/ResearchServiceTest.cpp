/*
 * Feeds replies to ResearchService and checks what then counts as finished. Research finishes in
 * one of two ways: a reply with a job starts it and a later state list completes it, or a reply
 * without a job completes it at once. The state names one id for a class, and the levels below it
 * and its prerequisites are derived from the configuration rows. Those rows in turn ask the
 * service when they report what the player still lacks.
 */
#include "station/research/model/ResearchService.h"

#include "station/research/tables/ResearchConfProxy.h"
#include "station/tables/BuildingVO.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResearchServiceTest : public StationTest {
protected:
    static Ptr<ResearchService> Research() { return ResearchService::GetInstance(); }
    static Ptr<ResearchVO> Row(int id) { return ResearchConfProxy::GetInstance()->GetDataVOByID(id); }

    void ReceiveState(const List<int>& finished) {
        // The class is the id without its last two digits, so 10101 belongs to class 101.
        const auto entries =
            finished.Map([](int id) { return Share(ReaeachClassInfo{.class_type = id / 100, .id = id}); });
        Receive(CmdRspReseachInfo{.reseach_info = Share(ReseachInfo{.id_list = entries})});
    }
};

TEST_F(ResearchServiceTest, ATimedResearchIsFinishedByTheStateThatFollowsItsJob) {
    Research()->ReqReseach(10101, 40, 0);
    EXPECT_EQ(LastSent<CmdReqReseach>()->use_time, 40);
    Receive(
        CmdRspReseach{.id = 10101, .progress_info = Job(1, ProgressType::ReseacheProgress, "10101", 40), .cash = 9});
    // ON_RESEARCH_SUCCESS says that the request was accepted, not that the research is done; that
    // is what ON_RESEARCH_COMPLETE reports below.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_PROGRESS_UPDATE", "ON_RESEARCH_SUCCESS", "ON_RESEARCH_CHANGE"));
    EXPECT_TRUE(Research()->ResearchProgressInfo());
    EXPECT_FALSE(Research()->IsResearchFinished(10101));
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 9);

    ReceiveState({10101});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_RESEARCH_COMPLETE", "ON_RESEARCH_CHANGE"));
    EXPECT_EQ(LastEvent("ON_RESEARCH_COMPLETE").Data().As<int>(), 10101);
    EXPECT_TRUE(Research()->IsResearchFinished(10101));
    // Completion is told by comparison with the state before, so repeating the list raises only
    // the change event.
    ReceiveState({10101});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_RESEARCH_CHANGE"));
}

TEST_F(ResearchServiceTest, AnInstantResearchAdvancesItsClass) {
    Receive(CmdRspReseach{.id = 10101});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_RESEARCH_COMPLETE", "ON_RESEARCH_SUCCESS", "ON_RESEARCH_CHANGE"));
    // 10102 takes the place of 10101 as the entry of class 101, so the count stays 1, and the next
    // level on offer is 10103.
    Receive(CmdRspReseach{.id = 10102});
    EXPECT_EQ(Research()->FinishedReaeachInfoList().Count(), 1);
    EXPECT_EQ(Research()->GetTopResearchVO(101)->ID, 10103);
}

TEST_F(ResearchServiceTest, TheTreeShowsTheNextLevelOrTheLast) {
    ReceiveState({10105, 10201, 10399});
    const auto shown = ResearchConfProxy::GetInstance()->GetTopDataVOByType(1).Map(&ResearchVO::ID);
    // 10105 has no next level and stays itself, 10201 leads to 10202, 10399 leads nowhere and its
    // class falls back to 10301, and the untouched class 104 starts at 10401.
    EXPECT_THAT(shown.Slice(0, 4), ElementsAre(10105, 10202, 10301, 10401));
    EXPECT_THROW(ResearchConfProxy::GetInstance()->GetTopDataVOByType(9), Error);
}

TEST_F(ResearchServiceTest, FinishedMeansLowerLevelsAndPrerequisitesEvenInACycle) {
    // Makes the prerequisites circular and adds an unknown id. The walk has to remember the rows
    // it has visited, or it would not end. Unknown ids are left out of the result.
    Row(10101)->PreResearch = {10402, 77777};
    ReceiveState({10402, 99901});
    EXPECT_THAT(Research()->AllFinishedResearchIDList(), ElementsAre(10101, 10201, 10401, 10402));
}

TEST_F(ResearchServiceTest, ANewLoginIsNotAnsweredFromTheOldOne) {
    ReceiveState({10101});
    LogIn();
    // No state arrives after the second login, so a true answer could only stem from the first.
    EXPECT_FALSE(Research()->IsResearchFinished(10101));
}

TEST_F(ResearchServiceTest, ARowKnowsWhatThePlayerLacksAndWhatItCosts) {
    EXPECT_THAT(Row(10202)->FillPreResearch().Map(&ResearchVO::ID), ElementsAre(10201, 10101));
    // 10101 is not finished, as the line above shows, yet 10102 reports nothing. An empty list
    // therefore does not prove that the level below is done.
    EXPECT_THAT(Row(10102)->FillPreResearch(), IsEmpty());
    EXPECT_THAT(Row(10101)->FillPreBuilding().Map(&BuildingVO::ID), ElementsAre(601));

    Put(15, 606); // 30% faster
    // Building 606 meets the demand for 601: a higher level of the same building is enough.
    EXPECT_THAT(Row(10101)->FillPreBuilding(), IsEmpty());
    EXPECT_EQ(Row(10101)->GainCostTime(), 30);
}

TEST_F(ResearchServiceTest, BadRepliesLeaveTheStateAlone) {
    ReceiveState({10101});
    // Removes the events of the preparation, so that only the bad replies are judged.
    TakeEvents();
    Refuse(CmdID::RspReseach);
    Refuse(CmdID::RspReseachInfo);
    const ExpectError noState("RspReseachInfo 回包数据错误!");
    Receive(CmdRspReseachInfo{});
    Receive(CmdRspReseach{.id = 99901});
    // Only one of the two refusals raises a failure, and the empty state raises nothing. The
    // unknown id 99901 still raises success and change, but no completion, and it is not recorded
    // as finished.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_RESEARCH_FAIL", "ON_RESEARCH_SUCCESS", "ON_RESEARCH_CHANGE"));
    EXPECT_THAT(Research()->AllFinishedResearchIDList(), ElementsAre(10101));
}

} // namespace
} // namespace zen
