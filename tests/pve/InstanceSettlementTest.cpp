/*
 * Plays the settlement screens of an instance against simulated time and checks which nodes are
 * present at each moment. Every test starts from a player with missions 101 and 103 running and
 * the main screen open. The views are built from an award list and reveal their parts in steps, so
 * the passes of time must stay in order. The last test follows the whole path, from an award
 * message received by the service to the settlement view it opens.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "items/awards/AwardVO.h"
#include "map/hex/StarNode.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "pve/views/InstanceMissionAwardView.h"
#include "pve/views/InstancePanel.h"
#include "pve/views/InstanceSettlementView.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

constexpr int kZone = 30000;

class InstanceSettlementTest : public ViewTest {
protected:
    InstanceSettlementTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_pve_instance = Share(DBPveInstance{
            .pve_ins_list = {Share(PveInstance{
                .id = kZone, .pve_current_mission = {Running(101), Running(103)}, .pve_finished_mission = {}})}});
        LogIn(player);
        InstanceMission::SetInstanceID(kZone);
        EnterMainScreen();
    }
    static Ptr<PveMission> Running(int id) { return Share(PveMission{.mission_id = id}); }
    static bool Shows(std::string_view path) { return bool(Scene::Find(path)); }
    // Builds n different awards: for 3 these have the ids 1, 2 and 3 with the amounts 1000, 2000
    // and 3000.
    static List<Ptr<AwardVO>> Awards(int n) {
        List<Ptr<AwardVO>> awards;
        for (int i = 0; i < n; ++i) awards.Add(New<AwardVO>(AwardType::AWARD_RES, 1 + i, 1000 * (i + 1)));
        return awards;
    }
};

TEST_F(InstanceSettlementTest, FailureShowsItsTipAndOkAfterThePanel) {
    InstanceSettlementView::Creat()->InitView();
    // The reveal is checked between its steps: no panel at 0.5 seconds, the panel without the
    // button at 0.7, and the tip with the button at 1.05.
    Pass(0.5);
    EXPECT_FALSE(Shows("panel/failpanel"));
    Pass(0.2);
    EXPECT_TRUE(Shows("panel/failpanel"));
    EXPECT_FALSE(Shows("panel/okbtn"));
    Pass(0.35);
    EXPECT_TRUE(Shows("panel/failpanel/tittlepanel/tipslb"));
    EXPECT_TRUE(Shows("panel/okbtn"));
    Shot("failed");
    Tap("InstanceSettlementView(Clone)/panel/okbtn");
    // Confirming a failure does not leave the instance, so the player can go on with it.
    EXPECT_TRUE(InstanceMission::HasInstance());
}

TEST_F(InstanceSettlementTest, SuccessListsTheAwardsAndShowsTheUnlocksAfterATap) {
    const Ref<InstanceSettlementView> view = InstanceSettlementView::Creat();
    view->InitView(Awards(3), Share(List<std::string>{"Hollow Reach", "Salvage"}));
    Pass(1.3);
    EXPECT_TRUE(Shows("panel/successpanel/awardPanel"));
    EXPECT_TRUE(Shows("panel/successpanel/awardPanel/tipslb"));
    // While the awards are showing there is no button. It comes with the unlock panel, after the
    // touch on the mask.
    EXPECT_FALSE(Shows("panel/okbtn"));
    Pass(0.5);
    Shot("success");
    EXPECT_TRUE(Shows("InstanceSettlementView(Clone)/mask"));
    view->OnMaskClick(); // a touch beside the rewards
    EXPECT_FALSE(Shows("panel/successpanel/awardPanel"));
    EXPECT_TRUE(Shows("panel/successpanel/unlockpanel"));
    EXPECT_TRUE(Shows("panel/okbtn"));
}

TEST_F(InstanceSettlementTest, TheAwardSequenceRunsThroughItsRowsAndLeaves) {
    InstanceMissionAwardView::Creat()->InitView(Awards(2));
    Pass(1);
    EXPECT_EQ(At("panel/content")->ChildCount(), 2);
    Shot("award-sequence");
    // Five seconds after the start the view has removed itself without any tap.
    Pass(4);
    EXPECT_FALSE(Shows("InstanceMissionAwardView(Clone)"));

    // With no awards there is nothing to play, so the view is gone after a single frame.
    InstanceMissionAwardView::Creat()->InitView({});
    Frame();
    EXPECT_FALSE(Shows("InstanceMissionAwardView(Clone)"));
}

TEST_F(InstanceSettlementTest, ThePanelListsMainAndSideMissionsAndOpensTheSettlementOnAnAward) {
    const Ref<InstancePanel> panel = Instantiate<InstancePanel>("ui/missioninstance/InstancePanel");
    Frame();
    panel->GetNode()->SetActive(true); // the test's scene is no instance galaxy
    panel->RefreshList(false);
    Pass(0.3);
    // Reads the mission ids from the row components below a list, in the order in which they are
    // found.
    const auto rows = [&](std::string_view list) {
        List<int> ids;
        for (const auto& row : At(list)->GetComponentsInChildren<InstanceMissionRender>())
            ids.Add(row->MissionVO()->ConfVO->ID);
        return ids;
    };
    EXPECT_THAT(rows("missionpanel/mainpanel"), ElementsAre(101));
    EXPECT_THAT(rows("missionpanel/subpanel"), ElementsAre(103));

    // A main mission with sub missions lists those that run or are done, in place of itself.
    const Ptr<InstanceMissionVO> main = InstanceMissionConfProxy::GetInstance()->GetDataVOByID(101);
    // Mission 104 is neither running nor finished and is left out, so only 103 takes the place of
    // 101.
    main->SubMission = {104, 103};
    panel->RefreshList(false);
    Pass(0.3);
    EXPECT_THAT(rows("missionpanel/mainpanel"), ElementsAre(103));
    // The table row is shared, so the sub missions are cleared again before the award for 101 and
    // for whatever reads the table later.
    main->SubMission = {};

    CmdRspPveMissionAward award{.mission_id = 101};
    award.award_info.Add(Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 5000}));
    // The settlement view is not created by the test here. It has to come from the open panel
    // reacting to the award of a main mission.
    Receive(award);
    Pass(1.5);
    EXPECT_TRUE(Shows("InstanceSettlementView(Clone)/panel/successpanel"));
}

} // namespace
} // namespace zen
