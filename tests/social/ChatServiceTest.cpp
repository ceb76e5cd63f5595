/*
 * Checks the path of chat lines from a server message to the channel lists, and the black list,
 * notice templates and power levels beside it. Pushed lines and history pages are delivered as
 * envelopes; the tests then look at what was filed, how it was numbered and what was announced.
 * Notices dated in the future wait in ChatUpdateManager until the clock reaches them. The
 * logged-in player supplies the blocked users and the union room against which lines are filtered.
 */
#include "social/model/ChatService.h"
#include "net/SocketWrapperChat.h"
#include "social/model/BlackListService.h"
#include "social/model/ChatUpdateManager.h"
#include "social/tables/PowerIconConfProxy.h"
#include "social/tables/SystemMessageConfProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatServiceTest : public GameTest {
protected:
    ChatServiceTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        // The zeros are empty places and must not be taken for users. System lines are sent by
        // user 0, so counting 0 as blocked would silence them.
        player->home_user_data->base_info->black_form = {0, 15, 0, 22};
        player->union_data.Ensure().union_id = 20001;
        player->home_user_data->union_user_info.Ensure().union_id = 20001;
        // The legion room of this player. Lines for another room must not be filed, which the test
        // of the all-channel page relies on.
        player->home_user_data->union_user_info->union_group_id = 7;
        LogIn(player);
        SocketWrapperChat::GetInstance()->OnConnectSucess();
    }

    static Ptr<ChatService> Chat() { return ChatService::GetInstance(); }

    // With template_ at 0 the line is plain text from word; any other value makes it a notice
    // whose text comes from a template. The trailing underscore is there because template is a
    // keyword.
    static Ptr<ChatInfo> Line(int user, uint32_t time, std::string word = "hello", int template_ = 0) {
        return Share(ChatInfo{.user = user,
                              .word_info = Share(WordInfo{.word = std::move(word), .word_id = template_}),
                              .char_time = time,
                              .uer_name = "Vex"});
    }

    void Push(ChatType channel, const Ptr<ChatInfo>& line, int param = 0) {
        Server().Deliver(MakeEnvelope(CmdRspNoticeChat{.chat_type = int(channel), .chat_info = line, .param = param}));
    }

    // The numbers in list order, so that one comparison checks both the numbering and the sorting.
    static std::vector<int> Numbers(ChatType channel) {
        std::vector<int> numbers;
        for (const Ptr<ChatVO>& line : Chat()->GetChatList(channel)) numbers.push_back(line->ChatInfo()->inst_id);
        return numbers;
    }

    static uint32_t Now() { return Login()->ServerTimeUInt32(); }
};

TEST_F(ChatServiceTest, PushedLinesAreNumberedFiledOnceAndAlwaysAnnounced) {
    Push(ChatType::WordChannel, Line(5, Now() - 5));
    Push(ChatType::WordChannel, Line(6, Now() - 4));
    EXPECT_THAT(Numbers(ChatType::WordChannel), ElementsAre(0, 1));

    // Same sender, second and words as the line before, so it is not filed again, yet it is still
    // announced: four pushes give four events but only three lines. The match needs Now() to
    // return the same second for both calls.
    Push(ChatType::WordChannel, Line(6, Now() - 4));
    EXPECT_EQ(Chat()->GetChatList(ChatType::WordChannel).Count(), 2);
    Push(ChatType::WordChannel, Line(6, Now() - 4, "and another thing"));
    EXPECT_EQ(Chat()->GetChatList(ChatType::WordChannel).Count(), 3); // the same second, but other words
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ON_RECEIVE_MESSAGE", "ON_RECEIVE_MESSAGE", "ON_RECEIVE_MESSAGE", "ON_RECEIVE_MESSAGE"));
    // Two places shared in one second differ by their place alone.
    const auto shared = [&](float x) {
        const Ptr<ChatInfo> line = Line(6, Now() - 3, "");
        line->word_info->pos = Share(ChatPosition{.k = 1, .s = 12, .x = x, .y = 5});
        return line;
    };
    Push(ChatType::WordChannel, shared(10));
    Push(ChatType::WordChannel, shared(20));
    Push(ChatType::WordChannel, shared(20));
    // The three lines from before plus two places. The third push repeats x = 20 and is dropped as
    // a duplicate.
    EXPECT_EQ(Chat()->GetChatList(ChatType::WordChannel).Count(), 5);
    TakeEvents();

    Push(ChatType::WordChannel, Line(15, Now())); // blocked
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // A notice without a known template has no text to show, so it is neither filed nor announced.
    Push(ChatType::SystemChannel, Line(0, Now(), "", 987654)); // a template this client does not know
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Chat()->GetChatList(ChatType::SystemChannel).Count(), 0);
    EXPECT_FALSE(BlackListService::GetInstance()->IsInBlackList(0));
}

TEST_F(ChatServiceTest, NoticesLiveInTheSystemChannelTooAndWaitForTheirTime) {
    // One push to the system channel is filed in both lists. The reverse does not hold for the
    // next one: template 1006 is pushed to WordChannel but adds a line to the system list alone.
    Push(ChatType::SystemChannel, Line(15, Now(), "", 1002)); // notices are never blocked
    EXPECT_EQ(Chat()->GetChatList(ChatType::SystemChannel).Count(), 1);
    EXPECT_EQ(Chat()->GetChatList(ChatType::WordChannel).Count(), 1);
    Push(ChatType::WordChannel, Line(0, Now() - 1, "", 1006));
    EXPECT_EQ(Chat()->GetChatList(ChatType::SystemChannel).Count(), 2);
    EXPECT_EQ(Chat()->GetChatList(ChatType::WordChannel).Count(), 1);

    TakeEvents();
    // Dated 30 seconds ahead, so it is held without an event and is not in the list yet. Passing
    // 31 seconds releases it, and only then is it filed and announced.
    Push(ChatType::UnionChannel, Line(0, Now() + 30, "", 2020));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(ChatUpdateManager::GetInstance()->Held().Count(), 1);
    Pass(31);
    EXPECT_THAT(TakeEvents(), testing::Contains("ON_RECEIVE_MESSAGE").Times(1)); // the store starts meanwhile
    EXPECT_EQ(Chat()->GetChatList(ChatType::UnionChannel).Count(), 1);
}

TEST_F(ChatServiceTest, AHistoryPageIsNumberedFromItsEndInTimeOrder) {
    Server().Deliver(MakeEnvelope(CmdRspChat{
        .chat_type = 1, .end_index = 40, .chat_info = {Line(1, 300), Line(2, 100), Line(3, 200)}, .is_end = 1}));
    // The page is sorted by time first and numbered afterwards, upwards from end_index: times 100,
    // 200 and 300 become 40 + 1, 40 + 2 and 40 + 3. Numbering in order of arrival would give 41 to
    // the newest line.
    EXPECT_THAT(Numbers(ChatType::WordChannel), ElementsAre(41, 42, 43));
    EXPECT_EQ(Chat()->GetChatList(ChatType::WordChannel)[0]->ChatInfo()->char_time, 100u);
    // The lowest number held, from which an older page can be asked for.
    EXPECT_EQ(Chat()->LastIndex(), 41);

    Chat()->ReqChatRecord(ChatType::WordChannel, 55, 35, 1);
    EXPECT_EQ(Chat()->GetChatList(ChatType::WordChannel).Count(), 3);
    // A request with both indexes at 0 starts the channel afresh and clears its list at once,
    // before any reply. The request above, for 55 to 35, kept the lines already there.
    Chat()->ReqChatRecord(ChatType::WordChannel, 0, 0, 1);
    EXPECT_TRUE(Chat()->GetChatList(ChatType::WordChannel).Empty());
    EXPECT_EQ(Server().Last<CmdReqChat>()->chat_type, 1);
}

TEST_F(ChatServiceTest, AnAllChannelPageFilesTheCurrentLegionAndKeepsItsHeldNotices) {
    // In a page of chat_type 0 the lines name their own channel and room. The player's room is 7,
    // so this line is filed and the one for room 8 is dropped.
    const Ptr<ChatInfo> legion = Line(4, 100, "our room");
    legion->chatTypeForClient = int(ChatType::LegionChannel);
    legion->chatParamForClient = 7;
    const Ptr<ChatInfo> otherRoom = Line(4, 101, "not ours");
    otherRoom->chatTypeForClient = int(ChatType::LegionChannel);
    otherRoom->chatParamForClient = 8;
    // A notice from a page has to wait for its time just like a pushed one, so it is held and not
    // lost.
    const Ptr<ChatInfo> later = Line(0, Now() + 60, "", 1015);
    later->chatTypeForClient = int(ChatType::SystemChannel);
    Server().Deliver(MakeEnvelope(CmdRspChat{.chat_type = 0, .chat_info = {legion, otherRoom, later}}));
    EXPECT_EQ(Chat()->GetChatList(ChatType::LegionChannel).Count(), 1);
    EXPECT_EQ(ChatUpdateManager::GetInstance()->Held().Count(), 1);
}

TEST_F(ChatServiceTest, SentLinesAreCutWithoutSplittingACharacter) {
    // The emoji takes four bytes in UTF-8 and begins right after the 99 letters. The text sent
    // ends before it, since a part of those bytes would not be valid UTF-8.
    const std::string long_ = std::string(99, 'a') + "😀" + "tail";
    Chat()->ReqSendMessage(ChatType::WordChannel, long_, 1);
    EXPECT_EQ(Server().Last<CmdReqChatSay>()->word_info->word, std::string(99, 'a'));
    {
        // An unknown message id is reported as an error naming the id. The scope ends before the
        // valid call, which must not log one.
        const ExpectError missing("TipsID : 4242");
        Chat()->InsertLocalMsg(4242);
    }
    Chat()->InsertLocalMsg(1);
    EXPECT_EQ(Chat()->GetChatList(ChatType::SystemChannel).Last()->Title(), "Lieutenant Ilsa Voss");
}

TEST_F(ChatServiceTest, NoticesFillTheirTemplatesWithoutReadingWhatTheyPutIn) {
    SystemMessageVO message;
    message.Message = "#1# then #0#, #2# stays; #0# again";
    ChatInfo info{.word_info = Share(WordInfo{.param = {"#1#", "res@2"}})};
    // The text is filled in a single pass. Parameter 0 is itself "#1#" and must appear as it is;
    // replacing one number after another would turn it into "Minerals". A place without a
    // parameter, here #2#, stays, and a repeated one is filled both times.
    EXPECT_EQ(SystemMessageConfProxy::GetText(info, message), "Minerals then #1#, #2# stays; #1# again");
    info.word_info->param = {"item@nope", "kingdom@1"};
    const ExpectError error("nope");
    // One unreadable parameter leaves the whole template unfilled, including the place of the
    // other parameter, and logs an error.
    EXPECT_EQ(SystemMessageConfProxy::GetText(info, message), "#1# then #0#, #2# stays; #0# again");
    // Seconds since the Unix epoch, shown in UTC; local time would make this result depend on the
    // machine.
    EXPECT_EQ(SystemMessageConfProxy::ParameterText("date@0"), "1970/01/01 00:00");
    EXPECT_EQ(SystemMessageConfProxy::ParameterText("starnode@1_2"), "");
    EXPECT_EQ(SystemMessageConfProxy::ParameterText("plain words"), "plain words");
}

TEST_F(ChatServiceTest, TheBlackListChangesOnlyWhenTheServerAgrees) {
    const Ptr<BlackListService> blackList = BlackListService::GetInstance();
    blackList->Initialize();
    EXPECT_THAT(blackList->BlackList(), ElementsAre(15, 22));
    blackList->AddToBlackList(9);
    // Adding only sends a request. The user is blocked once the reply with flag 1 has arrived, so
    // a refusal has nothing to undo and raises just the failure event.
    EXPECT_FALSE(blackList->IsInBlackList(9));
    Receive(CmdRspChangeBlackForm{.uin = 9, .flag = 1});
    EXPECT_TRUE(blackList->IsInBlackList(9));
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_ADD_BLACK_LIST_SUCCESS", "ON_BLACK_LIST_CHANGE"));
    Refuse(CmdID::RspChangeBlackForm);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BLACK_LIST_FAIL"));
    EXPECT_EQ(blackList->BlackListMaxCount(), 50);
}

TEST_F(ChatServiceTest, PowerLevelsIncludeTheirLowerEnd) {
    const auto levels = PowerIconConfProxy::GetInstance();
    EXPECT_EQ(levels->GetDataVOByValue(int64_t{9999})->ID, 1);
    // A level begins at its lower bound: 9999 is still level 1 and 10000 is already level 2.
    // Values below the first bound, such as -5, fall to level 1 instead of finding nothing.
    EXPECT_EQ(levels->GetDataVOByValue(int64_t{10000})->ID, 2);
    EXPECT_EQ(levels->GetDataVOByValue(int64_t{-5})->ID, 1);
    // 2^63 is one more than int64_t can hold, and it ends up at the lowest level as a negative
    // value does. The 1 needs its 64-bit type, as shifting a plain int that far is undefined.
    EXPECT_EQ(levels->GetDataVOByValue(uint64_t{1} << 63)->ID, 1);
    EXPECT_EQ(levels->GetDataVOByValue(int64_t{50'000'000})->Icon(), "icon/powerIcon/10");
}

} // namespace
} // namespace zen
