/*
 * Opens the social windows on a fake server: chat rows and their menu, the black list, profiles,
 * rankings, the rolling bar, translation settings and pop-up notices. Each test calls Start first,
 * which shapes the player, logs in and connects the chat. Windows that name other players load
 * their summaries through a queue, so a test passes about 1.5 seconds for the request to go out,
 * calls AnswerSummaries, and lets the view settle before reading it. Requests are checked on the
 * fake server, and replies are delivered by hand.
 */
#include "core/FontColor.h"
#include "core/LocalizationConfProxy.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/SizeFitter.h"
#include "net/SocketWrapperChat.h"
#include "social/blacklist/BlackListView.h"
#include "social/chat/ChatView.h"
#include "social/chat/ChatViewRender.h"
#include "social/chat/NoticeView.h"
#include "social/chat/RollNoticeBarScript.h"
#include "social/chat/TranslateSettingView.h"
#include "social/model/BlackListService.h"
#include "social/model/ChatService.h"
#include "social/model/RankingListService.h"
#include "social/model/TranslateService.h"
#include "social/profile/RoleView.h"
#include "social/ranking/RankingListView.h"
#include "social/tables/RoleTables.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Login happens in Start and not in the constructor, because several tests need a different player
// from the moment of login.
class SocialViewsTest : public ViewTest {
protected:
    static constexpr int kOther = 2002;

    // Call it once, before anything that reads the login. shape runs before LogIn, so the views
    // find the changed data from the start; an empty function leaves the player as built.
    void Start(const std::function<void(CmdRspLogin&)>& shape = {}) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->user_name = "Adm. Varga";
        if (shape) shape(*player);
        LogIn(player);
        SocketWrapperChat::GetInstance()->OnConnectSucess();
    }

    // The stamp is 5 seconds old. k defaults to 1, and a test passes another value to make the
    // line come from a different server.
    void Push(ChatType channel, int user, std::string word, int k = 1) {
        const auto line = Share(ChatInfo{.user = user,
                                         .word_info = Share(WordInfo{.word = std::move(word)}),
                                         .char_time = Login()->ServerTimeUInt32() - 5,
                                         .uer_name = "Kestrel",
                                         .union_nick_name = "NOV",
                                         .k = k,
                                         .title_id = 2});
        Server().Deliver(MakeEnvelope(CmdRspNoticeChat{.chat_type = int(channel), .chat_info = line}));
        Frame();
    }

    // Answers the latest summary request for every id in it. That request must already be out, so
    // time has to pass first. The fixed values turn up in later checks: score 45000 is read as
    // "45,000" and id 4001 as "Pilot 4001".
    void AnswerSummaries() {
        CmdRspGetUserSimpleInfo reply;
        for (const int uin : Server().Last<CmdReqGetUserSimpleInfo>()->uin_list) {
            reply.user_simplet_info_list.Add(Share(UserSimpleInfo{.uin = uin,
                                                                  .name = "Pilot " + std::to_string(uin),
                                                                  .score = 45000,
                                                                  .title_id = 3,
                                                                  .user_pic = 2,
                                                                  .user_level = 7,
                                                                  .month_flag = 2}));
        }
        Receive(std::move(reply));
    }

    static std::string Text(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
    // Reduces profile rows to their titles, so a test can compare the order of a whole page at
    // once.
    static List<std::string> Labels(const List<Ptr<RoleTitleVO>>& rows) {
        return rows.Map([](const Ptr<RoleTitleVO>& row) { return row->titleStr; });
    }
};

TEST_F(SocialViewsTest, AMutedPlayerSeesTheTimeLeftAndGetsTheInputBackWhenItEnds) {
    // The mute ends 90 seconds after login, which the panel shows as 00:01:30.
    Start([](CmdRspLogin& player) { player.home_user_data->base_info->forbid_chat_time = kLoginTime + 90; });
    ChatView::Create();
    Settle();
    constexpr std::string_view kBan = "ChatView(Clone)/Panel/Column/InputPanel/ChatBanPanel";
    EXPECT_EQ(Text(std::string(kBan) + "/Text"), "You are muted for 00:01:30");
    EXPECT_FALSE(At("ChatView(Clone)/Panel/Column/InputPanel/InputField")->GetComponent<Control>()->Interactable());
    Shot("chat-muted");
    // One second past the end of the mute. No server message arrives, so the window has to notice
    // by itself that the time is up and give the input back.
    Pass(91);
    EXPECT_FALSE(Scene::Find(kBan));
    EXPECT_TRUE(At("ChatView(Clone)/Panel/Column/InputPanel/InputField")->GetComponent<Control>()->Interactable());
}

TEST_F(SocialViewsTest, ALineOfAnotherServerIsRedOnlyInTheWorldChannel) {
    // The alliance id is set in both places that hold one, so that the alliance tab has a channel
    // to show.
    Start([](CmdRspLogin& player) {
        player.union_data.Ensure().union_id = 30001;
        player.home_user_data->union_user_info.Ensure().union_id = 30001;
    });
    // Both lines carry the same k of 4, so a difference in colour can only come from the channel.
    Push(ChatType::WordChannel, kOther, "from afar", 4);
    Push(ChatType::UnionChannel, kOther, "from afar too", 4);
    // Opens a window on the given tab, reads the message colour of the first row and closes it
    // again. The tab is set before Create because the window reads it when opening. Without the
    // Destroy and Settle, the next search could find the old window.
    const auto colourOf = [&](int tab) {
        ChatView::SetTabIndex(tab);
        const Ref<ChatView> window = ChatView::Create();
        Settle();
        const Color colour = At("ChatView(Clone)/Panel/Column/Messages/Scroll View/Viewport/Content")
                                 ->GetComponentInChildren<ChatViewRender>()
                                 ->GetNode()
                                 ->Find("Body/Bubble/Text_Message")
                                 ->GetComponent<Label>()
                                 ->GetColor();
        window->Destroy();
        Settle();
        return colour;
    };
    EXPECT_EQ(colourOf(0), FontColorExtensionMethods::GetColor(FontColor::RED));
    EXPECT_EQ(colourOf(2), FontColorExtensionMethods::GetColor(FontColor::WHITE));
}

TEST_F(SocialViewsTest, AnotherPlayersLineSwitchesToItsTranslationAndLosesTheButtonWhenThereIsNone) {
    Start();
    LocalizationConfProxy::GetInstance()->SetIsTranslateEnable(true);
    Push(ChatType::WordChannel, kOther, "Bonjour");
    Push(ChatType::WordChannel, kOther, "Hello");
    ChatView::Create();
    Settle();
    // key repeats the source text and decides which line the answer belongs to; from is the
    // language the server detected.
    const auto answer = [&](const std::string& source, const std::string& text, const std::string& from) {
        Server().Deliver(MakeEnvelope(CmdRspTranslator{
            .trans_info = Share(TranslatorInfo{.text = text, .to_lan = "en"}), .param = from, .key = source}));
        Frame();
    };
    // The first answer has a different text, so the row shows it. The second returns "Hello"
    // unchanged, from "en" to "en": there is nothing to switch to, so that row loses its button.
    answer("Bonjour", "Good morning", "fr");
    answer("Hello", "Hello", "en");
    Frame();
    const List<Ref<ChatViewRender>> rows = Scene::FindComponents<ChatViewRender>();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0]->GetNode()->Find("Body/Bubble/Text_Message")->GetComponent<Label>()->Text(), "Good morning");
    EXPECT_TRUE(rows[0]->IsTranslated());
    EXPECT_TRUE(rows[0]->GetNode()->Find("Body/TitleRow/OtherPanel/TranslateBtn"));
    EXPECT_FALSE(rows[1]->GetNode()->Find("Body/TitleRow/OtherPanel/TranslateBtn")->IsActive());
    // The button works as a switch: the row was showing the translation, so one tap brings back
    // the original.
    Tap(rows[0]->GetNode()->Find("Body/TitleRow/OtherPanel/TranslateBtn"));
    EXPECT_EQ(rows[0]->GetNode()->Find("Body/Bubble/Text_Message")->GetComponent<Label>()->Text(), "Bonjour");
}

TEST_F(SocialViewsTest, TheWritersMenuBlocksThemUnlessTheListIsFull) {
    Start();
    Push(ChatType::WordChannel, kOther, "hello");
    ChatView::Create();
    Settle();
    Tap("Content/ChatViewRender(Clone)/Head");
    Settle();
    EXPECT_EQ(Text("ChatClickView(Clone)/Panel/SimpleTab/Button1/Text"), "Block");
    // The row stays highlighted while its menu is open, and the mark goes away together with the
    // menu after the reply.
    EXPECT_TRUE(At("Content/ChatViewRender(Clone)/Highlight")->IsActive());
    Shot("chat-menu");
    Tap("ChatClickView(Clone)/Panel/SimpleTab/Button1");
    ASSERT_TRUE(LastSent<CmdReqChangeBlackForm>());
    EXPECT_EQ(LastSent<CmdReqChangeBlackForm>()->uin, kOther);
    // Until this reply the block is only a request. The reply closes the menu.
    Server().Reply(CmdRspChangeBlackForm{.uin = kOther, .flag = 1});
    Settle();
    EXPECT_FALSE(Scene::Find("ChatClickView(Clone)"));
    EXPECT_FALSE(Scene::Find("Content/ChatViewRender(Clone)/Highlight"));

    // This is a reference to the service's own list, so the edits take effect at once. The writer
    // is removed to be blockable again, then the list is filled to its limit. Each new id is 9000
    // plus the current count, so no two are alike: from an empty list they are 9000, 9001, 9002
    // and so on.
    List<int>& blocked = BlackListService::GetInstance()->BlackList();
    blocked.Remove(kOther);
    while (blocked.Count() < BlackListService::GetInstance()->BlackListMaxCount()) blocked.Add(9000 + blocked.Count());
    Tap("Content/ChatViewRender(Clone)/Head");
    Settle();
    Tap("ChatClickView(Clone)/Panel/SimpleTab/Button1");
    // Still the one request from before: with the list full, the tap sends nothing and raises an
    // alert. Its yes button leads to the black list, and the menu closes.
    EXPECT_EQ(Server().All<CmdReqChangeBlackForm>().Count(), 1);
    Settle();
    Tap(Scene::FindComponent<Alert>()->GetNode()->Find("Panel/Panel/Panel_Button/Button_Yes"));
    Settle();
    EXPECT_TRUE(Scene::FindComponent<BlackListView>());
    EXPECT_FALSE(Scene::Find("ChatClickView(Clone)"));
}

TEST_F(SocialViewsTest, TheBlackListShowsEachPlayerWithTheirAllianceAndUnblocksThem) {
    Start([](CmdRspLogin& player) { player.home_user_data->base_info->black_form = {4001, 4002}; });
    BlackListView::Create();
    // The rows know just the ids at first. This wait lets the queued summary request go out, so
    // that AnswerSummaries has something to answer.
    Pass(1.5);
    AnswerSummaries();
    Pass(0.3);
    EXPECT_EQ(Text("BlackListView(Clone)/Panel/Panel/Panel/Text_Count"), "2/50");
    EXPECT_EQ(Text("Content/BlackListRender(Clone)/Text_Name"), "Pilot 4001");
    Shot("black-list");
    Tap("Content/BlackListRender(Clone)/Button");
    ASSERT_TRUE(LastSent<CmdReqChangeBlackForm>());
    // Flag 2 asks for a removal, where the reply to a block carried 1. The count drops from 2 to 1
    // once the server has confirmed it.
    EXPECT_EQ(LastSent<CmdReqChangeBlackForm>()->flag, 2);
    Server().Reply(CmdRspChangeBlackForm{.uin = 4001, .flag = 2});
    Settle();
    EXPECT_EQ(Text("BlackListView(Clone)/Panel/Panel/Panel/Text_Count"), "1/50");
}

TEST_F(SocialViewsTest, TheOwnProfileListsEveryFigureAndAnotherPlayersLeavesOutWhatIsPrivate) {
    Start([](CmdRspLogin& player) {
        player.home_user_data->base_info->score = 1234567;
        player.home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1011, .pos = 11, .type = 103, .level = 3}));
    });
    // The own profile takes its figures from the login data, so the score is there, grouped as
    // "1,234,567", without a reply from the server.
    const Ref<RoleView> own = RoleView::create()->initView(kPlayerId, 0, false, nullptr);
    Settle();
    EXPECT_EQ(own->Rows(0).Count(), 10);
    EXPECT_EQ(own->Rows(1).Count(), 12);
    EXPECT_EQ(own->Rows(3).Count(), 9);
    EXPECT_EQ(own->Rows(0).First()->valueStr, "1,234,567");
    EXPECT_FALSE(Scene::Find("RoleView(Clone)/Panel/btnPanel/Button_Mail"));
    EXPECT_TRUE(Scene::Find("RoleView(Clone)/Panel/FuncTab/Button_2"));
    own->Destroy();
    Settle();

    const Ref<RoleView> other = RoleView::create()->initView(kOther, 0, true, nullptr);
    // Another player's counts are requested as soon as the view is set up. No alliance is known
    // yet, so there is no alliance request.
    EXPECT_EQ(LastSent<CmdReqGetBaseCount>()->uin, kOther);
    EXPECT_FALSE(LastSent<CmdReqGetUnionSimpleInfo>());
    Server().Reply(CmdRspGetBaseCount{.base_count = Share(DBBaseCount{.fight_count = 3000, .play_total_time = 3725})});
    // Someone else's counts, asked by another view, come next: they are not this profile's.
    Receive(CmdRspGetBaseCount{.base_count = Share(DBBaseCount{.fight_count = 999})}, 4242);
    Pass(1.5);
    AnswerSummaries();
    Settle();
    const List<std::string> first = Labels(other->Rows(0));
    EXPECT_THAT(first, ElementsAre("Power", "Battles fought", "Battles won", "Times attacked", "Times defeated",
                                   "Pirates destroyed", "Void creatures destroyed", "Time in command"));
    EXPECT_EQ(other->Rows(0).First()->valueStr, "45,000");
    // Still 3,000 from the first reply. The 999 came in answer to a request for player 4242 and
    // must not reach this profile, although both replies have the same type.
    EXPECT_EQ(other->Rows(0)[1]->valueStr, "3,000");
    // One row fewer than on the own profile. The first page shrinks too, from 10 to 8.
    EXPECT_EQ(other->Rows(3).Count(), 8);
    EXPECT_EQ(Text("RoleView(Clone)/Panel/leftPanel/Panel/TitlePanel/Text"), "Star Marshal");
    // A value that the server does not give out for others is shown as "Unknown" instead of 0.
    EXPECT_EQ(Text("RoleView(Clone)/Panel/rightPanel/Panel/Panel_1/mask/list/Panel/TextHP"), "Unknown");
    EXPECT_TRUE(Scene::Find("RoleView(Clone)/Panel/btnPanel/Button_Mail"));
    EXPECT_FALSE(Scene::Find("RoleView(Clone)/Panel/leftPanel/Panel/Button_Head"));
    Shot("profile-other");

    // The score row comes from the summary and the other rows from the counts. When new counts
    // rebuild the page, the score must be put back in front once: 8 rows again, not 7 or 9.
    Receive(CmdRspGetBaseCount{.base_count = Share(DBBaseCount{})}); // a later count keeps the score once, first
    EXPECT_EQ(Labels(other->Rows(0)).Count(), 8);
    EXPECT_EQ(other->Rows(0).First()->titleStr, "Power");
}

TEST_F(SocialViewsTest, RankingsAskTheServerByItsOwnListIdsOncePerTab) {
    Start();
    // The view and the server number some lists differently. List 2 of the view is 12 on the
    // server and 11 on the server is 6 in the view, while ids outside the mapping, such as 1001
    // and 1, pass through unchanged.
    EXPECT_EQ(RankingListService::changeProxyIDToServiceID(2), 12);
    EXPECT_EQ(RankingListService::changeProxyIDToServiceID(1001), 1001);
    EXPECT_EQ(RankingListService::changeServiceIDToProxyID(11), 6);
    EXPECT_EQ(RankingListService::changeServiceIDToProxyID(1), 1);

    const Ref<RankingListView> window = RankingListView::create()->initView(0);
    Settle();
    ASSERT_TRUE(LastSent<CmdReqRankInfo>());
    // The first tab asks for list 11 by the server's numbering, 100 places at most. The special
    // ranks go out in a separate request.
    EXPECT_THAT(LastSent<CmdReqRankInfo>()->rank_id, ElementsAre(11));
    EXPECT_EQ(LastSent<CmdReqRankInfo>()->rank_num, 100);
    EXPECT_THAT(LastSent<CmdReqSpecialRank>()->rank_id, ElementsAre(12, 14, 15, 13, 11));
    // Although the fields speak of alliances, alliance_id holds player ids here. The second entry
    // is the player, and that is how the view finds the own row.
    Receive(CmdRspRankInfo{
        .alliance_rank_info = {Share(CmdAllianceRankInfo{
            .rank_id = 11,
            .alliance_info = {Share(CmdAllianceInfo{.alliance_id = 5001, .alliance_value = 90000, .rank = 1}),
                              Share(CmdAllianceInfo{.alliance_id = kPlayerId, .alliance_value = 540, .rank = 2})}})}});
    Pass(1.5);
    AnswerSummaries();
    Settle();
    const List<Ref<ARender>> rows =
        At("RankingListView(Clone)/Panel_ViewFrame/Panel/Panel/mask/list")->GetComponent<SimpleVList>()->Rows();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0]->GetNode()->Find("Panel/Panel_3/Text")->GetComponent<Label>()->Text(), "Pilot 5001");
    // The own row takes its name from the login and not from a summary, which would have read
    // "Pilot" and the id. Its background is lit to mark it.
    EXPECT_EQ(rows[1]->GetNode()->Find("Panel/Panel_3/Text")->GetComponent<Label>()->Text(), "Adm. Varga");
    EXPECT_TRUE(rows[1]->GetNode()->Find("bg")->IsActive());
    EXPECT_FALSE(rows[0]->GetNode()->Find("bg")->IsActive());
    Shot("rankings");

    // Tab 5 has no list yet and asks for one. Tab 0 has been answered already, so going back shows
    // the stored list: one more request in total.
    const int asked = Server().All<CmdReqRankInfo>().Count();
    window->OnTabChangeEvent(5);
    EXPECT_THAT(LastSent<CmdReqRankInfo>()->rank_id, ElementsAre(1));
    window->OnTabChangeEvent(0);
    EXPECT_EQ(Server().All<CmdReqRankInfo>().Count(), asked + 1);

    // The alliance list is refused: the alert, no loading for good, no rows of the other tab, and the tab asks again.
    window->OnTabChangeEvent(5);
    EXPECT_TRUE(At("RankingListView(Clone)/LoadingPanel")->IsActive());
    Server().Refuse(CmdID::RspRankInfo, 1);
    Settle();
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
    EXPECT_FALSE(At("RankingListView(Clone)")->Find("LoadingPanel")->IsActive());
    EXPECT_TRUE(At("RankingListView(Clone)/Panel_ViewFrame/Panel/Panel/mask/list")
                    ->GetComponent<SimpleVList>()
                    ->Rows()
                    .Empty());
    // Counted after the refusal. Tab 0 still has its list and sends nothing, while the refused tab
    // must not be remembered as loaded, so the two switches add one request.
    const int refused = Server().All<CmdReqRankInfo>().Count();
    window->OnTabChangeEvent(0);
    window->OnTabChangeEvent(5);
    EXPECT_EQ(Server().All<CmdReqRankInfo>().Count(), refused + 1);
}

TEST_F(SocialViewsTest, TheRollingBarMovesInScrollsAWideTextAndMovesOut) {
    Start();
    const Ref<Node> bar = Open("Bar", R"(<Node size="400 40"><RollNoticeBarScript Text="Text"/>
        <kit.Text name="Text" size="10 40" wrap="false"/></Node>)");
    const auto roll = bar->GetComponent<RollNoticeBarScript>();
    // The script has to be set up before it is given a message.
    roll->InitScript();
    roll->AddMessage("A very long notice that is certainly wider than the four hundred units of the bar it rolls in");
    Pass(0.2);
    // The text must be wider than the bar's 400, otherwise there is nothing to scroll and the rest
    // of the test would prove nothing.
    const float label = bar->Find("Text")->Size().x;
    ASSERT_GT(label, 400);
    // The way in takes 2 seconds plus 2 for each bar width of text: a label 800 wide gives 2 + 2 *
    // 800 / 400 = 6 seconds.
    EXPECT_FLOAT_EQ(roll->Duration(), 2 + 2 * label / 400);
    // With the 0.2 seconds already passed, this stops 0.1 seconds before the way in ends, so the
    // label must still be right of 0.
    Pass(roll->Duration() - 0.3f);
    EXPECT_GT(bar->Find("Text")->AnchoredPosition().x, 0); // still coming in from the right
    // Finishes the way in, then allows the scroll its time and a fifth more. A label 800 wide has
    // 400 left to scroll, 2 + 2 * 400 / 400 = 4 seconds, so 4.8 are given. It stops at 400 - 800 =
    // -400, where the end of the text meets the right edge of the bar.
    Pass(0.3f + 1.2f * (2 + 2 * (label - 400) / 400));
    EXPECT_NEAR(bar->Find("Text")->AnchoredPosition().x, 400 - label, 6); // scrolled to its end
    // The way out is still to come, so the bar is not finished. Clear ends it without playing that
    // part.
    EXPECT_FALSE(roll->IsFinish());
    roll->Clear();
    EXPECT_TRUE(roll->IsFinish());
}

TEST_F(SocialViewsTest, TheTranslationSettingsOfferEveryLanguageButTheOneInUse) {
    Start();
    TranslateSettingView::Create();
    Settle();
    const auto rows = At("TranslateSettingView(Clone)/Panel/Panel/Panel_R/Scroll View/Viewport/Content")
                          ->GetComponent<SimpleVList>()
                          ->Rows();
    ASSERT_GT(rows.Count(), 1);
    const std::string current = LocalizationConfProxy::GetInstance()->CurrentTranslateCode();
    int chosen = 0;
    for (const Ref<ARender>& row : rows) {
        const bool inUse = row->data().As<LocalizationVO>()->TranslateCode == current;
        // Adds 1 for the language in use. The button must be enabled exactly when the row is not
        // that language, and the total of 1 afterwards rules out a list in which no row, or more
        // than one, matches.
        chosen += inUse;
        EXPECT_NE(row->GetNode()->Find("Button")->GetComponent<Control>()->Interactable(), inUse);
    }
    EXPECT_EQ(chosen, 1);
    Shot("translate-settings");
    Tap("TranslateSettingView(Clone)/Panel/Panel/Panel_L/Panel_Togger/Toggle");
    EXPECT_TRUE(LocalizationConfProxy::GetInstance()->IsTranslateEnable());
    // The event tells open views that the setting has changed; turning the flag on alone would not
    // reach them.
    EXPECT_THAT(TakeEvents(), testing::Contains("ON_TRANSLATE_SETTING_CHANGE"));
}

TEST_F(SocialViewsTest, NoticesPopUpOneAtATime) {
    Start();
    // Both are requested before a frame runs, so the second has to wait behind the first.
    NoticeView::Show("The sector relay is back online.");
    NoticeView::Show("Pirate activity has risen near the belt.");
    Frame();
    Frame();
    EXPECT_EQ(NoticeView::QueueLength(), 2);
    const List<Ref<NoticeView>> views = Scene::FindComponents<NoticeView>();
    ASSERT_EQ(views.Count(), 2);
    // Both views exist, but exactly one is shown: two equal values, both shown or both hidden,
    // would fail.
    EXPECT_NE(views[0]->IsShown(), views[1]->IsShown());
    Pass(0.5);
    Shot("notice");
    Pass(3.5);
    // After 4 seconds the first notice has left the queue and the second has taken its place. The
    // one on screen still counts, so the length is 1 and not 0.
    EXPECT_EQ(NoticeView::QueueLength(), 1);
    EXPECT_TRUE(Scene::FindComponent<NoticeView>()->IsShown());
}

} // namespace
} // namespace zen
