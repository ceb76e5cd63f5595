/*
 * Tests the language list in its two uses. Opened with true, a choice has to be confirmed in an
 * alert and is stored under CURRENT_LANG; opened with false, it goes straight to the caller's
 * callback and the view closes. Rows are reached through the list component, whose index is the
 * language id.
 */
#include "ui/lang/ChooseLangView.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kList = "ChooseLangView(Clone)/Panel/mask/list";

class ChooseLangViewTest : public ViewTest {
protected:
    // Language 0 is stored before each test, so a choice left by an earlier one cannot change
    // which row is spent.
    ChooseLangViewTest() {
        LogIn();
        Preferences::SetInt("CURRENT_LANG", 0);
    }
    Ref<ChooseLangView> OpenView(bool needQuitGame) {
        const Ref<ChooseLangView> view = ChooseLangView::create();
        view->InitView(needQuitGame);
        Settle();
        return view;
    }
    // Fetched anew on each call, so no row is kept after the view has closed.
    static List<Ref<ARender>> Rows() { return At(kList)->GetComponent<SimpleVList>()->Rows(); }
    static Ref<Node> Row(int id) { return Rows()[id]->GetNode(); }
};

TEST_F(ChooseLangViewTest, EveryLanguageIsListedInItsOwnWordsAndTheCurrentOneIsSpent) {
    OpenView(true);
    Shot("choose-language");
    ASSERT_EQ(Rows().Count(), 15);
    for (int id = 0; id < 15; ++id) {
        const std::string name = Row(id)->Find("Text")->GetComponent<Label>()->Text();
        EXPECT_EQ(name, LM::GetText("com@langName" + std::to_string(id)));
        // A name that still begins with its key's prefix would mean that the text was not found.
        EXPECT_FALSE(name.starts_with("com@"));
        EXPECT_EQ(Row(id)->Find("Button")->GetComponent<Button>()->Interactable(), id != 0) << id;
    }
}

TEST_F(ChooseLangViewTest, AChangeAsksFirstAndACancelledOneClosesQuietly) {
    OpenView(true);
    Tap(Row(7)->Find("Button"));
    Settle();
    ASSERT_TRUE(Alert::HasInstance());
    Shot("choose-language-confirm");
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Cancel");
    Settle();
    EXPECT_FALSE(Alert::HasInstance());
    // Cancelling must leave the stored language as it was, and closing the view afterwards raises
    // no further question.
    EXPECT_EQ(Preferences::GetInt("CURRENT_LANG"), 0);

    Tap("ChooseLangView(Clone)/Panel/mask/CloseBtn");
    Settle();
    EXPECT_FALSE(Alert::HasInstance());
    EXPECT_FALSE(Scene::Find("ChooseLangView(Clone)"));
}

TEST_F(ChooseLangViewTest, TheConfirmedChoiceIsStoredForTheNextStart) {
    OpenView(true);
    Tap(Row(7)->Find("Button"));
    Settle();
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    EXPECT_EQ(Preferences::GetInt("CURRENT_LANG"), 7);
    // Only the stored value changes. The running game keeps language 0 until it starts again.
    EXPECT_EQ(LM::CURRENT_LANG(), 0);
}

TEST_F(ChooseLangViewTest, AnAllianceChoiceGoesBackWithoutAQuestion) {
    int chosen = -1;
    OpenView(false)->SetOnChoosed([&chosen](int id) { chosen = id; });
    EXPECT_FALSE(Scene::Find("ChooseLangView(Clone)/Panel/mask/Hint"));
    EXPECT_TRUE(Scene::Find("ChooseLangView(Clone)/Panel/mask/list"));
    Tap(Row(3)->Find("Button"));
    Settle();
    EXPECT_FALSE(Alert::HasInstance());
    EXPECT_EQ(chosen, 3);
    EXPECT_FALSE(Scene::Find("ChooseLangView(Clone)"));
}

} // namespace
} // namespace zen
