/*
 * Drives the chat strip, the chat window and the tips bubble against a fake server, then checks
 * labels, buttons and outgoing requests. The fixture logs a player in and reports the chat socket
 * connected before a test body runs. Lines arrive as server envelopes, are filed by the chat
 * service and reach the views when frames run, so a check made before Frame, Settle or Pass may
 * still see the old screen. Those calls also move the clock that the send limit, the ticker and
 * the fades depend on.
 */
#include "core/LocalizationConfProxy.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "hud/feedback/GameHint.h"
#include "net/SocketWrapperChat.h"
#include "social/chat/ChatPanel.h"
#include "social/chat/ChatView.h"
#include "social/chat/ChatViewRender.h"
#include "social/chat/NoticePanel.h"
#include "social/model/ChatService.h"
#include "social/model/TranslateService.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class ChatViewsTest : public ViewTest {
protected:
    // Has to differ from kPlayerId and from the blocked author 15 used below, or these lines would
    // count as the player's own or be hidden.
    static constexpr int kOther = 2002;

    // The name and base_k are set before LogIn takes the player. base_k equals the k that Line
    // writes, so lines built here carry the same k as the player.
    ChatViewsTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->user_name = "Adm. Varga";
        player->home_user_data->base_info->base_k = 1;
        LogIn(player);
        SocketWrapperChat::GetInstance()->OnConnectSucess();
    }

    // Needs a login first, because the time comes from Login(). The stamp lies 30 seconds back,
    // and tests shift char_time from there to put lines in order. A player's line has its text in
    // word and template_ 0; a notice leaves word empty and gives a template id, with param filling
    // in the names.
    static Ptr<ChatInfo> Line(int user, std::string word, std::string name = "Kestrel", int template_ = 0) {
        return Share(ChatInfo{.user = user,
                              .word_info = Share(WordInfo{.word = std::move(word), .word_id = template_}),
                              .char_time = Login()->ServerTimeUInt32() - 30,
                              .uer_name = std::move(name),
                              .k = 1});
    }

    // Runs one frame after delivery so the views can react. A test that needs several lines to
    // arrive before a frame runs must deliver them itself, as the ticker and list limit tests do.
    void Push(ChatType channel, const Ptr<ChatInfo>& line) {
        Server().Deliver(MakeEnvelope(CmdRspNoticeChat{.chat_type = int(channel), .chat_info = line}));
        Frame();
    }

    // The label has to exist, since the result of At is used at once. Checks that a node is gone
    // use Scene::Find instead.
    static std::string Text(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
    static Ref<ChatView> Window() { return Scene::FindComponent<ChatView>(); }
    // Counts the lines in the data provider, not the rows drawn. An open window without a provider
    // counts as 0, but there has to be a window.
    static int Rows() {
        return Window()->ChatList()->dataProvider() ? Window()->ChatList()->dataProvider()->Count() : 0;
    }
};

TEST_F(ChatViewsTest, TheStripShowsTheNewestLineWithItsChannelAndADotUntilChatOpens) {
    EnterMainScreen();
    EXPECT_FLOAT_EQ(At("ChatPanel")->GetComponent<FadeGroup>()->Alpha(), 1);
    Push(ChatType::WordChannel, Line(kOther, "Anyone near the Ceto belt?"));
    Settle();
    EXPECT_EQ(Text("ChatPanel/TextPanel"), "<color=#E3B015FF>World</color> - <color=#CE8635FF>Kestrel</color>: "
                                           "Anyone near the Ceto belt?");
    EXPECT_TRUE(At("ChatPanel/Button/Panel")->IsActive());
    Shot("chat-strip");

    Tap("ChatPanel/Button");
    Settle();
    ASSERT_TRUE(Window());
    // Opening the chat clears the dot. The one row comes from a line that arrived before the
    // window existed, so the window must fill itself from what the service has filed.
    EXPECT_FALSE(Scene::Find("ChatPanel/Button/Panel"));
    EXPECT_EQ(Rows(), 1);
    Shot("chat-window");
}

TEST_F(ChatViewsTest, TheWindowTellsOwnLinesFromOthersNoticesAndGuides) {
    Push(ChatType::WordChannel, Line(kOther, "Anyone near the Ceto belt? I could use an escort for a convoy of "
                                             "crystal haulers, three jumps, paying well."));
    Push(ChatType::WordChannel, Line(kPlayerId, "On my way.", "Adm. Varga"));
    // User 0 and an empty word make this a notice: the text comes from template 1001 and the two
    // parameters.
    const Ptr<ChatInfo> notice = Line(0, "", "", 1001);
    notice->word_info->param = {"Kestrel", "5"};
    Push(ChatType::SystemChannel, notice);
    ChatService::GetInstance()->InsertLocalMsg(1);
    ChatView::Create();
    Settle();
    // The opening tab shows both player lines and the system notice, 2 + 1 = 3. The system tab
    // further down holds the notice and the guide's line, 2, and has no input panel.
    EXPECT_EQ(Rows(), 3); // the guide speaks in the system channel alone
    Shot("chat-kinds");
    Tap("Tabs/Tab_System");
    Settle();
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(Scene::Find("ChatView(Clone)/Panel/Column/InputPanel"));
    Shot("chat-system");
}

TEST_F(ChatViewsTest, NoticesTickByWholeWhileTheStripKeepsThePlayersLine) {
    EnterMainScreen();
    Push(ChatType::WordChannel, Line(kOther, "o7"));
    // Delivers without running a frame, so the three notices are waiting together before the
    // ticker can show the first.
    const auto notice = [&](std::string name) {
        const Ptr<ChatInfo> line = Line(0, "", "", 1002);
        line->word_info->param = {std::move(name), "x"};
        Server().Deliver(MakeEnvelope(CmdRspNoticeChat{.chat_type = int(ChatType::SystemChannel), .chat_info = line}));
    };
    notice("Ana"); // "Ana has completed x." is 20 long
    notice("B");
    notice("Corvinus");
    Frame();
    const auto ticker = [] { return Text("ChatPanel/Button/NoticePanel/Text"); };
    // Readings fall at about 0.9, 1.9 and 2.9 seconds, one whole notice each, in order of arrival.
    // The third is still up at 4.4 and gone by 5.4.
    Pass(0.9);
    EXPECT_EQ(ticker(), "Ana has completed x.");
    // A system notice must not replace the last player's line on the strip, even while the ticker
    // runs.
    EXPECT_THAT(Text("ChatPanel/TextPanel"), testing::EndsWith("Kestrel</color>: o7"));
    Pass(1);
    EXPECT_EQ(ticker(), "B has completed x.");
    Pass(1);
    EXPECT_EQ(ticker(), "Corvinus has completed x.");
    Pass(1.5); // the last stays longer
    EXPECT_TRUE(Scene::Find("ChatPanel/Button/NoticePanel"));
    Pass(1);
    EXPECT_FALSE(Scene::Find("ChatPanel/Button/NoticePanel"));
}

TEST_F(ChatViewsTest, OtherPlayersLinesOnTheStripAreTranslatedAndOwnLinesNever) {
    LocalizationConfProxy::GetInstance()->SetIsTranslateEnable(true);
    EnterMainScreen();
    // The own line goes first on purpose: with no translator request sent so far, an empty Last
    // proves that it caused none. After the second push that check would no longer tell the two
    // lines apart.
    Push(ChatType::WordChannel, Line(kPlayerId, "Guten Morgen", "Adm. Varga"));
    Frame();
    EXPECT_FALSE(Server().Last<CmdReqTranslator>());
    Push(ChatType::WordChannel, Line(kOther, "Bonjour"));
    Frame();
    ASSERT_TRUE(Server().Last<CmdReqTranslator>());
    EXPECT_EQ(Server().Last<CmdReqTranslator>()->trans_info->src_text, "Bonjour");
    // The reply is matched to its line by key, which repeats the source text. The strip then swaps
    // the message and keeps the writer's name in front.
    Server().Deliver(MakeEnvelope(CmdRspTranslator{
        .trans_info = Share(TranslatorInfo{.text = "Good morning", .to_lan = "en"}), .param = "fr", .key = "Bonjour"}));
    Frame();
    EXPECT_THAT(Text("ChatPanel/TextPanel"), testing::EndsWith("Kestrel</color>: Good morning"));
}

TEST_F(ChatViewsTest, TheStripFadesWithTheChatConnection) {
    EnterMainScreen();
    SocketWrapperChat::GetInstance()->OnDisconnect();
    // The fade takes time, so the alpha is read after a second. The button has to be disabled as
    // well, since a node with alpha 0 could otherwise still be pressed.
    Pass(1);
    EXPECT_FLOAT_EQ(At("ChatPanel")->GetComponent<FadeGroup>()->Alpha(), 0);
    EXPECT_FALSE(At("ChatPanel/Button")->GetComponent<Button>()->Interactable());
    SocketWrapperChat::GetInstance()->OnConnectSucess();
    Pass(1);
    EXPECT_FLOAT_EQ(At("ChatPanel")->GetComponent<FadeGroup>()->Alpha(), 1);
    EXPECT_TRUE(At("ChatPanel/Button")->GetComponent<Button>()->Interactable());
}

TEST_F(ChatViewsTest, AGuidesChainPlaysInTheBubbleLineByLine) {
    EnterMainScreen();
    // One call starts the whole chain: the first line is up after 1 second, the second after 5,
    // and the bubble has closed by 9.
    ChatService::GetInstance()->InsertLocalMsg(1);
    Pass(1);
    EXPECT_THAT(Text("TipsPanel/Panel/Text"), testing::HasSubstr("the station answers to you now"));
    EXPECT_TRUE(Scene::Find("TipsPanel/Panel/HeadBG/InstanceTipsHead_1(Clone)"));
    Pass(4);
    EXPECT_THAT(Text("TipsPanel/Panel/Text"), testing::HasSubstr("Every building can grow"));
    Shot("chat-tips");
    Pass(4);
    EXPECT_FALSE(Scene::Find("TipsPanel"));
}

TEST_F(ChatViewsTest, TheOpeningTabIsClampedAndRemembered) {
    // Out of range requests go to the nearest end: 7 opens the last tab, the legion channel, and
    // -1 the first, the world channel, while 3 is valid and stays. The index is static and read by
    // the next window, so each round sets it before Create and destroys the old window before
    // going on.
    for (const auto& [asked, channel] : std::vector<std::pair<int, ChatType>>{
             {7, ChatType::LegionChannel}, {-1, ChatType::WordChannel}, {3, ChatType::SystemChannel}}) {
        ChatView::SetTabIndex(asked);
        ChatView::Create();
        Settle();
        EXPECT_EQ(Window()->CurrentChannel(), channel) << asked;
        Window()->Destroy();
        Settle();
    }
    // ChannelOfTab does not clamp like SetTabIndex: an unknown tab such as 9 gives the world
    // channel, not the last tab.
    EXPECT_EQ(ChatView::ChannelOfTab(9), ChatType::WordChannel);
}

TEST_F(ChatViewsTest, SendingTrimsNothingButWaitsFiveSecondsBetweenLines) {
    Pass(6); // the limit counts from the game's start
    ChatView::Create();
    Settle();
    const Ref<InputField> input = At("ChatView(Clone)/Panel/Column/InputPanel/InputField")->GetComponent<InputField>();
    const auto send = At("ChatView(Clone)/Panel/Column/InputPanel/SendBtn")->GetComponent<Button>();
    // Spaces alone do not enable the button, yet spaces around real text are kept. Ending the edit
    // strips the tags, so " o7 <b>all</b> " becomes " o7 all ", and that is what goes out.
    input->SetText("   ");
    EXPECT_FALSE(send->Interactable());
    input->SetText(" o7 <b>all</b> ");
    EXPECT_TRUE(send->Interactable());
    Window()->OnEndEdit(input->Text());
    EXPECT_EQ(input->Text(), " o7 all ");
    Window()->OnSendBtnClick();
    ASSERT_TRUE(LastSent<CmdReqChatSay>());
    EXPECT_EQ(LastSent<CmdReqChatSay>()->word_info->word, " o7 all ");
    EXPECT_EQ(input->Text(), "");

    // At 4.9 seconds the send is refused: no second request, the text stays in the field and a
    // hint is queued. After 0.3 more the gap is over 5 seconds and the same text goes out without
    // being typed again.
    Pass(4.9);
    input->SetText("again");
    Window()->OnSendBtnClick();
    EXPECT_EQ(Server().All<CmdReqChatSay>().Count(), 1);
    EXPECT_EQ(input->Text(), "again");
    Frame();
    EXPECT_EQ(GameHint::QueueLength(), 1);
    Pass(0.3);
    Window()->OnSendBtnClick();
    EXPECT_EQ(Server().All<CmdReqChatSay>().Count(), 2);
}

TEST_F(ChatViewsTest, OlderHistoryShowsWhatTheServiceFiledInTimeOrder) {
    Login()->Home()->base_info->black_form = {0, 15, 0, 0};
    const Ptr<ChatInfo> live = Line(kOther, "live line");
    // Pushes a copy, so that the history reply can later bring the same line as a different
    // object. The repeat must be recognised by its content, not by its pointer.
    Push(ChatType::WordChannel, Share(ChatInfo(*live)));
    ChatView::Create();
    Settle();
    ASSERT_EQ(Rows(), 1);
    const Ptr<ChatInfo> early = Line(kOther, "early");
    // Counted back from now, the stamps are about 630 seconds for early, 330 for blocked, 130 for
    // unknownTitle and 30 for the live line. With the blocked one dropped, that is the order
    // expected on screen.
    early->char_time -= 600;
    const Ptr<ChatInfo> blocked = Line(15, "from a blocked author");
    blocked->char_time -= 300;
    const Ptr<ChatInfo> unknownTitle = Line(kOther, "with a title from a newer table");
    unknownTitle->char_time -= 100;
    unknownTitle->title_id = 987654;
    Window()->OnLoadBtnClick();
    // Out of order, with a blocked author and a repeat of the live line.
    Server().Deliver(MakeEnvelope(CmdRspChat{.chat_type = 1,
                                             .begin_index = 10,
                                             .end_index = 7,
                                             .chat_info = {unknownTitle, blocked, early, Share(ChatInfo(*live))}}));
    Settle();
    List<std::string> shown;
    for (const Value& line : *Window()->ChatList()->dataProvider()) shown.Add(line.As<ChatVO>()->Message());
    EXPECT_THAT(shown, ElementsAre("early", "with a title from a newer table", "live line"));
    // Every row is drawn, the one without a known title too.
    const List<Ref<ChatViewRender>> rows = Scene::FindComponents<ChatViewRender>();
    ASSERT_EQ(rows.Count(), 3);
    for (const Ref<ChatViewRender>& row : rows) {
        // The title panel stays hidden for the two lines without a title and for id 987654, which
        // has no table entry. The message check shows that the failed lookup did not stop the row
        // from being filled.
        EXPECT_FALSE(row->GetNode()->Find("Body/TitleRow/TitlePanel")->ActiveSelf());
        EXPECT_NE(row->GetNode()->Find("Body/Bubble/Text_Message")->GetComponent<Label>()->Text(), "");
    }
}

TEST_F(ChatViewsTest, WithTheChatDownNothingIsLostOrAwaited) {
    // Gets past the send limit first, so that the refusal below can only be due to the chat being
    // down.
    Pass(6);
    ChatView::Create();
    Settle();
    Server().SetChatUp(false);
    const Ref<InputField> input = At("ChatView(Clone)/Panel/Column/InputPanel/InputField")->GetComponent<InputField>();
    input->SetText("still here");
    Window()->OnSendBtnClick();
    EXPECT_EQ(input->Text(), "still here");
    EXPECT_FALSE(LastSent<CmdReqChatSay>());

    // No reply can come while the chat is down, so the loading sign must not stay up waiting for
    // one.
    Window()->OnLoadBtnClick();
    Frame();
    EXPECT_FALSE(Scene::Find("ChatView(Clone)/Panel/Column/Messages/ChatConnectLoading"));
}

TEST_F(ChatViewsTest, TheListKeepsTheNewestFiveHundredLines) {
    ChatView::Create();
    Settle();
    // Delivers a full list before a single frame runs. Adding i to the time keeps the lines in
    // order, one second apart.
    for (int i = 0; i < ChatView::MAX_CHAT_RENDER; ++i) {
        const Ptr<ChatInfo> line = Line(kOther, "line " + std::to_string(i));
        line->char_time += i;
        Server().Deliver(MakeEnvelope(CmdRspNoticeChat{.chat_type = 1, .chat_info = line}));
    }
    Frame();
    EXPECT_EQ(Rows(), ChatView::MAX_CHAT_RENDER);
    Push(ChatType::WordChannel, Line(kOther, "one too many"));
    EXPECT_EQ(Rows(), ChatView::MAX_CHAT_RENDER);
    EXPECT_EQ(Window()->ChatList()->dataProvider()->First().As<ChatVO>()->Message(), "line 1");
}

TEST_F(ChatViewsTest, AnEmptyAllianceChannelAsksForHistoryTwiceAtMostAndNeverWithoutAnAlliance) {
    ChatView::SetTabIndex(2);
    ChatView::Create();
    Settle();
    // The alliance tab is open, but without an alliance there is no history to request.
    EXPECT_EQ(Server().All<CmdReqChat>().Count(), 0);
    Window()->Destroy();
    Settle();

    // The alliance id is set in the login data and in the home data, and a new window is opened so
    // that both are in place when the tab is shown.
    Login()->LoginInfo()->union_data.Ensure().union_id = 30001;
    Login()->Home()->union_user_info.Ensure().union_id = 30001;
    ChatView::SetTabIndex(2);
    ChatView::Create();
    Settle();
    EXPECT_EQ(Server().All<CmdReqChat>().Count(), 1);
    EXPECT_TRUE(At("ChatView(Clone)/Panel/Column/Messages/ChatConnectLoading")->IsActive());
    Server().Deliver(MakeEnvelope(CmdRspChat{.chat_type = 2, .is_end = 1}));
    Frame();
    EXPECT_FALSE(Scene::Find("ChatView(Clone)/Panel/Column/Messages/ChatConnectLoading"));
    EXPECT_FALSE(Scene::Find("ChatView(Clone)/Panel/Column/Messages/LoadBtn")); // nothing older
    // An empty final reply leaves the channel empty, so coming back may ask again. Two more visits
    // add just one request, 1 + 1 = 2. The count covers requests for every channel, so the
    // switches to tab 0 must not ask either.
    for (const int tab : {0, 2, 0, 2}) {
        Window()->OnTabChangeEvent(tab);
        Pass(0.3);
    }
    EXPECT_EQ(Server().All<CmdReqChat>().Count(), 2);
}

} // namespace
} // namespace zen
