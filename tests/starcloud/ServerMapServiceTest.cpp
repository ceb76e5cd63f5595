/*
 * Tests the map of opened servers from both sides. The first test feeds the client service
 * hand-made answers and checks the merged lookups, the requests sent and the events raised. The
 * second lets a sandbox player send the request and judges the content of the answer.
 */
#include "starcloud/servermap/ServerMapService.h"
#include "core/ParamConfProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

class ServerMapServiceTest : public GameTest {
protected:
    static Ptr<ServerMapService> Service() {
        const Ptr<ServerMapService> service = ServerMapService::GetInstance();
        // The instance is shared, so it is initialized only if no earlier caller has done so.
        if (!service->IsInit()) service->Initialize();
        return service;
    }
    static Ptr<BigMapInfo> Open(int k, int members) { return Share(BigMapInfo{.open_k = k, .member_num = members}); }
};

TEST_F(ServerMapServiceTest, EveryListedServerIsAskedAndTheOpenServersGather) {
    LogIn();
    const Ptr<ServerMapService> service = Service();
    const Ptr<CmdRspBigMap> empty = service->ServerMapInfo();
    EXPECT_EQ(service->ServerMapInfo(), empty); // the same empty answer until one comes
    EXPECT_FALSE(service->HasServerMapInfo());
    service->ReqBigMap();
    // The expected count comes from the configured list itself, so adding a server there does not
    // break the test.
    const auto asked = ParamConfProxy::GetInstance()->GetListParam<int>("map_servers");
    const std::vector<CmdID> sent = TakeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), CmdID::ReqBigMap), asked.Count());

    // The two answers overlap at server 2 and add up: 1, 2 and 4 become enabled, while 3 is in
    // neither.
    Receive(CmdRspBigMap{.openmap = {Open(1, 3), Open(2, 5)}});
    Receive(CmdRspBigMap{.openmap = {Open(2, 7), Open(4, 1)}});
    EXPECT_TRUE(service->HasServerMapInfo());
    EXPECT_TRUE(service->IsServerEnable(1) && service->IsServerEnable(4));
    EXPECT_FALSE(service->IsServerEnable(3));
    EXPECT_EQ(service->GetBigMapInfo(2)->member_num, 7); // the later answer holds
    const auto events = TakeEvents();
    // The event follows an answer received, not a request sent: two answers, two events.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ON_GET_SERVER_MAP_SUCCESS"), 2);

    // A refusal leaves what was learnt.
    Refuse(CmdID::RspBigMap);
    EXPECT_TRUE(service->HasServerMapInfo());
    EXPECT_TRUE(service->IsServerEnable(1));
    const auto failed = TakeEvents();
    EXPECT_EQ(std::count(failed.begin(), failed.end(), "ON_GET_SERVER_MAP_FAIL"), 1);
}

TEST(SandboxServerMap, EveryOpenedServerAnswersWithItsCrowdAndAge) {
    SandboxPlayer player;
    const Ptr<CmdRspBigMap> map = player.Ask<CmdRspBigMap>(CmdReqBigMap{});
    ASSERT_TRUE(map);
    const auto server = [&](int k) {
        // Find gives null for a number not on the map, which the check for 14 relies on.
        return map->openmap.Find([&](const Ptr<BigMapInfo>& s) { return s->open_k == k; });
    };
    const Ptr<BigMapInfo> home = server(player.Base().position->k);
    ASSERT_TRUE(home);
    EXPECT_GE(home->member_num, 1);
    EXPECT_LT(home->open_time, player.Now());
    EXPECT_TRUE(server(3)) << "an ended server stays on the map";
    EXPECT_FALSE(server(14)) << "a server that has not opened yet";
}

} // namespace
} // namespace zen
