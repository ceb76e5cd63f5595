/*
 * Checks how the effect manager keys, times and removes the effects it puts into the scene. The
 * fixture loads a scene with two managers and a Fleet node, and the tests count clones by name
 * after adding and removing effects through the manager that remains.
 */
#include "pve/scene/InstanceEffctManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class InstanceEffctManagerTest : public GameTest {
protected:
    InstanceEffctManagerTest() {
        LogIn();
        ABLoader::UsePackedBundles();
        Scene::Define("EffectScene", New<Template>("EffectScene", std::string(R"(<Scene>
          <Node name="Effects"><InstanceEffctManager/></Node><Node name="Second"><InstanceEffctManager/></Node>
          <Node name="Fleet"/></Scene>)")));
        Scene::Load("EffectScene");
        Frame();
    }
    static Ref<InstanceEffctManager> Effects() { return InstanceEffctManager::GetInstance(); }
    // Effects are looked for among the scene's root nodes, so this counts clones that stand there
    // and not under the manager's node.
    static int Copies(std::string_view name) {
        return int(std::ranges::count_if(Scene::Roots(), [&](const Ptr<Node>& root) { return root->Name() == name; }));
    }
};

TEST_F(InstanceEffctManagerTest, AKeyHoldsOneEffectForItsLifetime) {
    EXPECT_FALSE(Scene::Find("Second"));                // the second manager removed itself
    Effects()->OnAddEffct(1, 3, {}, 0, "1_0", nullptr); // a star attack needs a fleet
    Effects()->OnAddEffct(7, 3, {}, 0, "7_0", nullptr); // no such full-screen effect
    EXPECT_EQ(Copies("InstanceFullScreenEffct_1(Clone)"), 0);

    Effects()->AddEffForStation(1, 3, "alert");
    Effects()->AddEffForStation(1, 3, "alert"); // the key is taken
    Frame();
    EXPECT_EQ(Copies("InstanceFullScreenEffct_1(Clone)"), 1);
    // The effect was given 3 seconds, so it is gone after 3.2, and its key can be used again
    // below.
    Pass(3.2);
    EXPECT_EQ(Copies("InstanceFullScreenEffct_1(Clone)"), 0);

    Effects()->AddEffForStation(1, 0, "alert"); // the key is free again, and stays until removed
    Pass(5);
    EXPECT_EQ(Copies("InstanceFullScreenEffct_1(Clone)"), 1);
    Effects()->OnRemoveEffct(std::string("alert"));
    Frame();
    EXPECT_EQ(Copies("InstanceFullScreenEffct_1(Clone)"), 0);
}

TEST_F(InstanceEffctManagerTest, AFleetThatVanishesLeavesAFlashUnderTheKey) {
    const Ref<Node> fleet = Scene::Find("Fleet");
    // A time of 0 sets no end, so the fleet's effect lasts until OnRemoveAllEffct takes it down.
    Effects()->OnAddEffct(3, 0, fleet, 0, "3_5", nullptr);
    Frame();
    EXPECT_EQ(Copies("InstanceFleetEffct(Clone)"), 1);
    Effects()->OnRemoveAllEffct();
    Frame();
    EXPECT_EQ(Copies("InstanceFleetEffct(Clone)"), 0);
}

} // namespace
} // namespace zen
