/*
 * Checks that the effect puts a block over the screen for as long as it lives, and that every hide
 * of the menu is taken back when it ends.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "hud/menu/MainMenuView.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class HideUIEffctTest : public GameTest {
protected:
    HideUIEffctTest() { LogIn(); }
};

TEST_F(HideUIEffctTest, WhileItLivesABlockCoversTheScreenAndTheMenuHidesOnceForEachOfThem) {
    // The count is compared with its value at the start: two more while the effect lives, and the
    // same again after it.
    const int hides = MainMenuView::HideCallCount();
    const Ref<Node> first = Template("Effect", "<Node><HideUIEffct/></Node>").Instantiate();
    Frame();
    const Ref<Node> block = Scene::Find("GalaxyUIBlock(Clone)");
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->Find("CloseBtn") && block->Find("CloseBtn")->ActiveSelf()) << "there is no way out but its end";
    EXPECT_EQ(MainMenuView::HideCallCount(), hides + 2) << "the effect and its block each hide the menu";

    first->Destroy();
    Frame();
    EXPECT_FALSE(Scene::Find("GalaxyUIBlock(Clone)"));
    EXPECT_EQ(MainMenuView::HideCallCount(), hides);
}

} // namespace
} // namespace zen
