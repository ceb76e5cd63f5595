/*
 * Tests two tools against the fake server: a view that exports rankings as text and rows, and a
 * component that adds a system chat line when enabled. The ranking tests play the server by hand,
 * since the view asks for one server or one group of players at a time and waits for the matching
 * answer. Helpers build replies and the expected text from the same formula, so the two must
 * change together.
 */
#include "tools/gm/ActivityRankView.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "social/model/ChatService.h"
#include "support/game/ViewTest.h"
#include "tools/chattest/SystemMessageTest.h"

namespace zen {
namespace {

constexpr int kPowerRanking = 6;

// Value and id follow from the rank: rank 1 has 4999 and 100001. Ranks above 5000 would make the
// value negative before the unsigned cast.
Ptr<CmdAllianceInfo> Entry(int rank) {
    return Share(CmdAllianceInfo{.alliance_id = 100000 + rank, .alliance_value = uint64_t(5000 - rank), .rank = rank});
}

// List 11 is the one the view accepts for kPowerRanking; the tests pass 12 for a list it must
// ignore.
CmdRspRankInfo Ranking(int entries, int server, int list = 11) {
    const auto ranking = Share(CmdAllianceRankInfo{.rank_id = list});
    for (int rank = 1; rank <= entries; ++rank) ranking->alliance_info.Add(Entry(rank));
    return {.alliance_rank_info = {ranking}, .server_id = server};
}

// The text expected for one Entry: Record(1, 2) is "1_2_4998_100002|".
std::string Record(int server, int rank) {
    return fmt::format("{}_{}_{}_{}|", server, rank, 5000 - rank, 100000 + rank);
}

class ActivityRankViewTest : public ViewTest {
protected:
    ActivityRankViewTest() { LogIn(); }
    // Hides ViewTest::Open within this fixture. Settling lets the view finish opening before the
    // test looks at its request.
    Ref<ActivityRankView> Open(const List<int>& servers, int count) {
        const Ref<ActivityRankView> view = ActivityRankView::Create();
        view->Init(kPowerRanking, servers, count);
        Settle();
        return view;
    }
    // Searches the whole scene, so with two views open it would count the rows of both.
    static int Rows() { return Scene::FindComponents<ActivityRankItem>().Count(); }
    static std::string RowText(int index, std::string_view part) {
        return Scene::FindComponents<ActivityRankItem>()[index]->GetNode()->Find(part)->GetComponent<Label>()->Text();
    }
};

TEST_F(ActivityRankViewTest, EachServerInTurnGoesIntoTheTextAndTheFirstShowsAsRows) {
    const Ref<ActivityRankView> view = Open({1, 2, 3}, 350);
    for (const int server : {1, 2, 3}) {
        // The next request goes out once the right ranking has arrived, so this also proves that
        // the previous round's answer was accepted.
        ASSERT_EQ(LastSent<CmdReqRankInfo>()->server_id, server);
        EXPECT_EQ(LastSent<CmdReqRankInfo>()->rank_num, 350);
        // Another view's rankings, of another server or another list, are not the answer.
        Server().Reply(Ranking(3, server + 1));
        Server().Reply(Ranking(3, server, 12));
        Server().Reply(Ranking(350, server));
    }
    // The six wrong replies must not have set off requests of their own.
    EXPECT_EQ(Server().All<CmdReqRankInfo>().Count(), 3);
    Frame();
    // Rows stop at 200 although server 1 sent 350 entries; the text has no such limit and holds 3
    // * 350 = 1050.
    EXPECT_EQ(Rows(), 200);
    EXPECT_EQ(RowText(0, "BG/Rank"), "Rank: 1");
    EXPECT_EQ(RowText(0, "BG/Name"), "Score 4999");
    EXPECT_EQ(RowText(0, "BG/Id"), "ID: 100001");
    EXPECT_EQ(RowText(0, "BG/k"), "Server: 1");
    Shot("export");

    // A reference, so the checks after CopyMessage see the text as the view has changed it.
    const std::string& text = view->MessageStr();
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 1050);
    EXPECT_TRUE(text.starts_with(Record(1, 1) + Record(1, 2)));
    EXPECT_NE(text.find(Record(1, 350) + Record(2, 1)), std::string::npos);
    EXPECT_TRUE(text.ends_with(Record(3, 350)));

    // A late reply of someone else's changes nothing; copy drops the last separator once.
    Server().Reply(Ranking(5, 3));
    view->CopyMessage();
    EXPECT_EQ(Device::Clipboard(), text);
    EXPECT_FALSE(Device::Clipboard().ends_with('|'));
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 1049);
    view->CopyMessage();
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 1049);
}

TEST_F(ActivityRankViewTest, AReplyWithoutARankingEndsTheChain) {
    const Ref<ActivityRankView> view = Open({1, 2}, 10);
    // The reply names the right server but has no ranking, so server 2 is never asked.
    Server().Reply(CmdRspRankInfo{.server_id = 1});
    EXPECT_EQ(Server().All<CmdReqRankInfo>().Count(), 1);
    EXPECT_EQ(view->MessageStr(), "");
    // 9999 with another server is a plain list of servers.
    Open({9999, 1}, 10);
    EXPECT_EQ(LastSent<CmdReqRankInfo>()->server_id, 9999);
    Server().Reply(Ranking(2, 9999));
    EXPECT_EQ(LastSent<CmdReqRankInfo>()->server_id, 1);
    // Summaries are requested when 9999 stands alone, as in the next test; in a longer list it is
    // a server like the others.
    EXPECT_FALSE(LastSent<CmdReqGetUserSimpleInfo>());
}

TEST_F(ActivityRankViewTest, TheCrossServerRankingTakesEachPlayersServerFromTheirSummaries) {
    const Ref<ActivityRankView> view = Open({9999}, 450);
    EXPECT_EQ(LastSent<CmdReqRankInfo>()->server_id, 9999);
    Server().Reply(Ranking(450, 9999));
    // Answers for a range of ranks. The server is rank % 3 + 1, so ranks 1, 2 and 3 come from
    // servers 2, 3 and 1.
    const auto answer = [&](int from, int to, int transaction) {
        CmdRspGetUserSimpleInfo reply{.trans_id = uint32_t(transaction)};
        for (int rank = from; rank <= to; ++rank)
            reply.user_simplet_info_list.Add(Share(UserSimpleInfo{.uin = 100000 + rank, .server = rank % 3 + 1}));
        Server().Reply(reply);
    };

    List<int> asked;
    for (int chunk = 0; chunk < 3; ++chunk) {
        // Gives the view time to send its next group of ids before the test reads the latest
        // request.
        Pass(0.1);
        const Ptr<CmdReqGetUserSimpleInfo> request = Server().All<CmdReqGetUserSimpleInfo>().Last();
        asked.Add(request->uin_list.Count());
        // The groups start at ranks 1, 201 and 401; the last one holds the remaining 50.
        const int first = chunk * 200 + 1;
        // Someone else's summaries of the same players are not the answer.
        if (chunk == 0) answer(first, first + 9, int(request->trans_id) + 1000);
        answer(first, first + request->uin_list.Count() - 1, int(request->trans_id));
    }
    Frame();
    EXPECT_THAT(asked, testing::ElementsAre(200, 200, 50));
    EXPECT_EQ(Rows(), 200);
    EXPECT_EQ(RowText(0, "BG/k"), "Server: 2");
    const std::string& text = view->MessageStr();
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 450);
    EXPECT_TRUE(text.starts_with(Record(2, 1) + Record(3, 2) + Record(1, 3)));
    EXPECT_TRUE(text.ends_with(Record(1, 450)));
}

class SystemMessageTestTest : public ViewTest {
protected:
    SystemMessageTestTest() { LogIn(); }
    static Ptr<ChatService> Chat() { return ChatService::GetInstance(); }
};

TEST_F(SystemMessageTestTest, EachEnableAddsOneLineAfterTheChannelsLast) {
    Chat()->AddLineAsReceived(New<ChatVO>(Share(ChatInfo{.chatTypeForClient = 3})));
    // The new line takes the last line's number plus one, so 41 here leads to 42 and then 43
    // below.
    Chat()->GetChatList(ChatType::SystemChannel).Last()->ChatInfo()->inst_id = 41;
    const Ref<Node> node = Node::Create("SystemMessageTest");
    const Ref<SystemMessageTest> line = node->AddComponent<SystemMessageTest>();
    EXPECT_FALSE(line->Enabled()); // with no channel it only switches itself off
    EXPECT_EQ(Chat()->GetChatList(ChatType::SystemChannel).Count(), 1);

    line->m_Type = 3;
    line->m_MessageID = 1003;
    line->m_MessageParam = {"Rhea", "a derelict", "Norphor"};
    line->m_K = 1;
    line->m_S = 9;
    // Drops what the setup raised, so the event found below comes from enabling the component.
    TakeEvents();
    line->SetEnabled(true);
    // It switches itself off when done, which is what lets the test enable it again for another
    // line.
    EXPECT_FALSE(line->Enabled());
    const List<Ptr<ChatVO>> lines = Chat()->GetChatList(ChatType::SystemChannel);
    ASSERT_EQ(lines.Count(), 2);
    const ChatInfo& added = *lines.Last()->ChatInfo();
    EXPECT_EQ(added.inst_id, 42);
    EXPECT_EQ(added.k, 1);
    // The line is dated one second before the server's present time.
    EXPECT_EQ(added.char_time, Login()->ServerTimeUInt32() - 1);
    EXPECT_EQ(added.word_info->word_id, 1003);
    EXPECT_EQ(added.word_info->pos->s, 9);
    EXPECT_EQ(added.word_info->pos->x, -1);
    EXPECT_EQ(lines.Last()->Message(), "Commander Rhea has found a derelict in Norphor.");
    EXPECT_THAT(TakeEvents(), testing::Contains("ON_RECEIVE_MESSAGE"));
    line->SetEnabled(true);
    EXPECT_EQ(Chat()->GetChatList(ChatType::SystemChannel).Last()->ChatInfo()->inst_id, 43);
}

} // namespace
} // namespace zen
