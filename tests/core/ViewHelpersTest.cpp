/*
 * Checks the helpers that views lean on: loading pictures and texts by path, finding children,
 * fading groups, delayed calls, logging and the click trail. The tests build small node trees and
 * let time go by with Pass where a result needs it. Preferences and the login are shared state
 * that decides what the logging and click helpers do, so those tests check the starting state
 * before they change it.
 */
#include "core/CP.h"
#include "core/CanvasGroupExtensionMethods.h"
#include "core/DebugUtil.h"
#include "core/DelayCall.h"
#include "core/PathUtil.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ViewHelpersTest = GameTest;

TEST_F(ViewHelpersTest, AssetsComeByPathAndLabelsByKey) {
    const Ref<Image> image = Node::Create("Icon")->AddComponent<Image>();
    TResources::LoadSprite(image, "Glyph/rocket", "png", true);
    EXPECT_EQ(image->GetNode()->Size(), image->GetPicture()->Size());
    // A picture that cannot be found clears the one shown before, so the image does not keep the
    // rocket.
    TResources::LoadSprite(image, "glyph/no such picture");
    EXPECT_FALSE(image->GetPicture());
    // An empty path means no picture and is accepted, while a name without a folder is an error.
    EXPECT_FALSE(TResources::LoadSprite(""));
    EXPECT_THROW(TResources::LoadSprite("rocket"), Error);

    const ExpectError error("can't load nothing from xmls/bundle_conf_common");
    EXPECT_THROW(TResources::LoadText("nothing", "xmls/bundle_conf_common"), Error);

    const Ref<Label> label = Node::Create("Text")->AddComponent<Label>();
    label->SetKey("com@Alloy");
    EXPECT_EQ(label->Text(), "Alloy");
}

TEST_F(ViewHelpersTest, Paths) {
    EXPECT_EQ(PathUtil::Combine("a/", "/b"), "a/b");
    // Backslashes become single slashes, and the extension is added only where the name has none.
    EXPECT_EQ(PathUtil::Combine("a\\\\c", "b/", "xml"), "a/c/b.xml");
    EXPECT_EQ(PathUtil::Combine("a", "b.txt", "xml"), "a/b.txt");
}

TEST_F(ViewHelpersTest, AMissingChildIsAnErrorThatSaysWhere) {
    const Ref<Image> view = Node::Create("Panel", Node::Create("Root"))->AddComponent<Image>();
    Node::Create("Bare", view->GetNode());
    // The child exists but has no Image, so the result is empty; only a missing child throws.
    EXPECT_FALSE(TExtensionMethods::GetTImage(view, "Bare"));
    EXPECT_THAT([&] { TExtensionMethods::GetTImage(view, "Gone"); },
                testing::ThrowsMessage<Error>(HasSubstr("[Image].\\n当前路径 : Root/Panel\\n目标路径 : Gone")));
}

TEST_F(ViewHelpersTest, AFadingGroupTakesThePointerOnlyWhenFullyShown) {
    const Ref<FadeGroup> group = Node::Create("Group")->AddComponent<FadeGroup>();
    EXPECT_FALSE(CanvasGroupExtensionMethods::SetActive(group, true));
    // Hiding stops the pointer at once, before the fade has run. Showing is the reverse: the group
    // reacts only when the fade is over, which is after 0.5 but within 0.7 seconds.
    CanvasGroupExtensionMethods::SetTweenActive(group, false);
    EXPECT_FALSE(group->BlocksPointer());
    Pass(0.7);
    EXPECT_EQ(group->Alpha(), 0);

    CanvasGroupExtensionMethods::SetTweenActive(group, true);
    Pass(0.5);
    EXPECT_FALSE(group->Interactable());
    Pass(0.2);
    EXPECT_TRUE(group->Interactable());
}

TEST_F(ViewHelpersTest, ADelayedCallRunsOnce) {
    std::vector<int> calls;
    const auto note = [&](const Value& value) { calls.push_back(value.As<int>()); };
    DelayCall::Call(note, 0.5f, 2);
    // Started second but without a delay, this call comes first; 0.45 seconds are still too few
    // for the other one.
    DelayCall::Call(note, 0, 1);
    Pass(0.45);
    EXPECT_THAT(calls, ElementsAre(1));
    Pass(1);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    // Once both calls have run, no node of that name is left in the scene.
    EXPECT_FALSE(Scene::Find("DelayCall"));
}

TEST_F(ViewHelpersTest, TheLogIsQuietUnlessThePreferenceSaysOtherwise) {
    DebugUtil::ApplyLogPreference();
    EXPECT_EQ(Log::Threshold(), Log::Level::Error);
    Preferences::SetInt("Disable_Log", 0);
    DebugUtil::ApplyLogPreference();
    EXPECT_EQ(Log::Threshold(), Log::Level::Info);
}

TEST_F(ViewHelpersTest, OnlyNewPlayersLeaveAClickTrail) {
    const Ref<Node> button = Node::Create("Button", Node::Create("MainView"));
    CP::Record(button);
    EXPECT_THAT(TakeSent(), IsEmpty());

    LogIn();
    // Level 4 sends nothing and level 3 does, which puts the limit between them.
    Login()->BaseInfo()->level = 4;
    CP::Record(button);
    EXPECT_THAT(TakeSent(), IsEmpty());

    Login()->BaseInfo()->level = 3;
    Login()->UpdateResource(ResourceEnum::Alloy, 44);
    CP::Record(button, "row", "2");
    const List<std::string> values = Split(LastSent<CmdReqReportTime>()->info, '|');
    // The slices below need the full length, so a wrong count ends the test here.
    ASSERT_EQ(values.Count(), 16);
    EXPECT_THAT(values.Slice(0, 5), ElementsAre("1767268800", "1001", "0", "-1", "MainView/Button"));
    // These are fields 7 to 13: the extra arguments sit at 8 and 9, and the 44 set as Alloy above
    // is the last.
    EXPECT_THAT(values.Slice(7, 7), ElementsAre("1", "row", "2", "0", "0", "0", "44"));
}

} // namespace
} // namespace zen
