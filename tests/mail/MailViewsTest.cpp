/*
 * Runs the mail views in a scene against made-up server replies, tapping real nodes and reading
 * back labels, rows and sent requests. A typical test creates MailView, lets it settle so that its
 * own first request goes out, answers with Page and settles again before it looks at the rows.
 * Requests pile up between steps, so TakeSent empties the record before a tap whose requests
 * matter. The last tests cover what must not leak from one view or mail to another, such as
 * bookmark sharing and late translations.
 */
#include "core/FontColor.h"
#include "core/LocalizationConfProxy.h"
#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Label.h"
#include "mail/model/MailService.h"
#include "mail/model/MapMarkShareSession.h"
#include "mail/model/MapMarkVO.h"
#include "mail/views/MailMessageView.h"
#include "mail/views/MailSession.h"
#include "mail/views/MailView.h"
#include "mail/views/MailWriteView.h"
#include "net/SocketWrapperChat.h"
#include "social/chat/ChatView.h"
#include "support/game/ViewTest.h"
#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::IsEmpty;

constexpr int kFriend = 4242;

class MailViewsTest : public ViewTest {
protected:
    MailViewsTest() {
        LogIn();
        // The first field is the limit of the inbox. At 2, two letters are enough to fill it and
        // turn the label red; this is set before a view is created.
        ParamConfProxy::GetInstance()->SetParam("email_max_limit_client", "2|50|50|50");
    }

    // The age is counted back from the login time, so a larger age is an older letter: Letter(2,
    // 30) is listed above Letter(1, 60).
    static Ptr<MailInfo> Letter(int inst, uint32_t age, bool read = false) {
        return Share(MailInfo{.inst_id = inst,
                              .from_uin = kFriend,
                              .param = {fmt::format("Letter {}", inst), "Meet me at the gate."},
                              .index = inst,
                              .create_time = kLoginTime - age,
                              .read_flag = read ? 1 : 0});
    }

    void Page(int box, List<Ptr<MailInfo>> mails, int total) {
        // Counted before the list is moved into the reply below, since a moved-from list can no
        // longer be relied on for its size. Two mails of a box of three give begin 3 and end 2.
        const int count = mails.Count();
        Receive(CmdRspGetMailSimpleInfo{.maileInfo_list = std::move(mails),
                                        .type = box,
                                        .having_num = total,
                                        .begin = total,
                                        .end = total - count + 1});
        Pass(0.3);
    }

    static List<Ref<ARender>> Rows() {
        return At("MailView(Clone)/Panel/Panel/Panel_Read/Panel/Mask/Viewport/Content")
            ->GetComponent<SimpleVList>()
            ->Rows();
    }
    // A missing node and an inactive one both read as hidden, so a path used in a negative check
    // has to follow any change in the view's node tree.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = At("MailView(Clone)")->Find(fmt::format("Panel/Panel/{}", path));
        return node && node->IsActive();
    }
    // Looks at the panel's own switch and not at its parents, so the answer does not depend on
    // whether the row's parents are active.
    static bool Highlighted(const Ref<ARender>& row) { return row->GetNode()->Find("Panel_1")->ActiveSelf(); }
};

TEST_F(MailViewsTest, TheInboxLoadsByItselfAndAFullBoxShowsItsLimitInRed) {
    MailView::Create();
    Settle();
    ASSERT_TRUE(LastSent<CmdReqGetMailSimpleInfo>());
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->type, 1);
    EXPECT_EQ(LastSent<CmdReqGetMailSimpleInfo>()->begin, 0);
    // No page has arrived yet, so the view shows its loading sign; the reply below takes it away.
    EXPECT_TRUE(Shown("Panel_Read/Panel/Loading"));

    Page(1, {Letter(1, 60), Letter(2, 30, true)}, 2);
    Settle();
    Shot("mail-inbox");
    ASSERT_EQ(Rows().Count(), 2);
    EXPECT_FALSE(Shown("Panel_Read/Panel/Loading"));
    EXPECT_FALSE(Shown("Panel_Read/Panel/NoMessage"));
    EXPECT_FALSE(Shown("Panel_Read/Panel/Mask/Viewport/Content/Button")); // the whole box is loaded
    const Ref<Label> limit = At("MailView(Clone)/Panel/Panel/Panel_Read/Foot/Limit")->GetComponent<Label>();
    EXPECT_EQ(limit->Text(), "(2/2)");
    EXPECT_EQ(limit->GetColor(), FontColorExtensionMethods::GetColor(FontColor::LIGHTRED));
}

TEST_F(MailViewsTest, OpeningMailsReadsTheUnreadOneAndMovesTheHighlight) {
    MailView::Create();
    Settle();
    Page(1, {Letter(1, 60), Letter(2, 30, true)}, 3);
    Settle();
    EXPECT_TRUE(Shown("Panel_Read/Panel/Mask/Viewport/Content/Button")); // one more is on the server
    // Drops the requests made while opening, so that what is checked next comes from the tap
    // alone.
    TakeSent();
    // Row 1 is letter 1, the older and unread one; row 0 is letter 2, which arrives already read.
    Tap(Rows()[1]->GetNode()->Find("Panel_2"));
    Settle();
    ASSERT_TRUE(LastSent<CmdReqMarkMail>());
    EXPECT_EQ(LastSent<CmdReqMarkMail>()->index, List<int>{1});
    EXPECT_TRUE(Highlighted(Rows()[1]));

    TakeSent();
    Tap(Rows()[0]->GetNode()->Find("Panel_2"));
    Settle();
    Shot("mail-open");
    EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqMarkMail))); // already read
    EXPECT_TRUE(Highlighted(Rows()[0]));
    // Only one row carries the highlight: opening row 0 must also take it off row 1.
    EXPECT_FALSE(Highlighted(Rows()[1]));
}

TEST_F(MailViewsTest, DeletingAllAsksFirstUnlessTheBoxIsKnownToBeEmpty) {
    MailView::Create();
    Settle();
    /// Taps delete-all: whether it asked; it never sends at once.
    const auto deleteAll = [this] {
        TakeSent();
        Tap("MailView(Clone)/Panel/Panel/Panel_Read/Foot/DeleteAll");
        Settle();
        EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqDelMail)));
        const bool asked = Alert::HasInstance();
        // The alert is closed with back and not confirmed, so nothing is deleted and the next call
        // does not mistake an old alert for a new one.
        if (asked) PressBack();
        Settle();
        return asked;
    };
    EXPECT_TRUE(deleteAll()) << "the page is still on its way: the list is empty, the box perhaps not";
    Page(1, {Letter(1, 60)}, 1);
    Settle();
    EXPECT_TRUE(deleteAll());

    Tap("MailView(Clone)/Panel/Panel/Panel_Read/Tabs/Tab_2");
    Settle();
    // The second tab shows the box of type 3, so the reply has to carry 3 and not the tab's
    // number. A total of 0 is what makes the box known to be empty.
    Page(3, {}, 0);
    Settle();
    EXPECT_TRUE(Shown("Panel_Read/Panel/NoMessage"));
    EXPECT_FALSE(deleteAll()) << "nothing to delete";
}

TEST_F(MailViewsTest, ClosingAMailLeavesBookmarkSharingToTheChat) {
    SocketWrapperChat::GetInstance()->OnConnectSucess();
    ChatView::Create();
    Settle();
    const Ref<MailWriteView> mail = MailWriteView::create();
    Settle();
    // The write view is destroyed while the chat stays open. Its going must not take away the link
    // by which the share session below reaches the chat.
    mail->GetNode()->Destroy();
    Settle();
    const auto mark = New<MapMarkVO>();
    mark->pos = Share(Position{.k = 1, .s = 12, .x = 40, .y = 40});
    MapMarkShareSession::GetInstance()->SetSendAPos(mark);
    ASSERT_TRUE(LastSent<CmdReqChatSay>());
    // The sent message carries the position of the mark, which shows that the share went out whole
    // and not as an empty chat line.
    EXPECT_EQ(LastSent<CmdReqChatSay>()->word_info->pos->s, 12);
}

TEST_F(MailViewsTest, ALateTranslationStaysWithItsOwnMail) {
    // Translation is switched on and its target language set before the view exists, so the mail
    // opens with both in place.
    LocalizationConfProxy::GetInstance()->SetIsTranslateEnable(true);
    Preferences::SetString(LocalizationConfProxy::kTargetCodeKey, "de");
    SocketWrapperChat::GetInstance()->OnConnectSucess();
    MailView::Create();
    Settle();
    const Ptr<MailInfo> second = Letter(2, 30, true);
    // Letters share one body by default. This one needs its own, or the text checks below could
    // not tell the two mails apart, nor could the source text that serves as the translation's
    // key.
    second->param = {"Letter 2", "The ore is in."};
    Page(1, {Letter(1, 60, true), second}, 2);
    Settle();
    Tap(Rows()[0]->GetNode()->Find("Panel_2"));
    Settle();
    const Ref<MailMessageView> message = Scene::FindComponent<MailMessageView>();
    ASSERT_TRUE(message);
    const auto text = [&] {
        return message->GetNode()->Find("Body/Viewport/Content/Text")->GetComponent<Label>()->Text();
    };
    // Kept before the language is switched, as the text that the second mail must differ from.
    const std::string first = text();
    message->SwitchLanguage();
    const auto asked = Server().Last<CmdReqTranslator>();
    ASSERT_TRUE(asked);

    // Next shows the other mail before the first one's translation is in.
    message->OnNextBtnClick();
    Settle();
    ASSERT_NE(text(), first);
    const std::string shown = text();
    // The answer's key is the source text of the request, which ties it to the first mail although
    // the second is now on show.
    Server().Deliver(
        MakeEnvelope(CmdRspTranslator{.trans_info = Share(TranslatorInfo{.text = "Am Tor.", .to_lan = "de"}),
                                      .param = "en",
                                      .key = asked->trans_info->src_text}));
    Settle();
    EXPECT_EQ(text(), shown);
    // Switching the language on the second mail must not bring up a translation stored for the
    // first.
    message->SwitchLanguage();
    Settle();
    EXPECT_NE(text(), "Am Tor.") << "the first mail's translation is not the second's";
}

TEST_F(MailViewsTest, ARowShowsItsWholeTitleAndLeavesTheCutToItsLabel) {
    MailView::Create();
    Settle();
    const Ptr<MailInfo> letter = Letter(1, 60);
    // The title is changed before the letter is sent, so the row is built from the long text at
    // once.
    letter->param[0] = "Twenty characters!!!";
    Page(1, {letter}, 1);
    Settle();
    ASSERT_EQ(Rows().Count(), 1);
    // A row has two looks, one for the highlighted state, each with its own title label. Both must
    // hold all twenty characters, because shortening is a matter of drawing and not of the stored
    // text.
    for (const char* look : {"Panel_1", "Panel_2"}) {
        const Ref<Node> title = Rows().First()->GetNode()->Find(fmt::format("{}/Text_Title", look));
        EXPECT_EQ(title->GetComponent<Label>()->Text(), "Twenty characters!!!") << look;
    }
}

} // namespace
} // namespace zen
