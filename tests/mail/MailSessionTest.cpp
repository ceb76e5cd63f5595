/*
 * Feeds the mail session made-up server replies and checks the list it builds, the requests it
 * sends and the events it raises. A test opens a box with CreateSession, answers with Page, then
 * reads mails back through Loaded or by place. The session is one shared object, so SetUp
 * initialises it after the login and TearDown disposes of it. Replies count only for the box that
 * is open, which is why each Page call names a box type.
 */
#include "mail/views/MailSession.h"
#include "support/game/GameTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MailSessionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LogIn();
        Session()->Initialize();
    }
    void TearDown() override {
        // Asks for a session that already exists and disposes of it before the base fixture is
        // taken down; with none there is nothing to do.
        if (const auto session = MailSession::Existing()) session->Dispose();
        GameTest::TearDown();
    }

    static Ptr<MailSession> Session() { return MailSession::GetInstance(); }

    static Ptr<MailInfo> Mail(int inst, uint32_t time, int from = 0) {
        return Share(MailInfo{.inst_id = inst, .from_uin = from, .word_id = 49, .param = {"x"}, .create_time = time});
    }

    // Places in a box count downwards, so begin is the higher number and end the lower: 8 to 6 are
    // three mails of a box of eight.
    void Page(int box, List<Ptr<MailInfo>> mails, int total, int begin, int end) {
        Receive(CmdRspGetMailSimpleInfo{
            .maileInfo_list = std::move(mails), .type = box, .having_num = total, .begin = begin, .end = end});
    }

    static List<int> Loaded() {
        List<int> ids;
        for (const Ptr<MailVO>& mail : Session()->pMailVOList()) ids.Add(mail->InstID);
        return ids;
    }
};

TEST_F(MailSessionTest, PagesMergeWithoutRepeatsNewestFirstAndCountDown) {
    Session()->CreateSession(MailType::Report);
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->type, 2);
    // A begin of 0 asks for the first page, before the client knows how many mails the box holds.
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->begin, 0);
    Page(1, {Mail(99, 900)}, 1, 1, 1); // another box
    EXPECT_THAT(Loaded(), IsEmpty());

    Page(2, {Mail(1, 100), Mail(2, 300)}, 12, 10, 9);
    Session()->LoadMore();
    // The last page ended at 9, so the next request runs from 9 down to 5, which is five places.
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->begin, 9);
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->end, 5);
    Page(2, {Mail(3, 200), Mail(2, 999)}, 12, 3, 1);
    // Newest first by create time: mail 2 at 300, mail 3 at 200, mail 1 at 100.
    EXPECT_THAT(Loaded(), ElementsAre(2, 3, 1));
    EXPECT_EQ(Session()->GetMailVOByIndex(1)->Date, 300u); // the repeat from the later page was dropped
    EXPECT_EQ(Session()->GetMailVOByIndex(3)->Index, 3);
    // Places start at 1. With three mails loaded, 0 and 4 both give null rather than an error.
    EXPECT_FALSE(Session()->GetMailVOByIndex(4));
    EXPECT_FALSE(Session()->GetMailVOByIndex(0));
    EXPECT_FALSE(Session()->IsLoadALLMessage());
    Session()->LoadMore();
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->begin, 2);
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->end, 1);
}

TEST_F(MailSessionTest, SendersAreSummarisedInOneRequestThenTheirAlliances) {
    Session()->CreateSession(MailType::InBox);
    // Sender 501 wrote two of the three mails but is asked about once.
    Page(1, {Mail(1, 100, 501), Mail(2, 200, 502), Mail(3, 300, 501)}, 3, 1, 1);
    const auto asked = LastSent<CmdReqGetUserSimpleInfo>();
    EXPECT_THAT(asked->uin_list, ElementsAre(501, 502));

    TakeEvents();
    Receive(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Share(UserSimpleInfo{.uin = 501, .union_id = 0})}},
            asked->trans_id + 1); // someone else's answer
    // The general event still goes out for a reply with a foreign trans_id, but the session does
    // not take its data or ask for alliances.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_GET_USER_SIMPLE_INFO"));
    Refuse(CmdID::RspGetUserSimpleInfo, 1, asked->trans_id + 1); // and someone else's refusal
    EXPECT_FALSE(Alert::HasInstance());
    Receive(CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Share(UserSimpleInfo{.uin = 501, .union_id = 7}),
                                                               Share(UserSimpleInfo{.uin = 502, .union_id = 0})},
                                    .trans_id = asked->trans_id},
            asked->trans_id);
    // The alliance ids follow the order of the user reply, and the 0 of a sender without an
    // alliance is sent along.
    EXPECT_THAT(LastSent<CmdReqGetUnionSimpleInfo>()->union_id_list, ElementsAre(7, 0));
    Receive(CmdRspGetUnionSimpleInfo{.union_simple_info_list = {Share(UnionSimpleInfo{.union_id = 7})}});
    // Newest first puts mails 3, 2 and 1 at places 1, 2 and 3. Places 1 and 3 are both from 501,
    // so one alliance record serves both.
    EXPECT_EQ(Session()->GetMailVOByIndex(1)->UnionSimpleInfo->union_id, 7);
    EXPECT_EQ(Session()->GetMailVOByIndex(3)->UnionSimpleInfo->union_id, 7);
    EXPECT_FALSE(Session()->GetMailVOByIndex(2)->UnionSimpleInfo);
    EXPECT_EQ(Session()->GetMailVOByIndex(2)->UserSimpleInfo->uin, 502);
}

TEST_F(MailSessionTest, SelectionAndDeletion) {
    Session()->CreateSession(MailType::InBox);
    Page(1, {Mail(1, 100), Mail(2, 200), Mail(3, 300)}, 8, 8, 6);
    Session()->SelectALL();
    EXPECT_EQ(Session()->nSelectCount(), 8); // the whole box, more than is loaded
    // Tapping a mail while all are selected ends select-all and leaves the other loaded mails
    // chosen: three loaded less mail 3 gives 2 and 1.
    Session()->SelectMail(*Session()->GetMailVOByIndex(1));
    EXPECT_EQ(Session()->nSelectCount(), 2);
    Session()->DeleteSelected();
    EXPECT_THAT(LastSent<CmdReqDelMail>()->index, ElementsAre(2, 1));

    Session()->SelectALL();
    Session()->DeleteSelected();
    // With select-all on, the request carries no ids, not even those of the loaded mails.
    EXPECT_THAT(LastSent<CmdReqDelMail>()->index, IsEmpty());
    EXPECT_EQ(LastSent<CmdReqDelMail>()->unread_num, 0);

    EXPECT_FALSE(Session()->IsKnownEmpty());
    Receive(CmdRspDelMail{.type = 1, .index = {3}, .having_num = 7});
    EXPECT_THAT(Loaded(), ElementsAre(2, 1));
    // The page ended at 6; one mail fewer in the box moves that end down to 5.
    EXPECT_EQ(Session()->nEndIndex(), 5);
    // The places close up, so next and previous step one mail at a time.
    EXPECT_EQ(Session()->GetMailVOByIndex(1)->Index, 1);
    EXPECT_EQ(Session()->GetMailVOByIndex(2)->Index, 2);
    EXPECT_EQ(Session()->nSelectCount(), 7); // the flag stays, the ids went
    TakeEvents();
    // The reply names no ids, yet a having_num of 0 clears the two mails still loaded.
    Receive(CmdRspDelMail{.type = 1, .having_num = 0});
    EXPECT_THAT(Loaded(), IsEmpty());
    EXPECT_TRUE(Session()->IsKnownEmpty());
    EXPECT_EQ(Session()->nStartIndex(), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_DELETE_MAIL_SUCCESS", "ON_SESSION_CHANGE", "ON_SELECT_CHANGE"));
}

TEST_F(MailSessionTest, ReadAndSaveRepliesMarkOnlyLoadedMailsOfTheBox) {
    Session()->CreateSession(MailType::InBox);
    Page(1, {Mail(1, 100), Mail(2, 200)}, 2, 1, 1);
    Receive(CmdRspMarkMail{.type = 1, .index = {1}});
    // The reply names mails by inst_id, not by place. Mail 1 is the older one and so stands at
    // place 2.
    EXPECT_TRUE(Session()->GetMailVOByIndex(2)->IsReaded());
    EXPECT_FALSE(Session()->GetMailVOByIndex(1)->IsReaded());
    TakeEvents();
    // Mail 5 is not loaded: the success event still goes out, and nothing in the list changes.
    Receive(CmdRspSaveMail{.type = 1, .index = 5});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_SAVE_MAIL_SUCCESS"));
    Receive(CmdRspSaveMail{.type = 1, .index = 2});
    EXPECT_TRUE(Session()->GetMailVOByIndex(1)->IsSaved);
}

} // namespace
} // namespace zen
