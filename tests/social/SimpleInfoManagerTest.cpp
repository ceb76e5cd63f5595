/*
 * Checks the cache of player summaries, which gathers loads into a queue, sends them as one
 * request and hands the answer to the waiting callbacks. Tests queue loads, let time pass until
 * the request is out, then answer, refuse or reconnect and look at who was told. An id is free to
 * be asked for again once its request has been answered, refused or given up. Forget clears what
 * the fake server has recorded, so a later Last can only see a new request.
 */
#include "social/model/SimpleInfoManager.h"
#include "net/SocketWrapper.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A component that can own a callback: its node can be destroyed while a request is still out.
struct SummaryRow : Component {
    void Show(const Ptr<UserSimpleInfo>& info) { shown.push_back(info->name); }
    std::vector<std::string> shown;
};

class SimpleInfoManagerTest : public GameTest {
protected:
    SimpleInfoManagerTest() {
        LogIn();
        FakeServer::StopHeartbeat();
    }

    static Ref<SimpleInfoManager> Cache() { return SimpleInfoManager::GetInstance(); }

    // Builds a callback without an owning component. It writes to heard as "who:name", and since
    // Answer names players by their id, "a:7" means that a was told about player 7.
    SimpleInfoManager::UserCallback Heard(const std::string& who) {
        return {[this, who](const Ptr<UserSimpleInfo>& info) { heard.push_back(who + ":" + info->name); }};
    }

    // Ids that were asked for but are left out here count as unknown to the server, which is how
    // the tests produce a partial answer.
    void Answer(std::initializer_list<int> uins) {
        CmdRspGetUserSimpleInfo reply;
        for (const int uin : uins)
            reply.user_simplet_info_list.Add(Share(UserSimpleInfo{.uin = uin, .name = std::to_string(uin)}));
        Receive(std::move(reply));
    }

    std::vector<std::string> heard;
};

TEST_F(SimpleInfoManagerTest, LoadsWithinASecondGoOutTogetherAndAreAnsweredInOrder) {
    Cache()->LoadUserSimpleInfo(7, Heard("a"));
    Cache()->LoadUserSimpleInfo(7, Heard("b"));
    Cache()->LoadUserSimpleInfo(8, Heard("c"));
    Cache()->LoadUserSimpleInfo(0, Heard("never"));
    // Nothing has gone out after half a second. By 1.7 seconds there is one request with 7 and 8:
    // the second load of 7 shares the first one's place, and id 0 is dropped.
    Pass(0.5);
    EXPECT_FALSE(Server().Last<CmdReqGetUserSimpleInfo>());
    Pass(1.2);
    EXPECT_THAT(Server().Last<CmdReqGetUserSimpleInfo>()->uin_list, ElementsAre(7, 8));
    Answer({7});
    EXPECT_THAT(heard, ElementsAre("a:7", "b:7"));

    // Player 7 is now cached, so the callback runs inside the call, with no time passing and no
    // request.
    Cache()->LoadUserSimpleInfo(7, Heard("fresh"));
    EXPECT_EQ(heard.back(), "fresh:7");
    Server().Forget();
    Cache()->LoadUserSimpleInfo(8, Heard("again")); // 8 was given up with its request
    Pass(1.6);
    EXPECT_THAT(Server().Last<CmdReqGetUserSimpleInfo>()->uin_list, ElementsAre(8));
}

TEST_F(SimpleInfoManagerTest, AViewClosedBeforeTheAnswerHearsNothingAndTheOthersStillDo) {
    const Ref<SummaryRow> open = Node::Create("Open")->AddComponent<SummaryRow>();
    const Ref<SummaryRow> closed = Node::Create("Closed")->AddComponent<SummaryRow>();
    Cache()->LoadUserSimpleInfo(7, {closed, &SummaryRow::Show});
    Cache()->LoadUserSimpleInfo(7, {open, &SummaryRow::Show});
    Cache()->LoadUserSimpleInfo(7, Heard("plain"));
    Pass(1.2);
    // Closed after the request went out and before its answer, the moment at which the callback
    // would reach a view that is gone.
    closed->GetNode()->Destroy();
    Answer({7});
    EXPECT_THAT(closed->shown, IsEmpty());
    EXPECT_THAT(open->shown, ElementsAre("7"));
    EXPECT_THAT(heard, ElementsAre("plain:7"));
}

TEST_F(SimpleInfoManagerTest, AHundredIdsGoAtOnceAndStaleEntriesAskAgain) {
    // The hundredth id sends the queue straight away, without waiting for the timer: no time
    // passes before the check.
    for (int uin = 1; uin <= 100; ++uin) Cache()->LoadUserSimpleInfo(uin);
    EXPECT_EQ(Server().Last<CmdReqGetUserSimpleInfo>()->uin_list.Count(), 100);
    EXPECT_EQ(Cache()->QueueCount(), 0);
    Answer({5});
    EXPECT_EQ(Cache()->TryGetUserSimpleInfo(5)->name, "5");

    // After 121 seconds the entry is too old to answer a load, so the callback waits and a new
    // request follows. TryGetUserSimpleInfo ignores the age.
    Pass(121);
    Server().Forget();
    Cache()->LoadUserSimpleInfo(5, Heard("late"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Cache()->TryGetUserSimpleInfo(5)->name, "5"); // still there, however old
    Pass(1.6);
    EXPECT_TRUE(Server().Last<CmdReqGetUserSimpleInfo>());
}

TEST_F(SimpleInfoManagerTest, ARefusalReachesTheErrorCallbacksOfTheOldestRequest) {
    // Adds up the ids rather than counting calls, so 3 means one call for player 3, and a second
    // call would give 6.
    int errors = 0;
    Cache()->LoadUserSimpleInfo(
        3, {}, false, {[&](const Ptr<SimpleInfoManager::UserSimpleInfoRequest>& request) { errors += request->ID; }});
    Pass(1.6);
    Refuse(CmdID::RspGetUserSimpleInfo);
    EXPECT_EQ(errors, 3);
    Answer({0}); // one record of id 0 is a refusal too, with nothing left to refuse
    EXPECT_EQ(errors, 3);
}

TEST_F(SimpleInfoManagerTest, AnIdThatTheAnswerLeavesOutReachesItsErrorCallbacks) {
    std::vector<int> failed;
    const auto onError = [&](const Ptr<SimpleInfoManager::UserSimpleInfoRequest>& request) {
        failed.push_back(request->ID);
    };
    Cache()->LoadUserSimpleInfo(3, Heard("three"), false, {onError});
    Cache()->LoadUserSimpleInfo(4, Heard("four"), false, {onError});
    Pass(1.6);
    // Both ids went out in one request. The answer settles both: 3 gets its record, 4 its error
    // callback, and 4 can then be requested again.
    Answer({3});
    EXPECT_THAT(heard, ElementsAre("three:3"));
    EXPECT_THAT(failed, ElementsAre(4)) << "the server knows no player 4: nothing more will come for it";
    Server().Forget();
    Cache()->LoadUserSimpleInfo(4, Heard("four again"));
    Pass(1.6);
    EXPECT_THAT(Server().Last<CmdReqGetUserSimpleInfo>()->uin_list, ElementsAre(4));
}

TEST_F(SimpleInfoManagerTest, ANewConnectionGivesUpWhatWasOut) {
    Cache()->LoadUserSimpleInfo(4, Heard("lost"));
    Pass(1.6);
    // The request for 4 is still unanswered here. Connecting again drops it with its callback, so
    // the next load sends a new request and "lost" is not told even when the answer for 4 arrives.
    SocketWrapper::GetInstance()->OnConnectSucess();
    Server().Forget();
    Cache()->LoadUserSimpleInfo(4, Heard("asked again"));
    Pass(1.6);
    EXPECT_THAT(Server().Last<CmdReqGetUserSimpleInfo>()->uin_list, ElementsAre(4));
    Answer({4});
    EXPECT_THAT(heard, ElementsAre("asked again:4"));
}

} // namespace
} // namespace zen
