/*
 * Drives the game client through bad news from its servers and checks what the player sees: result
 * codes, refused or unanswered logins, a failed connection, an announced shutdown and a
 * maintenance flag. A local content server supplies the server list, refusals are injected as if
 * they had come over the socket, and frames are stepped by hand. Most outcomes are read back as
 * the texts of the alerts in the scene. An alert stays until it is answered, so a test that
 * expects a second text has to answer the first.
 */
#include "base/PendingWork.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "net/ChooseIPTab.h"
#include "net/HandleSpecialServerManager.h"
#include "net/ReconnectingView.h"
#include "net/ServerDownManager.h"
#include "net/ServerErrorProxy.h"
#include "net/ServerStatusChecker.h"
#include "net/SocketClient.h"
#include "net/SocketWrapper.h"
#include "net/StoredChoice.h"
#include "sandbox/ContentServer.h"
#include "sandbox/FrameServer.h"
#include "social/model/ChatService.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "support/game/GameTest.h"
#include "ui/view/Alert.h"

#include <thread>

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// m_Content is a member, so it is already running when the constructor body asks for its address.
// Publish a list before the step that downloads it.
class ServerResultsTest : public GameTest {
protected:
    // The source address has to be set before the scene loads and frames run, since either may
    // start a download. Both scenes are defined with just the basic UI, so a change to the station
    // or galaxy scene inside a test needs none of their real content.
    ServerResultsTest() {
        GameConfig::SOURCE_URL = m_Content.Url();
        SocketClient::BlockingConnect = true;
        for (const char* scene : {LevelNameEnum::StationScene, LevelNameEnum::_GalaxyScene}) {
            Scene::Define(scene, New<Template>("Bare", "<Scene><ui.SceneBasics/></Scene>"));
        }
        Scene::Load(LevelNameEnum::StationScene);
        Frame();
    }
    // The flag is static and would otherwise carry over into tests that use another fixture.
    ~ServerResultsTest() override { SocketClient::BlockingConnect = false; }

    /// Downloads take no game time.
    void Play(double seconds) {
        // Half a second becomes 30 frames. After each one the loop waits until the outstanding
        // work is no more than the stalled downloads; waiting for zero would hang as soon as a
        // test stalls a file.
        for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) {
            Frame();
            while (PendingWork::Count() > m_Content.StalledDownloads()) std::this_thread::yield();
        }
    }

    void PublishList(const std::string& inside) {
        m_Content.Publish("server_config.xml", fmt::format("<Servers>{}</Servers>", inside));
    }

    // Runs a frame before looking, so an alert requested since the last frame has a chance to
    // appear. Calling it therefore advances the game.
    std::vector<std::string> AlertTexts() {
        Frame();
        std::vector<std::string> texts;
        for (const Ref<Alert>& alert : Scene::FindComponents<Alert>()) {
            texts.push_back(alert->GetNode()->Find("Panel/Panel/Text")->GetComponent<Label>()->Text());
        }
        return texts;
    }

    // Presses the yes button of the first alert found, so an alert must be showing.
    static void Answer() { Scene::FindComponent<Alert>()->OnYesBtnClick(); }

    static void WatchResults() { Node::Create("Watcher")->AddComponent<HandleSpecialServerManager>(); }

    sandbox::ContentServer m_Content;
};

TEST_F(ServerResultsTest, ResultCodesBecomeAlertsOneAtATime) {
    WatchResults();
    Frame();
    // Three refusals leave one alert: kLeftToCaller shows nothing, 55 shows the general error text
    // with its number, and 1001 adds no second alert while 55 is up.
    Refuse(CmdID::RspBuildUpdate, HandleSpecialServerManager::kLeftToCaller);
    Refuse(CmdID::RspBuildUpdate, 55);
    Refuse(CmdID::RspBuildUpdate, 1001);
    EXPECT_THAT(AlertTexts(), ElementsAre(LM::GetText("com@Error") + "\n55"));
    Answer();
    Play(1);

    // With the error table parsed, 1001 has a sentence of its own instead of the general text and
    // number.
    ServerErrorProxy::GetInstance()->ParseConfig();
    Refuse(CmdID::RspBuildUpdate, 1001);
    EXPECT_THAT(AlertTexts(), ElementsAre("Command did not understand that order."));
    Answer();
    Play(1);

    Refuse(CmdID::RspBuildUpdate, HandleSpecialServerManager::kLoggedOut);
    // The repeated code must not stack a second alert. The connection stays up until the player
    // answers, and the answer is what drops it.
    Refuse(CmdID::RspBuildUpdate, HandleSpecialServerManager::kLoggedOut);
    EXPECT_THAT(AlertTexts(), ElementsAre("Your account has been logged in on another device."));
    EXPECT_TRUE(SocketWrapper::GetInstance()->IsConnected());
    Answer();
    EXPECT_FALSE(SocketWrapper::GetInstance()->IsConnected());
}

TEST_F(ServerResultsTest, TheReconnectSceneLogsInAgainAndGoesBack) {
    // The stored name and password are what the reconnect scene is expected to send again, without
    // asking the player.
    Cookie::SetData(Cookie::USER_DATA, UserData{.Name = "nova", .Pwd = "hunter22", .LoginType = 0});
    LogIn();
    WatchResults();
    Frame();
    // The player was in a mission, yet the test ends in StationScene: this previous scene is not
    // one the reconnect returns to.
    ReconnectingView::PreSceneName = LevelNameEnum::InstanceMissionScene;
    Refuse(CmdID::RspBuildUpdate, HandleSpecialServerManager::kReconnect);
    Play(0.5);
    ASSERT_EQ(Scene::ActiveName(), LevelNameEnum::ReconnectingScene);
    EXPECT_EQ(LastSent<CmdReqLogin>()->user_name, "nova");
    EXPECT_EQ(LastSent<CmdReqLogin>()->password, "hunter22");

    Receive(MakeEnvelope(NewPlayer()));
    Play(0.5);
    EXPECT_EQ(Scene::ActiveName(), LevelNameEnum::StationScene);
}

TEST_F(ServerResultsTest, RefusedLoginsStartOverTwiceAndThenAsk) {
    Scene::Load(LevelNameEnum::ReconnectingScene);
    Play(0.5);
    for (int refusal = 0; refusal < 2; ++refusal) {
        // Empties the record of sent commands, so the check below sees just the request that this
        // refusal caused.
        TakeSent();
        Refuse(CmdID::RspNewLogin, 7);
        Play(0.5);
        EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqNewLogin));
        EXPECT_THAT(AlertTexts(), IsEmpty());
    }
    // The third refusal in a row sends nothing and asks instead. Answering the alert sends one
    // more login request.
    Refuse(CmdID::RspNewLogin, 7);
    Play(0.5);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(AlertTexts(), ElementsAre("The login was refused. Try again?"));
    const auto button = Scene::FindComponent<Alert>()->GetNode()->Find("Panel/Panel/Panel_Button/Button_OK/Text");
    EXPECT_EQ(button->GetComponent<Label>()->Text(), "Retry");
    Answer();
    Play(0.5);
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqNewLogin));

    // The request sent by that retry is left unanswered, so letting the whole time limit pass
    // brings up the other text.
    Pass(ReconnectingView::kLoginTimeOut);
    EXPECT_THAT(AlertTexts(), ElementsAre("The server did not answer in time. Try again?"));
}

TEST_F(ServerResultsTest, AFailedConnectForgetsTheChosenServers) {
    kGameServerChoice.Store(sandbox::kLoopback);
    kContentServerChoice.Store(m_Content.Url());
    // Nothing is expected to listen on port 1 of the loopback address, so the attempt fails at
    // once. The old connection is dropped first so that the scene has to make a new one.
    Preferences::SetInt("PORT", 1);
    Disconnect();
    Scene::Load(LevelNameEnum::ReconnectingScene);
    Play(1);
    EXPECT_THAT(AlertTexts(), ElementsAre("The server cannot be reached. Check your connection and try again.(0)"));
    EXPECT_TRUE(kGameServerChoice.IsStale());
    EXPECT_TRUE(kContentServerChoice.IsStale());
}

TEST_F(ServerResultsTest, TheShutdownIsCountedDownOncePerMinute) {
    std::vector<std::string> said;
    // Keeps what follows the last "in " of a matching line, so "goes down in 15 minutes" is stored
    // as "15 minutes". The list is declared before the listener and so outlives it.
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line.find("goes down in") != std::string_view::npos) said.emplace_back(line.substr(line.rfind("in ") + 3));
    });
    LogIn();
    // The first count falls due while the chat cannot show it yet: it waits for the chat.
    ChatService::GetInstance()->Dispose();
    // The shutdown is 870 seconds after login. A few seconds later it is still more than 14
    // minutes away, and the part minute is rounded up to 15.
    PublishList(fmt::format("<serverDownTime><time>{}</time></serverDownTime>", kLoginTime + 14 * 60 + 30));
    Node::Create("Down")->AddComponent<ServerDownManager>();
    Play(1);
    Login()->DispatchEvent(LoginService::SERVER_DOWN);
    Play(1);
    EXPECT_THAT(said, IsEmpty());
    ChatService::GetInstance()->Initialize();
    Play(1.5);
    EXPECT_THAT(said, ElementsAre("15 minutes"));
    EXPECT_EQ(ChatService::GetInstance()->GetChatList(ChatType::SystemChannel).Count(), 1);
    // The counts run from 15 down to 1, which makes 15 lines. Two more minutes add none, so the
    // countdown stops at 1.
    Pass(14 * 60 + 30);
    ASSERT_EQ(said.size(), 15u);
    EXPECT_EQ(said.back(), "1 minutes");
    Pass(120);
    EXPECT_EQ(said.size(), 15u);
}

TEST_F(ServerResultsTest, TheStatusCheckAnswersRunningUnlessTheListSaysOtherwise) {
    std::vector<bool> answers;
    const auto ask = [&] { ServerStatusChecker::check([&](bool running) { answers.push_back(running); }); };
    // No list has been published yet, and the answer is still true: a server counts as running
    // unless a list says 0.
    ask();
    Play(1);
    PublishList("<running>1</running>");
    ask();
    Play(1);
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(AlertTexts(), IsEmpty());

    PublishList("<running>0</running>");
    ask();
    Play(1);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    EXPECT_THAT(AlertTexts(), ElementsAre("The server is under maintenance ,please try it later"));
}

TEST_F(ServerResultsTest, AStalledListCountsAsRunningAfterTenSeconds) {
    // The list says 0, so a true answer can come from the time limit alone.
    PublishList("<running>0</running>");
    m_Content.SetFault("server_config", sandbox::ContentServer::Fault::Stall);
    std::optional<bool> answer;
    ServerStatusChecker::check([&](bool running) { answer = running; });
    Play(ServerStatusChecker::kTimeOut - 1);
    // Checks that no answer has come at all, not that the answer is false. Play does not wait for
    // the stalled download, so game time still reaches the limit.
    EXPECT_FALSE(answer);
    Play(2);
    EXPECT_EQ(answer, true);
    m_Content.ClearFaults();
}

TEST_F(ServerResultsTest, TheTestersPanelStoresWhatIsChosenOrTyped) {
    GameConfig::autoLoginEnable = false;
    const Ref<Node> panel = Template("Panel", R"(<Node><ChooseIPTab/>
        <kit.Input name="InputField_IP"/><kit.Input name="InputField_Port"/>
        <kit.Button name="Default" click="OnClick"><ChooseIPData/></kit.Button>
        <kit.Button name="Test" click="OnClick"><ChooseIPData m_IP="test.invalid" m_Port="7000" m_ChatPort="7001"/></kit.Button>
      </Node>)")
                                .Instantiate();
    Frame();
    const auto button = [&](std::string_view name) { return panel->Find(name)->GetComponent<Button>(); };
    // The button of the server in use cannot be pressed. Choosing Test moves that state to its own
    // button and copies its port into the input field.
    EXPECT_FALSE(button("Default")->Interactable());
    EXPECT_TRUE(button("Test")->Interactable());

    panel->Find("Test")->GetComponent<ChooseIPData>()->GetButton()->onClick();
    EXPECT_EQ(GameConfig::IP, "test.invalid");
    EXPECT_EQ(Preferences::GetInt("CHAT_PORT"), 7001);
    EXPECT_FALSE(button("Test")->Interactable());
    EXPECT_EQ(panel->Find("InputField_Port")->GetComponentInChildren<InputField>()->Text(), "7000");

    const Ref<ChooseIPTab> tab = panel->GetComponent<ChooseIPTab>();
    // Text after a slash is the chat port. Without one the chat port is the next number up, so
    // "7100" gives 7101.
    for (const auto& [typed, port, chat] : {std::tuple{"7100/7105", 7100, 7105}, {"7100", 7100, 7101}}) {
        tab->OnPortEndEdit(typed);
        EXPECT_EQ(Preferences::GetInt("PORT"), port);
        EXPECT_EQ(Preferences::GetInt("CHAT_PORT"), chat);
    }
    // A typed address goes to the preferences, while GameConfig::IP keeps the one chosen by
    // button.
    tab->OnIPEndEdit("typed.invalid");
    EXPECT_EQ(Preferences::GetString("CHAT_IP"), "typed.invalid");
    EXPECT_EQ(GameConfig::IP, "test.invalid");
}

} // namespace
} // namespace zen
