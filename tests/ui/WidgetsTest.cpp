/*
 * Drives the smaller interface parts, such as lists, carousels, tabs, number fields, bars, sliding
 * panels, drags and world labels, through simulated input and time. Most cases build a page from
 * markup, get a component from it, act on it and compare positions, names or reported values. List
 * rows name their nodes after their data, which is how the cases find and tap them. Geometry is
 * written in round numbers, so the expected values can be worked out from the markup.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/game/ViewTest.h"
#include "ui/block/FollowRect.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/camera/RendererSortingLayer.h"
#include "ui/camera/ScreenEdges.h"
#include "ui/list/ARender.h"
#include "ui/list/Carousel.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/NumPanel.h"
#include "ui/widgets/SimpleMultiSelect.h"
#include "ui/widgets/SimpleTab.h"
#include "ui/widgets/SliderInputBindUtil.h"
#include "ui/widgets/TProgressBar.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

using testing::ElementsAre;

// A row that makes its own handling visible. It counts redraws and takes the name of its data, so
// a reused row changes its name with its contents.
struct CountingRow : ARender {
    void RefreshView() override {
        ++redraws;
        GetNode()->SetName("Row" + data().ToString());
    }
    void OnSelect() override { selected = true; }
    void OnDisSelect() override { selected = false; }

    int redraws = 0;
    bool selected = false;
};

struct Widgets : ViewTest {
    // Done before any markup is read, since the row template names this component as a tag.
    Widgets() { RegisterComponents<CountingRow>(); }

    template <class T>
    Ref<T> Show(const std::string& nodes) {
        // The first component of the type anywhere in the page is returned, so the markup must
        // contain one.
        return Open("Page", "<kit.View>" + nodes + "</kit.View>")->GetComponentInChildren<T>();
    }

    void Fill(const Ref<SimpleVList>& list, const List<int>& items) {
        // Rows are 100 by 100, on which the carousel distances below rely. They carry the helpers
        // of both carousels, so one template serves either direction. The template must be in
        // place before the data is set.
        list->renderPrefab = New<Template>("Row", R"(<kit.Row size="100 100">
            <CountingRow m_UpdateSelectRender="true"/><SlideAlignHorRender/><SlideAlignRender/></kit.Row>)");
        list->SetDataProvider(items);
        Pass(0.05);
    }

    static List<std::string> Names(const Ref<SimpleVList>& list) {
        // Children come in sibling order and hidden ones are dropped, so the result is what a
        // player sees from first to last.
        return list->GetNode()->Children().Where(&Node::ActiveSelf).Map(&Node::Name);
    }
    static Ref<CountingRow> Row(std::string_view name) { return At(name)->GetComponent<CountingRow>(); }
};

TEST_F(Widgets, PartHelpersLeaveMissingPartsAlone) {
    const Ref<Node> page = Open("Page", R"(<kit.View><kit.Text name="Name" text="Old"/></kit.View>)");
    const Ref<Label> name = view_parts::Part<Label>(page, "Name");
    ASSERT_TRUE(name);
    view_parts::SetText(name, "New");
    view_parts::Show(name, false);
    EXPECT_EQ(name->Text(), "New");
    EXPECT_FALSE(name->GetNode()->ActiveSelf());

    EXPECT_FALSE(view_parts::Part<Label>(page, "Missing"));
    // An empty page gives an empty part, as a missing name does, and the three calls below must
    // accept such a handle without doing anything.
    EXPECT_FALSE(view_parts::Part<Label>(Ref<Node>(), "Name"));
    view_parts::SetText(Ref<Label>(), "New");
    view_parts::Show(Ref<Node>(), true);
    view_parts::Show(Ref<Label>(), true);
}

TEST_F(Widgets, AListReusesItsRowsAndKeepsItsHeaderAndFooter) {
    // The footer is written before the header, so markup order alone would put them wrongly.
    const auto list = Show<SimpleVList>(R"(<kit.List row="ui/SpacerRow">
        <Node name="Foot"><KeepRenderSibling m_KeepInFirst="false"/></Node>
        <Node name="Head"><KeepRenderSibling/></Node></kit.List>)");
    Fill(list, {1, 2, 3, 4, 5});
    const auto first = Row("Row1");
    // Replaced at once by the next list, before a frame passes, so the 9 is not drawn.
    list->SetDataProvider(List<int>{9});
    Fill(list, {6, 7, 8});
    EXPECT_TRUE(Row("Row6") == first);
    // One redraw for 1 and one for 6. Drawing the 9 in between would have made three.
    EXPECT_EQ(first->redraws, 2);

    // False adds at the front and true at the back. With 7 removed, 6 7 8 becomes 1 6 8 2.
    list->addData(1, false);
    list->addData(2, true);
    list->removeData(7);
    Frame();
    EXPECT_THAT(Names(list), ElementsAre("Head", "Row1", "Row6", "Row8", "Row2", "Foot"));
    // Four rows, header and footer. A spare row left under the list would make seven.
    EXPECT_EQ(list->GetNode()->ChildCount(), 6);
    EXPECT_EQ(list->dataProvider()->Count(), 4);

    // A disabled row ignores the tap, so the selection stays on Row6. The block has lapsed by the
    // time of the later tap, which moves it.
    Row("Row8")->SetDisableRender(true);
    Tap("Row6");
    Tap("Row8");
    EXPECT_TRUE(Row("Row6")->selected);
    Pass(2);
    Tap("Row8");
    EXPECT_FALSE(Row("Row6")->selected);
    EXPECT_TRUE(list->getSelectedRender() == At("Row8"));
}

TEST_F(Widgets, AVerticalCarouselSnapsToTheNearestOption) {
    const auto carousel = Show<SlideAlign>(R"(<Node size="300 300"><kit.List spacing="0" row="ui/SpacerRow">
        <SlideAlign fakeRenderPrefab="ui/SpacerRow"/></kit.List></Node>)");
    const auto list = carousel->GetComponentInChildren<SimpleVList>();
    const auto scroll = carousel->GetComponent<ScrollView>();
    Fill(list, {0, 1, 2, 3, 4});
    // Comes after the data is set, since the carousel works on the rows now in the list.
    carousel->refresh(true);
    carousel->setCurrentIndex(4, false);
    // Position 0 is the far end, where the last option is in the middle.
    EXPECT_NEAR(scroll->VerticalPosition(), 0, 1e-3);

    // 170 is 1.7 rows, which from 4 leads to 2.3, and the nearest option is 2.
    Drag(Middle("Row4"), Middle("Row4") - Vec2(0, 170));
    Pass(1.5);
    Shot("carousel");
    EXPECT_EQ(carousel->getCurrentIndex(), 2);
    EXPECT_TRUE(Row("Row2")->selected);
    // Option 2 of 0 to 4 is halfway along.
    EXPECT_NEAR(scroll->VerticalPosition(), 0.5, 1e-3);

    Pass(0.5);
    Tap("Row3");
    Pass(0.6);
    EXPECT_EQ(carousel->getCurrentIndex(), 3) << "a tapped option comes to the middle";

    Fill(list, {7});
    carousel->refresh(true);
    carousel->setCurrentIndex(0, false);
    Frame();
    // A single row does not fill the window, yet it must still stand in the middle.
    EXPECT_NEAR(Middle("Row7").y, Middle("Scroll View").y, 0.5);
}

TEST_F(Widgets, AHorizontalCarouselGoesToATappedOption) {
    const auto carousel =
        Show<SlideAlignHor>(R"(<Node size="500 100"><kit.Strip spacing="0" padding="0" row="ui/SpacerRow">
        <SlideAlignHor fakeRenderPrefab="ui/SpacerRow" autoChooseFirst="true"/></kit.Strip></Node>)");
    Fill(carousel->GetComponentInChildren<SimpleVList>(), {0, 1, 2, 3});
    carousel->refresh(false);
    Pass(0.6);
    // With the first option in the middle, Row2 is 200 to the right, still inside the strip's half
    // width of 250.
    Tap("Row2");
    Pass(0.4);
    EXPECT_EQ(carousel->getCurrentIndex(), 2);
    EXPECT_NEAR(Middle("Row2").x, Middle("Scroll View").x, 0.5);
}

TEST_F(Widgets, TabsShowOnePageAndReportOnce) {
    // The raw string needs its own delimiter because the click attributes contain a bracket
    // followed by a quote, which would end a plain one.
    const auto tabs = Show<SimpleTab>(R"x(<kit.Tabs><SimpleTab m_Pages="A|B"/>
        <kit.Tab name="TabA" text="A" click="OnBtnClick(0)"/><kit.Tab name="TabB" text="B" click="OnBtnClick(1)"/>
        </kit.Tabs><Node name="A"/><Node name="B"/>)x");
    List<int> reports;
    tabs->OnTabChangeEvent.Add([&](int index) { reports.Add(index); });
    Tap("TabB");
    // The tab is already open, so this tap adds no report.
    Tap("TabB");
    Pass(0.2);
    EXPECT_THAT(reports, ElementsAre(1));
    // A hidden page is not found by name, so this shows that the first page is off.
    EXPECT_FALSE(Scene::Find("A"));
    EXPECT_TRUE(tabs->SelectedPage() == At("B"));
}

TEST_F(Widgets, AMultiSelectTakesSeveralBitsAtOnce) {
    const auto select = Show<SimpleMultiSelect>(R"(<Node><SimpleMultiSelect m_DefaultSelectedStatus="true|true|true"/>
        <kit.Toggle name="First" pos="0 60" change="OnSelectChange"/><kit.Toggle change="OnSelectChange"/>
        <kit.Toggle pos="0 -60" change="OnSelectChange"/></Node>)");
    EXPECT_EQ(select->Data(), 0b111);
    // Only the second bit is set. The tap then turns on the first toggle, which is bit 0: 010
    // becomes 011.
    select->SetData(0b010);
    Frame();
    Tap("First");
    EXPECT_EQ(select->Data(), 0b011);
}

TEST_F(Widgets, ANumberFieldClampsWhatIsTyped) {
    const auto stepper = Show<SliderInputBindUtil>("<kit.Stepper/>");
    List<int> reports;
    stepper->Init(0, 10, 1, [&](int value) { reports.Add(value); });
    Tap("InputField");
    Input::FeedText("25");
    Frame();
    // The typed 25 has already become 10, the upper limit, so adding changes nothing and reports
    // nothing. Taking one away then reports 9.
    Tap("Button_Add");
    EXPECT_EQ(At("InputField")->GetComponent<InputField>()->Text(), "10");
    Tap("Button_Sub");
    EXPECT_THAT(reports, ElementsAre(10, 9));
}

TEST_F(Widgets, ABadgeStopsAt99AndHidesAtZero) {
    const auto badge = Show<NumPanel>("<kit.Badge><NumPanel/></kit.Badge>");
    EXPECT_EQ(badge->GetComponent<FadeGroup>()->Alpha(), 0);
    // The number is cut to 99, not to its last digits, and the badge fades in because the value is
    // above zero.
    badge->SetValue(150);
    Pass(0.2);
    EXPECT_EQ(badge->Text()->Text(), "99");
    EXPECT_EQ(badge->GetComponent<FadeGroup>()->Alpha(), 1);
}

TEST_F(Widgets, ABarGlidesAndDoesNotOvershootAfterLongFrames) {
    const auto bar = Show<TProgressBar>(R"(<kit.ProgressBar>
        <TProgressBar m_ForwardFillImage="Fill" m_MaxValue="100" m_Value="20"/></kit.ProgressBar>)");
    // Lets the bar settle at its starting value before the glide is measured.
    Pass(0.3);
    bar->SetValue(80);
    Pass(0.5);
    // Still between 0.2 and 0.8, so the fill is on its way and has not jumped.
    EXPECT_NEAR(bar->forwardFillImage()->FillAmount(), 0.624, 1e-2);
    // Two very long steps. A step longer than the remaining distance must stop at 0.8 exactly.
    for (int i = 0; i < 2; ++i) GetEngine().Step(0.33);
    EXPECT_FLOAT_EQ(bar->forwardFillImage()->FillAmount(), 0.8f);
}

TEST_F(Widgets, APanelSlidesAndASecondRequestJumps) {
    const auto slide = Show<UISlideUtil>(R"(<Node pos="100 0" size="300 100">
        <UISlideUtil m_TargetObject="." m_Offset="20 0"/></Node>)");
    const auto x = [&] { return slide->GetNode()->LocalPosition().x; };
    // The hidden place is the shown x plus the width plus the offset: 100 + 300 + 20 = 420.
    EXPECT_EQ(x(), 420);
    slide->Show();
    Pass(0.25);
    // Halfway between 420 and 100.
    EXPECT_NEAR(x(), 260, 1);
    List<float> calledAt;
    // The slide is still running, so this request finishes it at once and the callback sees 100.
    slide->Show([&] { calledAt.Add(x()); });
    // Slides out, calls back at 420, where new contents can be filled in unseen, and slides in
    // again to end at 100.
    slide->ChangeData([&] { calledAt.Add(x()); });
    Pass(1.2);
    EXPECT_THAT(calledAt, ElementsAre(100, 420));
    EXPECT_EQ(x(), 100);
}

TEST_F(Widgets, APanelAskedToShowWhileInactiveSlidesInOnceItIsPlaced) {
    const Ref<Node> page = Open("Page", R"(<kit.View><Node name="Card" pos="100 0" size="300 100" active="false">
        <UISlideUtil m_TargetObject="." m_Offset="20 0"/></Node></kit.View>)");
    const Ref<Node> card = page->Find("Card");
    card->SetActive(true);
    const auto slide = card->GetComponent<UISlideUtil>();
    // Asked for before a frame has passed since the card became active. The request must be kept
    // until the panel has been placed.
    slide->Show();
    Pass(1.2);
    EXPECT_EQ(slide->GetNode()->LocalPosition().x, 100);
    EXPECT_TRUE(slide->IsShow());
}

TEST_F(Widgets, ADragImageVanishesOnADropAndOtherwiseReturns) {
    Open("Page", R"(<kit.View><DragTarget delegateImg="Ghost"/>
        <kit.Row name="A" pos="0 100"><Dragable/></kit.Row><kit.Row name="B"><Dragable/></kit.Row>
        <kit.Art name="Ghost" pos="-300 0"/></kit.View>)");
    const auto ghost = At("Ghost")->GetComponent<Image>();
    // Let go where no row takes it, so the image is still visible and travels back before it
    // vanishes.
    Drag(Middle("A"), {100, 100});
    EXPECT_TRUE(ghost->Enabled());
    Pass(0.6);
    EXPECT_FALSE(ghost->Enabled());
    EXPECT_NEAR(ghost->GetNode()->LocalPosition().x, -300, 1e-2);

    Drag(Middle("A"), Middle("B"));
    // On a drop it vanishes at once and stays where it was let go, without the way back.
    EXPECT_FALSE(ghost->Enabled());
    EXPECT_LT(glm::distance(Middle("Ghost"), Middle("B")), 1);
}

TEST_F(Widgets, TheDragThresholdIsScaledOnceForTheScreen) {
    Frame();
    const int original = EventRouter::DragThreshold();
    Screen::Set(1280, 720, 480);
    // Scaling again on the second load would make the threshold nine times the original.
    for (int i = 0; i < 2; ++i) {
        Scene::Load(Scene::ActiveName());
        Frame();
    }
    EXPECT_EQ(EventRouter::DragThreshold(), 3 * original);
    // The screen is set through static calls, so its usual values are put back.
    Screen::Set(1280, 720);
}

TEST_F(Widgets, AWorldLabelFollowsItsObjectAndGoesWithIt) {
    Open("Labels", "<Node><GlobalCanvas/><Node><Camera/></Node></Node>");
    const auto ship = Open("Ship", R"(<Node><GlobalCanvasDelegate/><Node name="Panel"/></Node>)");
    const auto buoy = Open("Buoy", R"(<Node><Node name="Panel"/></Node>)");
    ship->SetPosition({1, 2, 3});
    Frame();
    // The label has moved from the ship to the canvas, which is why it is looked for there and why
    // its position has to follow the ship's.
    EXPECT_EQ(At("Labels(Clone)/Panel")->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(GlobalCanvasDelegate::ViewOf(ship), At("Labels(Clone)/Panel")) << "the label is found where it went";
    EXPECT_EQ(GlobalCanvasDelegate::ViewOf(buoy), buoy->Find("Panel")) << "without a delegate it stays below";
    // The label is no longer a child of the ship, so it does not go by itself. The delegate has to
    // take it along.
    ship->Destroy();
    Frame();
    EXPECT_FALSE(At("Labels(Clone)")->Find("Panel"));
}

TEST_F(Widgets, AWorldLabelHiddenWhileItsObjectMovesIsShownWhereTheObjectIs) {
    Open("Labels", "<Node><GlobalCanvas/><Node><Camera/></Node></Node>");
    const auto ship = Open("Ship", R"(<Node><GlobalCanvasDelegate/><Node name="Panel"/></Node>)");
    Frame();
    const Ref<Node> label = At("Labels(Clone)/Panel");
    label->SetActive(false);
    // The ship moves twice while the label is hidden, so a place remembered from before is out of
    // date.
    for (const float x : {4.f, 9.f}) {
        ship->SetPosition({x, 0, 1});
        Frame();
    }
    // Shown between frames, as by whatever shows it in the middle of one: in place before anything draws it.
    label->SetActive(true);
    // No frame has passed since it was shown, so becoming active is what must have placed it.
    EXPECT_EQ(label->Position(), Vec3(9, 0, 1));
    ship->SetPosition({12, 0, 1});
    Frame();
    EXPECT_EQ(label->Position(), Vec3(12, 0, 1)) << "and it follows again";

    // Its delegate switched off hides it, and switched on again shows it where the object is, following it.
    const Ref<GlobalCanvasDelegate> delegate = ship->GetComponent<GlobalCanvasDelegate>();
    delegate->SetEnabled(false);
    Frame();
    EXPECT_FALSE(label->IsActive());
    // Moved while the delegate is off. Switching it on must place the label at once, without
    // waiting for a frame.
    ship->SetPosition({15, 0, 1});
    delegate->SetEnabled(true);
    EXPECT_TRUE(label->IsActive());
    EXPECT_EQ(label->Position(), Vec3(15, 0, 1));
    ship->SetPosition({18, 0, 1});
    Frame();
    EXPECT_EQ(label->Position(), Vec3(18, 0, 1));
}

TEST_F(Widgets, ModelsInAViewHideWithIt) {
    const auto layers =
        Show<RendererSortingLayer>(R"(<Node><RendererSortingLayer/><Node name="Ship"><Sprite/></Node></Node>)");
    // Read before hiding, as the layer that has to come back.
    const int layer = At("Ship")->Layer();
    layers->GetComponentInParent<FadeGroup>()->SetAlpha(0);
    EXPECT_EQ(At("Ship")->Layer(), RendererSortingLayer::kHiddenLayer);
    // The alpha is still 0 here, so it is the message that restores the layer.
    layers->GetNode()->Root()->BroadcastMessage("OnShowPreView");
    EXPECT_EQ(At("Ship")->Layer(), layer);
}

TEST_F(Widgets, ANotchedScreenGetsEdges) {
    // Without insets there is nothing to cover and no edges are made.
    EXPECT_FALSE(ScreenEdges::Create());
    Screen::SetInsets({40, 20}, {30, 0});
    const auto edges = ScreenEdges::Create();
    Frame();
    // The insets are held by the screen and not by this page, so they are cleared again.
    Screen::SetInsets({}, {});
    EXPECT_EQ(At("Image_Right")->Size().x, 40);
    EXPECT_EQ(ScreenEdges::BottomSize(), 20);
}

TEST_F(Widgets, AFrameSurroundsItsTargetAndTheBackKeyWaits) {
    // With its pivot at the lower left corner, the target covers 0 to 200 across and 0 to 100 up.
    Open("Page", R"(<Node><Canvas space="world"/><Node name="Goal" pivot="0 0" size="200 100"/></Node>)");
    std::string masks;
    for (const char* side : {"top", "down", "left", "right"})
        masks += fmt::format("<Node name='mask_{}'><Sprite/></Node>", side);
    const auto frame =
        Open("Mask", R"(<Node><FollowRect rectOffset="-10 -10 20 20"/><ClickMask _blockAllUIPrefab="kit/View"/>
        <Node name="Camera" tag="MainCamera"><Camera/></Node>)" +
                         masks + "</Node>")
            ->GetComponent<FollowRect>();
    // Set after the frame is made, so it has to pick up a target given late.
    frame->target = At("Goal");
    PressBack();
    // The offset widens the target to -10 to 210 across and -10 to 110 up. The top strip therefore
    // starts at x -10, y 110, and is 220 wide.
    EXPECT_EQ(At("mask_top")->Position(), Vec3(-10, 110, 10));
    EXPECT_EQ(At("mask_top")->LocalScale(), Vec3(220, 20, 1));
    // With no view open the key would bring up the question about quitting, but the click mask
    // holds it back.
    EXPECT_FALSE(Scene::Find("Alert(Clone)"));
}

} // namespace
} // namespace zen
