/*
 * Checks how the client chooses login, chat and content servers: it fetches a list, pings the
 * hosts, takes the fastest and falls back or retries when that fails. The fixture serves the lists
 * from a local content server, scripts the ping times and collects each answer as text, so results
 * do not depend on the network. Play advances game time frame by frame while real downloads finish
 * between frames.
 */
#include "base/PendingWork.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "net/ChatSocketConnector.h"
#include "net/HostPing.h"
#include "net/PingCDN.h"
#include "net/PingIP.h"
#include "net/SocketClient.h"
#include "net/SocketWrapperChat.h"
#include "net/StoredChoice.h"
#include "sandbox/Sandbox.h"
#include "startup/GameConfig.h"
#include "support/game/GameTest.h"
#include "ui/view/Alert.h"

#include <thread>

namespace zen {
namespace {

using sandbox::ContentServer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kList = "server_config.xml";

// The second argument is placed beside the login element, for parts such as the chat endpoints or
// the running flag.
std::string ListOf(const std::string& login, const std::string& more = "") {
    return fmt::format("<Servers><login>{}</login>{}</Servers>", login, more);
}

class ServerChoiceTest : public GameTest {
protected:
    ServerChoiceTest() {
        GameConfig::SOURCE_URL = m_Content.Url();
        SocketClient::BlockingConnect = true;
        // A host without a scripted time answers in 1, so tests that do not care about speed need
        // no entry.
        HostPing::Script([this](const std::string& host) { return m_Times.contains(host) ? m_Times[host] : 1; });
    }

    ~ServerChoiceTest() override {
        SocketClient::BlockingConnect = false;
        // The script holds a pointer to this fixture and must be removed before the fixture goes.
        HostPing::Script({});
    }

    /// Downloads take no game time.
    void Play(double seconds) {
        for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) {
            // After each frame the thread waits in real time until only stalled downloads are
            // left; waiting for those as well would never end.
            Frame();
            while (PendingWork::Count() > m_Content.StalledDownloads()) std::this_thread::yield();
        }
    }

    // Adds "host:port" when an endpoint is chosen; while the choice is still open, nothing is
    // added.
    void Ask(IPType type = IPType::Login) {
        PingIP::Ping(
            type, [this](const std::string& host, int port) { m_Answers.push_back(fmt::format("{}:{}", host, port)); });
    }

    void AskForContentServer() {
        PingCDN::Ping([this](const std::string& url) { m_Answers.push_back(url); });
    }

    ContentServer m_Content;
    std::map<std::string, int> m_Times;
    std::vector<std::string> m_Answers;
};

TEST_F(ServerChoiceTest, ReadsEndpoints) {
    const ServerConfigXml list(ListOf("<ip>a</ip><ip>b:7000:9</ip>", "<chat><ip>c</ip></chat>"));
    // A missing port becomes 5222 for login and 1883 for chat, and whatever follows the port is
    // ignored.
    EXPECT_THAT(list.Endpoints(IPType::Login), ElementsAre(ServerAddress{"a", 5222}, ServerAddress{"b", 7000}));
    EXPECT_THAT(list.Endpoints(IPType::Chat), ElementsAre(ServerAddress{"c", 1883}));
    for (const std::string& bad :
         {ListOf("<ip>a</ip><ip>b:x</ip>"), ListOf(""), std::string("<Servers"), std::string()}) {
        // One bad port voids the whole list, even though its first entry is sound.
        EXPECT_THAT(ServerConfigXml(bad).Endpoints(IPType::Login), IsEmpty()) << bad;
        // An unreadable list still counts as running, so maintenance has to be stated explicitly.
        EXPECT_TRUE(ServerConfigXml(bad).IsRunning());
    }
}

TEST_F(ServerChoiceTest, TakesTheFastestHostAndThenFailsOverWithoutFetching) {
    m_Times = {{"slow", 80}, {"fast", 20}, {"fair", 50}, {"mute", HostPing::kSilent}, {"gone", HostPing::kFailed}};
    m_Content.Publish(kList, ListOf("<ip>slow:1</ip><ip>mute:2</ip><ip>fast:3</ip><ip>gone:4</ip><ip>fair:5</ip>"));
    for (int i = 0; i < 3; ++i) {
        Ask();
        Play(3);
    }
    // The answers follow the ping times 20, 50 and 80; the silent and the failed host are never
    // offered.
    EXPECT_THAT(m_Answers, ElementsAre("fast:3", "fair:5", "slow:1"));
    EXPECT_EQ(m_Content.TakeRequests().size(), 1u);
    // With the ranking used up, the fourth ask fetches the list again and starts over at the
    // fastest host.
    Ask();
    Play(3);
    EXPECT_EQ(m_Answers.back(), "fast:3");
    EXPECT_EQ(m_Content.TakeRequests().size(), 1u);
}

TEST_F(ServerChoiceTest, FallsBackOnTheCurrentEndpointWhenNoHostAnswers) {
    m_Times = {{"gone", HostPing::kFailed}};
    m_Content.Publish(kList, ListOf("<ip>gone</ip>"));
    Ask();
    // The fallback is given only after about two seconds: not yet at 1.9, but by 2.2.
    Play(1.9);
    EXPECT_THAT(m_Answers, IsEmpty());
    Play(0.3);
    EXPECT_THAT(m_Answers, ElementsAre("127.0.0.1:5222"));
}

TEST_F(ServerChoiceTest, MaintenanceStopsOnlyTheGameEndpoint) {
    m_Content.Publish(kList, ListOf("<ip>game</ip>", "<running>0</running><chat><ip>chat</ip></chat>"));
    Ask(IPType::Login);
    Ask(IPType::Chat);
    Play(3);
    EXPECT_THAT(m_Answers, ElementsAre("chat:1883"));
    EXPECT_TRUE(Alert::HasInstance());
}

TEST_F(ServerChoiceTest, TheGameChoiceRetriesWhenThePlayerConfirms) {
    // Nothing is published yet, so this fetch fails. The list published afterwards goes unnoticed
    // until the player confirms the alert.
    Ask();
    Play(1);
    m_Content.Publish(kList, ListOf("<ip>game</ip>"));
    Play(10);
    EXPECT_THAT(m_Answers, IsEmpty());
    Scene::FindComponent<Alert>()->OnYesBtnClick();
    Play(1);
    EXPECT_THAT(m_Answers, ElementsAre("game:5222"));
}

TEST_F(ServerChoiceTest, TheChatChoiceKeepsTryingForAUsableList) {
    m_Content.Publish(kList, "not a list");
    // Unlike the login choice, chat retries without asking the player. It gets past an unreadable
    // list and a stalled download, and the answer comes between 30 and 31 s after the request.
    Ask(IPType::Chat);
    Play(14);
    m_Content.SetFault(kList, ContentServer::Fault::Stall);
    Play(12);
    m_Content.ClearFaults();
    m_Content.Publish(kList, ListOf("", "<chat><ip>chat</ip></chat>"));
    EXPECT_THAT(m_Answers, IsEmpty());
    Play(4);
    EXPECT_THAT(m_Answers, IsEmpty());
    Play(1);
    EXPECT_THAT(m_Answers, ElementsAre("chat:1883"));
}

TEST_F(ServerChoiceTest, ChoosesTheNearestContentServerThatDeliversAndKeepsItsList) {
    const std::string far = m_Content.Url() + "far/";
    // The same server under another host name, so that the ping script can give the two addresses
    // different times.
    const std::string near = Replace(m_Content.Url(), "127.0.0.1", "localhost") + "near/";
    m_Times = {{"127.0.0.1", 40}, {"localhost", 15}};
    m_Content.Publish("far/server_config.xml", ListOf("<ip>far</ip>"));
    m_Content.Publish("near/server_config.xml", ListOf("<ip>near</ip>"));
    PingCDN::SetServers({far, near}, m_Content.Url());
    AskForContentServer();
    Play(1);
    Ask();
    Play(1);
    // The login choice has used up the list kept from the content server; its answer "near:5222"
    // shows where that list came from.
    EXPECT_EQ(PingCDN::ServerConfig(), "");

    // The nearest server still answers pings but refuses downloads, so the next one is chosen.
    m_Content.SetFault("near/", ContentServer::Fault::Refuse);
    AskForContentServer();
    Play(1);
    EXPECT_THAT(m_Answers, ElementsAre(near, "near:5222", far));
}

TEST_F(ServerChoiceTest, TheFailSafeServerGetsTenSeconds) {
    // Not a valid list, which does not matter here: the content server is chosen for delivering
    // the file, whatever its text.
    m_Content.Publish(kList, "kept");
    PingCDN::SetServers({m_Content.Url() + "missing/"}, m_Content.Url());
    AskForContentServer();
    Play(11);
    EXPECT_THAT(m_Answers, ElementsAre(m_Content.Url()));

    m_Content.SetFault(kList, ContentServer::Fault::Stall);
    AskForContentServer();
    Play(21);
    // An empty address reports that no server delivered. The text from the earlier success is
    // kept.
    EXPECT_THAT(m_Answers, ElementsAre(m_Content.Url(), ""));
    EXPECT_EQ(PingCDN::ServerConfig(), "kept");
}

TEST_F(ServerChoiceTest, AChoiceGoesStaleAfterTwoDays) {
    // With nothing stored, the choice counts as stale.
    EXPECT_TRUE(kGameServerChoice.IsStale());
    kGameServerChoice.Store("host");
    Stage::Current().Step(2 * kSecondsPerDay);
    // Exactly two days is still fresh; the third day makes it stale.
    EXPECT_FALSE(kGameServerChoice.IsStale());
    Stage::Current().Step(kSecondsPerDay);
    EXPECT_TRUE(kGameServerChoice.IsStale());
}

TEST_F(ServerChoiceTest, TheChatConnectorTriesTwiceInEachScene) {
    SocketWrapperChat::GetInstance()->UseStandIn({});
    sandbox::FrameServer chat;
    // The port is reserved and can be named in the list, while connecting to it fails.
    chat.SetListening(false);
    m_Content.Publish(kList, ListOf("", fmt::format("<chat><ip>127.0.0.1:{}</ip></chat>", chat.Port())));
    const auto enter = [&](const std::string& scene) {
        Scene::Define(scene, New<Template>(scene, "<Scene/>"));
        Scene::Load(scene);
        // Thirty seconds leave room for both attempts and would show a third.
        Play(30);
    };
    Node::Create("Connector")->AddComponent<ChatSocketConnector>();
    enter("LoginScene");
    EXPECT_THAT(m_Content.TakeRequests(), IsEmpty());
    enter("StationScene");
    EXPECT_EQ(m_Content.TakeRequests().size(), 2u);
    // An endpoint that could not be reached is not remembered.
    EXPECT_EQ(Preferences::GetString("CHAT_IP"), "");

    chat.SetListening(true);
    // A new scene brings new attempts, and the one that succeeds stores its port.
    enter("GalaxyScene");
    EXPECT_TRUE(SocketWrapperChat::GetInstance()->IsConnected());
    EXPECT_EQ(Preferences::GetInt("CHAT_PORT"), chat.Port());
}

} // namespace
} // namespace zen
