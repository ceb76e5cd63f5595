/*
 * Checks three helpers around the lessons: one that hides objects and restores them, one that
 * scrolls a list to centre an item, and the canvas that holds pointers at world objects. Each test
 * builds its nodes by hand and steps frames, because the helpers do their work in frame updates
 * and not at the call. The canvas and its camera are reached through static instances, so a scene
 * keeps one of each.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/game/ViewTest.h"
#include "tutorial/scene/ATuto.h"
#include "tutorial/scene/TutoCanvas.h"
#include "tutorial/scene/TutoEffectUtil.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scene/TutoMoveToRender.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

struct TutoGuardTest : ViewTest {};

TEST_F(TutoGuardTest, TheHiderHidesWhatItFindsAndBringsItBackInTwoParts) {
    const Ref<Node> menu = Node::Create("Menu");
    const Ref<Node> panel = Node::Create("Panel");
    const Ref<Node> hidden = Node::Create("AlreadyHidden");
    hidden->SetActive(false);
    const Ref<TutoEffectUtil> hider = Node::Create("Guard")->AddComponent<TutoEffectUtil>();
    // Both lists have to be filled before the first frame, when the hider goes through them and
    // records what it really hid.
    hider->m_EventDisablePath = {"Menu", "Missing"};
    hider->m_DisablePath = {"Panel", "AlreadyHidden"};
    Frame();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(hider->m_EventDisableList.Count(), 1) << "a missing or hidden object is not taken";
    EXPECT_EQ(hider->m_DisableList.Count(), 1);

    hider->OnEventEnable();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_FALSE(panel->IsActive()) << "the second list waits for the panel to go";

    // Hiding the menu again shows that destroying the hider restores it a second time. The panel
    // is destroyed first, so the hider also has to cope with an entry that no longer exists.
    menu->SetActive(false);
    panel->Destroy();
    Frame();
    hider->GetNode()->Destroy();
    Frame();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_FALSE(hidden->IsActive());
}

TEST_F(TutoGuardTest, CentringGlidesTheListUntilTheItemSitsInTheMiddleAsFarAsTheEndsAllow) {
    const Ref<Node> view = Open("Strip", R"(<Node name="View" size="300 100"><Mask/>
                       <ScrollView content="Rows" horizontal="true" vertical="false"/>
                       <TutoMoveToRender _scrollRect="." list="Rows"/>
                       <Node name="Rows" anchor="stretch-left"><SimpleVList/><RowLayout/><SizeFitter fit="width"/>
                       </Node></Node>)");
    view->Find("Rows")->GetComponent<SimpleVList>()->renderPrefab =
        New<Template>("Row", R"(<Node size="100 0"><ARender/></Node>)");
    const Ref<TutoMoveToRender> centring = view->GetComponent<TutoMoveToRender>();
    const Ref<Node> content = view->GetComponent<ScrollView>()->Content();

    const float empty = content->LocalPosition().x;
    centring->SetcurrentRenderDex(3);
    // The request for item 3 is brought down to 0, as there is no item to centre yet.
    Frame();
    EXPECT_EQ(content->LocalPosition().x, empty) << "nothing moves while the list has no data";
    EXPECT_EQ(centring->currentRenderDex(), 0);

    List<Value> items;
    for (int i = 0; i < 10; ++i) items.Add(Value(i));
    view->Find("Rows")->GetComponent<SimpleVList>()->SetDataProvider(items);
    Frame();
    const float start = content->LocalPosition().x;
    // Rows are 100 wide in a view of 300, so centring item i shifts the content by 100 - 100 * i,
    // held between 0 and 300 - 1000 = -700. Item 5 gives -400. Item 0 would give 100 and stops at
    // 0. Index 40 becomes 9, whose -800 stops at -700.
    const struct {
        int asked;
        int kept;
        float shift;
    } cases[] = {{5, 5, -400}, {0, 0, 0}, {40, 9, -700}, {-3, 0, 0}};
    // Neighbouring cases need different shifts: with equal ones the list would already be in place
    // and the check for gliding would fail.
    for (const auto& c : cases) {
        centring->SetcurrentRenderDex(c.asked);
        EXPECT_EQ(centring->currentRenderDex(), c.kept);
        Frame();
        EXPECT_NE(content->LocalPosition().x, start + c.shift) << "it glides, it does not jump";
        Pass(1);
        EXPECT_EQ(content->LocalPosition().x, start + c.shift) << c.asked;
    }
}

TEST_F(TutoGuardTest, WorldPointersOfASceneWithoutAGlobalCanvasGoOnTheTutorialCanvas) {
    const Ref<Node> eye = Node::Create("Main Camera");
    eye->SetTag("MainCamera");
    const Ref<Camera> main = eye->AddComponent<Camera>();
    // The field of view and position are set to particular values so that the tutorial camera can
    // be seen copying them.
    main->SetFieldOfView(40);
    eye->SetPosition({0, 95, -70});
    const Ref<Node> galaxy = Node::Create("Galaxy");
    galaxy->SetPosition({10, 0, 5});

    // No canvas has been made up to here; adding a pointer to a world object is what brings the
    // tutorial canvas into being.
    galaxy->AddComponent<TutoIndicator>();
    Frame();
    ASSERT_TRUE(TutoCanvas::instance);
    const Ref<TutoIndicator> pointer = galaxy->GetComponent<TutoIndicator>();
    ASSERT_TRUE(pointer->_indicator);
    EXPECT_TRUE(pointer->inGlobalCanvas);
    EXPECT_EQ(pointer->_indicator->Parent(), TutoCanvas::instance->GetNode());
    // The pointer is a child of the canvas and not of the galaxy, so it has to be moved to the
    // galaxy's position, which is checked a frame later.
    Frame();
    EXPECT_EQ(pointer->_indicator->Position(), galaxy->Position());

    const Ref<Camera>& mirror = TutoCamera::instance->camForWorld;
    EXPECT_TRUE(mirror->Enabled()) << "it draws while a pointer lies on its canvas";
    EXPECT_EQ(mirror->FieldOfView(), 40);
    EXPECT_EQ(mirror->GetNode()->Position(), eye->Position());

    const Ref<TutoCanvas> first = TutoCanvas::instance;
    // The newcomer has to give way, because pointers already hang on the first canvas and the
    // static instance must go on naming it.
    const Ref<Node> second = Instantiate(TutoCanvas::kTemplate);
    Frame();
    EXPECT_FALSE(second) << "a second canvas destroys itself";
    EXPECT_EQ(TutoCanvas::instance, first);

    pointer->Remove();
    Frame();
    Frame();
    EXPECT_FALSE(mirror->Enabled()) << "an empty canvas costs no drawing";
}

} // namespace
} // namespace zen
