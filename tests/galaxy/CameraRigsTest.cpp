/*
 * These tests check three small camera helpers on a camera of their own, without a galaxy scene.
 * Rig builds the camera node with the component under test beside it, and the tests call that
 * component directly and read the node's pose. The pure formulas for glide time and height are
 * checked with plain numbers.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "galaxy/camera/ChangeCamViewControler.h"
#include "galaxy/camera/MoveCameraToTarget.h"
#include "galaxy/camera/RotateCamManager.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class CameraRigsTest : public GameTest {
protected:
    Ref<Node> Rig(std::string_view components, const char* rot = "50 0 0") {
        return Template("Rig",
                        fmt::format(R"(<Node name="Cam" pos="0 400 -500" rot="{}"><Camera fieldOfView="27"/>{}</Node>)",
                                    rot, components))
            .Instantiate();
    }
};

TEST_F(CameraRigsTest, AGlideTakesATenthOfItsLengthWithinLimits) {
    // A length of 2 would give 0.2 seconds and is raised to 0.35, 8 gives 0.8, and 30 would give 3
    // and is cut to 1.5.
    EXPECT_FLOAT_EQ(MoveCameraToTarget::GlideSeconds(2), 0.35f);
    EXPECT_FLOAT_EQ(MoveCameraToTarget::GlideSeconds(8), 0.8f);
    EXPECT_FLOAT_EQ(MoveCameraToTarget::GlideSeconds(30), 1.5f);

    const Ref<Node> camera = Rig("<MoveCameraToTarget/>", "90 0 0");
    Frame();
    const auto glide = camera->GetComponent<MoveCameraToTarget>();
    glide->moveTo(Vec3(6, 0, 8));
    // The target is about 508 units from the point below the camera, so the glide takes the
    // longest time, 1.5 seconds, and 1.6 covers it.
    Pass(1.6);
    // Looking straight down, the camera comes to stand over the target at its own height.
    EXPECT_NEAR(camera->Position().x, 6, 0.01);
    EXPECT_NEAR(camera->Position().z, 8, 0.01);
    EXPECT_NEAR(camera->Position().y, 400, 0.01);
}

TEST_F(CameraRigsTest, TheTurnStopsAtThePitchLimits) {
    const Ref<Node> camera = Rig("<RotateCamManager/>");
    Frame();
    const auto turning = camera->GetComponent<RotateCamManager>();
    turning->refreshRot({0, -100, 0});
    EXPECT_NEAR(camera->Euler().x, 55, 0.05) << "a 15 degree step is cut to the 5 left";
    const Vec3 before = camera->Euler();
    turning->refreshRot({40, -100, 0});
    EXPECT_LE(camera->Euler().x, 55.05) << "no further pitch up";
    // Adding 360 before the remainder keeps the difference positive when the heading passes
    // through zero.
    EXPECT_GT(std::fmod(camera->Euler().y - before.y + 360, 360), 1) << "the sideways turn still happens";
    EXPECT_NEAR(std::fmod(camera->Euler().z + 180, 360) - 180, 0, 0.05);
    // The pull the other way is far larger than the range, so it ends on the lower limit. An angle
    // read as 345 folds to -15 here.
    turning->refreshRot({0, 1000, 0});
    EXPECT_NEAR(std::fmod(camera->Euler().x + 180, 360) - 180, -15, 0.05);
}

TEST_F(CameraRigsTest, TheCameraSinksAsTheViewNarrows) {
    EXPECT_FLOAT_EQ(ChangeCamViewControler::HeightFor(100, 5, 27, 12, 27), 100);
    // At the narrowest view the whole drop of 5 applies; 19.5 lies midway between 12 and 27, so
    // half of it does.
    EXPECT_FLOAT_EQ(ChangeCamViewControler::HeightFor(100, 5, 12, 12, 27), 95);
    EXPECT_FLOAT_EQ(ChangeCamViewControler::HeightFor(100, 5, 19.5f, 12, 27), 97.5f);
}

} // namespace
} // namespace zen
