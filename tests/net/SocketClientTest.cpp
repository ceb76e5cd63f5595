/*
 * Runs the socket client against a real listener on the loopback address and checks which events
 * it reports, and in what order. Client callbacks write short words into a shared list, guarded by
 * a mutex because they may come from another thread, and the tests wait on that list. Received
 * heartbeats appear as their number, so one list shows both data and connection changes. The cases
 * cover orderly and broken streams, failed attempts, closing, quitting and rapid reuse of one
 * client.
 */
#include "net/HostPing.h"
#include "net/JFSocket.h"
#include "net/NativeSocket.h"
#include "protocol/Envelope.h"

#include <algorithm>
#include <condition_variable>

namespace zen {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

// The time serves as a label by which a test recognises the frame. Another command number makes a
// well-formed frame of a kind the client does not know.
std::string Heartbeat(int time, uint32_t command = static_cast<uint32_t>(CmdID::RspHeart)) {
    return ComposeFrame({.frame_command = command}, Encode(*MakeEnvelope(CmdRspHeart{.revert = time})));
}

class SocketClientTest : public testing::Test {
protected:
    SocketClientTest() {
        m_Client.OnConnectSucess.Add([this] { Note("up"); });
        m_Client.OnConnectFail.Add([this] { Note("failed"); });
        m_Client.OnDisconnect.Add([this] { Note("down"); });
        m_Client.OnSeverMsg.Add([this](auto& envelope, auto&) { Note(std::to_string(envelope->rsp_heart->revert)); });
    }

    // Port 0 lets the system pick a free port. The socket is bound but not yet listening, so until
    // Connect calls Listen an attempt on it is refused.
    void Bind(const std::string& host = "127.0.0.1") {
        const SocketAddress address = SocketAddress::Resolve(host, 0).front();
        m_Listener = NativeSocket::Tcp(address);
        m_Listener.Bind(address);
    }

    /// The server's end of a new connection.
    NativeSocket Connect(const std::string& host = "127.0.0.1") {
        m_Listener.Listen();
        m_Client.Connect(host, m_Listener.LocalPort());
        // Takes "up" out of the list, so later expectations start after it. It also fails if an
        // event from an earlier connection arrives late.
        EXPECT_EQ(Await(1), Events{"up"});
        m_Listener.WaitReadable(10s);
        return m_Listener.Accept();
    }

    void Note(std::string event) {
        const std::scoped_lock lock(m_Mutex);
        m_Events.push_back(std::move(event));
        m_Changed.notify_one();
    }

    // Returns everything noted so far and empties the list, even if that is more than count. After
    // 10 seconds it gives back what there is, so a missing event fails the comparison instead of
    // hanging. A count of 0 does not wait.
    Events Await(size_t count) {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait_for(lock, 10s, [&] { return m_Events.size() >= count; });
        return std::exchange(m_Events, {});
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    Events m_Events;
    NativeSocket m_Listener;
    // Declared last and so destroyed first: its callbacks use the mutex, the condition and the
    // list above.
    JFSocket<CsInfo> m_Client{true};
};

TEST_F(SocketClientTest, DeliversKnownFramesInOrderUntilThePeerCloses) {
    Bind();
    // The returned socket is a temporary that closes at the end of this statement, which causes
    // the "down". The frame with command 12345 is skipped without ending the stream.
    Connect().WriteAll(Heartbeat(1) + Heartbeat(2, 12345) + Heartbeat(3), 1s);
    EXPECT_EQ(Await(3), (Events{"1", "3", "down"}));
    EXPECT_FALSE(m_Client.SendMessage("x", {}, 0));
}

TEST_F(SocketClientTest, SpeaksIPv6) {
    try {
        Bind("::1");
    } catch (const Error&) {
        GTEST_SKIP() << "This machine has no IPv6 loopback";
    }
    Connect("::1").WriteAll(Heartbeat(6), 1s);
    EXPECT_EQ(Await(2), (Events{"6", "down"}));
}

TEST_F(SocketClientTest, ClosesABrokenStreamAndStartsCleanNextTime) {
    Bind();
    const std::string undecodable = ComposeFrame({.frame_command = 20}, "\xFF\xFF\xFF");
    // A body that cannot be decoded, then zeros and then 0x7F bytes where a frame should start.
    // Each must end the connection before heartbeat 2, and the next round shows that no leftover
    // bytes spoil a new stream.
    for (const std::string& bad : {undecodable, std::string(60, '\0'), std::string(60, '\x7F')}) {
        NativeSocket server = Connect();
        server.WriteAll(Heartbeat(1) + bad + Heartbeat(2), 1s);
        EXPECT_EQ(Await(2), (Events{"1", "down"}));
    }
}

TEST_F(SocketClientTest, SurvivesAResetInMidFrame) {
    Bind();
    {
        NativeSocket server = Connect();
        server.WriteAll(Heartbeat(1).substr(0, 50), 1s);
        // Lingering for zero seconds makes the close at the end of this block send a reset instead
        // of an orderly end.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(server.Descriptor(), SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    }
    EXPECT_EQ(Await(1), Events{"down"});
    Connect().WriteAll(Heartbeat(2), 1s);
    EXPECT_EQ(Await(2), (Events{"2", "down"}));
}

TEST_F(SocketClientTest, ReportsAFailedAttempt) {
    Bind();
    // Bound but not listening, so the attempt is refused and "down" follows "failed". Port 70000
    // is above 65535 and gives "failed" alone.
    m_Client.Connect("127.0.0.1", m_Listener.LocalPort());
    EXPECT_EQ(Await(2), (Events{"failed", "down"}));
    m_Client.Connect("127.0.0.1", 70000);
    EXPECT_EQ(Await(1), Events{"failed"});
}

TEST_F(SocketClientTest, AnnouncesACloseOnceAndAQuitNever) {
    Bind();
    const NativeSocket first = Connect();
    // A connect while already connected reports nothing. A second "down" from the repeated Close
    // would also break the next Connect, which expects just "up".
    m_Client.Connect("127.0.0.1", 1);
    m_Client.Close();
    m_Client.Close();
    EXPECT_EQ(Await(1), Events{"down"});

    const NativeSocket second = Connect();
    m_Client.Quit();
    EXPECT_EQ(Await(0), Events{});
}

TEST_F(SocketClientTest, ConnectsClosesAndQuitsUnderTraffic) {
    Bind();
    m_Listener.Listen();
    // Floods whoever connects. The 50 ms write limit and the stop token let the thread end when
    // the jthread is destroyed and joined.
    const std::jthread server([this](std::stop_token stop) {
        while (m_Listener.WaitReadable(NativeSocket::kForever, stop)) {
            try {
                NativeSocket peer = m_Listener.Accept();
                while (!stop.stop_requested() && peer.WriteAll(Heartbeat(1), 50ms)) {
                }
            } catch (const Error&) {
                // The client has gone, as it is meant to.
            }
        }
    });
    for (int round = 0; round < 60; ++round) {
        m_Client.Connect("127.0.0.1", m_Listener.LocalPort());
        // Waits 0, 300, 600 or 900 microseconds in turn, so that the close lands at different
        // moments of the connection. Every third round quits instead of closing.
        std::this_thread::sleep_for(round % 4 * 300us);
        m_Client.SendMessage("x", {}, 0);
        round % 3 == 0 ? m_Client.Quit() : m_Client.Close();
    }
    m_Client.Quit();
    EXPECT_FALSE(m_Client.isConnected());
    EXPECT_EQ(std::ranges::count(Await(0), "failed"), 0);
}

TEST(HostPing, HearsTheLoopbackHost) {
    const HostPing ping("127.0.0.1", 1);
    // Gives the ping at least ten seconds, but stops as soon as it is done.
    for (int i = 0; i < 10'000 && !ping.IsDone(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(ping.IsResolved());
    EXPECT_GE(ping.Time(), 0);
}

} // namespace
} // namespace zen
