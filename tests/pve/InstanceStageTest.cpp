/*
 * Runs the instance stage for a logged-in player whose saved instance record is built by hand, and
 * checks which missions the stage lists, what a tap on the gate opens and how server messages
 * change the list. Cases that need a loaded stage go through EnterStage, which fills the login
 * reply first and loads the scene afterwards. From then on a test moves time with Pass, taps nodes
 * by their path and reads the result from the stage singleton or from a label. The last two cases
 * start the loading themselves, one from the mission list and one with no instance chosen.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "missions/views/MissionView.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/InstanceMission.h"
#include "pve/scene/InstanceMissionStage.h"
#include "pve/views/InstanceMissionInfoView.h"
#include "startup/ABLoader.h"
#include "startup/scene/ThroughLoading.h"
#include "support/ExpectError.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The story template in the stage carries the same number, as in InstanceStoryMain_30000(Clone),
// so the gate's paths below have to change together with this value.
constexpr int kZone = 30000;
/// Long enough for the tips of the first mission, which hide the gate while they run.
constexpr double kTipsSeconds = 20;

class InstanceStageTest : public ViewTest {
protected:
    /// Enters the stage with these missions running and these finished.
    void EnterStage(List<int> running, List<int> finished = {}) {
        // The record goes into the login reply before LogIn, so the player already owns it when
        // the scene loads. A running mission is an object with just its id set, while a finished
        // one is a bare id.
        const Ptr<CmdRspLogin> player = NewPlayer();
        List<Ptr<PveMission>> current;
        for (const int id : running) current.Add(Share(PveMission{.mission_id = id}));
        player->home_user_data->db_pve_instance =
            Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{
                                    .id = kZone, .pve_current_mission = current, .pve_finished_mission = finished})}});
        LogIn(player);
        ABLoader::UsePackedBundles();
        InstanceMission::LoadScene(kZone);
        Pass(1);
    }
    static Ref<InstanceMissionStage> Stage() { return InstanceMissionStage::GetInstance(); }
    // Keeps the order of the stage's objects, so ElementsAre checks which object comes first as
    // well as which missions are shown.
    static List<int> Shown() {
        List<int> ids;
        for (const auto& model : Stage()->MissionObjects()) ids.Add(model->CurrentMissionID());
        return ids;
    }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
};

TEST_F(InstanceStageTest, TheLoadingScreenGoesOnceTheStageListsItsMissions) {
    EnterStage({101, 103}, {});
    EXPECT_EQ(Scene::ActiveName(), "InstanceMissionScene");
    // The second spent in EnterStage is enough for the loading screen to go. Right after a load
    // has begun the same call returns true, as the mission list test below shows.
    EXPECT_FALSE(InstanceMission::HasInstance());
    EXPECT_THAT(Shown(), ElementsAre(101, 103));
    EXPECT_EQ(Stage()->MissionObjectIndex(), 0);
    Pass(6);
    EXPECT_THAT(TextAt("Panel_Tips/Panel/Text"), HasSubstr("The gate is stable"));
    Shot("stage");
}

TEST_F(InstanceStageTest, TheInformationViewBrowsesTheObjectsWithWrapAround) {
    EnterStage({101, 103, 104});
    EXPECT_THAT(Shown(), ElementsAre(101, 103, 104));
    Pass(kTipsSeconds);
    Tap("InstanceStoryMain_30000(Clone)/Gate");
    Pass(1);
    ASSERT_TRUE(InstanceMissionInfoView::HasInstance());
    EXPECT_EQ(TextAt("InstanceMissionInfoView(Clone)/Panel/Panel/Panel_Mission/Text_SubTitle"), "Silent Beacon");
    Shot("mission");
    // Three objects have the indexes 0 to 2. One step back from 0 lands on 2, which is mission
    // 104, and one step forward from 2 returns to 0.
    Tap("InstanceMissionInfoView(Clone)/Button_P");
    Pass(1);
    EXPECT_EQ(Stage()->MissionObjectIndex(), 2);
    EXPECT_EQ(TextAt("InstanceMissionInfoView(Clone)/Panel/Panel/Panel_Mission/Text_SubTitle"), "The Pirate Lord");
    Tap("InstanceMissionInfoView(Clone)/Button_N");
    Pass(1);
    EXPECT_EQ(Stage()->MissionObjectIndex(), 0);
    Tap("InstanceMissionInfoView(Clone)/BackBtn");
    Pass(1);
    EXPECT_FALSE(InstanceMissionInfoView::HasInstance());
}

TEST_F(InstanceStageTest, AFinishedMissionMovesTheChoiceToTheFirstObjectOnce) {
    EnterStage({101, 103});
    Pass(kTipsSeconds);
    Tap("InstanceStoryMain_30000(Clone)/Gate");
    Pass(1);
    // The change comes as two messages, and the list must not be rebuilt between them. Once it
    // settles, 101 has left with its object, and 103 is hidden although it still runs, because 102
    // comes before it at the same object.
    Receive(CmdRspFinishCurrentMission{.mission_id = 101});
    Receive(CmdRspPveMissionBegin{.pve_mission = Share(PveMission{.mission_id = 102})});
    EXPECT_THAT(Shown(), ElementsAre(101, 103)); // the refresh waits for the changes to settle
    Pass(1);
    EXPECT_THAT(Shown(), ElementsAre(102)); // the nests show their first running mission
    // The view stays open through the change, so this title proves that it follows the new choice
    // without being opened again.
    EXPECT_EQ(TextAt("InstanceMissionInfoView(Clone)/Panel/Panel/Panel_Mission/Text_SubTitle"), "Drone Nests");
}

TEST_F(InstanceStageTest, WithoutAMainMissionTheGateLeadsToTheGalaxy) {
    // Mission 103 alone brings up no tips, so the gate can be tapped without waiting for
    // kTipsSeconds.
    EnterStage({103});
    EXPECT_FALSE(Scene::Find("Panel_Tips"));
    Tap("InstanceStoryMain_30000(Clone)/Gate");
    Pass(1);
    EXPECT_FALSE(InstanceMissionInfoView::HasInstance());
    EXPECT_EQ(ThroughLoading::nextScene, "GalaxyScene");
}

TEST_F(InstanceStageTest, TheMissionListLeadsIntoAnOpenInstance) {
    // EnterStage is not used here, because the tap on the list's button has to be what starts the
    // loading.
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->home_user_data->db_pve_instance =
        Share(DBPveInstance{.pve_ins_list = {Share(PveInstance{
                                .id = kZone, .pve_current_mission = {Share(PveMission{.mission_id = 101})}})}});
    LogIn(player);
    InstanceMissionStepUtil::SetStep(1);
    EnterMainScreen();
    MissionView::Create();
    Settle();
    EXPECT_EQ(TextAt("MissionInstanceRender(Clone)/Panel/Panel/Text"), "The Dark Reach");
    Shot("mission-list");
    Tap("MissionInstanceRender(Clone)/Button");
    // No time passes between the tap and these checks, so the loading screen is still up. A Pass
    // before them could let it finish and go.
    EXPECT_EQ(InstanceMission::InstanceID(), kZone);
    EXPECT_TRUE(InstanceMission::HasInstance());
}

TEST_F(InstanceStageTest, WithoutAnInstanceTheStageIsNotLoaded) {
    LogIn();
    // Zero stands for no chosen instance. The expected error is declared before LoadScene because
    // it must already be in place when the error is reported.
    InstanceMission::SetInstanceID(0);
    const ExpectError expected("no instance to load");
    InstanceMission::LoadScene();
    EXPECT_FALSE(InstanceMission::HasInstance());
}

} // namespace
} // namespace zen
