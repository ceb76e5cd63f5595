#include "engine/scene/Scene.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/scene/World.h"
#include "support/ExpectError.h"

#include <gmock/gmock.h>

#include <cstring>

namespace zen {
namespace {

using testing::ElementsAre;

List<std::string> g_Trace;

std::string TakeTrace() { return Join(std::exchange(g_Trace, {}), " "); }

class Tracer : public Component {
public:
    static void Describe(Type<Tracer>& type) { type.Handler("Ping", &Tracer::Ping); }
    void Ping() { Note("ping"); }
    void Pong() { Note("pong"); }

    Task Count(int times) {
        for (int i = 0; i < times; ++i) {
            Note(std::to_string(i));
            co_await Wait::Seconds(1);
        }
    }
    Task CountThenFail() {
        co_await Count(2);
        Fail("out of numbers");
    }
    Task StopItself() {
        StopTasks();
        Note("before");
        co_await Wait::NextFrame();
        Note("after");
    }
    Task Follow(TaskHandle other) {
        co_await other;
        Note("followed");
    }
    Task Nap(float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await Wait::Seconds(seconds);
            Note("nap");
        }
    }
    Task Tick(int times) {
        for (int i = 0; i < times; ++i) {
            co_await Wait::NextFrame();
            Note("tick");
        }
    }
    Task Spawn() {
        co_await Wait::NextFrame();
        StartTask(Tick(1));
        Note("spawned");
    }
    Task Phases() {
        co_await Wait::EndOfFrame();
        Note("end");
        co_await Wait::FixedStep();
        Note("fixed");
    }
    /// Says when the task is let go of.
    Task Doze() {
        const struct Goodbye {
            Tracer* tracer;
            ~Goodbye() { tracer->Note("gone"); }
        } goodbye{this};
        co_await Wait::Seconds(1000);
    }

protected:
    void Note(const std::string& what) { g_Trace.Add(GetNode()->Name() + ":" + what); }
};

class LifeTracer : public Tracer {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct SceneTest : testing::Test {
    SceneTest() { g_Trace = {}; }
    void Step() { stage.Step(1.0 / 60); }
    static bool Near(const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-3f; }

    Stage stage;
};

TEST_F(SceneTest, HooksFollowActivationAndDestruction) {
    const auto parent = Node::Create("P");
    const auto child = Node::Create("C", parent);
    parent->SetActive(false);
    const auto tracer = child->AddComponent<LifeTracer>();
    Step();
    EXPECT_EQ(TakeTrace(), "");

    parent->SetActive(true);
    EXPECT_EQ(TakeTrace(), "C:create C:enable");
    Step();
    tracer->SetEnabled(false);
    Step();
    tracer->SetEnabled(true);
    EXPECT_EQ(TakeTrace(), "C:start C:update C:disable C:enable");

    child->Destroy();
    EXPECT_FALSE(tracer);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(Scene::Find("C"));
    EXPECT_EQ(tracer->GetNode()->Path(), "P/C");
    Step();
    EXPECT_EQ(TakeTrace(), "C:disable C:destroy");
    EXPECT_THROW(tracer->Ping(), Error);
}

class Faulty : public Tracer {
    void OnStart() override { Fail("cannot start"); }
    void OnUpdate() override { Fail("cannot update"); }
};

TEST_F(SceneTest, AHookThatFailsIsLoggedAndTheFrameGoesOn) {
    Node::Create("A")->AddComponent<LifeTracer>();
    Node::Create("B")->AddComponent<Faulty>();
    Node::Create("C")->AddComponent<LifeTracer>();
    TakeTrace();
    {
        const ExpectError start("cannot start");
        const ExpectError update("cannot update");
        Step();
        Step();
        EXPECT_EQ(update.Count(), 2);
    }
    EXPECT_EQ(TakeTrace(), "A:start C:start A:update C:update A:update C:update");
}

TEST_F(SceneTest, ComponentsThatLeaveAndComeBackTickInTheOrderTheyJoined) {
    List<Ref<LifeTracer>> tracers;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"})
        tracers.Add(Node::Create(name)->AddComponent<LifeTracer>());
    Step();
    const auto updates = [&] {
        TakeTrace();
        Step();
        return TakeTrace();
    };
    tracers[1]->SetEnabled(false);
    EXPECT_EQ(updates(), "A:update C:update D:update E:update F:update G:update H:update");
    tracers[1]->SetEnabled(true);
    EXPECT_EQ(updates(), "A:update C:update D:update E:update F:update G:update H:update B:update");
    for (const int gone : {2, 3, 4}) tracers[gone]->SetEnabled(false);
    EXPECT_EQ(updates(), "A:update F:update G:update H:update B:update");
    tracers[2]->SetEnabled(true);
    tracers[0]->GetNode()->Destroy();
    EXPECT_EQ(updates(), "F:update G:update H:update B:update C:update A:destroy");
}

// A resting update is passed over in its place; woken it ticks there again, even after the gaps around it closed.
TEST_F(SceneTest, ARestingUpdateKeepsItsPlaceUntilWokenOrListedAgain) {
    List<Ref<LifeTracer>> tracers;
    for (const char* name : {"A", "B", "C", "D", "E"}) tracers.Add(Node::Create(name)->AddComponent<LifeTracer>());
    Step();
    const auto updates = [&] {
        TakeTrace();
        Step();
        return TakeTrace();
    };
    RestTick(*tracers[1], TickKind::Update, true);
    RestTick(*tracers[3], TickKind::Update, true);
    EXPECT_EQ(updates(), "A:update C:update E:update");
    // The gaps of those that left close while B rests.
    tracers[0]->SetEnabled(false);
    tracers[2]->SetEnabled(false);
    EXPECT_EQ(updates(), "E:update");
    RestTick(*tracers[1], TickKind::Update, false);
    EXPECT_EQ(updates(), "B:update E:update");
    tracers[2]->SetEnabled(true);
    EXPECT_EQ(updates(), "B:update E:update C:update");
    // D listed again once disabled ticks, at the end; resting a component that is not listed does nothing.
    tracers[3]->SetEnabled(false);
    RestTick(*tracers[3], TickKind::Update, true);
    tracers[3]->SetEnabled(true);
    EXPECT_EQ(updates(), "B:update E:update C:update D:update");
}

/// Does to the others what it is told to from its next update.
class Meddler : public Tracer {
public:
    Action meddle;

private:
    void OnUpdate() override {
        Note("update");
        if (const Action now = std::exchange(meddle, nullptr)) now();
    }
};

/// Keeps the count of the walks that had reached it at its last update, and as it left the list.
class WalkCounter : public Component {
public:
    uint64_t atUpdate = 0;
    uint64_t atLeaving = 0;

private:
    void OnUpdate() override { atUpdate = TicksReached(*this, TickKind::Update); }
    void OnDisable() override { atLeaving = TicksReached(*this, TickKind::Update); }
};

// Counted from a component's own update, the walks that reached it are the updates it had, or would have had had it
// not rested: a walk under way counts once it has passed its place, and as it leaves, up to its leaving.
TEST_F(SceneTest, TheWalksThatReachedAComponentCountItsUpdatesRestingOrNot) {
    const Ref<Meddler> before = Node::Create("A")->AddComponent<Meddler>();
    const Ref<WalkCounter> counted = Node::Create("B")->AddComponent<WalkCounter>();
    const Ref<Meddler> after = Node::Create("C")->AddComponent<Meddler>();
    Step();
    Step();
    const uint64_t start = counted->atUpdate;
    EXPECT_EQ(TicksReached(*counted, TickKind::Update), start);
    RestTick(*counted, TickKind::Update, true);
    Step();
    Step();
    EXPECT_EQ(TicksReached(*counted, TickKind::Update) - start, 2u);
    uint64_t fromBefore = 0;
    uint64_t fromAfter = 0;
    before->meddle = [&] { fromBefore = TicksReached(*counted, TickKind::Update); };
    after->meddle = [&] { fromAfter = TicksReached(*counted, TickKind::Update); };
    Step();
    EXPECT_EQ(fromBefore - start, 2u);
    EXPECT_EQ(fromAfter - start, 3u);
    // Disabled by a hook after its place, the walk under way had reached it; by one before, not yet.
    after->meddle = [&] { counted->SetEnabled(false); };
    Step();
    EXPECT_EQ(counted->atLeaving - start, 4u);
    EXPECT_EQ(counted->atUpdate, start);
    // Listed again, at the end, it ticks from the next walk on, and left before its place it had no tick more.
    before->meddle = [&] { counted->SetEnabled(true); };
    Step();
    EXPECT_EQ(counted->atUpdate, start);
    Step();
    const uint64_t relisted = counted->atUpdate;
    EXPECT_EQ(relisted - start, 6u);
    before->meddle = [&] { counted->SetEnabled(false); };
    Step();
    EXPECT_EQ(counted->atLeaving, relisted);
}

// The walk looks ahead at the components it will reach: what a hook does to those further on still counts.
TEST_F(SceneTest, AnUpdateSeesWhatEarlierUpdatesDidToTheList) {
    List<Ref<Meddler>> meddlers;
    for (char name = 'A'; name <= 'L'; ++name)
        meddlers.Add(Node::Create(std::string(1, name))->AddComponent<Meddler>());
    Step();
    TakeTrace();
    const auto at = [&](char name) { return meddlers[name - 'A']; };
    at('A')->meddle = [&] {
        at('B')->SetEnabled(false);
        at('C')->Remove();
        at('D')->GetNode()->Destroy();
        at('E')->GetNode()->SetActive(false);
        at('F')->SetEnabled(false);
        at('F')->SetEnabled(true);
        Node::Create("M")->AddComponent<Meddler>();
    };
    at('G')->meddle = [&] {
        at('H')->SetEnabled(false);
        at('E')->GetNode()->SetActive(true);
    };
    Step();
    EXPECT_EQ(TakeTrace(), "A:update G:update I:update J:update K:update L:update");
    Step();
    EXPECT_EQ(TakeTrace(), "A:update G:update I:update J:update K:update L:update F:update E:update M:update");
    at('B')->SetEnabled(true);
    at('H')->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeTrace(), "A:update G:update I:update J:update K:update L:update F:update E:update M:update B:update "
                           "H:update");
}

TEST_F(SceneTest, TimedCallsFireInOrderAndOutliveDeactivation) {
    const auto a = Node::Create("A")->AddComponent<Tracer>();
    const auto b = Node::Create("B")->AddComponent<Tracer>();
    const ExpectError error("Tracer: broken");
    b->CallLater(0.1f, &Tracer::Ping);
    a->CallLater(0.1f, [] { Fail("broken"); });
    a->CallEvery(0.1f, 0.2f, &Tracer::Ping);
    a->CallLater(0.05f, &Tracer::Pong);
    a->Reschedule(0.2f, &Tracer::Pong);
    a->GetNode()->SetActive(false);
    stage.Run(0.3);
    EXPECT_EQ(TakeTrace(), "B:ping A:ping A:pong A:ping");
    EXPECT_TRUE(a->IsCallPending(&Tracer::Ping));
    EXPECT_FALSE(a->IsCallPending(&Tracer::Pong));

    a->Remove();
    stage.Run(1);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneTest, ACancelledCallIsLetGoOfAtOnceAndItsPlaceInTheQueueLater) {
    const auto a = Node::Create("A")->AddComponent<Tracer>();
    auto& scheduler = Stage::Local<detail::Scheduler>();
    const int before = scheduler.TimerCount();
    const auto held = Share(0);
    a->CallEvery(0.01f, 0.01f, &Tracer::Ping);
    List<TimedCall> calls;
    for (int i = 0; i < 600; ++i) calls.Add(a->CallLater(1000, [held] {}));
    EXPECT_EQ(held.Holder().IsOnlyOwner(), false);
    for (const TimedCall& call : calls) call.Cancel();
    EXPECT_TRUE(held.Holder().IsOnlyOwner()) << "what a cancelled call holds goes at once";
    EXPECT_EQ(scheduler.TimerCount(), before + 601);
    Step();
    EXPECT_EQ(scheduler.TimerCount(), before + 1) << "most of the queue cancelled: swept at the next frame";
    EXPECT_EQ(TakeTrace(), "A:ping");
    stage.Run(0.1);
    EXPECT_EQ(TakeTrace(), "A:ping A:ping A:ping A:ping A:ping A:ping") << "and the repeating call goes on";
}

TEST_F(SceneTest, TasksNestAwaitEachOtherAndEndWithTheirNode) {
    const auto a = Node::Create("A")->AddComponent<Tracer>();
    const ExpectError error("out of numbers");
    a->StartTask(a->StopItself());
    a->StartTask(a->Follow(a->StartTask(a->CountThenFail())));
    EXPECT_EQ(TakeTrace(), "A:before A:0");
    stage.Run(2.1);
    EXPECT_EQ(TakeTrace(), "A:1 A:followed");

    const TaskHandle task = a->StartTask(a->Count(5));
    a->GetNode()->SetActive(false);
    a->GetNode()->SetActive(true);
    stage.Run(2);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(TakeTrace(), "A:0");
}

TEST_F(SceneTest, TasksDueTogetherResumeInTheOrderTheyStartedAndOncePerRound) {
    const auto a = Node::Create("A")->AddComponent<Tracer>();
    const auto b = Node::Create("B")->AddComponent<Tracer>();
    b->StartTask(b->Tick(2));
    a->StartTask(a->Nap(0.05f, 2));
    b->StartTask(b->Nap(0, 1));
    a->StartTask(a->Spawn());
    a->StartTask(a->Phases());
    Step();
    EXPECT_EQ(TakeTrace(), "B:tick B:nap A:spawned A:end");
    Step();
    EXPECT_EQ(TakeTrace(), "A:fixed B:tick A:tick");
    Step();
    Step();
    EXPECT_EQ(TakeTrace(), "A:nap");
    stage.Run(0.1);
    EXPECT_EQ(TakeTrace(), "A:nap");
}

/// Sleeps for a while, and notes whether it woke in the first frame whose time had come.
class Sleeper : public Component {
public:
    Task Sleep(float seconds, double step) {
        const double due = Time::Now() + seconds;
        co_await Wait::Seconds(seconds);
        const double now = Time::Now() + detail::Clock::kTolerance;
        woken.Add(now >= due && now - step < due);
    }
    Task SleepReal(float seconds, double step) {
        const double due = Time::Real() + seconds;
        co_await Wait::RealSeconds(seconds);
        const double now = Time::Real() + detail::Clock::kTolerance;
        woken.Add(now >= due && now - step < due);
    }
    List<bool> woken;
};

// Sleeps within the next frames, a few seconds on and far beyond, and a clock that leaps past many of them.
TEST_F(SceneTest, ATaskThatSleepsWakesInTheFirstFrameItIsDue) {
    const auto sleeper = Node::Create("S")->AddComponent<Sleeper>();
    constexpr double kStep = 1.0 / 60;
    const auto onTime = [](int count) {
        List<bool> all;
        while (all.Count() < count) all.Add(true);
        return all;
    };
    Step();
    for (const float seconds : {0.01f, 0.5f, 7.99f, 8.01f, 12.0f, 30.0f, 0.0166f, 3.0f, 9.5f})
        sleeper->StartTask(sleeper->Sleep(seconds, kStep));
    for (int frame = 0; frame < 40 * 60; ++frame) stage.Step(kStep);
    EXPECT_EQ(sleeper->woken, onTime(9));
    // The real clock leaps a minute at once.
    sleeper->woken.Clear();
    for (const float seconds : {50.0f, 2.0f, 59.0f}) sleeper->StartTask(sleeper->SleepReal(seconds, 60));
    sleeper->StartTask(sleeper->SleepReal(70, 1));
    stage.Step(60);
    EXPECT_EQ(sleeper->woken, onTime(3));
    stage.Step(9.5);
    EXPECT_EQ(sleeper->woken.Count(), 3);
    stage.Step(1);
    EXPECT_EQ(sleeper->woken, onTime(4));
}

TEST_F(SceneTest, AStoppedTaskIsLetGoOfAtOnceAndItsPlaceInTheQueueLater) {
    const auto a = Node::Create("A")->AddComponent<Tracer>();
    const TaskHandle kept = a->StartTask(a->Doze());
    List<TaskHandle> stopped;
    for (int i = 0; i < 300; ++i) stopped.Add(a->StartTask(a->Doze()));
    auto& scheduler = Stage::Local<detail::Scheduler>();
    EXPECT_EQ(scheduler.TaskCount(), 301);
    stopped[0].Stop();
    EXPECT_EQ(TakeTrace(), "A:gone");
    for (const TaskHandle& task : stopped) task.Stop();
    Step();
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_EQ(scheduler.TaskCount(), 1);
    EXPECT_EQ(g_Trace.Count(), 299);
}

TEST_F(SceneTest, SearchesAndMessagesPassOverInactiveNodes) {
    const auto root = Node::Create("Root");
    const auto hidden = Node::Create("Text", Node::Create("Row", root));
    const auto shown = Node::Create("Text", Node::Create("Row", root));
    for (const auto& node : {root, hidden, shown}) node->AddComponent<Tracer>();
    hidden->SetTag("Label");
    hidden->Parent()->SetActive(false);

    for (const char* path : {"Text", "Row/Text", "/Root/Row/Text"}) EXPECT_TRUE(Scene::Find(path) == shown) << path;
    EXPECT_FALSE(Scene::Find("/Row/Text"));
    EXPECT_FALSE(Scene::FindWithTag("Label"));
    EXPECT_TRUE(root->Find("Row/Text") == hidden);
    EXPECT_EQ(root->GetComponentsInChildren<Component>(Search::All).Count(), 3);

    root->BroadcastMessage("Ping");
    shown->SendMessageUpwards("Ping");
    EXPECT_EQ(TakeTrace(), "Root:ping Text:ping Text:ping Root:ping");
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsTheChosenPlace) {
    const auto parent = Node::Create("P");
    parent->SetLocalEuler({0, -270, 0});
    parent->SetLocalScale(2);
    EXPECT_EQ(parent->LocalEuler(), Vec3(0, 90, 0));
    EXPECT_TRUE(Near(parent->Forward(), kRight));
    EXPECT_TRUE(Near(ToEuler(FromEuler({-20, 200, 45})), {340, 200, 45}));

    const auto child = Node::Create("C");
    child->SetPosition({4, 0, 0});
    child->SetParent(parent);
    EXPECT_TRUE(Near(child->LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child->WorldScale(), {1, 1, 1}));
    child->SetParent({}, Keep::Local);
    EXPECT_TRUE(Near(child->Position(), {0, 0, 2}));
    EXPECT_THROW(parent->SetParent(Node::Create("D", parent)), Error);
}

// Under a parent that is only moved, as most are, a turned one, a scaled one, and one flattened along an axis, whose
// children can only lie at its origin.
TEST_F(SceneTest, APlaceSetInTheWorldIsWhereTheNodeLies) {
    struct Case {
        const char* parent;
        Vec3 euler;
        Vec3 scale;
        Vec3 expected;
    };
    const Vec3 wanted{7, 1, -4};
    for (const Case& each : {Case{"moved", {}, {1, 1, 1}, wanted}, Case{"turned", {0, 90, 30}, {1, 1, 1}, wanted},
                             Case{"scaled", {}, {2, 0.5f, 4}, wanted}, Case{"flat", {}, {1, 0, 1}, {3, -2, 5}}}) {
        const auto parent = Node::Create(each.parent);
        parent->SetLocalPosition({3, -2, 5});
        parent->SetLocalEuler(each.euler);
        parent->SetLocalScale(each.scale);
        const auto child = Node::Create("C", parent);
        child->SetPosition(wanted);
        EXPECT_TRUE(Near(child->Position(), each.expected)) << each.parent;
    }
    const auto moved = Node::Create("Moved");
    moved->SetLocalPosition({0.1f, 0.2f, 0.3f});
    const auto child = Node::Create("C", moved);
    child->SetPosition({5, 6, 7});
    EXPECT_EQ(child->LocalPosition(), Vec3(5, 6, 7) - Vec3(0.1f, 0.2f, 0.3f));
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    const auto panel = Node::Create("Panel");
    const auto bar = Node::Create("Bar", panel);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -30}, {-10, 0});
    panel->SetSize({200, 100});
    EXPECT_EQ(bar->Size(), Vec2(180, 30));
    EXPECT_EQ(bar->WorldCorners()[0], Vec3(-90, 20, 0));
    panel->SetPivot({0, 0});
    EXPECT_EQ(bar->WorldCorners()[2], Vec3(190, 100, 0));
}

/// What a node's world matrix and rotation are, worked out from the root without anything kept.
std::pair<Mat4, Quat> WorldFromRoot(const Node& node) {
    const Mat4 local = Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    const Node* parent = node.ParentNode();
    if (!parent) return {local, node.LocalRotation()};
    const auto [matrix, rotation] = WorldFromRoot(*parent);
    return {matrix * local, rotation * node.LocalRotation()};
}

// Reads come between moves, reparenting and resizing anywhere in the tree, and some nodes go unread through many
// changes above them: each read must see every change made to the node and its ancestors.
TEST_F(SceneTest, AReadSeesEveryChangeAboveIt) {
    RandomSource random(7);
    List<Ref<Node>> nodes;
    for (int i = 0; i < 24; ++i) nodes.Add(Node::Create("N", i < 3 ? Ref<Node>() : nodes[random.Range(0, i)]));
    const auto pick = [&] { return nodes[random.Range(0, nodes.Count())]; };
    const auto somewhere = [&] { return Vec3(random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), 0); };
    for (int change = 0; change < 3000; ++change) {
        const Ref<Node> node = pick();
        switch (random.Range(0, 9)) {
        case 0: node->SetLocalPosition(somewhere()); break;
        case 1: node->SetLocalEuler(somewhere() * 30.0f); break;
        case 2: node->SetLocalScale(random.Range(0.5f, 2.0f)); break;
        case 3: node->SetPosition(somewhere()); break;
        case 4: node->SetRotation(FromEuler(somewhere() * 30.0f)); break;
        case 5: node->SetSize({random.Range(1.0f, 9.0f), random.Range(1.0f, 9.0f)}); break;
        case 6: node->SetAnchors({random.Unit(), random.Unit()}, {1, 1}); break;
        case 7: node->SetPivot({random.Unit(), random.Unit()}); break;
        default:
            if (const Ref<Node> parent = pick(); !parent->IsWithin(*node)) {
                node->SetParent(random.Chance(0.2f) ? Ref<Node>() : parent,
                                random.Chance(0.5f) ? Keep::World : Keep::Local);
            }
        }
        for (int i = 0; i < 2; ++i) {
            const Ref<Node> read = pick();
            const auto [matrix, rotation] = WorldFromRoot(*read);
            ASSERT_EQ(read->WorldMatrix(), matrix) << "after change " << change;
            ASSERT_EQ(read->Rotation(), rotation) << "after change " << change;
        }
    }
}

// A long chain, each link turned, scaled and moved, so that no product is exact by chance: a change to any link, even
// after the links between it and the leaf were read since, reaches the leaf's next read, and a root's own changes
// reach its tree.
TEST_F(SceneTest, AReadOfALeafSeesAChangeAnywhereAboveIt) {
    List<Ref<Node>> chain;
    for (int i = 0; i < 12; ++i) {
        chain.Add(Node::Create("L", i == 0 ? Ref<Node>() : chain.Last()));
        chain.Last()->SetLocalPosition({1.5f, 0.25f * float(i), -0.5f});
        chain.Last()->SetLocalEuler({10.0f + float(i), 20.0f, 5.0f * float(i)});
        chain.Last()->SetLocalScale({1.1f, 0.9f, 1.0f});
    }
    const Ref<Node> leaf = chain.Last();
    const auto expectSeen = [&](const std::string& what) {
        const auto [matrix, rotation] = WorldFromRoot(*leaf);
        EXPECT_EQ(leaf->WorldMatrix(), matrix) << what;
        EXPECT_EQ(leaf->Rotation(), rotation) << what;
    };
    expectSeen("at first");
    for (int depth = 0; depth < chain.Count(); ++depth) {
        const std::string where = "at depth " + std::to_string(depth);
        chain[depth]->SetLocalPosition(chain[depth]->LocalPosition() + Vec3(0.5f, -1, 2));
        // Nodes between are read first, so that they are up to date and the leaf alone is not.
        for (int between = depth; between < chain.Count() - 1; between += 3) (void)chain[between]->WorldMatrix();
        expectSeen("moved " + where);
        chain[depth]->Rotate({0, 15, 0});
        expectSeen("turned " + where);
        chain[depth]->SetLocalScale(chain[depth]->LocalScale() * 1.25f);
        (void)chain[depth]->Rotation();
        expectSeen("scaled " + where);
    }
    const Ref<Node> other = Node::Create("Other");
    other->SetLocalEuler({0, 90, 0});
    chain[4]->SetParent(other, Keep::Local);
    expectSeen("under another root");
    chain[4]->SetParent(nullptr, Keep::Local);
    expectSeen("a root itself");
    chain[4]->SetParent(chain[3], Keep::World);
    expectSeen("back in its place");
}

// A node that does not turn skips working out its axes, which must not change a bit of its matrix: a turn whose
// parts are zeros of the other sign is not the unit turn, as its axes hold zeros of the other sign, which a root's
// matrix keeps.
TEST_F(SceneTest, AnUnturnedNodesMatrixIsTheOneItsTurnGivesToTheBit) {
    const auto root = Node::Create("Root");
    const auto child = Node::Create("Child", root);
    root->SetLocalPosition({1, -2, 3});
    root->SetLocalScale({6, 6, 6});
    child->SetLocalPosition({0.5f, 0, -1});
    for (const Quat& turn : {Quat(1, 0, 0, 0), Quat(1, -0.0f, 0, 0), Quat(1, 0, -0.0f, -0.0f)}) {
        // Turned away first, so that the turn asked for is a change.
        root->SetLocalEuler({0, 45, 0});
        root->SetLocalRotation(turn);
        const Mat4 expected = Compose(root->LocalPosition(), turn, root->LocalScale());
        EXPECT_EQ(std::memcmp(&root->WorldMatrix(), &expected, sizeof(Mat4)), 0)
            << "turned by " << turn.x << " " << turn.y << " " << turn.z;
        EXPECT_EQ(child->WorldMatrix(), expected * Compose(child->LocalPosition(), Quat(1, 0, 0, 0), Vec3(1)));
    }
}

// A reader may keep what it worked out from a node's matrix while the node's world version stays: it stays through
// moves beside and below the node, and changes with every move above, also between two reads of one frame, however
// much of the world was read between. A destroyed node, gone from its parent's children, still follows the parent.
TEST_F(SceneTest, AWorldVersionStaysUntilSomethingAboveMoves) {
    const auto root = Node::Create("Root");
    const auto parent = Node::Create("Parent", root);
    const auto child = Node::Create("Child", parent);
    const auto grandchild = Node::Create("Grandchild", child);
    const auto other = Node::Create("Other", root);
    root->SetLocalEuler({0, 30, 10});
    root->SetLocalScale({2, 1, 0.5f});
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalEuler({15, 0, 40});
    child->SetLocalPosition({0.5f, -1, 4});
    child->SetLocalEuler({5, 60, 0});
    grandchild->SetLocalPosition({2, 0, 1});
    const auto expectSeen = [&](const Node& node, const std::string& what) {
        const auto [matrix, rotation] = WorldFromRoot(node);
        EXPECT_EQ(node.WorldMatrix(), matrix) << what;
        EXPECT_EQ(node.Rotation(), rotation) << what;
    };
    expectSeen(*grandchild, "at first");
    uint32_t seen = child->WorldVersion();
    const uint32_t parentSeen = parent->WorldVersion();
    other->SetLocalPosition({9, 9, 9});
    grandchild->SetLocalPosition({2, 1, 1});
    expectSeen(*grandchild, "moved itself");
    EXPECT_EQ(child->WorldVersion(), seen) << "after moves beside and below";
    EXPECT_EQ(parent->WorldVersion(), parentSeen) << "after moves beside and below";

    parent->SetLocalPosition({1, 2, 4});
    EXPECT_NE(child->WorldVersion(), seen) << "the parent moved";
    expectSeen(*child, "the parent moved");
    seen = child->WorldVersion();
    // Only the matrices are read between the moves, so that the rotations are worked out only at the end.
    root->Rotate({0, 0, 25});
    (void)grandchild->WorldMatrix();
    EXPECT_NE(child->WorldVersion(), seen) << "the root turned";
    seen = child->WorldVersion();
    root->Rotate({5, 0, 0});
    parent->SetLocalScale({1, 3, 1});
    expectSeen(*grandchild, "the root turned again and the parent was scaled");
    EXPECT_NE(child->WorldVersion(), seen) << "the root turned again";

    child->SetParent(other, Keep::Local);
    expectSeen(*grandchild, "reparented");
    child->Destroy();
    other->SetLocalPosition({-3, 1, 0});
    expectSeen(*grandchild, "destroyed, and its former parent moved");
    Step();
}

// A fade touches each node on the way up once, and each of them but the scene's top counts it apart. The counts go
// with their nodes: the nodes made after many were faded and let go, most of them where gone ones lay, have none.
TEST_F(SceneTest, FadesAreCountedOnTheWayUpAndGoWithTheirNodes) {
    const auto root = Node::Create("Root");
    const auto middle = Node::Create("Middle", root);
    const auto leaf = Node::Create("Leaf", middle);
    const uint32_t revision = root->SubtreeRevision();
    leaf->TouchByFade();
    middle->TouchByFade();
    leaf->Touch();
    EXPECT_EQ(root->SubtreeRevision() - revision, 3);
    EXPECT_EQ(root->FadesThrough(), 2);
    EXPECT_EQ(middle->FadesThrough(), 2);
    EXPECT_EQ(leaf->FadesThrough(), 1);

    for (int round = 1; round <= 3; ++round) {
        const auto holder = Node::Create("Holder", root);
        List<Ref<Node>> faded;
        for (int i = 0; i < 200; ++i) faded.Add(Node::Create("Faded", Node::Create("Box", holder)));
        for (const Ref<Node>& node : faded) node->TouchByFade();
        EXPECT_EQ(holder->FadesThrough(), 200);
        holder->DestroyChildren();
        Step();
        for (int i = 0; i < 400; ++i) {
            ASSERT_EQ(Node::Create("New", holder)->FadesThrough(), 0) << "round " << round << ", node " << i;
        }
        holder->Destroy();
        Step();
        EXPECT_EQ(root->FadesThrough(), 2 + 200 * round);
    }
}

// A label that faces the camera sets the same turn in the world every frame, under a parent that is itself turned:
// the local turn worked out for it is seldom of unit length, and setting it again must not count as a move, which
// would have every node's world looked at anew.
TEST_F(SceneTest, SettingTheSameTurnAgainUnderATurnedParentIsNoMove) {
    const auto parent = Node::Create("Parent");
    const auto label = Node::Create("Label", parent);
    int notUnit = 0;
    for (int i = 0; i < 16; ++i) {
        parent->SetLocalEuler({7.0f * float(i), 33.0f + float(i), 11.0f});
        const Quat facing = FromEuler({20.0f + 3.0f * float(i), -40.0f, 5.0f});
        if (const Quat local = glm::inverse(parent->Rotation()) * facing; local != glm::normalize(local)) ++notUnit;
        label->SetRotation(facing);
        const Quat kept = label->LocalRotation();
        const uint32_t revision = label->SubtreeRevision();
        label->SetRotation(facing);
        EXPECT_EQ(label->SubtreeRevision(), revision) << "turn " << i;
        EXPECT_EQ(label->LocalRotation(), kept) << "turn " << i;
        // Another turn still moves it.
        label->SetRotation(FromEuler({21.0f + 3.0f * float(i), -40.0f, 5.0f}));
        EXPECT_NE(label->SubtreeRevision(), revision) << "turn " << i;
        EXPECT_NE(label->LocalRotation(), kept) << "turn " << i;
    }
    // Otherwise the cases say nothing.
    EXPECT_GT(notUnit, 0);
}

TEST_F(SceneTest, ASceneChangeWaitsForTheEndOfTheFrame) {
    RegisterComponents<LifeTracer>();
    Scene::Define("Two", New<Template>("Two", R"(<Scene>
        <Node name="A"><LifeTracer/></Node><Node name="B"><LifeTracer/></Node></Scene>)"));
    const auto kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    Node::Create("Old")->AddComponent<Tracer>()->AtDestroy([] { Node::Create("Farewell"); });

    const auto load = Scene::LoadAsync("Two");
    load->allowActivation = false;
    stage.Run(0.1);
    EXPECT_TRUE(Scene::Find("Old"));
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_THAT(Scene::Roots().Map(&Node::Name), ElementsAre("Kept", "A", "B"));
    Step();
    EXPECT_EQ(TakeTrace(), "A:create A:enable B:create B:enable A:start B:start A:update B:update");

    const ExpectError error("no such component");
    Scene::Define("Bad", New<Template>("Bad", "<Scene><Node><Nonsense/></Node></Scene>"));
    Scene::Load("Bad");
    Step();
    EXPECT_EQ(Scene::ActiveName(), "Two");
    EXPECT_TRUE(Scene::Find("A"));
}

/// Does something random to the scene from every hook, timed call and task.
class Vandal : public Component {
public:
    static inline int g_Budget = 0;
    static inline List<Ref<Node>> g_Known;

    void Strike() {
        if (g_Budget <= 0 || Random::Range(0, 3) == 0) return;
        --g_Budget;
        const Ref<Node> node = Pick();
        switch (Random::Range(0, 14)) {
        case 0: return node->Destroy();
        case 1: return node->SetActive(!node->ActiveSelf());
        case 2: return node->SetParent(Pick());
        case 3: return node->SetSiblingIndex(Random::Range(0, 3));
        case 4: return SetEnabled(!Enabled());
        case 5: return Remove();
        case 6: return void(CallEvery(0, Random::Range(0.0f, 0.05f), &Vandal::Strike));
        case 7: return void(StartTask(Lurk()));
        case 8: return Random::Range(0, 30) == 0 ? Scene::Load("Yard") : node->KeepAcrossScenes();
        case 9: return node->ChildCount() == 0 ? void(g_Known.Add(node->Clone(Pick()))) : node->SetSize({1, 2});
        default: g_Known.Add(Node::Create("N", node))->AddComponent<Vandal>();
        }
    }

private:
    Ref<Node> Pick() const { return g_Known.GetOr(g_Known.Count() - Random::Range(0, 12), GetNode()); }

    Task Lurk() {
        Strike();
        co_await (Random::Range(0, 2) ? Wait::EndOfFrame() : Wait::NextFrame());
        Strike();
    }

    void OnCreate() override { Strike(); }
    void OnEnable() override { Strike(); }
    void OnStart() override { Strike(); }
    void OnUpdate() override { Strike(); }
    void OnLateUpdate() override { Strike(); }
    void OnDisable() override { Strike(); }
    void OnDestroy() override { Strike(); }
    void OnChildrenChanged() override { Strike(); }
};

void ExpectConsistent(const Node& node, bool parentActive) {
    ASSERT_FALSE(node.IsDestroyed());
    ASSERT_EQ(node.IsActive(), parentActive && node.ActiveSelf());
    for (const auto& component : node.Components()) {
        ASSERT_EQ(component->IsActiveAndEnabled(), node.IsActive() && component->Enabled());
    }
    for (const auto& child : node.Children()) ExpectConsistent(*child, node.IsActive());
}

TEST(SceneUnderFire, StaysConsistentAndLeaksNothing) {
    const AllowErrors usesOfFreedNodes;
    RegisterComponents<Vandal>();
    const int entities = Entity::InstanceCount();
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Stage stage({.seed = seed});
        Scene::Define("Yard", New<Template>("Yard", "<Scene><Node><Vandal/><Node><Vandal/></Node></Node></Scene>"));
        for (int frame = 0; frame < 200; ++frame) {
            Vandal::g_Budget = 40;
            Vandal::g_Known.Add(Node::Create("Fresh"))->AddComponent<Vandal>();
            stage.Step(1.0 / 60);
            ExpectConsistent(Scene::Top(), true);
        }
        Vandal::g_Budget = 200;
    }
    Vandal::g_Known = {};
    EXPECT_EQ(Entity::InstanceCount(), entities);
}

} // namespace
} // namespace zen

#include "engine/scene/Survivors.h"

namespace zen {
namespace {

/// Keeps a callback to itself, as a component that waits on its own value object would.
class SelfHolder : public Component {
public:
    static void Describe(Type<SelfHolder>&) {}
    Action callBack;
};

TEST(SurvivorsTest, AComponentThatKeepsADelegateToItselfIsNamedUntilItLetsGo) {
    RegisterComponents<SelfHolder>();
    const uint64_t mark = EntityCensus::Mark();
    Ref<SelfHolder> holder;
    {
        Stage stage;
        const Ref<Node> node = Node::Create("Keeper");
        holder = node->AddComponent<SelfHolder>();
        holder->callBack = {holder.Get(), [] {}};
        Node::Create("Plain")->AddComponent<SelfHolder>();
        stage.Step(1.0 / 60);
    }
    EXPECT_THAT(SurvivorsSince(mark), ElementsAre("SelfHolder")) << "its node is freed, the component is not";
    holder.Lock()->callBack = {};
    EXPECT_THAT(SurvivorsSince(mark), testing::IsEmpty());
}

} // namespace
} // namespace zen
