/*
 * Checks the camera flights of the station and the selection that goes with them. The fixture
 * builds a small scene with an eye 40 behind a centre, and the tests start flights on it, let time
 * pass and compare the eye's place and the number of completions. Move hands back something to
 * attach a completion to, so a completion has to run later than the call itself. The last test
 * follows the order of the selection's events instead.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "station/scene/CameraMove.h"
#include "station/scene/StationCameraManager.h"
#include "station/views/BuildingSelectSession.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class StationCameraTest : public GameTest {
protected:
    StationCameraTest() {
        // The centre is at the origin and the eye at z = -40, so the length of the eye's position
        // is its distance from the centre.
        m_Camera = Template("Camera", R"(<Node><Node name="Centre"/><Node name="Eye" pos="0 0 -40">
            <Camera/><StationCameraManager m_Target="Centre"/></Node></Node>)")
                       .Instantiate()
                       ->Find("Eye");
        Frame();
    }

    StationCameraManager& Flights() { return *m_Camera->GetComponent<StationCameraManager>(); }
    Vec3 Eye() const { return m_Camera->Position(); }

    Ref<Node> m_Camera;
};

TEST(StationCamera, PitchStaysBetweenItsLimits) {
    struct Case {
        float pitch;
        float kept;
    };
    // Angles above 180 count as negative: 330 is -30, which is raised to -20 and comes back as
    // 340. In the same way 181 is -179 and also ends at 340.
    for (const Case& c : {Case{350, 350}, {330, 340}, {85, 80}, {40, 40}, {181, 340}}) {
        EXPECT_EQ(CameraMove::ClampAngle(c.pitch, -20, 80), c.kept) << c.pitch;
    }
}

TEST_F(StationCameraTest, AFlightEndsAtItsGoalOnceAndThenRunsItsCompletion) {
    int completions = 0;
    Flights().Move({0, 10, -20}, FromEuler({30, 0, 0})).OnComplete({[&] { ++completions; }});
    EXPECT_TRUE(Flights().IsPlaying());
    Pass(0.8);
    EXPECT_GT(glm::distance(Eye(), Vec3(0, 10, -20)), 0.1f);
    // One frame that lasts far longer than the flight must still end it on its goal.
    GetEngine().Step(3);
    EXPECT_FALSE(Flights().IsPlaying());
    EXPECT_LT(glm::distance(Eye(), Vec3(0, 10, -20)), 1e-3f);
    Pass(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(StationCameraTest, AGoalCloseByIsNoFlightButCompletesNextFrame) {
    int completions = 0;
    // Three units are too short for a flight. The completion still waits for the next frame,
    // because OnComplete attaches it only after Move has returned.
    Flights().Move(Eye() + Vec3(3, 0, 0), {}).OnComplete({[&] { ++completions; }});
    EXPECT_FALSE(Flights().IsPlaying());
    Frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(StationCameraTest, TheReturnFlightGoesBackToTheRecordedDistance) {
    // Records the distance of 40 that Reset must return to after the move to a nearer place.
    Flights().RecordPosition();
    Flights().Move({0, 5, -10}, {});
    Pass(1.2);
    Flights().Reset({0, 0});
    Pass(1.2);
    EXPECT_NEAR(glm::length(Eye()), 40, 1e-2f);
}

TEST_F(StationCameraTest, AReviewTurnsOnceRoundAndKeepsLaterCompletionsOut) {
    int completions = 0;
    Flights().Review({0, 60}, {0, 0}, {[&] { ++completions; }});
    // Must be ignored while the review runs; if it were taken, the count below would be 10 or 11
    // instead of 1.
    Flights().OnComplete({[&] { completions += 10; }});
    Pass(0.35);
    EXPECT_TRUE(Flights().IsPlaying());
    Pass(4.9);
    EXPECT_TRUE(Flights().IsPlaying());
    Pass(0.2);
    EXPECT_FALSE(Flights().IsPlaying());
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(glm::length(Eye()), 60, 0.1f);
}

TEST_F(GameTest, TheSelectionAnnouncesTheRingBeforeThePosition) {
    const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
    TakeEvents();
    // Position 23 is on ring 2, so ring and building are both announced. Position 24 is on the
    // same ring and announces the building alone, and setting 24 again announces nothing.
    session->ChooseBuilding(23);
    session->ChooseBuilding(24);
    session->SelectBuildingPosition = 24;
    session->ChooseStation(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_CHOOSE_STATION", "ON_CHOOSE_BUILDING", "ON_CHOOSE_BUILDING",
                                          "ON_CHOOSE_STATION", "ON_CHOOSE_BUILDING"));
    // Choosing a ring drops the building, so the last event carries 0.
    EXPECT_EQ(LastEvent(BuildingSelectSession::ON_CHOOSE_BUILDING).Data().As<int>(), 0);
    EXPECT_EQ(session->SelectStationLevel, 2);
    session->Reset();
    EXPECT_EQ(session->SelectStationLevel, 0);
    // Levels outside the range are held to its ends: 0 gives the first id and 9 the last.
    EXPECT_EQ(BuildingSelectSession::GetStationID(0), 101);
    EXPECT_EQ(BuildingSelectSession::GetStationID(9), 106);
}

} // namespace
} // namespace zen
