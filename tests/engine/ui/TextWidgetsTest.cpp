/*
 * Checks how labels take their text from keys or code and how input fields turn keyboard,
 * clipboard and composition input into text and events. OnCanvas builds the scene and returns its
 * node; the field fixture adds Open, which attaches logging handlers and taps the field to start
 * editing. Input is queued and then settled by stepping until nothing is pending. The order of the
 * logged strings is part of what the tests check.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace zen {
namespace {

using testing::ElementsAre;

class TextWidgetsTest : public testing::Test {
protected:
    // The translator is shared by all labels and would otherwise carry over into the next test.
    ~TextWidgetsTest() override { Label::SetTranslator({}); }

    Ref<Node> OnCanvas(const std::string& xml) {
        const Ref<Node> canvas = Template("Screen", "<Node><Canvas/>" + xml + "</Node>").Instantiate();
        engine.Step();
        // Returns the first child of the canvas, so the markup must hold one outer node.
        return canvas->Child(0);
    }

    Engine engine;
};

TEST_F(TextWidgetsTest, AKeyIsTranslatedUntilATextReplacesIt) {
    Label::SetTranslator([](std::string_view key) { return ToUpper(key); });
    const Ref<Node> node = OnCanvas(R"(<Node><Label key="fleet" size="31" font="display"/></Node>)");
    // Everything is read from a clone, so the key, the translation and the font size must all
    // survive copying.
    const Ref<Label> copy = node->Clone()->GetComponent<Label>();
    EXPECT_EQ(copy->Text(), "FLEET");
    EXPECT_EQ(copy->Key(), "fleet");
    EXPECT_EQ(copy->FontSize(), 31);

    copy->SetText("own");
    EXPECT_EQ(copy->Key(), "");
    // A clone of the changed label must keep the replacing text and not go back to the
    // translation.
    EXPECT_EQ(copy->GetNode()->Clone()->GetComponent<Label>()->Text(), "own");
}

TEST_F(TextWidgetsTest, AFitterFollowsTheText) {
    const Ref<Node> node = OnCanvas(R"(<Node size="100 0"><Label text="one"/><SizeFitter fit="height"/></Node>)");
    EXPECT_EQ(node->Size().y, 25);
    node->GetComponent<Label>()->SetText("several lengthy passages");
    engine.Step();
    // A width of 100 breaks the three words onto three lines of 25.
    EXPECT_EQ(node->Size().y, 75);
    EXPECT_FALSE(node->GetComponent<Label>()->Arranged().Overflows());
}

class InputFieldTest : public TextWidgetsTest {
protected:
    void Open(const std::string& attributes = "") {
        // The field sits in the middle of the screen, which is where the tap below lands. The
        // handlers are added before it, so no event of the edit is missed.
        field = OnCanvas(R"(<Node size="200 60"><InputField )" + attributes + R"(/>
            <Node name="Text" anchor="stretch"><Label/></Node><Node name="Placeholder"/></Node>)")
                    ->GetComponent<InputField>();
        field->onChange.Add([this](std::string text) { events.push_back("change " + text); });
        field->onEndEdit.Add([this](std::string text) { events.push_back("end " + text); });
        field->onSubmit.Add([this](std::string text) { events.push_back("submit " + text); });
        Tap({640, 360});
    }

    void Settle() {
        while (Input::HasPendingEvents()) engine.Step();
    }

    void Tap(Vec2 point) {
        // Time passes before the press to keep successive taps apart.
        engine.Step(1);
        Input::FeedMouseButton(MouseButton::Primary, true, point);
        Input::FeedMouseButton(MouseButton::Primary, false, point);
        Settle();
    }

    void Write(std::string_view text) {
        Input::FeedText(text);
        Settle();
    }

    void Press(Key key, Key modifier = Key::None) {
        // The modifier goes down before the key and up after it, so it is held for the whole
        // stroke.
        if (modifier != Key::None) Input::FeedKey(modifier, true);
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        if (modifier != Key::None) Input::FeedKey(modifier, false);
        Settle();
    }

    // Refers to the label's current arrangement, so it is asked for again after each change.
    const TextLayout& Shown() { return field->TextLabel()->Arranged(); }

    Ref<InputField> field;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, TypingFiresEventsAndEnterSubmits) {
    Open(R"(text="old" limit="3")");
    EXPECT_FALSE(field->Placeholder()->IsActive());
    // The typed text replaces "old". The emoji takes two of the three places, so the "b" is
    // dropped, and Backspace then removes the emoji as a whole.
    Write("a😀b");
    Press(Key::Backspace);
    Press(Key::Enter);
    // Enter has ended the edit, so this typing goes nowhere. Setting "a" again is no change;
    // clearing the text is, and it brings the placeholder back.
    Write("ignored");
    field->SetText("a");
    field->SetText("");
    EXPECT_THAT(events, ElementsAre("change a😀", "change a", "end a", "submit a", "change "));
    EXPECT_TRUE(field->Placeholder()->IsActive());
}

TEST_F(InputFieldTest, TheBackKeyEndsEditingAndGoesNoFurther) {
    Open();
    Input::FeedKey(Key::Back, true);
    engine.Step();
    // The field uses the key up, so other code asking for it in the same frame doesn't see it.
    EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
    Tap({640, 360});
    Tap({10, 10});
    EXPECT_THAT(events, ElementsAre("end ", "end "));
}

TEST_F(InputFieldTest, CaretSelectionAndClipboard) {
    Open();
    Write("<b>x</b>");
    // Typed markup is plain text here: all eight characters have glyphs.
    EXPECT_EQ(Shown().Glyphs().size(), 8u);
    // Puts the caret before the "x". Shift and Right select it and the cut leaves "<b></b>"; Home
    // and Delete take the first "<", and the paste at the end adds the "x".
    Tap(*HitTest::LocalToScreen(*field->GetNode(), Shown().CaretAt(3).Center()));
    Press(Key::Right, Key::Shift);
    Press(Key{'x'}, Key::Control);
    Press(Key::Home);
    Press(Key::Delete);
    Press(Key::End);
    Press(Key{'v'}, Key::Control);
    EXPECT_EQ(field->Text(), "b></b>x");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    Open();
    Write("public");
    Press(Key{'a'}, Key::Control);
    Press(Key{'x'}, Key::Control);
    field->SetKind(InputKind::Password);
    Write("sé字t");
    // The caret moves in front of "t", so Backspace removes the third character, and three remain
    // as dots.
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "sét");
    EXPECT_EQ(Shown().Text(), "•••");
    Press(Key{'a'}, Key::Control);
    Press(Key{'c'}, Key::Control);
    // The copy before this must have left the clipboard alone, so the paste replaces the selected
    // password with the "public" cut earlier.
    Press(Key{'v'}, Key::Control);
    EXPECT_EQ(field->Text(), "public");
}

TEST_F(InputFieldTest, ComposedTextShowsBeforeItCounts) {
    Open();
    Input::FeedComposition("jian");
    Settle();
    // While text is being composed, Enter belongs to the composition: it neither submits nor ends
    // the edit, and no change is reported until real text arrives.
    Press(Key::Enter);
    EXPECT_EQ(Shown().Text(), "jian");
    Input::FeedComposition("");
    Write("舰");
    EXPECT_EQ(Shown().Text(), "舰");
    EXPECT_THAT(events, ElementsAre("change 舰"));
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInSight) {
    Open();
    Write(std::string(60, 'm'));
    // The label is 200 wide with its origin in the middle, so 100 is the right edge and -100 the
    // left. The text slides to put the caret on the edge it would have passed.
    EXPECT_NEAR(Shown().CaretAt(60).x, 100, 0.01f);
    Press(Key::Home);
    EXPECT_NEAR(Shown().CaretAt(0).x, -100, 0.01f);

    Open(R"(multiline="true")");
    for (int line = 0; line < 5; ++line) Press(Key::Enter);
    // In a multiline field Enter adds a line. After five of them the caret is on the sixth line,
    // held at the bottom edge of a field 60 high.
    EXPECT_NEAR(Shown().CaretAt(5).y, -30, 0.01f);
}

TEST_F(InputFieldTest, AHandlerMayDestroyTheField) {
    Open();
    // Runs after the logging handler from Open, so the change is still logged. Enter is already
    // queued when the field goes, and must give neither an end nor a submit.
    field->onChange.Add([this] { field->GetNode()->Destroy(); });
    Input::FeedText("a");
    Press(Key::Enter);
    EXPECT_THAT(events, ElementsAre("change a"));
}

} // namespace
} // namespace zen
