/*
 * Puts the game connection through its life against a fake server: numbering and routing requests,
 * handing messages to listeners, losing the link and noticing silence. Listeners and services
 * append letters to one string, so the order of delivery can be compared as text. Frame and Pass
 * move game time, on which heartbeats, the silence watch and the login watchdog depend. A
 * connection that was closed comes back when a test constructs another FakeServer.
 */
#include "core/TService.h"
#include "engine/scene/Scene.h"
#include "net/CheckSocketConnected.h"
#include "net/HeadStruct.h"
#include "net/HeardCommands.h"
#include "net/LoginTimeOut.h"
#include "net/ServerErrorProxy.h"
#include "net/SocketWrapperChat.h"
#include "sandbox/Result.h"
#include "support/game/FakeServer.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

/// A service that writes down each message it hears.
struct Scribe : TService<Scribe> {
    // Points at a string local to the running test. It must be set before a message arrives,
    // because the handler dereferences it unchecked.
    static inline std::string* calls = nullptr;
    void OnSeverMsg(const Ptr<CsInfo>&) override { *calls += "s"; }
};

/// Services that say which commands they hear, and write down each message they hear.
struct Beats : TService<Beats> {
    static inline std::string* calls = nullptr;
    void OnSeverMsg(const Ptr<CsInfo>&) override { *calls += "b"; }
};
struct Moves : TService<Moves> {
    static inline std::string* calls = nullptr;
    void OnSeverMsg(const Ptr<CsInfo>&) override { *calls += "m"; }
};
// A heartbeat reply goes to both services and a move only to Moves. Scribe has no such entry and
// hears messages without a filter.
const HeardBy<Beats> kBeatsHear{CmdID::RspHeart};
const HeardBy<Moves> kMovesHear{CmdID::RspMove, CmdID::RspHeart};

class ConnectionTest : public GameTest {
protected:
    // Losing the connection can load this scene, so it is defined before any test runs.
    ConnectionTest() { Scene::Define("ReconnectingScene", New<Template>("ReconnectingScene", "<Scene/>")); }

    // Defines an empty scene under the given name, since the code under test looks only at which
    // scene is active. The frame lets the load take effect.
    void Enter(const std::string& scene) {
        Scene::Define(scene, New<Template>(scene, "<Scene/>"));
        Scene::Load(scene);
        Frame();
    }

    // Delivers the login reply as a message from the server instead of using LogIn. Login() comes
    // first so that the login object is there to receive it.
    void LogInWithHeartbeat() {
        Login();
        Receive(MakeEnvelope(NewPlayer()));
    }

    int Heartbeats() { return Server().All<CmdReqHeart>().Count(); }

    // Returns the transaction number of the request, or 0 when there is no connection.
    uint32_t Send(int server = 0) { return m_Game->SendData(MakeEnvelope(CmdReqHeart{}), server); }

    const Ref<SocketWrapper> m_Game = SocketWrapper::GetInstance();
};

TEST_F(ConnectionTest, ARequestIsPendingUntilItsReplyArrives) {
    EXPECT_EQ(Send(), 1u);
    EXPECT_EQ(Send(), 2u);
    // Starts as true, so the check below passes only if the listener ran and found request 1
    // already settled.
    bool pendingInListener = true;
    m_Game->OnSeverMsg.Add([&] { pendingInListener = SocketWrapper::GetInTrans(1); });
    Receive(CmdRspHeart{}, 1);
    // Transaction 0 answers no request, so request 2 stays pending.
    Receive(CmdRspHeart{}, 0);
    EXPECT_FALSE(pendingInListener);
    EXPECT_TRUE(SocketWrapper::GetInTrans(2));

    // Closing forgets what was pending. The failed send returns 0 and uses up no number, so the
    // first send on the new connection gets 3. The chat connection counts on its own and starts at
    // 1.
    m_Game->Close();
    EXPECT_FALSE(SocketWrapper::GetInTrans(2));
    EXPECT_EQ(Send(), 0u);
    const FakeServer back;
    EXPECT_EQ(Send(), 3u);
    EXPECT_EQ(SocketWrapperChat::GetInstance()->SendData(MakeEnvelope(CmdReqHeartBeat{})), 1u);
}

TEST_F(ConnectionTest, WhatTheOldConnectionLeftQueuedNeverReachesTheNewOne) {
    int handed = 0;
    m_Game->OnSeverMsg.Add([&] { ++handed; });
    m_Game->Close();
    m_Game->HandOver();
    // A message that arrives after the close is dropped as well, and is not kept for the next
    // connection.
    m_Game->OnSeverMessage(MakeEnvelope(CmdRspHeart{}), {.transaction_id = 1});
    m_Game->HandOver();
    EXPECT_EQ(handed, 0);
    const FakeServer back;
    m_Game->HandOver();
    EXPECT_EQ(handed, 0);
    Receive(CmdRspHeart{});
    EXPECT_EQ(handed, 1);
}

TEST_F(ConnectionTest, RequestsCarryThePlayerAndAreRoutedOnlyWithGrouping) {
    LogIn();
    Send(5);
    EXPECT_EQ(Server().LastRoute(), 0);
    // Server number 5 is passed both times; this switch alone decides whether it travels as the
    // route.
    SocketWrapper::RequestServerEnable = true;
    Send(5);
    EXPECT_EQ(Server().LastRoute(), 5);
    EXPECT_EQ(Server().Sent()[0]->id, kPlayerId);
}

// onServerMsgEvent fires after each listener that returns normally: "a" and a dot, nothing for the
// one that throws, then "c" and a dot.
TEST_F(ConnectionTest, AFailingListenerDoesNotStopTheOthers) {
    std::string calls;
    m_Game->OnSeverMsg.Add([&] { calls += "a"; });
    m_Game->OnSeverMsg.Add([] { Fail("broken listener"); });
    m_Game->OnSeverMsg.Add([&] { calls += "c"; });
    m_Game->onServerMsgEvent.Add([&] { calls += "."; });
    const ExpectError error("broken listener");
    Receive(CmdRspHeart{});
    EXPECT_EQ(calls, "a.c.");
}

TEST_F(ConnectionTest, AServiceHearsEachMessageInItsTurnAmongTheOtherListenersAndOneLetGoOfMidwayHearsItOut) {
    std::string calls;
    Scribe::calls = &calls;
    bool letGo = false;
    // Added before the service starts, so it runs first and can dispose of the service while the
    // same message is still being handed out.
    m_Game->OnSeverMsg.Add([&] {
        calls += "a";
        if (!letGo) return;
        // On the third message the service is already gone, and the null check skips the disposal.
        if (const Ptr<Scribe> scribe = Scribe::Existing()) scribe->Dispose();
    });
    Scribe::GetInstance()->Initialize();
    m_Game->OnSeverMsg.Add([&] { calls += "c"; });
    Receive(CmdRspHeart{});
    letGo = true;
    Receive(CmdRspHeart{});
    Receive(CmdRspHeart{});
    EXPECT_EQ(calls, "asc"
                     "asc"
                     "ac");
}

TEST_F(ConnectionTest, AServiceHearsOnlyTheCommandsItNamesInItsTurnAndOneNoneHearsStillCountsAsTraffic) {
    std::string calls;
    Scribe::calls = Beats::calls = Moves::calls = &calls;
    // Other listeners would each add a dot to the text, so the list is emptied first.
    m_Game->OnSeverMsg.Clear();
    m_Game->onServerMsgEvent.Add([&] { calls += "."; });
    bool change = false;
    m_Game->OnSeverMsg.Add([&] {
        calls += "a";
        // The exchange resets the flag, so the swap of services happens during one message only.
        if (!std::exchange(change, false)) return;
        Beats::Existing()->Dispose();
        Scribe::GetInstance()->Initialize();
    });
    Beats::GetInstance()->Initialize();
    Moves::GetInstance()->Initialize();
    const auto receive = [&](CmdID command) {
        calls += "|";
        Receive(MakeEnvelope(command, 0));
    };
    receive(CmdID::RspHeart);
    receive(CmdID::RspMove);
    change = true; // one let go of midway hears the message out; one that starts listening hears the next
    receive(CmdID::RspHeart);
    receive(CmdID::RspHeart);
    // Clearing also drops the services' place in the list; Moves is disposed of and created anew
    // so that it registers again.
    m_Game->OnSeverMsg.Clear();
    Moves::Existing()->Dispose();
    Moves::GetInstance()->Initialize();
    receive(CmdID::RspGetVersion);
    receive(CmdID::RspMove);
    // In the third message Beats, disposed of midway, still writes its "b", while Scribe, started
    // midway, first writes in the fourth. The fifth has no hearer and still gives one dot.
    EXPECT_EQ(calls, "|a.b.m."
                     "|a.m."
                     "|a.b.m."
                     "|a.m.s."
                     "|."
                     "|m.");
}

TEST_F(ConnectionTest, AnEmptyEndpointFailsTheConnect) {
    Disconnect();
    int failures = 0;
    m_Game->OnConnectFail.Add([&] { ++failures; });
    // Covers both connects below: an empty address and port 0 are each refused with this error.
    const ExpectError error("请求IP或端口错误");
    m_Game->Connect("", 5222);
    m_Game->Connect("127.0.0.1", 0);
    Frame();
    EXPECT_EQ(failures, 2);
}

// Only the station scene moves on to reconnecting. The loading scene stays in place but drops the
// player, and the login and configuration scenes change nothing.
TEST_F(ConnectionTest, WhatADisconnectMeansDependsOnTheScene) {
    const struct {
        const char* scene;
        const char* after;
        bool keepsPlayer;
    } cases[] = {
        {"LoginScene", "LoginScene", true},
        {"InitConfigScene", "InitConfigScene", true},
        {"LoadingScene", "LoadingScene", false},
        {"StationScene", "ReconnectingScene", true},
    };
    for (const auto& [scene, after, keepsPlayer] : cases) {
        // Each case closes its connection, so the next needs a server of its own.
        const FakeServer server;
        LogIn();
        Enter(scene);
        m_Game->Close();
        Pass(0.2);
        EXPECT_EQ(Scene::ActiveName(), after);
        EXPECT_EQ(Login()->IsLogined(), keepsPlayer) << scene;
    }
}

TEST_F(ConnectionTest, TheSceneGuardActsOnlyWithoutALiveLogin) {
    LogIn();
    Enter("StationScene");
    Node::Create("Guard")->AddComponent<CheckSocketConnected>();
    Frame();
    EXPECT_EQ(Scene::ActiveName(), "StationScene");

    Disconnect();
    // The guard does not act as it is added but on the following frame.
    Node::Create("Guard")->AddComponent<CheckSocketConnected>();
    EXPECT_TRUE(Login()->IsLogined()) << "the rest of the scene still comes to life with the player it was made for";
    Frame();
    EXPECT_EQ(Scene::ActiveName(), "ReconnectingScene");
    EXPECT_FALSE(Login()->IsLogined());
}

TEST_F(ConnectionTest, HeartbeatsSetTheClockAndSilenceEndsTheConnection) {
    LogInWithHeartbeat();
    Enter("StationScene");
    Pass(61);
    // Heartbeats go out every 30 s, so 61 s hold two.
    EXPECT_EQ(Heartbeats(), 2);
    Receive(CmdRspHeart{.revert = 5000});
    EXPECT_EQ(Login()->ServerTimeInt64(), 5000);

    Pass(89);
    // A refused heartbeat does not restart the silence count: the link still stands 89 s after the
    // last good reply and is given up by 92 s.
    Refuse(CmdID::RspHeart);
    EXPECT_TRUE(m_Game->IsConnected());
    Pass(3);
    EXPECT_FALSE(Login()->InLoginStatus());
    EXPECT_EQ(Scene::ActiveName(), "ReconnectingScene");
}

TEST_F(ConnectionTest, APauseStopsHeartbeatsAndTheSilenceWatch) {
    LogInWithHeartbeat();
    Enter("StationScene");
    Stage::Current().SetPaused(true);
    // Longer than the silence limit. If paused time counted, the connection would be lost and
    // several heartbeats sent; instead the 30 s interval starts to run after the pause.
    Pass(100);
    Stage::Current().SetPaused(false);
    Pass(29);
    EXPECT_EQ(Heartbeats(), 0);
    Pass(2);
    EXPECT_EQ(Heartbeats(), 1);
    EXPECT_TRUE(m_Game->IsConnected());
}

TEST_F(ConnectionTest, TheLoginWatchdogFiresOnlyWithoutAnOutcome) {
    int timeOuts = 0;
    LoginTimeOut::check([&] { ++timeOuts; });
    Pass(9);
    // A refusal is an outcome too, so it disarms the watchdog.
    Refuse(CmdID::RspNewLogin);
    Pass(5);
    EXPECT_EQ(timeOuts, 0);

    LoginTimeOut::check([&] { ++timeOuts; });
    Pass(25);
    EXPECT_EQ(timeOuts, 1);
    // After firing, the watchdog leaves no listener behind on the disconnect event.
    EXPECT_EQ(m_Game->OnDisconnect.Count(), 0);
}

TEST_F(ConnectionTest, EveryResultOfTheSandboxHasAMessage) {
    // Walks the whole numeric range between the two results, so every code in it needs a row; a
    // missing one would be a null dereference.
    for (int code = int(sandbox::Result::BadRequest); code <= int(sandbox::Result::Unsupported); ++code) {
        EXPECT_THAT(ServerErrorProxy::GetInstance()->GetDataVOByID(code)->Message, testing::EndsWith(".")) << code;
    }
    EXPECT_FALSE(ServerErrorProxy::GetInstance()->GetDataVOByID(55));
}

} // namespace
} // namespace zen
