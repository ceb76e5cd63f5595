/*
 * Runs the real station scene and checks how it follows the player's buildings and the selection.
 * Records are set up first, Open loads the scene, and flights are started through the
 * StationManager or by touches; time is then passed until they and the views they open are done.
 * The BuildingSelectSession is the shared state: rings, mini map and building views follow the
 * ring and position chosen there. Later tests cover the separate model view, which loads its
 * models over time and so must cope with being hidden or asked again meanwhile.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Scene.h"
#include "station/model/BuildingService.h"
#include "station/scene/BaseBuildingModel.h"
#include "station/scene/BuildingUtil.h"
#include "station/scene/CameraMove.h"
#include "station/scene/StationArmy.h"
#include "station/scene/StationCameraManager.h"
#include "station/scene/StationIndicator.h"
#include "station/scene/StationManager.h"
#include "station/scene/StationUtil.h"
#include "station/views/BuildingSelectSession.h"
#include "support/game/StationTest.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

using namespace BuildingStatus;

/// The real station scene, for a player whose core is at level 2 with a few buildings.
class StationSceneTest : public StationTest {
protected:
    // The first digit of a position is its ring, so there are two buildings on ring 1 and one on
    // ring 2, one in each status.
    StationSceneTest() {
        Put(12, 201);
        Put(13, 302, kUpgrading);
        Put(21, 401, kUnderConstruction);
    }

    // Left to each test and kept out of the constructor, because some of them set records or a
    // pending move that the scene takes up as it starts.
    void Open() {
        Scene::Load("StationScene");
        Pass(0.5);
    }

    static Ref<StationManager> Manager() { return StationManager::GetInstance(); }
    // The node is used unchecked, so pos must be a position that the scene has a node for.
    static Ref<BuildingUtil> Slot(int pos) {
        return Scene::Find(fmt::format("Building_{}", pos))->GetComponent<BuildingUtil>();
    }
    static Ref<StationUtil> Ring(int level) {
        return Scene::Find(fmt::format("StationLevel{}", level))->GetComponent<StationUtil>();
    }
    // Gives an empty string where no model stands, so that tests can compare names without a null
    // check.
    static std::string ModelOf(int pos) {
        const Ref<BuildingModel>& model = Slot(pos)->Model();
        return model ? model->GetNode()->Name() : "";
    }
    /// Which of the two models' looks is on: the construction look hides the lights.
    static bool UnderWork(int pos) { return !Slot(pos)->Model()->GetNode()->Find("Lights")->ActiveSelf(); }

    // Arrives as a server response and is not written into Home directly, so that the open scene
    // hears of the change.
    void Change(const Ptr<BuildingBaseInfo>& record) { Receive(CmdRspGetBuildingList{.building_list = {record}}); }
};

TEST_F(StationSceneTest, EachPositionShowsTheModelOfWhatStandsThereInItsLook) {
    Open();
    EXPECT_EQ(ModelOf(12), "Building_201(Clone)");
    EXPECT_FALSE(UnderWork(12));
    // An upgrade shows the next level's model, in the construction look.
    EXPECT_EQ(ModelOf(13), "Building_301(Clone)");
    EXPECT_TRUE(UnderWork(13));
    EXPECT_EQ(ModelOf(21), "Building_401(Clone)");
    EXPECT_TRUE(UnderWork(21));
    EXPECT_EQ(ModelOf(14), "");
    EXPECT_FALSE(Slot(14)->HasBuilding());

    const Ref<Node> model = Slot(21)->Model()->GetNode();
    Change(Building(21, 401));
    // Finishing the work keeps the same model node and only changes its look.
    EXPECT_EQ(Slot(21)->Model()->GetNode(), model);
    EXPECT_FALSE(UnderWork(21));
    // A building id of 0 clears the position. The frame after it lets the removal take effect
    // before the name is read.
    Change(Building(21, 0));
    Frame();
    EXPECT_EQ(ModelOf(21), "");
}

TEST_F(StationSceneTest, RingsAboveTheStationLevelHaveNoModel) {
    Open();
    EXPECT_TRUE(Ring(1)->Model());
    EXPECT_TRUE(Ring(2)->Model());
    // The core is at level 2, so ring 3 is the first without a model.
    EXPECT_FALSE(Ring(3)->Model());
    EXPECT_TRUE(Scene::Find("Station/StationLevel1/Graphic/Station_12(Clone)"));
    EXPECT_FALSE(Scene::Find("StationLevel3/Graphic"));
}

TEST_F(StationSceneTest, FocusLiftsTheRingsUpToItAndHidesThoseBeyond) {
    Open();
    Manager()->MoveToStation(2);
    Pass(0.2);
    EXPECT_TRUE(Manager()->Focused());
    EXPECT_EQ(Ring(1)->Model()->Layer(), BaseBuildingModel::FOCUS_LAYER);
    EXPECT_EQ(Ring(2)->Model()->Layer(), BaseBuildingModel::FOCUS_LAYER);
    EXPECT_FALSE(Ring(2)->Interactable());
    EXPECT_FALSE(Scene::Find("StationLevel3/Graphic"));

    BuildingSelectSession::GetInstance()->ChooseBuilding(23);
    // The ring does not change at once when a building is chosen: after 0.3 seconds it is still on
    // the focus layer, and by 0.9 seconds it is back on the default one and takes touches again.
    Pass(0.3);
    EXPECT_EQ(Ring(2)->Model()->GetNode()->Layer(), BaseBuildingModel::FOCUS_LAYER);
    Pass(0.6);
    EXPECT_EQ(Ring(2)->Model()->GetNode()->Layer(), BaseBuildingModel::DEFAULT_LAYER);
    EXPECT_TRUE(Ring(2)->Interactable());
}

TEST_F(StationSceneTest, APendingPositionWinsOverAPendingRingAndBothAreTaken) {
    // The two pending values are static, so they can be set before the scene and its manager
    // exist.
    StationManager::SetMoveToPosition(12);
    StationManager::SetMoveToLevel(2);
    Open();
    // Both are cleared as the scene starts, the ring too although it was not used; otherwise the
    // next opening would fly there.
    EXPECT_EQ(StationManager::MoveToPosition(), 0);
    EXPECT_EQ(StationManager::MoveToLevel(), 0);
    Pass(1.5);
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectBuildingPosition, 12);
    // Ring 1 comes from position 12. Had the pending ring won, this would be 2.
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectStationLevel, 1);
}

TEST_F(StationSceneTest, ResetFliesBackOnlyFromAFocus) {
    Open();
    const Vec3 overview = Camera::Main()->GetNode()->Position();
    // Without a focus there is nothing to return from, so the camera must stay near its place.
    Manager()->Reset();
    Pass(1.5);
    EXPECT_LT(glm::distance(Camera::Main()->GetNode()->Position(), overview), 1.0f);
    EXPECT_FALSE(Manager()->Focused());

    Manager()->MoveToBuilding(13);
    Pass(1.5);
    EXPECT_TRUE(Manager()->Focused());
    // Makes sure the camera really left the overview, or the return below would prove nothing.
    EXPECT_GT(glm::distance(Camera::Main()->GetNode()->Position(), overview), 5.0f);
    Manager()->Reset();
    Pass(1.5);
    EXPECT_FALSE(Manager()->Focused());
    // The orbit control has to be on again after the return, or the player could no longer turn
    // the camera.
    EXPECT_TRUE(Manager()->Orbit()->Enabled());
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectBuildingPosition, 0);
}

TEST_F(StationSceneTest, TheZoomRangeIsThatOfTheLevelTheCoreIsGoingTo) {
    Open();
    // A copy, so it keeps the range for level 2 while the core's record changes below.
    const Vec2 atTwo = Manager()->m_CameraDistance();
    Change(Building(kCore, 102, kUpgrading));
    EXPECT_GT(Manager()->m_CameraDistance().y, atTwo.y);
    // The orbit control takes the new range at once, without the scene being opened again.
    EXPECT_EQ(Manager()->Orbit()->DistanceLimit(), Manager()->m_CameraDistance());
    Change(Building(kCore, 106, kUpgrading));
    EXPECT_EQ(Manager()->m_CameraDistance().y, 170);
}

TEST_F(StationSceneTest, ATapOnAPositionFliesThereAndATapWhileFocusedDoesNothing) {
    Open();
    // A point of one of the positions that nothing nearer hides.
    const auto pointAt = [](std::initializer_list<int> positions) {
        // Each position is projected to the screen and a ray is cast back through that point. It
        // is taken only if the ray hits its own node first, so a position covered by a nearer one
        // is passed over.
        for (const int pos : positions) {
            const Vec3 screen = Camera::Main()->WorldToScreenPoint(Slot(pos)->GetNode()->Position() + Vec3(0, 2, 0));
            const auto hit = Collider::RayCast(Camera::Main()->ScreenPointToRay({screen.x, screen.y}));
            if (hit && hit->node == Slot(pos)->GetNode()) return std::pair(pos, Vec2(screen.x, screen.y));
        }
        // A fatal assertion returns without a value and so cannot stand in a lambda that returns
        // one; this marks the failure and lets the pair below be returned.
        ADD_FAILURE() << "every position is hidden";
        return std::pair(0, Vec2());
    };
    // A frame follows each phase, so the input is handled as a press and then a release. Both are
    // at the same point, which keeps it from being a drag.
    const auto tap = [this](Vec2 point) {
        Input::FeedTouch(0, TouchPhase::Began, point);
        Frame();
        Input::FeedTouch(0, TouchPhase::Ended, point);
        Frame();
    };
    const auto [empty, emptyPoint] = pointAt({14, 15, 22, 23, 24, 25, 26});
    // Both points are found from the overview, before the first tap moves the camera.
    const auto [other, otherPoint] = pointAt({12, 13, 21});
    tap(emptyPoint);
    Pass(1.5);
    EXPECT_TRUE(Manager()->Focused());
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectBuildingPosition, empty);
    tap(otherPoint);
    Pass(1.5);
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectBuildingPosition, empty);
}

TEST_F(StationSceneTest, ADragTurnsTheCameraAndTapsNothing) {
    Open();
    const float yaw = Camera::Main()->GetNode()->Euler().y;
    const Vec2 start{640, 300};
    Input::FeedTouch(0, TouchPhase::Began, start);
    Frame();
    // Ten steps of 20 with a frame after each, 200 in all; the release is at the last of these
    // points and adds no movement.
    for (int i = 1; i <= 10; ++i) {
        Input::FeedTouch(0, TouchPhase::Moved, start + Vec2(20 * i, 0));
        Frame();
    }
    Input::FeedTouch(0, TouchPhase::Ended, start + Vec2(200, 0));
    Pass(1);
    // DeltaAngle gives the short way between the two angles, so a turn past 360 degrees does not
    // spoil the comparison.
    EXPECT_GT(std::abs(DeltaAngle(yaw, Camera::Main()->GetNode()->Euler().y)), 20);
    // If the drag had also counted as a tap, a position could now be in focus.
    EXPECT_FALSE(Manager()->Focused());
}

} // namespace
} // namespace zen

#include "station/scene/ShowBuildingModelUtil.h"

namespace zen {
namespace {

TEST_F(StationSceneTest, TheModelViewShowsTheLastChoiceAndSwitchesItsCameras) {
    Open();
    const Ref<ShowBuildingModelUtil> view = ShowBuildingModelUtil::GetInstance();
    view->Show();
    view->ShowBuilding(12);
    // Asked for while the first model may still be loading; whichever arrives first, only the last
    // choice may stay.
    view->ShowBuilding(13);
    Pass(1);
    ASSERT_TRUE(view->CurrentObject());
    EXPECT_EQ(view->CurrentObject()->Name(), "Building_301(Clone)");
    EXPECT_TRUE(Scene::Find("ShowBuildingModel/ModelCamera"));
    // Saves a picture only when the variable is set. No check depends on it.
    if (const char* folder = std::getenv("ZEN_SHOTS"))
        GetEngine().SaveScreenshot(fmt::format("{}/model-view.png", folder));
}

TEST_F(StationSceneTest, AModelAskedForJustBeforeAHideNeverTurnsUp) {
    Open();
    const Ref<ShowBuildingModelUtil> view = ShowBuildingModelUtil::GetInstance();
    view->Show();
    view->ShowBuilding(12);
    // Comes in the same frame as the request. The second that passes afterwards gives a late model
    // time to arrive, and it must be dropped.
    view->Hide();
    Pass(1);
    EXPECT_FALSE(view->CurrentObject());
    EXPECT_FALSE(view->IsShow());
}

} // namespace
} // namespace zen

#include "ships/views/ShipBuildView.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingUpgradeView.h"

namespace zen {
namespace {

TEST_F(StationSceneTest, ChoosingABuildingOpensItsViewsOverItsModel) {
    Open();
    Manager()->MoveToBuilding(12);
    // Long enough for the flight to end, after which the building's views open.
    Pass(2);
    EXPECT_TRUE(BuildingMainView::HasInstance());
    EXPECT_TRUE(ShowBuildingModelUtil::GetInstance()->IsShow());
    ASSERT_TRUE(ShowBuildingModelUtil::GetInstance()->CurrentObject());
    if (const char* folder = std::getenv("ZEN_SHOTS")) GetEngine().SaveScreenshot(fmt::format("{}/chosen.png", folder));
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST_F(StationSceneTest, TheShipyardWindowPutsTheBuildingModelAwayUntilItCloses) {
    Open();
    Manager()->MoveToBuilding(12);
    Pass(2);
    const Ref<ShowBuildingModelUtil> model = ShowBuildingModelUtil::GetInstance();
    ASSERT_TRUE(model->CurrentObject());
    const Ref<ShipBuildView> yard =
        ShipBuildView::Create(BuildingService::GetInstance()->GetBuildingListByType(4).First());
    Pass(1);
    // The building's model is only switched off: its object is kept, so it can come back when the
    // window closes.
    EXPECT_FALSE(model->GetNode()->IsActive()) << "the ship model takes its place";
    EXPECT_TRUE(model->CurrentObject());
    yard->GetNode()->Destroy();
    Pass(1);
    EXPECT_TRUE(model->GetNode()->IsActive());
    EXPECT_TRUE(model->CurrentObject()) << "the building's view shows its model again";
}

TEST_F(StationSceneTest, FleetsAtHomeKeepTheirBerthsByInstanceId) {
    auto& fleets = Home().army_info.Ensure().out_army_list;
    // Added out of order on purpose. By instance id the fleets are 3, 5 and 7, which gives them
    // berths 0, 1 and 2.
    for (const int inst : {7, 3, 5}) {
        fleets.Add(Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = inst, .status = 6, .army_show = 0b111})}));
    }
    fleets[2]->show_info->status = 7; // fleet 5 is out exploring
    Open();
    // Gives 0 for a berth with no fleet in it.
    const auto berth = [](int i) {
        const auto army = Scene::Find(fmt::format("Berth{}", i))->GetComponentInChildren<StationArmy>();
        return army ? army->ArmyInfo()->show_info->inst_id : 0;
    };
    EXPECT_EQ(berth(0), 3);
    // Fleet 5 is away but its berth stays empty; fleet 7 does not move up from berth 2.
    EXPECT_EQ(berth(1), 0);
    EXPECT_EQ(berth(2), 7);
    // Three bits are set in army_show, so the ships end at Ship2 and there is no Ship3.
    EXPECT_TRUE(Scene::Find("Berth0/StationArmy(Clone)/Ship2/Boat1(Clone)"));
    EXPECT_FALSE(Scene::Find("Berth0/StationArmy(Clone)/Ship3"));
}

TEST_F(StationSceneTest, AQuickReopeningKeepsTheBackgroundCameraAndAMissingModelShowsNone) {
    Open();
    const Ref<ShowBuildingModelUtil> view = ShowBuildingModelUtil::GetInstance();
    view->Show();
    Pass(1);
    view->Hide();
    Pass(0.3);
    // Comes 0.3 seconds after the hide, so whatever the closing still has to finish must not
    // switch off the cameras of the view just opened.
    view->Show();
    Pass(1);
    EXPECT_TRUE(Scene::Find("ShowBuildingModel/BGCamera"));
    EXPECT_TRUE(Scene::Find("ShowBuildingModel/ModelCamera"));

    view->ShowBuilding(12);
    Pass(1);
    EXPECT_TRUE(view->CurrentObject());
    // No model exists for 9999. The view must then be empty and not go on showing the model of
    // position 12.
    Put(15, 9999);
    view->ShowBuilding(15);
    Pass(1);
    EXPECT_FALSE(view->CurrentObject());
}

} // namespace
} // namespace zen

#include "station/scene/StationMiniMap.h"

namespace zen {
namespace {

TEST_F(StationSceneTest, TheRingThatAnUpgradeBuildsShowsItsWorkUnlessALowerRingIsInFocus) {
    Put(kCore, 102, kUpgrading);
    // Put adds a second record for the core's position, so the finished one is taken out and only
    // the upgrade is left.
    Home().building_info->building_list.RemoveAll([](const auto& b) { return b->pos == kCore && b->status == 0; });
    Open();
    // The work on a ring shows as children of its StationUpgrade node, so an empty node means
    // none.
    const auto working = [](int ring) { return Scene::Find(fmt::format("StationUpgrade_{}", ring))->ChildCount() > 0; };
    // The core is at level 2 and being upgraded, so the work is on ring 3.
    EXPECT_TRUE(working(3));
    EXPECT_FALSE(working(4));
    // Ring 2 is below the ring being built, and focusing it hides the work until Reset.
    BuildingSelectSession::GetInstance()->ChooseStation(2);
    EXPECT_FALSE(working(3));
    BuildingSelectSession::GetInstance()->Reset();
    EXPECT_TRUE(working(3));
}

TEST_F(StationSceneTest, TheMiniMapMarksTheRingAndThePositionInFocus) {
    Open();
    std::string pages;
    // Builds a page for each of the six rings, with children named like positions: page 2 holds 21
    // and 22.
    for (int ring = 1; ring <= 6; ++ring)
        pages += fmt::format(R"(<Node name="{0}"><Node name="{0}1"/><Node name="{0}2"/></Node>)", ring);
    const Ref<Node> map =
        Template("Map", fmt::format(R"(<Node><StationMiniMap/><Node name="Panel_NoData"/>{}</Node>)", pages))
            .Instantiate();
    Frame();
    EXPECT_TRUE(map->Find("Panel_NoData")->ActiveSelf());
    BuildingSelectSession::GetInstance()->ChooseBuilding(22);
    EXPECT_FALSE(map->Find("Panel_NoData")->ActiveSelf());
    EXPECT_TRUE(map->Find("2")->ActiveSelf());
    EXPECT_TRUE(map->Find("2/22")->ActiveSelf());
    EXPECT_FALSE(map->Find("2/21")->ActiveSelf());
    // There is no page for 7. The last page goes out, yet the panel for no data stays off, as it
    // belongs to having no ring in focus.
    map->GetComponent<StationMiniMap>()->OnSetLevel(7);
    EXPECT_FALSE(map->Find("Panel_NoData")->ActiveSelf());
    EXPECT_FALSE(map->Find("2")->ActiveSelf());
}

} // namespace
} // namespace zen

namespace zen {
namespace {

TEST_F(StationSceneTest, TheCoresRowChoosesTheCoreThoughItStandsOnTheFirstRing) {
    Open();
    Manager()->MoveToStation(1);
    Pass(2);
    ASSERT_TRUE(BuildingMainView::HasInstance());
    const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
    EXPECT_EQ(session->SelectBuildingPosition, 0) << "the ring as a whole, with no building in focus";

    // The list's first row flies to the core, which is the ring's own model.
    Manager()->MoveToBuilding(11);
    Pass(2);
    // Position 11 is the core, which belongs to ring 1, so the ring stays as it was and only the
    // position changes.
    EXPECT_EQ(session->SelectStationLevel, 1);
    EXPECT_EQ(session->SelectBuildingPosition, 11);
    const Ref<Node> panel = BuildingMainView::GetInstance()->GetNode()->Find("BuildingPanel/BuildingInfoPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsActive()) << "the core's panel opens, with its upgrade button";

    // A flight to the ring itself afterwards is for the ring again.
    Manager()->MoveToStation(1);
    Pass(2);
    // The position has to be cleared even though the ring is the same as before, or the core would
    // stay chosen.
    EXPECT_EQ(session->SelectBuildingPosition, 0);
}

TEST_F(StationSceneTest, TheCoresUpgradeViewOpenedForAFlightToTheCoreStaysAlone) {
    Open();
    // As a goal's go-to does it: the flight, then the core's upgrade view at once.
    Manager()->MoveToBuilding(11);
    // Opened while the flight is still under way. On arrival the building's main view would
    // normally open, and it must not do so over this one.
    BuildingUpgradeView::Create()->InitView(BuildingService::GetInstance()->GetBuildingVOByPos(11), Ref<Node>());
    // Longer than the flight, so the arrival falls within the test.
    Pass(3);
    EXPECT_TRUE(BuildingUpgradeView::HasInstance());
    EXPECT_FALSE(BuildingMainView::HasInstance()) << "no list over the upgrade view";
    EXPECT_EQ(BuildingSelectSession::GetInstance()->SelectBuildingPosition, 11);
}

} // namespace
} // namespace zen
