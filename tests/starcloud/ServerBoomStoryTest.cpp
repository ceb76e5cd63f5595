/*
 * Checks the story told after a jump off an ended server: that it appears, that it uses up the
 * jump flag, and that it resists closing for ten seconds. Land sets the stage for each test, and
 * View finds the story or gives null.
 */
#include "core/LM.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "map/model/GalaxyService.h"
#include "starcloud/servermap/ServerBoomStoryView.h"
#include "starcloud/servermap/SetStarWithServerBoom.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

class ServerBoomStoryTest : public ViewTest {
protected:
    ServerBoomStoryTest() { LogIn(); }

    void Land(int galaxy) {
        Login()->UserPosition()->s = galaxy;
        GalaxyService::GetInstance()->IsServerBoomJump = true;
        // The manager looks at the position and the flag by itself once it runs, so both must be
        // set before it is instantiated.
        Template("Story", "<Node><ServerBoomStoryManager/></Node>").Instantiate();
        Pass(0.6);
    }
    static Ref<ServerBoomStoryView> View() { return Scene::FindComponent<ServerBoomStoryView>(); }
};

TEST_F(ServerBoomStoryTest, AMoveOffAnEndedServerIsToldOnceAndTheStoryStaysTenSeconds) {
    Land(100);
    const Ref<ServerBoomStoryView> view = View();
    ASSERT_TRUE(view);
    EXPECT_FALSE(GalaxyService::GetInstance()->IsServerBoomJump) << "told once";
    Pass(0.7);
    EXPECT_EQ(view->GetNode()->Find("Panel/Panel/DescPanel/DescText")->GetComponent<TText>()->Text(),
              LM::GetText("com@ServerTransferNormText"));
    Shot("server-boom-story");
    // About 1.3 seconds have passed since landing, so this close is ignored. After ten more
    // seconds the same call works, with a further second for the view to go.
    view->OnCloseView();
    Frame();
    EXPECT_TRUE(View()) << "not in the first ten seconds";
    Pass(10);
    View()->OnCloseView();
    Pass(1);
    EXPECT_FALSE(View());
}

TEST_F(ServerBoomStoryTest, AMoveFromTheTutorialGalaxyTellsNothing) {
    Land(ServerBoomStoryManager::kTutorialGalaxy);
    EXPECT_FALSE(View());
    // The flag is left standing here, while a told story clears it.
    EXPECT_TRUE(GalaxyService::GetInstance()->IsServerBoomJump);
}

} // namespace
} // namespace zen
