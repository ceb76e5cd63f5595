/*
 * Checks the mail service's unread counts, the requests it sends, and the way a mail's title and
 * message are made from a template number and parameters. Counts start from the boxes in the login
 * record and move with change notices. The last test leaves the client's service aside and sends
 * letters between two players of a sandbox world.
 */
#include "mail/model/MailService.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MailServiceTest : public GameTest {
protected:
    static Ptr<MailService> Mail() { return MailService::GetInstance(); }
    // A box holds a total and the number already read; unread is the difference.
    static Ptr<DBMailList> Box(int total, int read) { return Share(DBMailList{.total_num = total, .recv_num = read}); }

    static MailVO System(int template_, List<std::string> params) {
        MailVO mail;
        mail.MessageID = template_;
        mail.ParamList = std::move(params);
        return mail;
    }
};

TEST_F(MailServiceTest, CountsComeFromTheCountersAndNeverGoBelowZero) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->home_user_data->db_mail =
        Share(DBMail{.c2c_info = Box(5, 2), .report_info = Box(1, 3), .save_info = Box(4, 0)});
    LogIn(player);
    // 5 - 2 gives 3. The report box gives 1 - 3 = -2, which is shown as 0 and takes nothing from
    // the sum over the boxes. An unknown type such as 9 also counts as 0.
    EXPECT_EQ(Mail()->GetUnReadMailNumByType(1), 3);
    EXPECT_EQ(Mail()->GetUnReadMailNumByType(2), 0);
    EXPECT_EQ(Mail()->GetALLUnReadMailNum(), 3); // the saved box is not counted
    EXPECT_EQ(Mail()->GetTotalMailNumByType(9), 0);

    Receive(CmdRspNoticeMailChange{.mail_info = Share(DBMail{.c2c_info = Box(7, 2), .report_info = Box(1, 1)})});
    const auto& change = *LastEvent(MailService::ON_MAIL_INFO_CHANGE).Data().As<MailEvent>();
    // Unread letters went from 3 to 7 - 2 = 5, so 2 are new. For reports, 0 - (-2) gives 2 as
    // well.
    EXPECT_EQ(change.nNewc2cNum, 2);
    EXPECT_EQ(change.nNewReportNum, 2); // the old count was -2, and is not floored here
    EXPECT_EQ(Mail()->GetUnReadMailNumByType(1), 5);
}

TEST_F(MailServiceTest, EmptyListsSendNothingAndOneUnreadMailIsCounted) {
    LogIn();
    // An empty list returns 0 and sends no request.
    EXPECT_EQ(Mail()->DeleteMail(List<Ptr<MailVO>>{}), 0u);
    EXPECT_EQ(Mail()->ReadMail(List<int>{}, MailType::InBox), 0u);
    EXPECT_THAT(TakeSent(), IsEmpty());
    // A mail that was not marked as read adds 1 to unread_num when it is deleted.
    MailVO unread;
    unread.InstID = 9;
    Mail()->DeleteMail(unread);
    EXPECT_EQ(LastSent<CmdReqDelMail>()->unread_num, 1);
    MailVO letter;
    letter.UID_To = 20001;
    letter.SetTitle("Join us");
    Mail()->SendMail(letter, true);
    EXPECT_EQ(LastSent<CmdReqSendMail>()->type, 1);
    EXPECT_EQ(LastSent<CmdReqSendMail>()->title, "Join us");
    Receive(CmdRspMarkMail{.type = 1});
    EXPECT_THAT(TakeEvents(), IsEmpty()); // marked nothing
}

TEST_F(MailServiceTest, TemplatesFillLowestFirstAndNeverReadWhatTheyPutIn) {
    LogIn();
    EXPECT_EQ(System(23, {"Vega", "#1#"}).Title(), "Victory at Vega");
    // #0# is filled before #1#, and text put in is not searched again. Otherwise the second
    // parameter "#0#" would come out as "Vega".
    EXPECT_EQ(System(25, {"Vega", "#0#"}).Message(), "#0# attacked your station, and was driven off.");
    // A parameter that is itself a text key is looked up first, so com@res6 appears as "Credits".
    EXPECT_EQ(System(22, {"com@res6"}).Title(), "Exploration of Credits");
    EXPECT_EQ(System(49, {"ignored"}).Message(), "The servers are back. Thank you for waiting.");
    // A placeholder without a parameter stays in the text as it is.
    EXPECT_EQ(System(25, {"Vega"}).Message(), "#1# attacked your station, and was driven off.");

    // With a sender's id set and no template number, the parameters are the player's own words:
    // the single one is the message, and the title falls back to a fixed text.
    MailVO player;
    player.UID_From = 7;
    player.ParamList = List<std::string>{"Hello"};
    EXPECT_EQ(player.Title(), "(no subject)");
    EXPECT_EQ(player.Message(), "Hello");
    EXPECT_EQ(player.FromName(), "Unknown commander");

    // The coordinates must be exactly 255 and 255, and the opening bracket is required.
    EXPECT_TRUE(MailVO::HasBattleTitle({"(K:12 X:255 Y:255)"}));
    EXPECT_FALSE(MailVO::HasBattleTitle({"(K:12 X:255 Y:254)"}));
    EXPECT_FALSE(MailVO::HasBattleTitle({"K:12 X:255 Y:255)"}));
    MailVO older, newer;
    older.Date = 100;
    newer.Date = 300;
    // The newer mail compares as smaller, so an ascending sort puts the latest first.
    EXPECT_LT(newer.CompareTo(&older), 0);
    EXPECT_EQ(newer.CompareTo(nullptr), 1);
}

TEST(SandboxMail, ALetterReachesItsReader) {
    SandboxPlayer writer;
    const sandbox::Player reader = writer.GetWorld().CreatePlayer();
    ASSERT_TRUE(writer.Ask<CmdRspSendMail>(
        CmdReqSendMail{.to_uin = reader.Uin(), .content = "Hi", .title = "Hello", .type = 2}));
    // An unknown receiver and the writer's own id are refused alike, and neither attempt adds to
    // the reader's box, which holds just the first letter, still unread.
    EXPECT_EQ(writer.ResultOf(CmdReqSendMail{.to_uin = 424242, .type = 2}), sandbox::Result::NotFound);
    EXPECT_EQ(writer.ResultOf(CmdReqSendMail{.to_uin = writer.Uin(), .type = 2}), sandbox::Result::NotFound);
    EXPECT_EQ(reader.Data().db_mail->c2c_info->total_num, 1);
    EXPECT_EQ(reader.Data().db_mail->c2c_info->recv_num, 0);
    // Sending leaves no copy in the writer's own box, so there is no mail 1 to mark below.
    EXPECT_TRUE(writer.Ask<CmdRspGetMailSimpleInfo>(CmdReqGetMailSimpleInfo{.type = 1})->maileInfo_list.Empty());
    EXPECT_EQ(writer.ResultOf(CmdReqMarkMail{.type = 1, .index = {1}}), sandbox::Result::NotFound);
}

} // namespace
} // namespace zen
