/*
 * Tests the server tables and the countdown to a server's end. The fixture logs in first, because
 * the queries about the player's own server need a login and its server time. EndIn then moves the
 * end in the table's record, and the queries that follow read it from there.
 */
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/Configuration.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

class ServerTablesTest : public GameTest {
protected:
    ServerTablesTest() { LogIn(); }

    /// Gives the player's server an end at that many seconds from now.
    static void EndIn(int64_t seconds) {
        // Counted from the current server time, so a call replaces the end set before it and does
        // not add to it.
        ServerConfProxy::GetInstance()->GetDataVOByID(Login()->BaseK())->TerminateTime =
            Login()->ServerTimeInt64() + seconds;
    }
};

TEST_F(ServerTablesTest, TheServersAreThereWithBothTypesAndTheirClusters) {
    const auto servers = ServerConfProxy::GetInstance();
    EXPECT_EQ(servers->GetTemplateK(12000), 12000);
    EXPECT_EQ(servers->GetTemplateK(1), servers->GetDataVOByID(1)->Template);
    EXPECT_TRUE(servers->GetServersByCluster(99).Empty());
    for (const Ptr<ServerCluster>& cluster : ServerGroupProxy::GetInstance()->GetDataVOList()) {
        const List<Ptr<ServerVO>> members = servers->GetServersByCluster(cluster->ID);
        // An empty list would pass the check of the types below without proving anything.
        ASSERT_FALSE(members.Empty()) << cluster->Name;
        EXPECT_TRUE(members.All([&](const Ptr<ServerVO>& server) { return server->Type == cluster->Type; }));
    }
    EXPECT_TRUE(servers->GetDataVOList().Any(
        [&](const Ptr<ServerVO>& server) { return servers->IsServerTerminated(server->ID); }));
    EXPECT_EQ(servers->GetDataVOByID(1)->ShowName(), "Vega Reach (1)");
    EXPECT_FALSE(ServerModifyConfProxy::GetInstance()->FindDataVO(1));

    Configuration::SetServer(6);
    EXPECT_EQ(Configuration::ServerType(), 2);
    Configuration::SetServer(1);
    EXPECT_EQ(Configuration::ServerType(), 1);
}

TEST_F(ServerTablesTest, TheEndWindowIsTheLastWeek) {
    const auto servers = ServerConfProxy::GetInstance();
    EXPECT_FALSE(servers->IsGoingToBoom());
    EXPECT_EQ(servers->SelfServerLeftTime(), ServerConfProxy::kEndWindow);
    struct Case {
        int64_t endIn;
        bool goingToBoom, terminated;
    };
    // The window is open at both ends: 604'800 s is 7 days and still outside, 604'799 is inside.
    // At 0 the server is neither about to end nor terminated; it counts as terminated from -1.
    for (const Case& c : {Case{604'800, false, false}, Case{604'799, true, false}, Case{1, true, false},
                          Case{0, false, false}, Case{-1, false, true}}) {
        EndIn(c.endIn);
        EXPECT_EQ(servers->IsGoingToBoom(), c.goingToBoom) << c.endIn;
        EXPECT_EQ(servers->IsServerTerminated(Login()->BaseK()), c.terminated) << c.endIn;
        EXPECT_EQ(servers->SelfServerLeftTime(), c.endIn);
    }
    EndIn(8 * 86'400);
    // Eight days less the 7-day window leave 86'400 s, and 5 minutes of notice bring that to
    // 86'100. With six days left the window has begun, and the result stops at 0.
    EXPECT_EQ(servers->GetHowManyTimeToBeginServerTerminated(5), 86'400 - 300);
    EndIn(6 * 86'400);
    EXPECT_EQ(servers->GetHowManyTimeToBeginServerTerminated(5), 0);
}

} // namespace
} // namespace zen
