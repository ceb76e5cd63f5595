/*
 * Tests the tutorial lessons as a player would meet them: the table rows behind them, the
 * conditions that let a lesson start, its dialogue and pointer, the prompts for leaving the
 * tutorial, and how its end is recorded and sent. A test usually shapes a login reply, logs in,
 * puts a lesson script on a node and lets time pass so that the script searches for its step.
 * After the login the player's state is changed either in place or by a received message. Results
 * are then read from the script, the scene, the player's step_list and the requests sent.
 */
#include "core/ResourceEnum.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "fleet/model/FleetManageService.h"
#include "map/model/GalaxyService.h"
#include "missions/model/MissionService.h"
#include "net/SocketWrapper.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "startup/LevelNameEnum.h"
#include "support/game/ViewTest.h"
#include "tutorial/TutoManager.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/scene/ATuto.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scripts/DispatchTuto.h"
#include "tutorial/scripts/GalaxyTutos.h"
#include "tutorial/scripts/LeaveTutoGalaxy.h"
#include "tutorial/scripts/RewardTuto.h"
#include "tutorial/scripts/SideTutos.h"
#include "tutorial/scripts/StationTutos.h"
#include "tutorial/tables/TutoConfProxy.h"
#include "tutorial/tables/TutoSunABProxy.h"
#include "tutorial/views/JumpFinishTutoView.h"
#include "tutorial/views/TutoAlert.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "tutorial/views/TutoTransAlert.h"
#include "tutorial/views/TutoView.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A lesson whose step search shows whatever step the test asks for, with a pointer on one target.
class ProbeTuto : public ATuto {
public:
    bool checkCanStart() override { return true; }
    void checkStepStart() override {
        // Counted before anything else, so a test can tell a lesson that was never searched from
        // one whose search found step 0.
        ++searches;
        // The pointer is placed before the step is set, so on the first search after a change of
        // step it is made while the old step is still current. The pointer test relies on this
        // order.
        if (target) highLightObj(target);
        SetcurrentStep(wanted);
    }

    // Step that the next search sets. Tests change it while the script runs to move the lesson on.
    int wanted = 0;
    int searches = 0;
    // Node that gets the pointer on each search. While it is empty the searches place none.
    Ref<Node> target;
};

/// Lesson 2 is bound to the shipyard's mission, the first of the chain; its text rows are in the table.
constexpr int kLesson = 2;
// Must stay equal to the MissionID in the row of lesson 2, step 1. The first test checks that, and
// the later ones use it to make the probe lesson current.
constexpr int kLessonMission = 1001;

struct TutorialTest : ViewTest {
    // Changes nothing but the tracked mission of the new player's reply. With 0 the probe lesson
    // cannot start until a CmdRspActiveMission names its mission.
    static Ptr<CmdRspLogin> Player(int trackedMission) {
        const auto reply = NewPlayer();
        reply->home_user_data->mission_info->active_mission = trackedMission;
        return reply;
    }

    // Makes the node under the lesson's own name, so id 4 gives Tuto4. The id is set after the
    // component is added but before the caller runs another frame, so the script's first frame
    // already sees it.
    Ref<ProbeTuto> Place(int id = kLesson) {
        const Ref<ProbeTuto> script = Node::Create(fmt::format("Tuto{}", id))->AddComponent<ProbeTuto>();
        script->tutoID = id;
        return script;
    }

    // Gives the press and the lift a frame of their own, both at the same point, so that they are
    // read as one tap and not lost or taken for a drag.
    void Release() {
        Input::FeedTouch(0, TouchPhase::Began, {10, 10});
        Frame();
        Input::FeedTouch(0, TouchPhase::Ended, {10, 10});
        Frame();
    }

    // Counts the guide requests sent since the last count, because reading the list also empties
    // it. Call LastSent before this when the content of the request matters too.
    int GuideRequests() {
        const auto sent = TakeSent();
        return static_cast<int>(std::ranges::count(sent, CmdID::ReqGuideSet));
    }
};

// Text without a separator is one line, and each separator adds one more, even an empty one:
// "one||two" gives three lines and "|" gives two empty ones. Empty text is the exception and gives
// no lines.
TEST_F(TutorialTest, TextRowsSplitIntoLinesAndAreFoundByLessonAndStep) {
    const struct {
        std::string_view text;
        List<std::string> lines;
    } cases[] = {
        {"", {}}, {"one", {"one"}}, {"one|two", {"one", "two"}}, {"one||two", {"one", "", "two"}}, {"|", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(TutoConfProxy::SplitLines(c.text), c.lines) << c.text;

    const auto table = TutoConfProxy::GetInstance();
    const Ptr<SubTutoVO> first = table->getSubTutoVO(kLesson, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->MissionID, kLessonMission);
    EXPECT_EQ(first->descArr.Count(), 2);
    EXPECT_FALSE(first->SpecialDesc);
    EXPECT_TRUE(table->getSubTutoVO(kLesson, 3)->SpecialDesc);
    EXPECT_FALSE(table->getSubTutoVO(kLesson, 7)) << "a step without a row has no dialogue";
    // Lesson 2 has four rows, so step 1 has others after it and step 4 has none.
    EXPECT_FALSE(table->isLastStep(*first));
    EXPECT_TRUE(table->isLastStep(*table->getSubTutoVO(kLesson, 4)));
    EXPECT_EQ(table->getSubTutos(kLesson).Count(), 4);

    // The lessons find the mission that ends them on their step 1, shown or not.
    for (const Ptr<SubTutoVO>& row : table->GetDataVOList()) {
        // A MissionID below 1 names no mission, so such a row has nothing to compare with step 1.
        if (row->MissionID < 1) continue;
        const Ptr<SubTutoVO> stepOne = table->getSubTutoVO(row->tutoID, 1);
        // Must stop the test here, since the next line reads through the pointer.
        ASSERT_TRUE(stepOne) << "lesson " << row->tutoID << " names a mission but has no step 1";
        EXPECT_EQ(stepOne->MissionID, row->MissionID) << "lesson " << row->tutoID << ", row " << row->ID;
    }
}

TEST_F(TutorialTest, SunLooksAreReadAndNoneIsPickedWithoutAVariant) {
    auto reply = NewPlayer();
    // The same number serves as the tutorial galaxy in the test of the last lesson. With the
    // station there, the place is not what leaves the new player's look empty at the end.
    reply->home_user_data->base_info->position->s = 5734;
    LogIn(reply);
    const Ptr<TutoSunABVO> look = TutoSunABProxy::GetInstance()->FindDataVO(2);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->SunType, 1);
    EXPECT_EQ(look->SunColor, 2);
    EXPECT_EQ(look->SunSacle, 105);
    EXPECT_FALSE(TutoSunABProxy::NewPlayerLook()) << "the remote configuration names no variant";
}

// Without a current mission the lesson is not even searched. Once the message names mission 1001,
// the search runs and takes over the step that was wanted from the start.
TEST_F(TutorialTest, LessonRunsOnlyWhileItsMissionIsCurrent) {
    LogIn(Player(0));
    const Ref<ProbeTuto> script = Place();
    script->wanted = 3;
    // Longer than the 1.2 seconds after which other tests already find a started lesson's
    // dialogue, so no search by now means that the lesson was held back and not merely late.
    Pass(1.5);
    EXPECT_FALSE(script->canStart());
    EXPECT_EQ(script->searches, 0);

    Receive(CmdRspActiveMission{.inst_id = kLessonMission});
    Pass(0.5);
    EXPECT_TRUE(script->canStart()) << "the mission's change is heard, and the next message starts the check";
    // How many searches fit into half a second depends on the frames, so only the fact that there
    // was one is checked.
    EXPECT_GT(script->searches, 0);
    EXPECT_EQ(script->currentStep(), 3);
}

// Takes the lesson's conditions one at a time: first all are met, then the minerals are one short,
// then the last slot is taken. The minerals are restored in between so that each refusal has a
// single cause.
TEST_F(TutorialTest, TheSecondShipyardLessonWantsAFreeSlotOfTheSecondRingAndTheMeansToBuild) {
    auto reply = NewPlayer();
    reply->home_user_data->base_info->level = 2;
    // The second ring has six slots at core level 2; five of them are taken, and a first-ring building is no matter.
    for (const int pos : {14, 21, 22, 23, 24, 25}) {
        // The instance number is built from the slot, so slot 21 gives 1021 and no two buildings
        // share one.
        reply->home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1000 + pos, .pos = pos, .type = 201, .level = 1}));
    }
    LogIn(reply);
    // Outside the station the taken slots are counted; the station scene looks at its slots instead.
    Scene::Define(LevelNameEnum::_GalaxyScene, New<Template>("Galaxy", "<Scene><ui.SceneBasics/></Scene>"));
    Scene::Load(LevelNameEnum::_GalaxyScene);
    Frame();
    DBBaseInfo& base = *Login()->Home()->base_info;
    // Exactly the amount needed. 1800 minerals pass and 1799 do not, so the limit itself counts as
    // enough.
    base.energy = base.mineral = 1800;
    const Ref<Tuto26> script = Node::Create("Tuto26")->AddComponent<Tuto26>();
    EXPECT_EQ(script->ShipYardType(), 4);
    // False means that a slot is still free. Slots 21 to 25 are taken here, and the answer turns
    // true when slot 26 is added below.
    EXPECT_FALSE(script->KongDi());
    EXPECT_TRUE(script->checkCanStart());

    Login()->UpdateResource(ResourceEnum::Mineral, 1799);
    EXPECT_FALSE(script->checkCanStart()) << "the shipyard's minerals are short by one";
    Login()->UpdateResource(ResourceEnum::Mineral, 1800);

    Login()->Home()->building_info->building_list.Add(
        Share(BuildingBaseInfo{.inst = 1026, .pos = 26, .type = 201, .level = 1}));
    EXPECT_TRUE(script->KongDi()) << "the ring is full";
    EXPECT_FALSE(script->checkCanStart());
}

// Both lessons can start without a mission but have nothing to show, so they stay inactive. They
// record nothing while the new-player tutorial is open, and finish by themselves once its last
// lesson is in the list.
TEST_F(TutorialTest, TheSideLessonsRunWhateverTheMissionAndRecordThemselvesOnceTheTutorialIsOver) {
    auto reply = Player(0);
    // Emptied so that the last new-player lesson is certainly missing until the test adds it.
    reply->home_user_data->base_info->step_list = {};
    LogIn(reply);
    const Ref<Tuto16> free = Node::Create("Tuto16")->AddComponent<Tuto16>();
    const Ref<Tuto19> finds = Node::Create("Tuto19")->AddComponent<Tuto19>();
    Pass(1.5);
    EXPECT_TRUE(free->canStart()) << "no mission carries it";
    EXPECT_TRUE(finds->canStart());
    EXPECT_FALSE(free->TutoIsActive) << "nothing is free";
    EXPECT_FALSE(finds->TutoIsActive) << "nothing was found";
    EXPECT_EQ(GuideRequests(), 0);

    Login()->Home()->base_info->step_list.Add(TutoManager::kLastNewPlayerTuto);
    // The list was changed in place and no message announces it, so the lessons have to find out
    // by themselves as time passes.
    Pass(5.5);
    // The test itself added 13. The lessons add 16 and 19, with one request for each of them.
    EXPECT_THAT(Login()->Home()->base_info->step_list, ElementsAre(13, 16, 19));
    EXPECT_EQ(GuideRequests(), 2);
    EXPECT_FALSE(Scene::Find("Tuto16"));
    EXPECT_FALSE(Scene::Find("Tuto19"));
}

// Follows the lesson through its whole life: no reward, a reward that brings up step 1, a pause
// while another lesson points, and the end once mission 2002 is claimed.
TEST_F(TutorialTest, TheRewardLessonPointsAtTheMissionButtonWhileARewardWaitsAndEndsWithTheQuartermaster) {
    auto reply = Player(0);
    reply->home_user_data->base_info->step_list = {};
    // No completed mission may be left over from the reply, or a reward would be waiting from the
    // start.
    reply->home_user_data->mission_info->base_complete_mission = {};
    LogIn(reply);
    EnterMainScreen();
    const Ref<Tuto15> rewards = Node::Create("Tuto15")->AddComponent<Tuto15>();
    Pass(1.5);
    EXPECT_FALSE(rewards->canStart()) << "no reward waits";
    EXPECT_FALSE(rewards->TutoIsActive);

    Receive(CmdRspNoticeMissionComplete{.complete_mission = {kLessonMission}});
    Settle();
    ASSERT_TRUE(rewards->canStart()) << "whatever the mission's lesson";
    EXPECT_EQ(rewards->currentStep(), 1);
    // The pointer is a component on the node it points at, so it is looked up on the mission
    // button and not on the lesson.
    const Ref<TutoIndicator> pointer = At(rewards->step1Path)->GetComponent<TutoIndicator>();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->step, 1);
    EXPECT_TRUE(rewards->TutoIsActive);

    const Ref<Tuto16> free = Node::Create("Tuto16")->AddComponent<Tuto16>();
    // Set by hand, since the new player has nothing that would make this lesson active. The flag
    // alone is enough to make the reward lesson step back to 0.
    free->TutoIsActive = true;
    Frame();
    EXPECT_EQ(rewards->currentStep(), 0) << "it gives way while the free speed-up points";
    EXPECT_TRUE(rewards->TutoIsActive) << "once shown, it stays set";
    free->GetNode()->Destroy();
    Frame();
    EXPECT_EQ(rewards->currentStep(), 1);
    // Stepping back to 0 and returning to 1 is a pause and not an end, so nothing has been sent.
    EXPECT_EQ(GuideRequests(), 0);

    // The claim goes into the list first, so that the message that follows finds it there when the
    // lesson looks again.
    Login()->Home()->mission_info->base_got_mission.Add(2002);
    Receive(CmdRspNoticeMissionComplete{.complete_mission = {kLessonMission}});
    Pass(0.5);
    EXPECT_FALSE(Scene::Find("Tuto15")) << "the quartermaster's claimed goal ends it";
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, 15);
}

// A recorded lesson is not run again, and however many ways lead to its end, it is added to
// step_list and sent only once.
TEST_F(TutorialTest, DoneLessonLeavesAtOnceAndEndsAreRecordedOnce) {
    EXPECT_FALSE(TutoCheckBtnClick::RecordTuto(4)) << "before the login there is no one to record for";
    auto reply = Player(kLessonMission);
    reply->home_user_data->base_info->step_list = {kLesson};
    LogIn(reply);
    const Ref<ProbeTuto> done = Place();
    Frame();
    // A Ref turns false when its object is destroyed, which is how these tests see that a lesson
    // has gone.
    EXPECT_FALSE(done) << "a recorded lesson takes its object away";
    EXPECT_EQ(GuideRequests(), 0);

    const Ref<ProbeTuto> other = Place(4);
    Frame();
    other->onTutoFinish();
    // The second call and the finishing button after it find lesson 4 already in the list, so only
    // the first of the three sends a request.
    other->onTutoFinish();
    TutoCheckBtnClick::FinishTutoByTutoID(4);
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, 4);
    EXPECT_EQ(GuideRequests(), 1);
    EXPECT_THAT(Login()->BaseInfo()->step_list, ElementsAre(kLesson, 4));

    // No frame runs before the button's call, so it is this call and not the script's own check
    // that removes the object.
    const Ref<ProbeTuto> again = Place(4);
    TutoCheckBtnClick::FinishTutoByTutoID(4);
    EXPECT_FALSE(again) << "a finishing button takes the script away even when nothing is left to record";
    EXPECT_EQ(GuideRequests(), 0);
}

// The panel's descArr holds the lines still to come. The row has two: after the first tap one is
// left, after the second none, and the third tap starts the closing.
TEST_F(TutorialTest, DialogueTypesItsLinesAndGoesWithItsStep) {
    LogIn(Player(kLessonMission));
    EnterMainScreen();
    const Ref<ProbeTuto> script = Place();
    script->wanted = 1;
    Pass(1.2);
    const Ref<TutoView> dialogue = TutoView::instance();
    ASSERT_TRUE(dialogue);
    // Read from the table and not written out, so the test survives a change of the wording.
    const std::string first = TutoConfProxy::GetInstance()->getSubTutoVO(kLesson, 1)->descArr[0];
    Release();
    EXPECT_EQ(dialogue->DescText->Text(), first) << "a tap completes the line being typed";
    EXPECT_EQ(dialogue->descArr.Count(), 1);
    Release();
    // Gives the second line time to finish. A tap during the typing would only complete the line
    // and not close the panel.
    Pass(0.4);
    EXPECT_TRUE(dialogue->DoTextFinish);
    EXPECT_THAT(dialogue->descArr, IsEmpty());
    Release();
    EXPECT_TRUE(dialogue->isInclose);
    // Closing takes a moment: isInclose is set at once, but the object and the instance go only
    // after it has run.
    Pass(0.3);
    EXPECT_FALSE(dialogue);
    EXPECT_FALSE(TutoView::instance());

    script->wanted = 2;
    Pass(0.1);
    const Ref<TutoView> next = TutoView::instance();
    ASSERT_TRUE(next);
    script->SetcurrentStep(2);
    // From here on no touch is fed, so the change to step 4 is all that can take the dialogue of
    // step 2 away.
    script->wanted = 4;
    Frame();
    Frame();
    EXPECT_FALSE(next) << "the dialogue of a step that has passed goes without a tap";
}

// Covers the pointer's life on one button: it is placed, survives the searches that ask for it
// again, ignores a second request with another offset, and goes when the step changes.
TEST_F(TutorialTest, PointerFollowsItsStepAndHidesBehindTheDialogue) {
    LogIn(Player(kLessonMission));
    EnterMainScreen();
    const Ref<ProbeTuto> script = Place();
    script->target = At("MainMenuView/TopPanel/TopBtnPanel/Button_2");
    // Lesson 2 has no row for step 7, so no dialogue opens that would hide the pointer.
    script->wanted = 7;
    Pass(1.2);
    const Ref<TutoIndicator> pointer = script->target->GetComponent<TutoIndicator>();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->ATutoId, kLesson);
    Frame();
    ASSERT_TRUE(pointer) << "step 7 has no dialogue, and the pointer placed before the step was set came again";
    EXPECT_TRUE(pointer->_indicator->IsActive());
    EXPECT_THAT(TutoIndicator::currentTutoIDList(), ElementsAre(kLesson));
    // The arrow stands off the button's edge, over neither the button nor its label, through all of its bob.
    const Ref<Node> arrow = pointer->_indicator->Find("p/Stand/Arrow/Image");
    // The loop below reads through this node, so the test stops here if the path no longer fits
    // the indicator's layout.
    ASSERT_TRUE(arrow);
    for (int frame = 0; frame < 24; ++frame) {
        Frame();
        EXPECT_FALSE(HitTest::ScreenRect(*arrow)->Overlaps(*HitTest::ScreenRect(*script->target))) << frame;
    }
    Shot("tutorial-pointer");

    // The offset of 40 must not arrive: the node already has a pointer, and that one keeps its
    // zero offset.
    script->highLightObj(script->target, {0, 40, 0});
    EXPECT_EQ(script->target->GetComponent<TutoIndicator>()->offset, Vec3()) << "a second pointer changes nothing";

    // Cleared before the step changes, because the next search would otherwise put a new pointer
    // on the button.
    script->target = {};
    // Step 3 has a row in the table, so a dialogue takes the pointer's place.
    script->wanted = 3;
    Frame();
    Frame();
    EXPECT_FALSE(pointer) << "a pointer goes once its lesson is on another step";
    ASSERT_TRUE(TutoView::instance());
    Shot("tutorial-dialogue");
}

// Two different ends are told apart here. Lesson 101 is enough for the first lessons and opens the
// city flag, but the new-player tutorial is over only with lesson 13.
TEST_F(TutorialTest, EventServiceFlagsAndFinishedFirstLessons) {
    auto reply = NewPlayer();
    reply->home_user_data->base_info->step_list = {};
    LogIn(reply);
    const auto session = TutoSession::GetInstance();
    session->Initialize();
    EXPECT_FALSE(TutoSession::IsFinishTuto());
    EXPECT_FALSE(TutoManager::IsTutoFinished());
    // Throws away the events raised so far, so that the list below holds only what the setter
    // sends.
    TakeEvents();
    session->SetsetGalaxyArmyFlag(true);
    // Setting the value it already has raises no event, which is why a single one is expected
    // below.
    session->SetsetGalaxyArmyFlag(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("GALAXY_ARMY_FLAG_CHANGE"));
    EXPECT_TRUE(session->setGalaxyArmyFlag());
    EXPECT_FALSE(session->setGalaxyCityFlag());

    Login()->BaseInfo()->step_list = {101};
    EXPECT_TRUE(TutoSession::IsFinishTuto());
    EXPECT_TRUE(session->setGalaxyCityFlag()) << "once the first lessons are done the map shows everything";
    EXPECT_FALSE(TutoManager::IsTutoFinished()) << "only lesson 13 ends the new-player tutorial";
    Login()->BaseInfo()->step_list.Add(13);
    EXPECT_TRUE(TutoManager::IsTutoFinished());
}

// With a list of lines, each tap shows the next one and the tap after the last closes the panel.
// With an action, the button runs it and leaves the panel open.
TEST_F(TutorialTest, AdvicePanelShowsALineATapAndGoesWhereItIsSent) {
    LogIn();
    EnterMainScreen();
    int went = 0;
    const Ref<TutoAlert> alert = TutoAlert::Show(List<std::string>{"First", "Second"}, nullptr, true);
    Settle();
    EXPECT_FALSE(alert->m_GotoButton->ActiveSelf()) << "nothing to go to";
    EXPECT_EQ(alert->m_Text->Text(), "First");
    Tap("TutoAlert(Clone)/Panel");
    Settle();
    EXPECT_EQ(alert->m_Text->Text(), "Second");
    Tap("TutoAlert(Clone)/Panel");
    Settle();
    EXPECT_FALSE(alert);

    const Ref<TutoAlert> action = TutoAlert::Show("Go", nullptr, false, [&went] { ++went; });
    Settle();
    Shot("tutorial-advice");
    Tap("TutoAlert(Clone)/Panel/Button");
    EXPECT_EQ(went, 1);
    EXPECT_TRUE(action) << "the panel stays open";

    // With no line to show, the panel goes away by itself within two frames instead of waiting for
    // a tap.
    const Ref<TutoAlert> empty = TutoAlert::Show(List<std::string>{}, nullptr, false);
    Frame();
    Frame();
    EXPECT_FALSE(empty);
}

TEST_F(TutorialTest, TransferAsksForAPlaceAndReconnectsWhenNoAnswerComes) {
    auto reply = NewPlayer();
    reply->home_user_data->base_info->step_list = {};
    LogIn(reply);
    EnterMainScreen();
    const Ref<TutoTransAlert> prompt = TutoTransAlert::create();
    Settle();
    Shot("tutorial-transfer");
    prompt->OnBtnClick();
    EXPECT_EQ(LastSent<CmdReqMove>()->target_position->s, 0);
    // Locked as soon as the request is out, so a second tap cannot ask for another move before an
    // answer comes.
    EXPECT_FALSE(prompt->btn->Interactable());
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_TELPORT_FAIL);
    EXPECT_TRUE(prompt->btn->Interactable()) << "a refusal lets the player try again";
    // Stays below the four-second limit. The further second makes 4.5 in all and goes past it.
    Pass(3.5);
    EXPECT_FALSE(SocketWrapper::GetInstance()->IsClosed());
    Pass(1);
    EXPECT_TRUE(SocketWrapper::GetInstance()->IsClosed()) << "four seconds without an answer close the connection";
}

// A successful move writes the leaving lesson into step_list and sends it. The list starts empty,
// so this one entry is what makes IsTutoFinished true.
TEST_F(TutorialTest, TransferThatSucceedsEndsTheNewPlayerTutorial) {
    auto reply = NewPlayer();
    reply->home_user_data->base_info->step_list = {};
    LogIn(reply);
    const Ref<TutoTransAlert> prompt = TutoTransAlert::create();
    Frame();
    prompt->OnBtnClick();
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_TELPORT_SUCESS);
    EXPECT_THAT(Login()->BaseInfo()->step_list, ElementsAre(TutoTransAlert::kLeaveLesson));
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, TutoTransAlert::kLeaveLesson);
    EXPECT_TRUE(TutoManager::IsTutoFinished());
}

TEST_F(TutorialTest, InTheTutorialGalaxyTheLastLessonKeepsTheMovePromptUpOnceItsMissionsAreClaimed) {
    constexpr int kTutorialGalaxy = 5734;
    auto reply = NewPlayer();
    reply->home_user_data->base_info->step_list = {};
    reply->home_user_data->base_info->level = 1;
    reply->home_user_data->base_info->position->s = kTutorialGalaxy;
    // Both missions are claimed already, so the first-level station is the only thing that holds
    // the lesson back at first.
    reply->home_user_data->mission_info->base_got_mission = {1008, 1012};
    LogIn(reply);
    const Ref<Tuto13> script = Node::Create("Tuto13")->AddComponent<Tuto13>();
    Pass(1.5);
    EXPECT_FALSE(script->canStart()) << "a first-level player is not ready to leave";
    EXPECT_FALSE(Scene::Find("TutoTransAlert(Clone)"));

    Login()->BaseInfo()->level = 2;
    // Now the level is right and 1012 is missing, so the refusal can only come from the claims.
    Login()->Home()->mission_info->base_got_mission = {1008};
    // Level and claims are changed in place without a message, so time has to pass until the
    // lesson checks them again.
    Pass(5);
    EXPECT_FALSE(script->canStart()) << "one listed mission is still unclaimed";

    Login()->Home()->mission_info->base_got_mission.Add(1012);
    Pass(5);
    ASSERT_TRUE(script->canStart());
    const Ref<Node> prompt = Scene::Find("TutoTransAlert(Clone)");
    ASSERT_TRUE(prompt);
    // Removes the prompt behind the lesson's back. The lesson is still running and must put up a
    // new one.
    prompt->Destroy();
    Frame();
    Frame();
    EXPECT_TRUE(Scene::Find("TutoTransAlert(Clone)")) << "the prompt comes back while the lesson runs";
    EXPECT_EQ(GuideRequests(), 0);

    // Leaving the tutorial galaxy is what ends the lesson. The prompt alone recorded nothing, as
    // the count of 0 above shows.
    Login()->BaseInfo()->position->s = 1;
    Pass(5);
    EXPECT_FALSE(script) << "a station outside the tutorial galaxy ends the lesson";
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, TutoManager::kLastNewPlayerTuto);
}

TEST_F(TutorialTest, TheGalaxyPromptTakesOneTapACardAndHoldsOtherPointersBackUntilItCloses) {
    LogIn(Player(kLessonMission));
    EnterMainScreen();
    const Ref<ProbeTuto> lesson = Place();
    lesson->target = Node::Create("Target");
    lesson->wanted = 1;
    Pass(1.5);
    const Ref<Node> target = lesson->target;
    ASSERT_TRUE(target->GetComponent<TutoIndicator>());
    // The probe's reference is cleared so that its searches place no further pointer, while the
    // local one keeps the node within reach.
    lesson->target = {};

    const Ref<JumpFinishTutoGalaxyView> prompt = JumpFinishTutoGalaxyView::create();
    Settle();
    EXPECT_FALSE(target->GetComponent<TutoIndicator>()) << "no other lesson points while the prompt is up";
    const int cards = prompt->StepObjList.Count();
    // With a single card the first tap would already close the prompt, and the check on the
    // sliding card would mean nothing.
    ASSERT_GT(cards, 1);
    prompt->OnBtnClick();
    prompt->OnBtnClick();
    EXPECT_EQ(prompt->index, 1) << "a tap while a card slides does nothing";
    // One tap has already counted, so the loop makes the rest: with three cards it taps twice, and
    // the last of these closes the prompt. The two seconds before each tap let the card finish its
    // slide.
    for (int tap = 1; tap < cards; ++tap) {
        Pass(2);
        prompt->OnBtnClick();
    }
    Frame();
    EXPECT_FALSE(prompt);
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, ATuto::kGalaxyPrompt);
    EXPECT_FALSE(TutoIndicator::currentTutoIDList().Contains(ATuto::kGalaxyPrompt));
}

// The jump event makes the manager hold back, and closing the prompt releases it. Between the
// cards canPassStep2 guards the prompt, so a hasty second tap cannot skip the second card.
TEST_F(TutorialTest, TheStarCloudPromptShowsItsSecondCardAfterTheFirstTapAndTheNextClosesIt) {
    LogIn(Player(kLessonMission));
    EnterMainScreen();
    const Ref<TutoManager> manager = Node::Create("TutoManager")->AddComponent<TutoManager>();
    GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_TUTO_JUMP);
    ASSERT_TRUE(manager->isHoldOn);

    const Ref<JumpFinishTutoView> prompt = JumpFinishTutoView::create();
    Settle();
    ASSERT_EQ(prompt->StepObjList.Count(), 2);
    EXPECT_TRUE(prompt->StepObjList[0]->GetNode()->IsActive());
    prompt->OnBtnClick();
    EXPECT_FALSE(prompt->canPassStep2);
    prompt->OnBtnClick();
    EXPECT_TRUE(prompt) << "a tap before the second card is up does not close the prompt";
    Pass(1);
    EXPECT_TRUE(prompt->canPassStep2);
    EXPECT_TRUE(prompt->StepObjList[1]->GetNode()->IsActive());
    prompt->OnBtnClick();
    Frame();
    EXPECT_FALSE(prompt);
    EXPECT_FALSE(manager->isHoldOn) << "the star cloud's first focus is no longer held back";
}

TEST_F(TutorialTest, TheDispatchLessonWaitsForAnIdleFleetAndPointsAtTheGalaxyButton) {
    LogIn(Player(0));
    const Ptr<WarShipPlanningInfo> plan =
        ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(1)->shipDesignVO()->warShipPlanningInfo;
    // The plan gets the number that the fleets below carry as soldier_type, so their soldiers
    // belong to a design the player has.
    plan->inst_id = plan->first_inst_id = 1;
    Login()->Home()->plan_info->planing_info.Add(plan);
    Receive(CmdRspActiveMission{.inst_id = 1033});
    Login()->BaseInfo()->level = 10;
    Login()->BaseInfo()->step_list = {1};
    EnterMainScreen();
    const Ref<Tuto12> lesson = Node::Create("Tuto12")->AddComponent<Tuto12>();
    // A reference into the player's own data, so each change to the list is what the lesson sees
    // on its next search.
    auto& fleets = Login()->Home()->army_info->out_army_list;
    // Makes a fleet with all 3 of its 3 soldiers, so that the status is the only thing that
    // differs between the cases.
    const auto fleet = [](int inst, int status) {
        return Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = inst, .status = status}),
                              .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 3, .full_soldier = 3})}});
    };
    // A fleet in status 6 is needed, and one in 2 beside it does no harm, but one in 1 does: {2,
    // 6} is idle while {6, 1} is not. Having no fleet at all does not count as idle.
    const struct {
        std::vector<int> states;
        bool idle;
    } cases[] = {
        {{}, false},  {{6}, true},  {{2, 6}, true}, {{6, 1}, false}, {{3}, false},
        {{4}, false}, {{5}, false}, {{7}, false},   {{8}, false},
    };
    for (const auto& c : cases) {
        fleets.Clear();
        for (const int status : c.states) fleets.Add(fleet(fleets.Count() + 1, status));
        EXPECT_EQ(Tuto12::haveIdleFleet(), c.idle) << testing::PrintToString(c.states);
    }

    fleets.Clear();
    fleets.Add(fleet(1, 1));
    Pass(1.5);
    ASSERT_TRUE(lesson->canStart());
    // The mission lets the lesson start, but its step search finds nothing to show, so canStart is
    // true while the step stays 0.
    EXPECT_EQ(lesson->currentStep(), 0) << "a fleet under way holds the lesson back";

    fleets.Clear();
    fleets.Add(fleet(1, 6));
    Settle();
    EXPECT_EQ(lesson->currentStep(), 1);
    const Ref<Node> button = Scene::Find(lesson->step1Path);
    ASSERT_TRUE(button);
    const Ref<TutoIndicator> pointer = button->GetComponent<TutoIndicator>();
    ASSERT_TRUE(pointer);
    EXPECT_FLOAT_EQ(pointer->setscale, 1.5f);
    EXPECT_EQ(pointer->step, 1);
}

TEST_F(TutorialTest, TheAttackLessonPointsAtTheGalaxyButtonOnlyWithAFleetAndTheQueuesClosed) {
    LogIn(Player(0));
    const Ptr<WarShipPlanningInfo> plan =
        ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(1)->shipDesignVO()->warShipPlanningInfo;
    plan->inst_id = plan->first_inst_id = 1;
    Login()->Home()->plan_info->planing_info.Add(plan);
    Receive(CmdRspActiveMission{.inst_id = 1037});
    Login()->BaseInfo()->level = 10;
    Login()->BaseInfo()->step_list = {1};
    EnterMainScreen();
    const Ref<Tuto17> lesson = Node::Create("Tuto17")->AddComponent<Tuto17>();
    Pass(1.5);
    ASSERT_TRUE(lesson->canStart());
    EXPECT_EQ(lesson->currentStep(), 0) << "no fleet yet";

    Login()->Home()->army_info->out_army_list.Add(
        Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = 1, .status = 6}),
                       .army_desc = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 3, .full_soldier = 3})}}));
    // An empty node is enough, because the lesson recognises the open window by its name in the
    // scene.
    const Ref<Node> queues = Node::Create("QuickHintInfoView(Clone)");
    Frame();
    EXPECT_EQ(lesson->currentStep(), 0) << "the queue window is open";

    queues->Destroy();
    Frame();
    EXPECT_EQ(lesson->currentStep(), 11);
    const Ref<TutoIndicator> pointer = At(lesson->step11Path)->GetComponent<TutoIndicator>();
    ASSERT_TRUE(pointer);
    EXPECT_FLOAT_EQ(pointer->setscale, 1.5f);
    EXPECT_EQ(pointer->ATutoId, 17);
    EXPECT_EQ(GuideRequests(), 0);

    // The claim is stored first and the message carries no mission of its own. It only gives the
    // lesson a reason to check its goal again.
    Login()->Home()->mission_info->base_got_mission.Add(1037);
    Receive(CmdRspNoticeMissionComplete{});
    Pass(0.5);
    EXPECT_FALSE(lesson) << "the claimed goal of the lesson ends it";
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, 17);
}

TEST_F(TutorialTest, TheScoutLessonMadeOutsideTheStarCloudPointsAtItsButtonAndListsNoGalaxies) {
    LogIn(Player(0));
    Receive(CmdRspActiveMission{.inst_id = 1034});
    Login()->BaseInfo()->level = 10;
    Login()->BaseInfo()->step_list = {1};
    EnterMainScreen();
    const Ref<Tuto10> lesson = Node::Create("Tuto10")->AddComponent<Tuto10>();
    // The menu shows its star-cloud button only to players with a radar past the new-player tutorial.
    Node::Create("StarCloudButton");
    // The lesson finds its button through this path, so pointing it at the bare node lets step 1
    // come up without the real menu button.
    lesson->step1Path = "StarCloudButton";
    Pass(1.5);
    ASSERT_TRUE(lesson->canStart());
    EXPECT_TRUE(lesson->neighborObjList.Empty()) << "the galaxies are read only in the star cloud";
    EXPECT_EQ(lesson->currentStep(), 1);
    const Ref<Node> button = Scene::Find(lesson->step1Path);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->GetComponent<TutoIndicator>());
    EXPECT_FLOAT_EQ(button->GetComponent<TutoIndicator>()->setscale, 1.5f);

    // Ends the lesson by its id, without a reference to the script, and still both removes the
    // object and sends the request.
    TutoCheckBtnClick::FinishTutoByTutoID(10);
    Frame();
    EXPECT_FALSE(lesson) << "a scout ends the lesson";
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, 10);
}

} // namespace
} // namespace zen
