/*
 * Exercises the sandbox from outside: over a real loopback connection with composed frames,
 * through the client's own services, and by downloads from the content server. The sandbox tests
 * need Pump to be called for an answer to come, so Ask sends its request and then pumps and reads
 * in turns on one thread. The content server tests cover which paths are served and how refused,
 * dropped and stalled downloads end.
 */
#include "sandbox/Sandbox.h"

#include "base/Files.h"
#include "engine/assets/HttpRequest.h"
#include "support/ExpectError.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxLink.h"

#include <thread>

namespace zen::sandbox {
namespace {

using namespace std::chrono_literals;

// A fixed clock, so that no time passes in the world between two requests or two sandboxes.
int64_t Noon() { return 1'800'000'000; }

/// Sends a routed request over a new connection and gives the first frame that comes back.
std::pair<HeadStruct, Ptr<CsInfo>> Ask(Sandbox& sandbox, const Ptr<CsInfo>& request) {
    const SocketAddress address = SocketAddress::Resolve(kLoopback, sandbox.Game().Port()).front();
    NativeSocket socket = NativeSocket::Tcp(address);
    socket.Connect(address, 5s);
    const HeadStruct head{.frame_option = kRoutedFrame, .frame_command = uint32_t(request->cmd), .transaction_id = 9};
    socket.WriteAll(ComposeFrame(head, Encode(*request), 5), 5s);

    std::pair<HeadStruct, Ptr<CsInfo>> reply;
    FrameSplitter splitter;
    std::array<char, 4096> buffer;
    // Gives up after 5000 rounds, each waiting up to a millisecond for data, and then returns an
    // empty reply instead of hanging.
    for (int i = 0; i < 5000 && !reply.second; ++i) {
        sandbox.Pump();
        if (!socket.WaitReadable(1ms)) continue;
        // One read may hold part of a frame or several frames. The splitter lives outside the loop
        // to keep the partial ones, and frames after the first reply are ignored.
        splitter.SplitPackage({buffer.data(), socket.Read(buffer)}, [&](const HeadStruct& answer, auto body) {
            if (!reply.second) reply = {answer, Decode<CsInfo>(body)};
        });
    }
    return reply;
}

uint64_t CashAtLogin(Sandbox& sandbox) {
    const auto [head, reply] = Ask(sandbox, MakeEnvelope(CmdReqLogin{.user_name = "device"}));
    // The answer carries the transaction number that Ask put into the request.
    EXPECT_EQ(head.transaction_id, 9u);
    return reply->rsp_login->home_user_data->base_info->credits;
}

TEST(Sandbox, HasSavedWhatItConfirmed) {
    const TempFolder profile;
    Sandbox first(profile.Path() / "world", Noon);
    first.Seed("cash", {{"123"}});
    EXPECT_EQ(CashAtLogin(first), 123u);

    // The first sandbox is still alive here, so the balance must have reached the file by the time
    // the login was answered, not on shutdown.
    Sandbox second(profile.Path() / "world", Noon);
    EXPECT_EQ(CashAtLogin(second), 123u);
}

TEST(Sandbox, SetsADamagedWorldAside) {
    const TempFolder profile;
    ASSERT_TRUE(WriteFileAtomically(profile.Path() / "world", "\x0A\x7F cut short"));
    // Must stand before the sandbox is made, so that the error is already expected when the
    // damaged file is read.
    const ExpectError error("Starting afresh");
    Sandbox sandbox(profile.Path() / "world", Noon);
    EXPECT_GT(CashAtLogin(sandbox), 0u);
    EXPECT_TRUE(std::filesystem::exists(profile.Path() / "world.damaged"));
}

using SandboxLinkTest = GameTest;

TEST_F(SandboxLinkTest, JoinsTheServicesToTheWorld) {
    SandboxLink link;
    link.LogIn({"cash 40"});
    EXPECT_EQ(Login()->UID(), link.GetPlayer().Uin());
    // Seeding after the login reaches the login data that the client already holds, without
    // logging in again.
    link.Seed("cash 90");
    EXPECT_EQ(Login()->LoginInfo()->home_user_data->base_info->credits, 90u);
}

TEST(ContentServer, ServesOnlyItsOwnFiles) {
    ContentServer server;
    const auto get = [&](const std::string& path) {
        HttpRequest request(server.Url() + path);
        request.Wait();
        return request.Text();
    };
    server.Publish("a/b.xml", "text");
    // The query after the question mark plays no part in finding the published file.
    EXPECT_EQ(get("a/b.xml?a=0.5"), "text");
    EXPECT_NE(get("asset_bundles/1.2.3/standalone/bundle_list.xml").find("<AB"), std::string::npos);
    // %2E%2E is the percent-encoded form of two dots, a step up out of the folder; the doubled
    // slash in the next path leaves an absolute path after the prefix. Both get an empty text.
    EXPECT_EQ(get("asset_bundles/1.2.3/standalone/%2E%2E/resources.zip"), "");
    EXPECT_EQ(get("asset_bundles/1.2.3/standalone//etc/passwd"), "");

    for (const auto fault : {ContentServer::Fault::Refuse, ContentServer::Fault::Drop}) {
        // The fault is set for b.xml and applies to the download of a/b.xml, so the full path need
        // not be given.
        server.SetFault("b.xml", fault);
        EXPECT_EQ(get("a/b.xml"), "");
    }
}

TEST(ContentServer, StallsUntilReleasedOrAbandoned) {
    ContentServer server;
    server.Publish("slow", "text");
    server.SetFault("slow", ContentServer::Fault::Stall);
    const auto awaitStalled = [&](int count) {
        // Downloads reach the server in their own time, so the count is polled until it fits or
        // 5000 short sleeps have passed.
        for (int i = 0; i < 5000 && server.StalledDownloads() != count; ++i) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(server.StalledDownloads(), count);
    };
    HttpRequest patient(server.Url() + "slow");
    {
        // Lives only in this block: its destruction abandons the download, and the count falls
        // from 2 to 1 while the patient request stays stalled.
        const HttpRequest impatient(server.Url() + "slow");
        awaitStalled(2);
    }
    awaitStalled(1);
    // Clearing the faults releases the stalled download, which then ends with the whole text.
    server.ClearFaults();
    patient.Wait();
    EXPECT_EQ(patient.Text(), "text");
}

} // namespace
} // namespace zen::sandbox
