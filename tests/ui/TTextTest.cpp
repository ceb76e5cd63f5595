/*
 * Checks how a text component turns its source string into what is displayed: translated keys,
 * palette colours, emoji pictures, typewriter steps and sizes for some languages. A helper builds
 * the component from markup. The text that was set and the arranged text are looked at separately,
 * since emoji become quad tags in the arranged one. Images and typing progress with time, so those
 * cases run the stage before they look.
 */
#include "ui/text/TText.h"

#include "core/LM.h"
#include "core/LanguageSizeSetting.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "support/game/GameTest.h"
#include "ui/text/DynamicFontSize.h"
#include "ui/text/EmojiImage.h"

namespace zen {
namespace {

class TTextTest : public GameTest {
protected:
    // The first string goes inside the text's own tag, the second beside it as further components
    // or child nodes. Both are pasted in as they are, so quotes and tags must already be valid
    // XML.
    static Ref<TText> Make(const std::string& attributes, const std::string& more = "") {
        const std::string xml = R"(<Node size="400 40"><TText size="24" )" + attributes + "/>" + more + "</Node>";
        return Template("Text", xml).Instantiate()->GetComponent<TText>();
    }

    static void Run(double seconds) { Stage::Current().Run(seconds); }
};

TEST_F(TTextTest, KeysAndPaletteColours) {
    const Ref<TText> text = Make("", R"(<TTextSetting fontColor="GREEN" langID="com@Slash"/>)");
    EXPECT_EQ(text->Text(), LM::GetText("com@Slash"));
    // Rules out a lookup that merely echoes its key, which the line above would accept.
    EXPECT_NE(text->Text(), "com@Slash");
    EXPECT_EQ(text->GetColor(), Color::FromBytes(153, 190, 63));

    text->SetText("own");
    // A text set by hand has replaced the key, so a language refresh must not bring the
    // translation back.
    text->RefreshLang();
    text->SetColor(Color::White());
    EXPECT_EQ(text->Text(), "own");
    EXPECT_EQ(text->fontColor(), FontColor::OTHER);
}

TEST_F(TTextTest, EmojiBecomeImagesOverTheirSquares) {
    const Ref<TText> text = Make(R"(text="ab😀c" m_EmojiEnabled="true")");
    EXPECT_EQ(text->Text(), "ab😀c");
    EXPECT_EQ(text->Arranged().Text(), "ab<quad name=1f600 size=24>c");
    // The quad stands for one character, after the a at 0 and the b at 1.
    EXPECT_EQ(text->Sprites()[0].VertextIndex, 2);
    Run(0.1);
    const Ref<Node> emoji = text->GetNode()->Find("Emoji_1f600");
    EXPECT_EQ(emoji->GetComponent<EmojiImage>()->GetPicture()->Name(), "emoji/1f600");
    EXPECT_EQ(emoji->Size(), Vec2(24));

    // The same words in a narrower node: the existing image is kept and moved, not doubled.
    text->SetText("ab😀c");
    text->GetNode()->SetWidth(300);
    Run(0.1);
    EXPECT_EQ(text->GetNode()->ChildCount(), 1);
    EXPECT_NEAR(emoji->LocalPosition().x, text->Arranged().CaretAt(2).x, 0.01f);

    text->SetText("❗\U0010FFFD");
    Run(0.1);
    EXPECT_FALSE(emoji);
    EXPECT_EQ(text->GetComponentInChildren<EmojiImage>()->GetPicture()->Name(), "emoji/2757");
}

TEST_F(TTextTest, APlayersTagsAreShownLiterally) {
    const Ref<TText> mirror = Make(R"(m_EmojiEnabled="true")", R"(<Node name="Field"><InputField/>
        <InputFieldEmojiSupport m_Text="/"/><Node name="Text"><Label/></Node></Node>)");
    const std::string attack = "<size=99>x</size><quad";
    mirror->GetComponentInChildren<InputField>()->SetText(attack + "😀");
    // The string is plain ASCII, so its 22 bytes are 22 characters. All are drawn, tags included,
    // and the real emoji is the one picture.
    EXPECT_EQ(mirror->Arranged().Glyphs().size(), attack.size());
    EXPECT_EQ(mirror->Arranged().Pictures().size(), 1u);
}

TEST_F(TTextTest, TheTypewriterRevealsItsTextBehindACursor) {
    const Ref<TText> text = Make(R"(text="abcdef" m_EnabledDOText="true" m_Delay="0.5")");
    Run(0.4);
    EXPECT_EQ(text->Text(), "");
    // 0.8 seconds less the delay of 0.5 leaves 0.3 for typing, which reveals three letters.
    Run(0.4);
    EXPECT_EQ(text->Text(), "abc");
    EXPECT_TRUE(text->GetNode()->Find("Cursor"));

    text->DoText(ScrambleMode::Numerals, 0);
    Run(0.3);
    // Three letters are revealed and the other three places hold changing digits.
    EXPECT_THAT(text->Text(), testing::MatchesRegex("abc[0-9]{3}"));
    // A new text ends the typing under way, which would otherwise go on writing the old one.
    text->SetText("newer");
    Run(1);
    EXPECT_EQ(text->Text(), "newer");

    text->SetText("");
    text->DoText();
    EXPECT_FALSE(text->IsTweenPlaying());
    EXPECT_EQ(text->GetNode()->ChildCount(), 0);
}

TEST_F(TTextTest, SomeLanguagesHaveTheirOwnSizes) {
    const auto setting = LanguageSizeSetting::GetInstance();
    // The entry lands in slot 0, the one read for French, and the other slots stay empty.
    const auto forFrench = [](const char* entry) {
        List<std::string> entries{entry};
        entries.Resize(LanguageSizeSetting::GetNumLength());
        return entries;
    };
    setting->SetBeforeSizeList(forFrench("24;20"));
    setting->SetAfterSizeList(forFrench("20;16"));
    setting->SetTextMachingList(forFrench("Long"));
    setting->SetTextFontSizeList(forFrench("11"));
    const auto sizeOf = [](const std::string& words) {
        const Ref<TText> text = Make("text=\"" + words + "\"");
        DynamicFontSize::setSize(*text->GetNode());
        return text->FontSize();
    };
    EXPECT_EQ(sizeOf("Long"), 24);
    LM::SetCURRENT_LANG(static_cast<int>(LanguageType::frFR));
    // 24 becomes 20 in a single step. It is not looked up again, which would give 16.
    EXPECT_EQ(sizeOf("Any"), 20);
    // An entry for the exact words wins over the size table.
    EXPECT_EQ(sizeOf("Long"), 11);
    EXPECT_EQ(sizeOf(""), 24);
}

} // namespace
} // namespace zen
