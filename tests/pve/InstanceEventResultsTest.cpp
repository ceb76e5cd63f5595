/*
 * Runs hand-made events through OnEventResult and checks what their results do: commands sent,
 * events raised, views opened and marks placed. The fixture logs in with mission 101 running and
 * 100 finished, and loads a scene with a mark manager under the name GalaxyScene. Event builds a
 * record, Run hands it to the service, and the tests then read the recorded commands and events,
 * the shared service state or the scene.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/InstanceMission.h"
#include "pve/scene/MarkTargetManager.h"
#include "pve/tables/InstanceEventProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kZone = 30000;
constexpr int kRunning = 101;
constexpr int kFinished = 100;

/// One result of an event: its type and three parameters.
struct Result {
    int type;
    int64_t p0 = 0, p1 = 0, p2 = 0;
};

class InstanceEventResultsTest : public GameTest {
protected:
    InstanceEventResultsTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_pve_instance = Share(DBPveInstance{
            .pve_ins_list = {Share(PveInstance{.id = kZone,
                                               .pve_current_mission = {Share(PveMission{.mission_id = kRunning})},
                                               .pve_finished_mission = {kFinished}})}});
        LogIn(player);
        InstanceMission::SetInstanceID(kZone);
        EnterScene("GalaxyScene");
        // Emptying both records here lets the tests see just what their own runs cause, not what
        // login and scene loading left behind.
        TakeSent();
        TakeEvents();
    }
    void EnterScene(const std::string& name) {
        Scene::Define(
            name, New<Template>(name, std::string(R"(<Scene><Node name="Marks"><MarkTargetManager/></Node></Scene>)")));
        Scene::Load(name);
        Frame();
    }
    // The four result lists grow together, so the same index in each belongs to the same result.
    // The ID is the same for all events built here, which matters once one of them is recorded as
    // removed.
    static Ptr<InstanceEventVO> Event(List<Result> results, int tuto = 0, List<int> running = {}, List<int> done = {}) {
        const auto event = New<InstanceEventVO>();
        event->ID = 9001;
        event->TutoID = tuto;
        event->CurrentMissionID = running;
        event->NeedMissionIDList = done;
        for (const Result& r : results) {
            event->ResultID.Add(r.type);
            event->ResultParam0.Add(r.p0);
            event->ResultParam1.Add(r.p1);
            event->ResultParam2.Add(r.p2);
        }
        return event;
    }
    static void Run(const Ptr<InstanceEventVO>& event, const Ref<Node>& obj = {}, int id = 0) {
        InstanceEventService::GetInstance()->OnEventResult(event, obj, id);
    }
    /// How many progress requests the runs sent.
    long ProgressAsked() { return std::ranges::count(TakeSent(), CmdID::ReqChangePveMissionProgress); }
};

TEST_F(InstanceEventResultsTest, AStepRecordsOnceBeforeItsResultsAndBlocksTheNextRun) {
    // Step 7 is recorded first, so the command order is step, then progress for mission 101 by 2.
    // The second run finds the step and sends nothing, not even the step again.
    const auto event = Event({{18, kRunning, 2}}, 7);
    Run(event);
    EXPECT_TRUE(InstanceMissionStepUtil::HasStep(7));
    EXPECT_EQ(LastSent<CmdReqChangePveMissionProgress>()->mission_mount, 2);
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqUpdateInsStep, CmdID::ReqChangePveMissionProgress));
    Run(event);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(InstanceEventResultsTest, AnEventWithoutAStepRunsUntilItRemovesItself) {
    const auto repeating = Event({{18, kRunning, 1}});
    Run(repeating);
    Run(repeating);
    EXPECT_EQ(ProgressAsked(), 2);

    // Result 13 puts ID 9001 into RemoveEventID. The run under way still goes on to result 18, but
    // the second run is stopped, so two runs give one request.
    const auto once = Event({{13}, {18, kRunning, 1}});
    Run(once);
    Run(once);
    EXPECT_EQ(ProgressAsked(), 1); // the results after 13 still ran the first time
    EXPECT_THAT(InstanceEventService::GetInstance()->RemoveEventID, ElementsAre(9001));
}

TEST_F(InstanceEventResultsTest, GatesAreReadWhenTheRunStarts) {
    const struct {
        List<int> running, done;
        bool runs;
    } cases[] = {
        {{0, kRunning}, {}, true}, // ids below 1 are skipped
        {{}, {kFinished}, true},
        {{kFinished}, {}, false}, // finished is not running
        {{}, {kRunning}, false},  // running is not finished
    };
    for (const auto& c : cases) {
        Run(Event({{18, kRunning, 1}}, 0, c.running, c.done));
        EXPECT_EQ(ProgressAsked(), c.runs ? 1 : 0);
    }
    EnterScene("StationScene");
    // The scene is checked before the step is recorded: outside the galaxy scene step 7 stays
    // unset, so the event is not used up.
    Run(Event({{18, kRunning, 1}}, 7));
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_FALSE(InstanceMissionStepUtil::HasStep(7));
}

TEST_F(InstanceEventResultsTest, UnknownResultsAreSkippedAndAShortParameterListEndsTheRun) {
    // Result 18 comes last to prove that none of the earlier ones ends the run. Type 17 is known,
    // but with parameter 3 it raises no tutorial event.
    Run(Event({{0}, {6}, {8}, {15}, {16}, {19}, {17, 3}, {18, kRunning, 1}}));
    EXPECT_EQ(ProgressAsked(), 1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    const auto cut = Event({{18, kRunning, 1}, {18, kRunning, 1}});
    // The third parameter list now has one entry for two results. The first result runs, and the
    // second finds nothing at index 1 and stops the run, hence one request.
    cut->ResultParam2.RemoveAt(1);
    Run(cut);
    EXPECT_EQ(ProgressAsked(), 1);
}

TEST_F(InstanceEventResultsTest, TheTutorialResultSetsOnlyItsOwnFlag) {
    Run(Event({{17, 1}}));
    const auto events = InstanceEventService::GetInstance();
    EXPECT_TRUE(events->StartTuto27);
    EXPECT_FALSE(events->StartTuto28);
    EXPECT_THAT(TakeEvents(), ElementsAre("START_TUTO"));
}

TEST_F(InstanceEventResultsTest, SpecialViewsOpenByTheirNumber) {
    const auto shown = [](const char* name) { return bool(Scene::Find(name)); };
    Run(Event({{2, 9}, {2, 0}}));
    EXPECT_FALSE(shown("GalaxyUIBlock(Clone)"));
    Run(Event({{2, 1}}));
    EXPECT_TRUE(shown("GalaxyUIBlock(Clone)/CloseBtn"));
    Run(Event({{2, 2, 1}}));
    Frame();
    EXPECT_TRUE(shown("InstanceSpecialDialogView(Clone)"));
    Run(Event({{2, 3, 2}}));
    Frame();
    EXPECT_TRUE(shown("InstanceStarMapEffView(Clone)"));
    Pass(2.5); // its lifetime in seconds is the second parameter
    EXPECT_FALSE(shown("InstanceStarMapEffView(Clone)"));
}

TEST_F(InstanceEventResultsTest, MarksAreKeyedByKindAndTheFiringObject) {
    const auto marks = MarkTargetManager::GetInstance();
    ASSERT_TRUE(marks);
    const Ref<Node> star = New<Template>("Star", std::string("<Node/>"))->Instantiate();
    // Kind 5 marks the firing object, so its key is the kind and that object's id, 5_40. Kind 7
    // takes its id from the third parameter, which gives 7_1 without a firing object.
    Run(Event({{7, 5, 1, 0}}), star, 40);
    Run(Event({{7, 5, 1, 0}}), star, 40); // the key is taken
    Run(Event({{7, 7, 1, 1}}));           // a named point
    ASSERT_TRUE(marks->GetMarkObjectByID("5_40"));
    ASSERT_TRUE(marks->GetMarkObjectByID("7_1"));
    Run(Event({{7, 5, 1, 0}})); // no firing object, no mark
    EXPECT_FALSE(marks->GetMarkObjectByID("5_0"));

    // Result 9 takes marks down, and here it finds 5_40 from the kind and the firing id.
    Run(Event({{9, 5, 0, 0}}), star, 40);
    EXPECT_FALSE(marks->GetMarkObjectByID("5_40"));
    Run(Event({{9, 1, 0, 3}}));
    EXPECT_FALSE(marks->GetMarkObjectByID("7_1"));
}

} // namespace
} // namespace zen
