/*
 * Checks where the go-to link of a mission leads, by running the command in a station scene and
 * looking at which window, alert or scene results. The fixture places one building before the
 * scene loads, Mission makes a mission without the table, and Go runs the command and waits for it
 * to finish. While the command works it lives as a named scene node, so the tests also check that
 * this node is gone at the end.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "missions/command/HandleMissionGotoCommand.h"
#include "missions/tables/MissionConfProxy.h"
#include "ships/views/ShipBuildView.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/scene/StationManager.h"
#include "station/tables/BuildingVO.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "support/ExpectError.h"
#include "support/game/StationTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// A player at a level-2 station with a level-1 power plant at 12.
class MissionGotoTest : public StationTest {
protected:
    MissionGotoTest() { Put(12, 201); }

    // The id is derived from the type, so type 3 becomes 1003, the number the refusal message is
    // expected to name.
    static Ptr<MissionVO> Mission(int type, int param, bool hasGoto = true) {
        const auto mission = New<MissionVO>();
        mission->ID = 1000 + type;
        mission->Type = type;
        mission->Param = param;
        mission->HasGoto = hasGoto;
        return mission;
    }

    void InStation() {
        Scene::Load("StationScene");
        Pass(0.5);
    }

    // The command may need several frames, so half a second passes before the results are read.
    void Go(int type, int param) {
        HandleMissionGotoCommand::Excute(Mission(type, param));
        Pass(0.5);
    }

    static bool Running() { return bool(Scene::Find(HandleMissionGotoCommand::kNodeName)); }

    // Joins the texts of the alert's labels, so a check need not know which label holds the words.
    // Without an alert the result is empty and a search in it fails.
    static std::string AlertText() {
        const auto alert = Scene::FindComponent<Alert>();
        std::string all;
        if (alert)
            for (const Ref<Label>& label : alert->GetNode()->GetComponentsInChildren<Label>())
                all += label->Text() + "|";
        return all;
    }
};

TEST_F(MissionGotoTest, OnlyMissionsWithALinkOfAKnownTypeCanBeGoneTo) {
    // The last case has a type that is otherwise accepted, so the missing link alone refuses it.
    const struct {
        int type;
        bool hasGoto;
        bool expected;
    } cases[] = {{1, true, true},  {13, true, true}, {4, true, true},   {3, true, false},
                 {9, true, false}, {0, true, false}, {14, true, false}, {1, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(HandleMissionGotoCommand::CanGoto(Mission(c.type, 0, c.hasGoto)), c.expected) << c.type;
    }
    EXPECT_FALSE(HandleMissionGotoCommand::CanGoto(nullptr));

    InStation();
    {
        ExpectError refused("HandleMissionGotoCommand - Can't goto 1003.");
        HandleMissionGotoCommand::Excute(Mission(3, 0));
    }
    Frame();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(ThroughLoading::HasInstance());
}

TEST_F(MissionGotoTest, ABuildingMissionUpgradesTheBuildingOneLevelBelowOrElseBuildsOnAFreePosition) {
    InStation();
    // The plant at 12 is 201, exactly one level below 202, so its own upgrade window opens.
    Go(1, 202);
    EXPECT_FALSE(ThroughLoading::HasInstance());
    ASSERT_TRUE(BuildingUpgradeView::HasInstance());
    EXPECT_EQ(BuildingUpgradeView::GetInstance()->Position(), 12);
    EXPECT_FALSE(Running());
    // Removed first, or the next HasInstance check could be met by this old window.
    BuildingUpgradeView::GetInstance()->GetNode()->Destroy();
    Frame();

    // Two levels below is no match: a new one goes up on the first free position where it may stand.
    Go(1, 203);
    ASSERT_TRUE(BuildingUpgradeView::HasInstance());
    EXPECT_EQ(BuildingUpgradeView::GetInstance()->Position(), 13);
    EXPECT_EQ(BuildingUpgradeView::GetInstance()->BuildingVO()->ID, 203);
    EXPECT_FALSE(Running());
}

TEST_F(MissionGotoTest, ATrainingMissionLooksAtTheDesignCentreUnlessItAsksForLevelOne) {
    Put(14, 401);
    InStation();
    // No design centre: build its first level.
    Go(2, 3);
    ASSERT_TRUE(BuildingUpgradeView::HasInstance());
    EXPECT_EQ(BuildingUpgradeView::GetInstance()->BuildingVO()->ID, 501);
    BuildingUpgradeView::GetInstance()->GetNode()->Destroy();
    Frame();

    // Level one needs no design centre: the ship building window opens although none stands.
    Go(2, 1);
    EXPECT_TRUE(Scene::FindComponent<ShipBuildView>());
    EXPECT_FALSE(BuildingUpgradeView::HasInstance());
    EXPECT_FALSE(Running());
}

TEST_F(MissionGotoTest, WithNoPositionOnReachableRingsTheAlertNamesTheNextStationLevel) {
    // Lowers the fixture's level 2 to 1, which leaves the second ring out of reach; the alert must
    // then name level 2.
    Home().base_info->level = 1;
    InStation();
    Go(2, 3); // the design centre stands from the second ring on
    EXPECT_FALSE(BuildingUpgradeView::HasInstance());
    EXPECT_NE(AlertText().find("2"), std::string::npos) << AlertText();
    EXPECT_FALSE(Running());
}

TEST_F(MissionGotoTest, AGalaxyMissionFromTheStationChangesSceneAndOpensNothing) {
    InStation();
    // Called directly instead of through Go, whose half second could hide the moment when the
    // command is still running behind the loading screen.
    HandleMissionGotoCommand::Excute(Mission(4, 0));
    Frame();
    EXPECT_TRUE(ThroughLoading::HasInstance());
    EXPECT_TRUE(Running());
    Pass(5);
    EXPECT_EQ(Scene::ActiveName(), LevelNameEnum::GalaxyScene());
    EXPECT_FALSE(Running());
    EXPECT_FALSE(BuildingUpgradeView::HasInstance());
}

} // namespace
} // namespace zen
