/*
 * Checks how the sandbox serves, delivers and restricts chat, and how it answers a translation
 * request. The tests seed a SandboxPlayer, send requests through Ask or ResultOf, and then look at
 * the reply or at the notices that reached a given player. In these requests chat_type picks the
 * channel: 2 is the alliance, 3 the system channel, 4 a legion, and 0 asks for every channel at
 * once. For a legion, param is its inst_id; the alliance tests mostly pass the k of the player's
 * own station.
 */
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

std::vector<std::string> Words(const CmdRspChat& page) {
    std::vector<std::string> words;
    for (const Ptr<ChatInfo>& line : page.chat_info) words.push_back(line->word_info->word);
    return words;
}

// The 35 seeded lines come back as 20, 10 and 5. The first request names no range and gets the
// newest lines; the next two walk backwards from the end_index of the page before. Only the last
// page may set is_end.
TEST(ChatRulesTest, AllianceHistoryComesInPagesThatMeetAndSayWhenTheyEnd) {
    SandboxPlayer me({"alliance 2", "alliance-chat 35"});
    const int room = me.Base().position->k;
    const auto newest = me.Ask<CmdRspChat>(CmdReqChat{.chat_type = 2, .param = room});
    ASSERT_TRUE(newest);
    ASSERT_EQ(newest->chat_info.Count(), 20);
    EXPECT_EQ(newest->is_end, 0);
    // The client numbers the lines on from the end index; it asks for older ones before its oldest.
    const int held = newest->end_index + 1;
    // The range runs downwards: begin_index is the oldest line already held and end_index lies ten
    // below it. The clamp to 0 matters on the last page, where fewer than ten lines are left.
    const auto older = me.Ask<CmdRspChat>(
        CmdReqChat{.chat_type = 2, .begin_index = held, .end_index = std::max(0, held - 10), .param = room});
    ASSERT_TRUE(older);
    EXPECT_EQ(older->chat_info.Count(), 10);
    EXPECT_EQ(older->is_end, 0);
    const int older2 = older->end_index + 1;
    const auto oldest = me.Ask<CmdRspChat>(
        CmdReqChat{.chat_type = 2, .begin_index = older2, .end_index = std::max(0, older2 - 10), .param = room});
    ASSERT_TRUE(oldest);
    // What is left, though fewer than asked, and the end of it.
    EXPECT_EQ(oldest->chat_info.Count(), 5);
    EXPECT_EQ(oldest->is_end, 1);
    // Within a page the oldest line comes first, so front() of the oldest page is the start of the
    // history. The two time checks below rely on the same order to show that the pages do not
    // overlap.
    EXPECT_EQ(Words(*oldest).front(), "Welcome aboard, everyone. Read our notice first.");
    EXPECT_LT(oldest->chat_info.Last()->char_time, older->chat_info.First()->char_time);
    EXPECT_LT(older->chat_info.Last()->char_time, newest->chat_info.First()->char_time);
    // Every line says whose alliance its author is in.
    const int alliance = me.LogIn()->union_data->union_id;
    for (const Ptr<ChatInfo>& line : newest->chat_info) {
        EXPECT_EQ(line->union_id, alliance);
        EXPECT_EQ(line->union_nick_name, "SWD");
    }
    // With all channels asked for at once, the reply still stops at 20 of the 35 lines.
    const auto all = me.Ask<CmdRspChat>(CmdReqChat{.chat_type = 0, .param = room});
    EXPECT_EQ(all->chat_info.Count(), 20);
}

TEST(ChatRulesTest, AnAllianceLineReachesItsMembersAlone) {
    SandboxPlayer me({"alliance 1"});
    const int room = me.Base().position->k;
    sandbox::Player stranger = me.GetWorld().CreatePlayer();
    const int mate = me.LogIn()->union_data->user_list.Last()->user_id;
    EXPECT_EQ(
        me.ResultOf(CmdReqChatSay{.chat_type = 2, .word_info = Share(WordInfo{.word = "Wardens only"}), .param = room}),
        sandbox::Result::Ok);
    EXPECT_TRUE(me.ReceivedBy<CmdRspNoticeChat>(mate));
    EXPECT_FALSE(me.ReceivedBy<CmdRspNoticeChat>(stranger.Uin()));
    EXPECT_EQ(me.ReceivedBy<CmdRspNoticeChat>(me.Uin())->chat_info->union_nick_name, "SWD");

    // Nobody speaks for the game: no line in its system channel, and no notice template in a player's words.
    EXPECT_EQ(me.ResultOf(CmdReqChatSay{
                  .chat_type = 3, .word_info = Share(WordInfo{.word = "Server restarts"}), .param = room}),
              sandbox::Result::NotAllowed);
    // The result is not checked here, because the rule shows in the line that is sent out: the
    // word stays, while word_id 7 falls back to 0 and the parameters are dropped.
    me.ResultOf(CmdReqChatSay{
        .chat_type = 1, .word_info = Share(WordInfo{.word = "hi", .word_id = 7, .param = {"x"}}), .param = room});
    const Ptr<WordInfo> said = me.ReceivedBy<CmdRspNoticeChat>(me.Uin())->chat_info->word_info;
    EXPECT_EQ(said->word, "hi");
    EXPECT_EQ(said->word_id, 0);
    EXPECT_TRUE(said->param.Empty());

    // Without an alliance, speaking is refused with NotAllowed, but reading still gets a reply,
    // with an empty page.
    SandboxPlayer loner;
    EXPECT_EQ(loner.ResultOf(CmdReqChatSay{.chat_type = 2, .word_info = Share(WordInfo{.word = "hello"}), .param = 1}),
              sandbox::Result::NotAllowed);
    EXPECT_TRUE(loner.Ask<CmdRspChat>(CmdReqChat{.chat_type = 2, .param = 1})->chat_info.Empty());
}

TEST(ChatRulesTest, ALegionRoomIsItsMembersAlone) {
    SandboxPlayer me({"alliance 2", "legion-target 2"});
    const Ptr<UnionGroupInfo> legion = me.LogIn()->union_data->union_group_info->union_group_list.Last();
    const int other = legion->user_list.Last();
    // Needs a member of the alliance who is not in the legion, since the result of Find is used
    // without a null check.
    const int outsider =
        me.Login()
            .union_data->user_list
            .Find([&](const Ptr<DBUnionUser>& member) { return !legion->user_list.Contains(member->user_id); })
            ->user_id;
    const auto say = [&](int room) {
        return me.ResultOf(
            CmdReqChatSay{.chat_type = 4, .word_info = Share(WordInfo{.word = "Form up"}), .param = room});
    };
    EXPECT_EQ(say(legion->inst_id + 1), sandbox::Result::NotAllowed);
    EXPECT_EQ(say(legion->inst_id), sandbox::Result::Ok);
    EXPECT_TRUE(me.ReceivedBy<CmdRspNoticeChat>(other));
    EXPECT_FALSE(me.ReceivedBy<CmdRspNoticeChat>(outsider));
    // The count of 1 shows that the line refused above was not filed in this room either.
    EXPECT_EQ(me.Ask<CmdRspChat>(CmdReqChat{.chat_type = 4, .param = legion->inst_id})->chat_info.Count(), 1);
    EXPECT_TRUE(me.Ask<CmdRspChat>(CmdReqChat{.chat_type = 4, .param = legion->inst_id + 1})->chat_info.Empty());
    // Asked for every channel, the legion's lines come with the rest.
    EXPECT_EQ(me.Ask<CmdRspChat>(CmdReqChat{.chat_type = 0, .param = me.Base().position->k})->chat_info.Count(), 1);
}

TEST(ChatRulesTest, ATranslationIsTaggedWithItsLanguageAndFiledUnderItsSource) {
    SandboxPlayer me;
    // The reply's key is the source text, not the key sent in the request. The translated text is
    // tagged and HTML-escaped, so "&" becomes "&amp;", while the key keeps the raw characters.
    const auto rsp = me.Ask<CmdRspTranslator>(
        CmdReqTranslator{.trans_info = Share(TranslatorInfo{.to_lan = "de", .src_text = "Fish & <chips>"}),
                         .key = "char_1_2_3_4_de",
                         .type = 1});
    ASSERT_TRUE(rsp);
    EXPECT_EQ(rsp->key, "Fish & <chips>");
    EXPECT_EQ(rsp->trans_info->text, "[de] Fish &amp; &lt;chips&gt;");
    EXPECT_EQ(rsp->trans_info->to_lan, "de");
    EXPECT_EQ(me.ResultOf(CmdReqTranslator{.trans_info = Share(TranslatorInfo{.to_lan = "de"})}),
              sandbox::Result::BadRequest);
}

} // namespace
} // namespace zen
