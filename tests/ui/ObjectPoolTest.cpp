/*
 * Takes nodes from an object pool by name, hands them back and checks which node comes out next.
 * The fixture loads a scene whose pool lists two prefabs, Dot and Glow, and keeps a handle to the
 * pool instance that the cases share. The last case instead runs the galaxy holder over many
 * frames and then looks at the objects it holds.
 */
#include "ui/pools/ObjectPool.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/objects/ObjectPoolGalaxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class ObjectPoolTest : public GameTest {
protected:
    // The scene is defined before it is loaded, and a frame is stepped before the instance is
    // fetched. The same load and step replace the pool later on.
    ObjectPoolTest() {
        Scene::Define("PoolScene", New<Template>("PoolScene", R"(<Scene><Node name="Pool">
            <ObjectPool prefabs="kit/Dot | kit/Glow"/></Node></Scene>)"));
        Scene::Load("PoolScene");
        Frame();
        pool = ObjectPool::GetInstance();
    }

    Ref<ObjectPool> pool;
};

TEST_F(ObjectPoolTest, AnObjectHandedBackIsTakenFirstAndOnlyOnce) {
    const Ref<Node> first = pool->getObject("Dot");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Dot");
    pool->recycleObject(first, true);
    // A second return of the same node must not list it twice, or the second take below would give
    // out a node that is already in use.
    pool->recycleObject(first, true);
    EXPECT_FALSE(first->ActiveSelf());

    EXPECT_EQ(pool->getObject("Dot"), first);
    const Ref<Node> second = pool->getObject("Dot");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
}

TEST_F(ObjectPoolTest, ADestroyedIdleObjectIsPassedOver) {
    const Ref<Node> a = pool->getObject("Glow");
    const Ref<Node> b = pool->getObject("Glow");
    pool->recycleObject(a, true);
    pool->recycleObject(b, true);
    // The dead node is still listed as idle. Two takes follow, so one of them has to meet it,
    // whichever end of the list the pool serves from.
    b->Destroy();
    EXPECT_EQ(pool->getObject("Glow"), a);
    const Ref<Node> fresh = pool->getObject("Glow");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, a);
}

TEST_F(ObjectPoolTest, UnknownNamesAreRefusedButRememberedOnceAsked) {
    const Ref<Node> stranger = Node::Create("Stranger");
    // A refused node is left as it was, so it stays active.
    pool->recycleObject(stranger, true);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_FALSE(pool->inPool(stranger));

    // Asking finds no template and yields nothing, but it leaves a list under that name. From then
    // on nodes of that name are accepted.
    EXPECT_FALSE(pool->getObject("Stranger"));
    EXPECT_TRUE(pool->inPool(stranger));
    pool->recycleObject(stranger, 0.5f);
    Pass(1);
    EXPECT_FALSE(stranger->ActiveSelf());
    EXPECT_EQ(pool->getObject("Stranger"), stranger);
}

TEST_F(ObjectPoolTest, ProjectilesAreCountedWhileOutAndNeverBelowZero) {
    const Ref<Node> bullet = Node::Create("Bullet_7");
    pool->recycleObject(bullet, true); // no list and no template: refused, and not counted
    EXPECT_EQ(ObjectPool::BulletCount(), 0);
    pool->getObject("Bullet_7"); // no template: nothing is taken
    pool->recycleObject(bullet, true);
    // Neither node was counted out, so plain subtraction would leave -2 here.
    pool->recycleObject(Node::Create("Bullet_7"), true);
    EXPECT_EQ(pool->bulletNum, 0);
    // The name has no template, so these two takes can be met just by the two nodes handed in
    // above. That brings the count from 0 to 2.
    pool->getObject("Bullet_7");
    pool->getObject("Bullet_7");
    EXPECT_EQ(ObjectPool::BulletCount(), 2);
}

TEST_F(ObjectPoolTest, IdleObjectsGoWithTheirPoolAndTheNextPoolTakesOver) {
    const Ref<Node> out = pool->getObject("Dot");
    const Ref<Node> idle = pool->getObject("Dot");
    pool->recycleObject(idle, true);
    Scene::Load("PoolScene");
    Frame();
    // A handle tests false once its object is destroyed. The old pool handle is dead too, so the
    // next line asks for the instance again.
    EXPECT_FALSE(idle);
    EXPECT_FALSE(pool);
    EXPECT_TRUE(ObjectPool::GetInstance()->getObject("Dot"));
}

TEST_F(ObjectPoolTest, TheGalaxyHolderRunsToTheEndOnceAndKeepsWhatItFinds) {
    std::vector<float> progress;
    int done = 0;
    ObjectPoolGalaxy::create({[&] { ++done; }}, {[&](float value) { progress.push_back(value); }});
    // Created while the first run is under way. Had this callback run as well, the count would end
    // at 11 and not at 1.
    ObjectPoolGalaxy::create({[&] { done += 10; }}, {});
    for (int frame = 0; frame < 70; ++frame) Frame();
    EXPECT_EQ(done, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1);
    // Equal neighbours pass, so progress may stand still but not fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Templates that do not exist yet are passed over; those that do are held, hidden.
    const List<Ref<Node>>& held = ObjectPoolGalaxy::instance()->objList();
    const Ref<Node> fleet = held.Find([](const Ref<Node>& node) { return node->Name() == "GalaxyObjectArmy"; });
    ASSERT_TRUE(fleet);
    EXPECT_FALSE(fleet->ActiveSelf());
    EXPECT_TRUE(held.Any([](const Ref<Node>& node) { return node->Name() == "Boat1"; }));
    EXPECT_TRUE(held.Any([](const Ref<Node>& node) { return node->Name() == "SB_6"; }));
}

} // namespace
} // namespace zen
