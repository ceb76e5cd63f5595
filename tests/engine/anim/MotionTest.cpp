/*
 * Checks tweens, sequences and animation clips by stepping a stage through known times and
 * comparing where a node has got to. Nothing moves by itself: Run lets a span of time pass and
 * Step takes a single frame, so what happens within one frame can be told apart from what happens
 * over several. Many expected values follow from the time elapsed, the delay and the easing curve.
 * Other tests look at order and lifetime: which tween updates first, when a new one joins, and
 * what an ended one still holds.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "support/ExpectError.h"

#include <gmock/gmock.h>

#include <memory>

namespace zen {
namespace {

using testing::ElementsAre;

struct Lamp : Component {
    // Clip texts refer to these names: "Lamp.glow" drives the field and "Note(1)" calls the
    // handler.
    static void Describe(Type<Lamp>& type) { type.Field("glow", &Lamp::glow).Handler("Note", &Lamp::Note); }
    void Note(int number) { notes.Add(number); }
    void SetText(const std::string& value) { text = value; }

    float glow = 0;
    std::string text;
    List<int> notes;
};

struct Motion : testing::Test {
    float X() const { return node->LocalPosition().x; }

    // Members are initialised in this order, so the stage exists before the node is created, and
    // the node before its lamp.
    Stage stage;
    Ref<Node> node = Node::Create("Ship");
    Ref<Lamp> lamp = node->AddComponent<Lamp>();
};

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
    // InOutBounce has to remain the last value of the enum, or curves after it would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float previous = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = Eased(static_cast<Ease>(ease), i / 1000.0f);
            // Since previous starts at 0, the first comparison also checks that the curve begins
            // there. Later ones allow a change of 0.02 per thousandth of the time.
            ASSERT_NEAR(value, previous, 0.02f) << ease << " at " << i;
            previous = value;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
}

TEST_F(Motion, ATweenReadsItsStartAfterTheDelayAndGoesOnWhileInactive) {
    int completed = 0;
    // The node is moved to 6 during the delay. After one second the tween has run for half of its
    // own second, so it stands halfway between 6 and 10, at 8; had it read its start at once, it
    // would be at 5.
    Tween::MoveLocal(node, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    stage.Run(0.25);
    node->SetLocalPosition({6, 0, 0});
    node->SetActive(false);
    stage.Run(0.75);
    EXPECT_NEAR(X(), 8, 1e-3);
    stage.Run(0.5);
    EXPECT_EQ(X(), 10);
    stage.Run(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(Motion, AMoveTakesTheSameWayAsATweenOfThePlaceWould) {
    // Under a parent that is shifted, turned and scaled, so that the world place goes through the parent's axes.
    const Ref<Node> parent = Node::Create("Wing");
    parent->SetLocalPosition({100, 5, 0});
    parent->SetLocalRotation(AroundAxis(kUp, 30));
    parent->SetLocalScale(Vec3(2));
    node->SetParent(parent);
    node->SetLocalPosition({1, 0, 3});
    const Ref<Node> twin = Node::Create("Twin");
    twin->SetParent(parent);
    twin->SetLocalPosition({1, 0, 3});
    const Vec3 target{-20, 0, 40};
    Tween::Move(node, target, 1).SetDelay(0.2f);
    // The twin sets its world position through the plain property at every step, which is the
    // result Move has to reproduce.
    Tween::Property(twin, &Node::Position, &Node::SetPosition, target, 1).SetDelay(0.2f);
    // 80 frames are about 1.33 seconds, enough for the 0.2 delay and the full second of the move.
    for (int frame = 0; frame < 80; ++frame) {
        stage.Run(1.0 / 60);
        // Compared for exact equality: even a rounding difference between the two ways would fail.
        ASSERT_EQ(node->LocalPosition(), twin->LocalPosition()) << frame;
    }
    EXPECT_NEAR(glm::distance(node->Position(), target), 0, 1e-3f);
}

TEST_F(Motion, AMoveThatHoldsStillPlaysAgainFromNowAndNoOtherTweenDoes) {
    const Ref<Node> parent = Node::Create("Fleet");
    node->SetParent(parent);
    parent->SetPosition({0.1f, 0, 0.7f});
    const Vec3 place{5.3f, 0, -2.9f};
    node->SetPosition(place);
    // Read back because the way through the parent can round the place slightly, and the move
    // counts as still only if it goes to exactly where the node is.
    const Vec3 shown = node->Position();
    int arrived = 0;
    const auto move = [&](const Vec3& to, float seconds) {
        return Tween::Move(node, to, seconds).SetEase(Ease::Linear).OnComplete([&] { ++arrived; });
    };
    const Tween still = move(shown, 2);
    EXPECT_FALSE(still.ReplayStill(shown, 1)) << "not yet stepped";
    stage.Run(0.5);
    EXPECT_FALSE(still.ReplayStill(shown + Vec3(1, 0, 0), 1)) << "to another place";
    // Started after the still move, this tween calls back in the middle of a step, when a replay
    // has to be refused.
    Tween::Progress(node, 1, nullptr).OnUpdate([&] { EXPECT_FALSE(still.ReplayStill(shown, 1)) << "while stepping"; });
    stage.Step(0.01);
    ASSERT_TRUE(still.ReplayStill(shown, 1));
    // The replay gives the move a new second from this point. After 0.9 it is still running and
    // after 1.1 it has arrived, although its first two seconds would not be over yet.
    stage.Run(0.9);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(node->Position(), shown);
    stage.Run(0.2);
    EXPECT_EQ(arrived, 1) << "a second after it played again, not at its first end";
    EXPECT_FALSE(still.ReplayStill(shown, 1)) << "ended";

    const Tween going = move(shown + Vec3(10, 0, 0), 2);
    stage.Run(0.5);
    EXPECT_FALSE(going.ReplayStill(shown + Vec3(10, 0, 0), 1)) << "a move that moves";
    going.Kill();
    // The empty callback is enough to rule out a replay, even though the move itself holds still.
    const Tween watched = move(node->Position(), 2).OnUpdate([] {});
    stage.Run(0.5);
    EXPECT_FALSE(watched.ReplayStill(node->Position(), 1)) << "what each step calls would come at another turn";
}

TEST_F(Motion, ATweenCanBeKilledCompletedOrLoseItsTarget) {
    List<int> completed;
    const auto start = [&](int id) {
        return Tween::MoveLocal(node, {id, 0, 0}, 1).OnComplete([&, id] { completed.Add(id); });
    };
    // Kill ends a tween without its callback. Complete jumps to the end and calls back at once, so
    // x is 2 before any time has passed.
    start(1).Kill();
    start(2).Complete();
    EXPECT_EQ(X(), 2);
    const Tween orphan = start(3);
    // With its target destroyed the tween ends silently: 3 never appears among the completed.
    node->Destroy();
    stage.Run(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_THAT(completed, ElementsAre(2));
}

TEST_F(Motion, TweensStartedByOthersPlayFromTheNextFrameAndThoseThatEndLeaveTheRestInOrder) {
    List<int> updates;
    List<float> later;
    const auto start = [&](int id, float seconds) {
        return Tween::Progress(node, seconds, nullptr).OnUpdate([&, id] { updates.Add(id); });
    };
    const Tween first = start(1, 1);
    // It lasts 0.01 seconds, so the first step of 0.02 ends it, and its callback starts a new
    // tween in the middle of that frame.
    start(2, 0.01f).OnComplete([&] { Tween::Progress(node, 1, [&](float t) { later.Add(t); }).SetEase(Ease::Linear); });
    const Tween third = start(3, 1);
    const Tween fourth = start(4, 1);
    stage.Step(0.02);
    EXPECT_THAT(updates, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(later.Empty()) << "made during the frame, it waits for the next";
    third.Kill();
    updates.Clear();
    stage.Step(0.02);
    // 2 has ended and 3 was killed; the remaining two keep the order in which they were started.
    EXPECT_THAT(updates, ElementsAre(1, 4));
    ASSERT_EQ(later.Count(), 1);
    // The new tween counts from its own first frame: 0.02 of its one second, not 0.04.
    EXPECT_NEAR(later[0], 0.02f, 1e-4);
    first.Kill();
    fourth.Kill();
    updates.Clear();
    stage.Step(0.02);
    EXPECT_TRUE(updates.Empty());
    EXPECT_EQ(later.Count(), 2);
}

TEST_F(Motion, ATweenEndedByALaterOnesStepLetsGoOfWhatItHoldsInThatFrame) {
    const auto held = std::make_shared<int>(0);
    const Tween early = Tween::Progress(node, 1, nullptr).OnComplete([held] {});
    const Tween own = Tween::Progress(node, 0.01f, nullptr).OnComplete([held] {});
    bool killed = false;
    Tween::Progress(node, 1, nullptr).OnUpdate([&] {
        // The kill comes from a tween started later, when early has already had its turn in this
        // frame. The exchange makes it happen once only.
        if (!std::exchange(killed, true)) early.Kill();
    });
    // One count is for held itself and one for each of the two callbacks that captured it. Both
    // callbacks must be gone by the end of the same frame.
    EXPECT_EQ(held.use_count(), 3);
    stage.Step(0.02);
    EXPECT_FALSE(early.IsActive());
    EXPECT_FALSE(own.IsActive());
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Motion, ALoopingSequenceFiresEachCallbackOnceARound) {
    int calls = 0;
    // A round takes 0.2 + 0.1 + 0.2 = 0.5 seconds, as the joined scaling runs beside the second
    // move and adds nothing.
    Tween::Sequence(node)
        .Append(Tween::MoveLocal(node, {4, 0, 0}, 0.2f))
        .AppendInterval(0.1f)
        .Append(Tween::MoveLocal(node, {8, 0, 0}, 0.2f).SetEase(Ease::Linear))
        .Join(Tween::Scale(node, 2, 0.1f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    // This is 0.4 into the second round. The second move began at 0.3 and is half done, so x is
    // between 4 and 8, at 6.
    stage.Run(0.9);
    EXPECT_NEAR(X(), 6, 1e-2);
    EXPECT_EQ(node->LocalScale().x, 2);
    stage.Run(1);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(calls, 3);
}

TEST_F(Motion, AYoyoEndsWhereItBegan) {
    // The two loops are one way out and one way back, half a second each, so the node ends at 0
    // and not at 4.
    Tween::MoveLocal(node, {4, 0, 0}, 0.5f).SetLoops(2, Tween::Loop::Yoyo);
    stage.Run(0.5);
    EXPECT_NEAR(X(), 4, 1e-3);
    stage.Run(0.6);
    EXPECT_EQ(X(), 0);
}

TEST_F(Motion, APathIsTravelledAtAnEvenSpeed) {
    // The way is 1 + 3 = 4 long. Half the time covers a length of 2, which is 1 past the corner;
    // equal time for each leg would put the node on the corner itself.
    Tween::Path(node, {{1, 0, 0}, {1, 0, 3}}, 1, {.curved = false, .faceAhead = true}).SetEase(Ease::Linear);
    stage.Run(0.5);
    EXPECT_LT(glm::distance(node->Position(), Vec3(1, 0, 1)), 1e-3);
    EXPECT_GT(node->Forward().z, 0.999f);
}

TEST_F(Motion, TypedTextKeepsItsMarkupWhole) {
    Tween::TypeText(lamp, "<b>héllo!</b>", 1);
    stage.Run(0.5);
    // Half of the six visible characters are shown. The tags do not count and stay complete, and é
    // counts as one although it takes two bytes.
    EXPECT_EQ(lamp->text, "<b>hél</b>");
}

TEST_F(Motion, ClipsPoseFireEventsAndFollowEachOther) {
    const auto animator = node->AddComponent<Animator>();
    // Drop leads to Idle when it ends, Idle repeats every 0.1 seconds, and the isOpen flag takes
    // it to Open.
    animator->SetClips(ClipSet::Parse(R"(
        clip Drop 1 then Idle
          . pos 0: 0 0, 1: 10 0
          . Lamp.glow 0: 1, 1 in-quad: 0
          event 0 Note(1); event 1 Note(2)
        clip Idle 0.1 loop
          event 0.05 Note(3)
          when isOpen Open
        clip Open 1
          event 0.5 Note(4))"));
    stage.Run(0.5);
    EXPECT_NEAR(X(), 5, 1e-3);
    // The glow falls from 1 to 0 along in-quad: halfway, 0.5 squared is 0.25, which leaves 0.75.
    EXPECT_NEAR(lamp->glow, 0.75f, 1e-3);
    stage.Run(0.5);
    // One step spans two rounds of Idle, and its event must fire in both, hence the two 3s.
    stage.Step(0.2);
    animator->SetFlag("isOpen", true);
    stage.Run(3);
    EXPECT_THAT(lamp->notes, ElementsAre(1, 2, 3, 3, 4));

    node->SetActive(false);
    node->SetActive(true);
    // Switching the node off and on starts again with the first clip, and speed 0 holds it at its
    // beginning, where x is 0.
    animator->SetSpeed(0);
    stage.Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(animator->CurrentClip(), "Drop");
}

TEST_F(Motion, FaultyClipsAreReportedOnce) {
    // In order: a track before any clip, a following clip that does not exist, an unknown
    // property, and a key without its colon.
    for (const char* bad : {"A pos 0: 1 1", "clip A 1 then B", "clip A 1; . colour 0: 1", "clip A 1; . pos 0 1 1"}) {
        EXPECT_THROW(ClipSet::Parse(bad), Error) << bad;
    }
    const ExpectError error("Ship has no \"Wing\"");
    // The text itself is valid; the missing child shows only once the clip meets this node. Half a
    // second spans many frames, yet the error may come just once.
    node->AddComponent<Animator>()->SetClips(ClipSet::Parse("clip A 1; Wing pos 0: 1 1"));
    stage.Run(0.5);
    EXPECT_EQ(error.Count(), 1);
}

} // namespace
} // namespace zen
