/*
 * Plays story lines in each form tested here, as typed dialogue, as a transmission, as a story
 * with choices and as the guide's speech, and checks the table rows they come from. The view tests
 * open a view on a row and then alternate taps with passing time, since a tap during typing
 * completes the text and a tap after it moves on. The guide panel is created straight from its
 * template and timed step by step. The table tests read rows without opening a view.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/StoryConfProxy.h"
#include "pve/tables/StoryDialogConfProxy.h"
#include "pve/views/InstanceDialogSpecialPanel.h"
#include "pve/views/InstanceStoryDialogView.h"
#include "pve/views/InstanceStoryView.h"
#include "pve/views/StoryChoiceRender.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

using testing::HasSubstr;

class StoryViewsTest : public ViewTest {
protected:
    // The main screen is entered before a test opens its view, so the story views appear over it.
    StoryViewsTest() {
        LogIn();
        EnterMainScreen();
    }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
    static bool Shows(std::string_view path) { return bool(Scene::Find(path)); }
};

// Rows can be read without a screen, so this fixture skips the login to the main screen that
// StoryViewsTest makes.
class StoryTablesTest : public GameTest {};

TEST_F(StoryTablesTest, ListsAndPlacesAreReadByTheirRules) {
    const auto lines = StoryDialogConfProxy::GetInstance();
    EXPECT_EQ(lines->GetDataVOByID(1001)->V2Pivot(), Vec2(96, 0));
    EXPECT_EQ(lines->GetDataVOByID(1002)->V2Pivot(), Vec2(0, 0)); // no pivot given
    EXPECT_FALSE(lines->GetDataVOByID(1001)->IsShowButton);
    EXPECT_TRUE(lines->GetDataVOByID(1002)->IsShowButton);
    EXPECT_EQ(lines->GetDataVOByID(1003)->DialogType, 1);

    const Ptr<StoryVO> story = StoryConfProxy::GetInstance()->GetDataVOByID(1);
    EXPECT_EQ(story->Positon(), Vec2(-360, 224));
    ASSERT_EQ(story->DialogList().Count(), 3);
    // Compares addresses, not contents. DialogList has to hand out the same list on each call, so
    // a reference taken earlier still points to the list that later calls return.
    EXPECT_EQ(&story->DialogList(), &story->DialogList());
    EXPECT_EQ(story->DialogList()[1]->Option, "Trace the raiders' course.");
    EXPECT_THAT(story->DialogList()[1]->Content, HasSubstr("hot trail"));
}

TEST_F(StoryViewsTest, TheIntroductionIsTappedThroughAndOpensTheFirstStage) {
    InstanceStoryDialogView::Creat()->InitView(1001);
    Settle();
    // A line still being typed needs two taps, one to complete it and one to move on. Further
    // down, Pass(5) lets the typing end by itself, so a single tap is enough there.
    Tap("InstanceStoryDialogView(Clone)/BG"); // completes the typing
    EXPECT_THAT(TextAt("panel/standardpanel/content/deslb"), HasSubstr("calling for help."));
    Shot("dialogue");
    Tap("InstanceStoryDialogView(Clone)/BG");
    EXPECT_EQ(TextAt("panel/standardpanel/content/tittlelb"), "Scout Mera Quill");
    Pass(5);
    Tap("InstanceStoryDialogView(Clone)/BG"); // the line asks for the continue button
    // The standard panel is hidden while the button waits. The next line starts from the button
    // and no longer from a tap on the background.
    EXPECT_FALSE(Shows("panel/standardpanel"));
    Tap("InstanceStoryDialogView(Clone)/mask/Button");
    EXPECT_EQ(TextAt("panel/standardpanel/content/tittlelb"), "Adjutant Lira Voss");
    Pass(5);
    Tap("InstanceStoryDialogView(Clone)/BG");
    // The tap on the last line begins loading the introduction's instance, so both the chosen id
    // and the loading screen are checked at once.
    EXPECT_EQ(InstanceMission::InstanceID(), InstanceStoryDialogView::kIntroInstance);
    EXPECT_TRUE(InstanceMission::HasInstance());
}

TEST_F(StoryViewsTest, AContinueButtonOnTheLastLineEndsTheDialogue) {
    // Share makes a copy of the row, so NextID can be cleared to end the chain here while the
    // table's own row keeps its next line.
    auto line = Share(*StoryDialogConfProxy::GetInstance()->GetDataVOByID(1002));
    line->NextID = 0;
    InstanceStoryDialogView::Creat()->InitView(line);
    Settle();
    Tap("InstanceStoryDialogView(Clone)/BG");
    Pass(5);
    Tap("InstanceStoryDialogView(Clone)/BG");
    Tap("InstanceStoryDialogView(Clone)/mask/Button");
    Pass(1);
    EXPECT_FALSE(Shows("InstanceStoryDialogView(Clone)"));
}

TEST_F(StoryViewsTest, ATransmissionShowsItsTextWhenItsEffectAsks) {
    InstanceStoryDialogView::Creat()->InitView(1101);
    // After one frame the effect is there but its text is not. The title is read after one second
    // and the content after three more, because the effect brings them in over time.
    Frame();
    EXPECT_TRUE(Shows("panel/specialpanel/effct"));
    EXPECT_FALSE(Shows("panel/specialpanel/effct/contentlb"));
    Pass(1);
    EXPECT_EQ(TextAt("panel/specialpanel/effct/tittlelb"), "Harl Dresk");
    Pass(3);
    EXPECT_THAT(TextAt("panel/specialpanel/effct/contentlb"), HasSubstr("turn back"));
    Shot("transmission");
}

TEST_F(StoryViewsTest, AStoryTypesItsTextThenOffersItsChoices) {
    InstanceStoryView::Creat()->InitView(1);
    Pass(1);
    EXPECT_TRUE(InstanceStoryView::HasInstance());
    // The mask lies over the view while the text is being typed and takes the tap that completes
    // it. It is gone once the choices are in, which leaves the rows free to be tapped.
    EXPECT_TRUE(Shows("InstanceStoryView(Clone)/panel/mask"));
    Tap("InstanceStoryView(Clone)/panel/mask"); // the whole text at once, and the choices slide in
    Pass(1);
    EXPECT_FALSE(Shows("InstanceStoryView(Clone)/panel/mask"));
    Shot("story");
    const List<Ref<StoryChoiceRender>> rows = At("choicepanel")->GetComponentsInChildren<StoryChoiceRender>();
    ASSERT_EQ(rows.Count(), 3);
    // Row 1 is the second choice, the same as DialogList()[1] in the table test, whose content
    // holds "hot trail". Its answer is typed like the first text, so the mask returns and one more
    // tap completes it.
    Tap(rows[1]->GetNode()->Find("content"));
    Pass(0.5);
    Tap("InstanceStoryView(Clone)/panel/mask");
    EXPECT_THAT(TextAt("panel/contentpanel/Scroll View/Viewport/Content/Text"), HasSubstr("hot trail"));
    Pass(1);
    Tap("InstanceStoryView(Clone)/CloseBtn");
    Frame();
    EXPECT_FALSE(InstanceStoryView::HasInstance());
}

} // namespace
} // namespace zen

namespace zen {
namespace {

class GuidePanelTest : public ViewTest {
protected:
    GuidePanelTest() { LogIn(); }
};

TEST_F(GuidePanelTest, TheGuideSlidesInLightsUpAndHerSpeechFliesToItsPlace) {
    const Ref<Node> view = Instantiate(InstanceDialogSpecialPanel::kTemplate);
    const auto panel = view->GetComponentInChildren<InstanceDialogSpecialPanel>();
    const Ref<Node> band = panel->GetNode();
    const Ref<Node> head = band->Find("headpanel");
    const Ref<Node> speech = band->Find("content");
    const auto clip = band->Find("headpanel/UI_help_woman/H_05Tex_2DX")->GetComponent<Animator>();
    const Ptr<StoryDialogVO> line = StoryDialogConfProxy::GetInstance()->GetDataVOByID(1001);
    // The head is first moved to a place where the slide neither starts nor ends, so the next
    // check proves that Show itself sets the starting point.
    head->SetAnchoredPosition({500, 0});
    panel->Show(line);
    EXPECT_EQ(head->AnchoredPosition().x, InstanceDialogSpecialPanel::kSlideFrom) << "the slide starts off screen";
    // The head moves evenly, so its place after a quarter of a second can be foretold. The
    // tolerance of 8 allows for the length of a frame. At 0.55 seconds the slide is over and the
    // end must match exactly.
    Pass(0.25);
    EXPECT_NEAR(head->AnchoredPosition().x, -50, 8) << "linear";
    Pass(0.3);
    EXPECT_EQ(head->AnchoredPosition().x, InstanceDialogSpecialPanel::kSlideTo);
    EXPECT_TRUE(band->Find("headpanel/UI_help_woman/H_05Tex_2DX/Root")->ActiveSelf());
    EXPECT_EQ(clip->Speed(), 1);
    EXPECT_FALSE(speech->ActiveSelf()) << "the speech waits";
    // The words are filled in while the speech is still hidden, so the right text is there as soon
    // as it appears.
    EXPECT_EQ(band->Find("content/tittle")->GetComponent<Label>()->Text(), line->Tittle);
    EXPECT_EQ(band->Find("content/content")->GetComponent<Label>()->Text(), line->Content);

    // This is about 1.65 seconds after Show. The speech is then visible, and 0.4 seconds later it
    // has reached its place and the clip stands still.
    Pass(1.1);
    EXPECT_TRUE(speech->ActiveSelf());
    EXPECT_TRUE(band->Find("content/tittle")->ActiveSelf()) << "the clip has shown the words";
    Pass(0.4);
    EXPECT_EQ(clip->Speed(), 0) << "the clip holds her still";
    EXPECT_EQ(speech->AnchoredPosition(), InstanceDialogSpecialPanel::kSpeechPlace);
    Shot("guide-panel");

    // The clip is set running again and the pause is called by hand. The pause that stopped it
    // above was the first, so this one must leave the speed at 1.
    clip->SetSpeed(1);
    panel->OnPause();
    EXPECT_EQ(clip->Speed(), 1) << "only the first pause holds";
}

} // namespace
} // namespace zen
