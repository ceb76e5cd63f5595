/*
 * Exercises the 3D viewer that shows hulls, weapons, docks and formations, together with the
 * control that moves its camera. loadModel puts a hull below the holder, fits the plan's weapons
 * to numbered anchors and sets the camera preset for that hull. The viewer remembers what it
 * shows, so the order of loads, clears and hides matters, and most tests play such a sequence.
 * Windows borrow the models and must give them back, and the camera draws only while some window
 * offers an area. Nodes are mostly read after a Frame, once the scene has caught up with the
 * calls.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "protocol/Codec.h"
#include "ships/DesignViewTest.h"
#include "ships/models/ShipModelBGView.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/models/ShipModelCameraMove.h"
#include "ships/models/ShipModelGameObject.h"
#include "ships/views/ShipBuildView.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "ui/camera/UIViewport.h"

namespace zen {
namespace {

class ShipModelViewer : public DesignViewTest {
protected:
    // The viewer must be in the scene before any test runs, because the helpers below fetch it
    // through GetInstance.
    ShipModelViewer() {
        Instantiate("ships/ShipModelViewer");
        Frame();
    }

    static Ref<ShipModelCamera> Viewer() { return ShipModelCamera::GetInstance(); }
    static Ref<ShipModelCameraMove> Control() { return Viewer()->CameraMove(); }
    static Ref<Node> Holder() { return ShipModelGameObject::GetInstance()->GetNode(); }
    static Ptr<WarShipPlanningInfo> Plan(int inst) { return Plans()->GetPlanningInfoByInstID(inst); }
    /// The models below the holder, its lights left out.
    static List<std::string> Hulls() {
        List<std::string> names;
        for (const Ptr<Node>& child : Holder()->Children())
            if (!ShipModelGameObject::IsLight(*child)) names.Add(child->Name());
        return names;
    }
    // Tells an empty slot, 0, from a slot that the hull does not have, -1.
    static int WeaponsOn(int slot) {
        const Ref<Node>& anchor = Viewer()->WeaponAnchor(slot);
        return anchor ? anchor->ChildCount() : -1;
    }
};

TEST_F(ShipModelViewer, AHullComesWithThePlansWeaponsAndIsKeptForTheSameId) {
    // Plan 3 is the stock destroyer: its bow carries three weapons and its midsection one.
    const auto plan = Plan(3);
    Viewer()->loadModel(3, plan);
    Frame();
    EXPECT_EQ(Hulls(), List<std::string>{"ShipModel_3(Clone)"});
    EXPECT_EQ(Viewer()->currentShipID(), 3);
    EXPECT_FALSE(Viewer()->ShipModCamera()->Orthographic());
    // The bow's three weapons take slots 1 to 3, and the midsection's goes to slot 4.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(WeaponsOn(slot), 1) << slot;
    const Ref<Node> weapon = Viewer()->WeaponAnchor(1)->Child(0);
    EXPECT_EQ(weapon->Name(), "Weapon_3(Clone)") << "the bow's first weapon is a size-3 torpedo launcher";
    EXPECT_NEAR(weapon->WorldScale().x, 4, 1e-4f) << "size class 3 is shown four times as large";
    EXPECT_EQ(Control()->Distance(), 20) << "the destroyer's preset";
    EXPECT_EQ(Control()->Offset(), Vec2(0, -1));
    EXPECT_EQ(Control()->Target(), Holder());

    // Taking a weapon off leaves a trace: a second load that did any work would fill slot 2 again,
    // so a count of 0 shows that it did nothing.
    Viewer()->DestroyWeapon(2);
    Viewer()->loadModel(3, plan);
    Frame();
    EXPECT_EQ(WeaponsOn(2), 0) << "the same hull of the same plan is not loaded again";
    // Another plan of that hull keeps the hull and fits its own weapons.
    const auto other = Clone(*plan);
    // Only the first entry is emptied. Slot 2, bare since DestroyWeapon, must be fitted again,
    // which shows that a change of plan renews the weapons even though the hull stays.
    other->module_list[0]->weapon_list[0] = 0;
    Viewer()->loadModel(3, other);
    Frame();
    EXPECT_EQ(Hulls(), List<std::string>{"ShipModel_3(Clone)"});
    EXPECT_EQ(WeaponsOn(1), 0);
    EXPECT_EQ(WeaponsOn(2), 1);
    // Back to the first plan, so that the load after hide asks for exactly what was shown last. If
    // hide kept the remembered id, that load would be skipped and the holder would stay empty.
    Viewer()->loadModel(3, plan);
    Frame();

    Viewer()->hide();
    Frame();
    EXPECT_TRUE(Hulls().Empty());
    Viewer()->loadModel(3, plan);
    Frame();
    EXPECT_EQ(WeaponsOn(2), 1) << "after a clear the hull comes anew";
}

TEST_F(ShipModelViewer, SlotsRunOnOverSectionsAndAnEmptyEntryEmptiesItsSlot) {
    const auto plan = Clone(*Plan(3));
    // Index 1 is slot 2. An empty entry still uses up its number, so the midsection's weapon stays
    // in slot 4 and does not move up to 3.
    plan->module_list[0]->weapon_list[1] = 0;
    Viewer()->loadModel(3, plan);
    Frame();
    EXPECT_EQ(WeaponsOn(2), 0);
    EXPECT_EQ(WeaponsOn(4), 1) << "the midsection's weapon takes the slot after the bow's three";

    Viewer()->loadWeapon(2, 1, 6);
    Frame();
    ASSERT_EQ(WeaponsOn(2), 1);
    EXPECT_NEAR(Viewer()->WeaponAnchor(2)->Child(0)->WorldScale().x, 1, 1e-4f) << "an unknown size shows at scale 1";
    // Loading weapon 0 is the way to clear a slot.
    Viewer()->loadWeapon(2, 0, 0);
    Frame();
    EXPECT_EQ(WeaponsOn(2), 0);
    Viewer()->loadWeapon(9, 1, 1); // the hull has no ninth slot
    // The scale doubles with each size class: 3 gives 4 and 5 gives 16. Values outside the
    // classes, 0 here and 6 above, fall back to 1.
    EXPECT_EQ(ShipModelCamera::WeaponScale(0), 1);
    EXPECT_EQ(ShipModelCamera::WeaponScale(5), 16);
}

TEST_F(ShipModelViewer, WeaponsKeepTheirSizeAndTurnInAStageThatAWindowScales) {
    // A window lends the models a stage in its own units, scales it to its picture once it knows its size, and turns
    // it to the camera: a weapon must not keep the world size it had when it was fitted.
    const Ref<Node> stage = Node::Create("Stage");
    stage->SetLocalScale(0.01f);
    Viewer()->MoveModelsInto(stage, {});
    Viewer()->loadModel(3, Plan(3));
    Frame();
    // The stage changes from 0.01 to 300 only after the weapon is fitted. A scale worked out once
    // in world units would now be wrong by a factor of 30,000.
    stage->SetLocalScale(300);
    stage->SetLocalRotation(glm::angleAxis(glm::radians(35.0f), Vec3(0, 1, 0)));
    const Ref<Node> weapon = Viewer()->WeaponAnchor(1)->Child(0);
    EXPECT_NEAR(weapon->WorldScale().x / stage->WorldScale().x, 4, 1e-3f) << "size class 3 in the stage's units";
    // The weapon's turn as seen from the stage. A quaternion with w at 1 or -1 is no turn at all,
    // since both signs stand for the same rotation, hence the absolute value.
    const Quat turn = glm::inverse(stage->Rotation()) * weapon->Rotation();
    EXPECT_NEAR(std::abs(turn.w), 1, 1e-4f) << "upright in the stage";
    // The models go back to the viewer first; otherwise they would be destroyed along with the
    // stage.
    Viewer()->GiveBack(stage, {});
    stage->Destroy();
}

TEST_F(ShipModelViewer, PresetsGoByGoldIdsThenByHullType) {
    struct Case {
        int ship;
        float distance;
        Vec2 limit;
        Vec2 offset;
    };
    // The first three are chosen by their own ids and the rest by hull type. Where both limits are
    // equal, as in {100, 100}, the player cannot zoom.
    for (const Case& each : {Case{1503, 30, {28, 35}, {0, 0}}, Case{1506, 100, {90, 120}, {15, -3}},
                             Case{1304, 25, {20, 30}, {0, -1}}, Case{6, 100, {100, 100}, {0, -5}},
                             Case{11, 6.5f, {6.5f, 6.5f}, {0, -0.5f}}, Case{7, 1.5f, {1.5f, 1.5f}, {0, 0}}}) {
        Viewer()->destroyAllMod();
        // Without a plan the hull comes bare, and its camera preset is still applied.
        Viewer()->loadModel(each.ship, nullptr);
        EXPECT_EQ(Control()->Distance(), each.distance) << each.ship;
        EXPECT_EQ(Control()->DistanceLimit(), each.limit) << each.ship;
        EXPECT_EQ(Control()->Offset(), each.offset) << each.ship;
    }
    EXPECT_TRUE(ShipModelCamera::IsGoldHull(1305));
    // Not every id from 1501 on has a preset of its own: 1503 and 1506 above do, 1502 does not.
    EXPECT_FALSE(ShipModelCamera::IsGoldHull(1502));
}

TEST_F(ShipModelViewer, TheDockStandsBeforeTheCameraAndAClearLeavesTheFixedParts) {
    Home().base_info->level = 3;
    // A ship is loaded first so that the dock has something to replace: the hull must go, the
    // current id must return to 0, and the camera must change from perspective to orthographic.
    Viewer()->loadModel(2, Plan(2));
    Viewer()->LoadMotherPortMod();
    Frame();
    EXPECT_TRUE(Viewer()->ShipModCamera()->Orthographic());
    EXPECT_EQ(Viewer()->currentShipID(), 0);
    EXPECT_TRUE(Hulls().Empty());
    const Ref<Node> dock = Viewer()->GetNode()->Find("MotherPortMod_3(Clone)");
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->LocalPosition(), Vec3(0, 0, 200)) << "its stored place counts from the camera";
    EXPECT_EQ(Control()->Distance(), 27);

    Viewer()->destroyAllMod();
    Frame();
    EXPECT_FALSE(Viewer()->GetNode()->Find("MotherPortMod_3(Clone)"));
    // The formation places and the lights belong to the viewer itself, so a clear that removed all
    // children would break the later formations.
    EXPECT_TRUE(Viewer()->GetNode()->Find("posDelegate/p17"));
    EXPECT_TRUE(Viewer()->GetNode()->Find("Directional light (1)"));

    // A level past the docks that were made shows the last dock, with its preset.
    Home().base_info->level = 9;
    Viewer()->LoadMotherPortMod();
    Frame();
    EXPECT_TRUE(Viewer()->GetNode()->Find("MotherPortMod_6(Clone)"));
    EXPECT_EQ(Control()->Distance(), 120);
}

TEST_F(ShipModelViewer, AFormationTakesUpToEighteenShipsAndFitsItsLargest) {
    Viewer()->loadLittleShip({1, 2, 3, 4});
    Frame();
    const Ref<Node> formation = Viewer()->GetNode()->Find("posDelegate");
    // The places count from p0, so the fourth ship stands at p3.
    EXPECT_EQ(formation->Find("p3")->ChildCount(), 1);
    EXPECT_EQ(formation->LocalPosition(), Vec3(-12, 0, 93));

    List<int> many;
    // One more than the eighteen places, p0 to p17. The four ships from before are gone and p0
    // stays empty, but the formation still moves to another position.
    many.Resize(19);
    Viewer()->loadLittleShip(many);
    Frame();
    EXPECT_EQ(formation->Find("p0")->ChildCount(), 0);
    EXPECT_EQ(formation->LocalPosition(), Vec3(-40, -14, 122));

    const auto ship = [&](int place, int boat) {
        const Ref<Node> node = Node::Create("Ship", formation->Find(fmt::format("p{}", place)));
        node->AddComponent<GalaxyFightTarget>()->boatType = boat;
    };
    // The largest ship stands second, so the formation has to look at all the places and not just
    // the first.
    for (int place = 0; place < 4; ++place) ship(place, place == 1 ? 3 : 1);
    Viewer()->ReFormation();
    EXPECT_EQ(formation->LocalScale(), Vec3(2));
    EXPECT_EQ(formation->LocalPosition(), Vec3(0, 0, -54));
}

TEST_F(ShipModelViewer, AFlightEasesOutAlongItsCurveAndANearGoalIsNotFlown) {
    Viewer()->loadModel(3, Plan(3));
    Control()->SetTarget({}); // so that only the flight moves the camera
    // Starts ten units in front of the holder. The goals given to Move count from the holder too,
    // so -13 is three units away and -40 is thirty.
    Viewer()->GetNode()->SetPosition(Holder()->Position() + Vec3(0, 0, -10));
    Viewer()->Move({0, 0, -13}, {});
    EXPECT_FALSE(Viewer()->IsPlaying()) << "three units away";
    Viewer()->Move({0, 0, -40}, {});
    EXPECT_TRUE(Viewer()->IsPlaying());
    EXPECT_FLOAT_EQ(Viewer()->m_fSpeed(), 1.2f);
    // One second is enough for the whole flight. The camera may end up to half a unit from the
    // goal.
    Pass(1);
    EXPECT_FALSE(Viewer()->IsPlaying());
    EXPECT_NEAR(glm::distance(Viewer()->GetNode()->Position(), Holder()->Position() + Vec3(0, 0, -40)), 0, 0.5f);
}

TEST_F(ShipModelViewer, TheControlTurnsOnlyWhenAllowedAndGlidesOut) {
    Viewer()->loadModel(3, Plan(3));
    const auto control = Control();
    control->TakeInput({1, 1}, 0, true);
    EXPECT_EQ(control->Movement(), Vec3(0)) << "not while CanMove is off";
    control->SetCanMove(true);
    control->TakeInput({1, 1}, 0, true);
    EXPECT_NEAR(control->Movement().x, 0.8f, 1e-5f);
    EXPECT_NEAR(control->Movement().y, -0.8f, 1e-5f);
    control->Place();
    // Each Place keeps 0.8 of the movement, so 0.8 becomes 0.64.
    EXPECT_NEAR(control->Movement().x, 0.64f, 1e-5f);
    // Twenty more steps of 0.8 alone would leave about 0.007, so an exact zero shows that small
    // remains are cut off.
    for (int frame = 0; frame < 20; ++frame) control->Place();
    EXPECT_EQ(control->Movement(), Vec3(0)) << "a small glide is cleared";

    // Pitch is given from 0 to 360, so the lower limit of -20 is 340. An angle of 330 means -30
    // and is raised to 340, and 85 is lowered to 80.
    for (const auto [pitch, clamped] : {std::pair{85.0f, 80.0f}, {330, 340}, {200, 340}, {180, 180}, {40, 40}})
        EXPECT_EQ(ShipModelCameraMove::ClampAngle(pitch, -20, 80), clamped) << pitch;

    control->SetDistanceLimit({2, 20});
    control->SetDistance(10);
    // A zoom this small counts as noise and leaves the distance alone, while 0.5 brings it from 10
    // to 5.
    control->TakeInput({}, 0.0005f, false);
    EXPECT_EQ(control->Distance(), 10);
    control->TakeInput({}, 0.5f, false);
    EXPECT_EQ(control->Distance(), 5);
    control->SetLockDistance(true);
    // While locked, the distance may lie beyond the limit of 20, and zooming does not change it.
    control->SetDistance(30);
    control->TakeInput({}, 0.5f, false);
    EXPECT_EQ(control->Distance(), 30);
    control->SetLockDistance(false);
    EXPECT_EQ(control->Distance(), 5) << "the lock keeps a distance of its own";
    // The first two points are the earlier touch and the last two the present one: their gap grows
    // from 1 to 2, which means zooming in.
    EXPECT_TRUE(ShipModelCameraMove::IsEnlarge({0, 0}, {1, 0}, {0, 0}, {2, 0}));
}

TEST_F(ShipModelViewer, TheShipyardShowsItsDesignInsideItsStand) {
    EnterMainScreen();
    Instantiate("ships/ShipModelViewer");
    Put(31, 401);
    ShipBuildView::Create(BuildingService::GetInstance()->GetBuildingListByType(4).First());
    Settle();
    EXPECT_TRUE(Viewer()->ShipModCamera()->Enabled());
    EXPECT_NE(Viewer()->currentShipID(), 0);
    // The viewport is in fractions of the screen, so these bounds hold at any window size.
    const Rect viewport = Viewer()->ShipModCamera()->Viewport();
    EXPECT_GT(viewport.x, 0.25f) << "right of the design list";
    EXPECT_GT(viewport.y, 0.3f) << "above the queue";
    Shot("shipyard-model");
    // Closing the window must both switch the camera off and clear the hull, or the ship would
    // stay on the main screen.
    Scene::Find("ShipBuildView(Clone)")->Destroy();
    Settle();
    EXPECT_FALSE(Viewer()->ShipModCamera()->Enabled());
    EXPECT_TRUE(Hulls().Empty());
}

TEST_F(ShipModelViewer, AModelDrawsOnlyIntoAWindowsArea) {
    // A panel with no area for models, such as a fleet's, may still load a hull: it must not cover the screen.
    Viewer()->show();
    Viewer()->loadModel(3, Plan(3));
    Frame();
    EXPECT_FALSE(Viewer()->ShipModCamera()->Enabled()) << "no window marks out where to draw";
    const Ref<Node> window = Node::Create("Window");
    const Ref<Node> stand = Node::Create("Stand", window);
    // The area component alone turns the camera on; the hull has been loaded since before the
    // window existed.
    stand->AddComponent<ShipModelArea>();
    Frame();
    EXPECT_TRUE(Viewer()->ShipModCamera()->Enabled()) << "an area opened";
    // The stand is a child of the window and goes with it, so the area ends without any call to
    // the viewer.
    window->Destroy();
    Frame();
    EXPECT_FALSE(Viewer()->ShipModCamera()->Enabled()) << "the area went";
    Viewer()->hide();
}

} // namespace
} // namespace zen
