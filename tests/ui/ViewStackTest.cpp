/*
 * Opens, covers and closes views and checks what the back key, alerts, queued pop-ups and waiting
 * buttons do meanwhile. A small screen in markup serves as the view, and a helper lays a second
 * one over it. Fades take time, so most cases let the views settle before they check alpha or
 * press again. Whether a view still exists is read from its handle, which tests false after the
 * view is destroyed.
 */
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "hud/menu/MainMenuView.h"
#include "net/SocketWrapper.h"
#include "support/game/ViewTest.h"
#include "ui/block/ButtonLoading.h"
#include "ui/block/DisableButton.h"
#include "ui/view/Alert.h"
#include "ui/view/IconAlert.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

using testing::ElementsAre;

const std::string kScreen =
    R"(<kit.Screen titleText="Dock"><BaseCanvas/><kit.Button name="Go" text="Go"/></kit.Screen>)";

struct ViewStack : ViewTest {
    // The flag decides the fate of the covered view when its cover closes: true brings it back,
    // false closes it too.
    Ref<BaseCanvas> OpenOver(const Ref<Node>& covered, bool isBack) {
        const auto view = Template("Upper", kScreen).Instantiate()->GetComponent<BaseCanvas>();
        return view->SetPreView(covered, isBack);
    }
};

TEST_F(ViewStack, TheBackKeyClosesViewsInTurnAndThenAsksToQuit) {
    const Ref<Node> lower = Open("Lower", kScreen);
    const auto upper = OpenOver(lower, true);
    Settle();
    EXPECT_EQ(lower->GetComponent<FadeGroup>()->Alpha(), 0);

    PressBack();
    Settle();
    EXPECT_FALSE(upper);
    EXPECT_EQ(lower->GetComponent<FadeGroup>()->Alpha(), 1);
    PressBack();
    Settle();
    EXPECT_FALSE(lower);
    // Two openings and two closings. The last event carries false, as no view is left.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_VIEW_CHANGE", "ON_VIEW_CHANGE", "ON_VIEW_CHANGE", "ON_VIEW_CHANGE"));
    EXPECT_FALSE(LastEvent(ViewManager::ON_VIEW_CHANGE).Data().As<bool>());

    // With nothing left to close, the key brings up the question about quitting.
    PressBack();
    Tap("Button_Yes"); // Input is blocked while it fades in.
    Settle();
    Shot("quit-question");
    EXPECT_FALSE(Stage::Current().QuitRequested());
    Tap("Button_Yes");
    EXPECT_TRUE(Stage::Current().QuitRequested());
}

TEST_F(ViewStack, ACoveredViewGoesWithItsCoverOrComesBackWhole) {
    const Ref<Node> lower = Open("Lower", kScreen);
    const auto brief = OpenOver(lower, true);
    // The cover goes while the fade is still running. The lower view must come back to full alpha
    // and not stay half faded.
    Pass(0.15);
    brief->Destroy();
    Settle();
    EXPECT_EQ(lower->GetComponent<FadeGroup>()->Alpha(), 1);

    // Now covered for good, so the close button on the upper view takes both away.
    OpenOver(lower, false);
    Settle();
    Tap("Upper(Clone)/ViewTopUI/Panel/CloseBtn");
    Settle();
    EXPECT_FALSE(lower);
}

TEST_F(ViewStack, TheFirstCountLeavesTheMenusAsAnotherHidThem) {
    LogIn();
    EnterMainScreen();
    // Hidden by other code before any view is counted. Opening a view of type Ignore must not show
    // the menus again.
    MainMenuView::Hide();
    Open("Passing", R"(<kit.View><BaseCanvas m_CanvasType="Ignore"/></kit.View>)");
    Settle();
    EXPECT_TRUE(MainMenuView::IsHide());
    MainMenuView::Show();
    Open("Cover", kScreen);
    Settle();
    EXPECT_TRUE(MainMenuView::IsHide());
}

TEST_F(ViewStack, AnAlertThatNeedsAnAnswerIgnoresTheBackKey) {
    List<int> answers;
    const Callback<Value> note = [&](const Value& param) { answers.Add(param.As<int>()); };
    // Returns whether the alert is still there after a back press. It settles first, as input is
    // blocked during the fade.
    const auto survivesBack = [&](const Ref<Component>& alert) {
        Settle();
        PressBack();
        Settle();
        return bool(alert);
    };
    EXPECT_FALSE(survivesBack(Alert::Show(nullptr, "Plain")));
    // Closed by the back key without an answer: 1 is missing from the list checked at the end.
    EXPECT_FALSE(survivesBack(Alert::Show("Ask", note, nullptr, 1)));
    EXPECT_TRUE(survivesBack(Alert::Show(note, "The shipyard is busy.", 2)->SetAlertType(AlertType::Warning)));
    Shot("warning");
    Tap("Button_OK");
    // The callback sits in the cancel place here, so Cancel is what reports 3.
    EXPECT_TRUE(survivesBack(IconAlert::Show("This fleet is far weaker than its target.", nullptr, note, 3)));
    Shot("icon-alert");
    Tap("Button_Cancel");
    EXPECT_THAT(answers, ElementsAre(2, 3));
    EXPECT_FALSE(Alert::HasInstance());
}

TEST_F(ViewStack, PopUpsRunByPriorityOnceTheLastViewHasGone) {
    List<int> shown;
    const auto show = [&](const Value& param) {
        shown.Add(param.As<int>());
        Alert::Show(nullptr, "News");
    };
    const Ref<Node> view = Open("Lower", kScreen);
    // Queued out of order. The number is both priority and parameter, so the list shows the order
    // of running, lowest first.
    for (const int priority : {100, 20, 50}) ViewManager::GetInstance()->SetPopUp({show, priority, priority});
    Pass(2);
    EXPECT_TRUE(shown.Empty());

    view->Destroy();
    for (int count = 1; count <= 3; ++count) {
        // Each alert holds up the queue until it is answered, so the count grows by one per round.
        Pass(2);
        EXPECT_EQ(shown.Count(), count);
        Tap("Button_OK");
    }
    EXPECT_THAT(shown, ElementsAre(20, 50, 100));
}

TEST_F(ViewStack, APopUpThatShowsNothingLetsTheNextOneRun) {
    List<int> ran;
    const auto quiet = [&](const Value& param) { ran.Add(param.As<int>()); };
    const auto show = [&](const Value& param) {
        ran.Add(param.As<int>());
        Alert::Show(nullptr, "News");
    };
    const Ref<Node> view = Open("Lower", kScreen);
    ViewManager::GetInstance()->SetPopUp({quiet, 20, 20});
    ViewManager::GetInstance()->SetPopUp({show, 100, 100});
    // Queued behind a pop-up that does open an alert, so it must wait for the answer.
    ViewManager::GetInstance()->SetPopUp({quiet, 200, 200});
    view->Destroy();
    Pass(2);
    // The alert stands, so the last waits behind it.
    EXPECT_THAT(ran, ElementsAre(20, 100));
    Tap("Button_OK");
    Pass(2);
    EXPECT_THAT(ran, ElementsAre(20, 100, 200));
}

TEST_F(ViewStack, ARequestButtonSendsOnceAndIsFreedByTheReplyOrADisconnect) {
    LogIn();
    Open("Lower", kScreen);
    const auto button = At("Go")->GetComponent<Button>();
    int freed = 0;
    uint32_t transaction = 0;
    button->onClick.Add([&] {
        transaction = SocketWrapper::GetInstance()->SendData(MakeEnvelope(CmdReqBuildCancel{}));
        // Tied to the number of the request just sent, so that the matching reply can free the
        // button.
        ButtonLoading::Show(transaction, button, false, [&] { ++freed; });
    });
    Tap("Go");
    Tap("Go");
    Shot("request-button");
    // The second tap fell on a waiting button and sent nothing.
    EXPECT_EQ(Server().All<CmdReqBuildCancel>().Count(), 1);
    const Ref<Node> label = button->GetNode()->Find("Text");
    EXPECT_FALSE(label->ActiveSelf()) << "the spinner would sit on the label";
    // The refusal carries the same transaction. A reply with an error frees the button as well.
    Refuse(CmdID::RspBuildCancel, 1, transaction);
    Frame();
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(label->ActiveSelf());

    DisableButton::Show(button);
    // The block lasts about two seconds: still on at 1.9, off by 2.1.
    Pass(1.9);
    EXPECT_FALSE(button->Interactable());
    Pass(0.2);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(button->GetComponentInChildren<ButtonLoading>());

    // Defined before the connection closes, so that loading it by name finds an empty scene.
    Scene::Define("ReconnectingScene", New<Template>("Bare", "<Scene/>"));
    Tap("Go");
    // No reply came to this request, so the disconnect has to free the button, a second time in
    // total.
    SocketWrapper::GetInstance()->Close();
    Frame();
    EXPECT_EQ(freed, 2);
}

TEST_F(ViewStack, OpeningAndClosingLeavesNothingBehind) {
    // The long pass lets delayed work finish before the objects are counted.
    const auto cycle = [&](int times) {
        for (int i = 0; i < times; ++i) {
            const auto alert = Alert::Show(nullptr, "Again");
            Frame();
            alert->Destroy();
        }
        Pass(10);
        return Entity::InstanceCount();
    };
    // The first rounds let lasting objects be created once. One object left behind per alert would
    // then add 1000 to the count.
    const int warm = cycle(50);
    EXPECT_EQ(cycle(1000), warm);
}

} // namespace
} // namespace zen
