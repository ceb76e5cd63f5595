/*
 * Follows a player without an alliance through finding, joining and founding one. The fixture logs
 * the player in, and its helpers act as the server: first comes a list of ids, then the summaries
 * of the block of ids that the view asked for. Later tests cover the founding form, whose name and
 * tag pass a local check, then a server check, before a request to create goes out, and the emblem
 * editor, which shares its emblem object with that form. Many checks look at the last message
 * sent, so what was sent earlier matters to them.
 */
#include "alliance/views/create/CreateUnionView.h"
#include "alliance/views/create/UnionIconEditView.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "alliance/views/find/JoinUnionView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/widgets/ColorPicker.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

// Test alliances are numbered upwards from here, so an id minus kFirst gives its place in the
// answered list.
constexpr int kFirst = 20001;

/// A player of level 3 on server 1 without an alliance.
class FindAllianceViewTest : public ViewTest {
protected:
    // Level 3 is the lowest at which the founding button appears, and the score of 5000 is
    // measured against an alliance's limit. The heartbeat is stopped and the messages of the login
    // are taken away, so that the tests see only what the views send.
    FindAllianceViewTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->base_info->level = 3;
        player->home_user_data->base_info->score = 5000;
        player->home_user_data->base_info->credits = 2000;
        LogIn(player);
        Server().StopHeartbeat();
        TakeSent();
    }

    // The defaults make an alliance that can be joined at once: open flag 0, no least score and 3
    // members. Flag 1 means that the player has to apply, flag 2 that it is closed. The tag comes
    // from the last two digits of the id, so 20001 becomes A1.
    static Ptr<UnionSimpleInfo> Alliance(int id, int members = 3, int open = 0, int least = 0) {
        return Share(UnionSimpleInfo{.union_id = id,
                                     .union_name = "Alliance " + std::to_string(id),
                                     .union_nick = "A" + std::to_string(id % 100),
                                     .union_member_num = members,
                                     .union_score = 1000,
                                     .union_server = 1,
                                     .limit_score = least,
                                     .open_flag = open});
    }
    /// Answers the activity list with `count` alliances, busiest first.
    void AnswerActivity(int count) {
        // The two lists run in parallel: the value at an index belongs to the id at the same
        // index. Values fall from 1000 by one each, which makes the order of the ids the order of
        // activity.
        CmdRspGetUnionList reply{.rank_id = 50};
        for (int i = 0; i < count; ++i) {
            reply.union_id_list.Add(kFirst + i);
            reply.union_value.Add(uint64_t(1000 - i));
        }
        Server().Reply(reply);
        Frame();
    }
    /// Answers the last summary request with summaries made by `make`.
    template <class Make>
    void AnswerSummaries(Make make) {
        // The reply repeats the transaction id of the request, since the view ignores summaries
        // with another one. The assertion leaves only this helper when nothing was asked; the
        // calling test goes on.
        const Ptr<CmdReqGetUnionSimpleInfo> asked = LastSent<CmdReqGetUnionSimpleInfo>();
        ASSERT_TRUE(asked);
        CmdRspGetUnionSimpleInfo reply{.trans_id = asked->trans_id};
        for (const int id : asked->union_id_list) reply.union_simple_info_list.Add(make(id));
        Server().Reply(reply);
        Pass(0.2);
    }
    // Reads the list's data and not its row components, so the ids come in list order, whichever
    // rows have been drawn. The view must be open.
    static List<int> ShownIds() {
        List<int> ids;
        for (const Value& row : *CreateAndJoinUnionView::View()->GetComponentInChildren<SimpleVList>()->dataProvider())
            ids.Add(row.As<UnionSimpleInfo>()->union_id);
        return ids;
    }
    /// Whether the node at that path below the view's root is shown; the path may lead through hidden nodes.
    static bool Shown(const Ref<Node>& root, std::string_view path) {
        // A missing node gives false just like a hidden one, so a check for false says little if
        // the path is mistyped.
        const Ref<Node> node = root->Find(path);
        return node && node->IsActive();
    }
    void ScrollToEnd() {
        // Position 0 is the bottom of the list. The handler is called by hand after the frame, so
        // the test does not depend on the scrollbar reporting the move.
        CreateAndJoinUnionView::View()->GetComponentInChildren<ScrollView>()->SetVerticalPosition(0);
        Frame();
        CreateAndJoinUnionView::View()->scrollbarValueChange();
    }
};

TEST_F(FindAllianceViewTest, TheFirstBlockPutsTwoJoinableAlliancesOnTopAndTheRestInActivityOrder) {
    CreateAndJoinUnionView::create();
    Settle();
    EXPECT_TRUE(Shown(CreateAndJoinUnionView::View()->GetNode(), "Panel/Panel/Foot/Button"));
    AnswerActivity(6);
    // Only the third, fifth and sixth may be joined at once.
    AnswerSummaries([](int id) {
        const int n = id - kFirst;
        return n == 2 || n == 4 || n == 5 ? Alliance(id) : Alliance(id, 3, 1);
    });
    // Of the joinable ones at places 2, 4 and 5, the first two move to the top. The one at place 5
    // is joinable too, but both top places are taken, so it keeps its place among the rest: 0, 1,
    // 3, 5.
    EXPECT_EQ(ShownIds(), (List<int>{kFirst + 2, kFirst + 4, kFirst, kFirst + 1, kFirst + 3, kFirst + 5}));
    Settle();
    Shot("find");

    // An answer to some other request changes nothing.
    Server().Reply(CmdRspGetUnionSimpleInfo{.union_simple_info_list = {Alliance(kFirst + 40)}, .trans_id = 999});
    Frame();
    EXPECT_EQ(ShownIds().Count(), 6);
}

TEST_F(FindAllianceViewTest, SummariesComeSixtyAtATimeAsThePlayerReachesTheEnd) {
    CreateAndJoinUnionView::create();
    Settle();
    AnswerActivity(150);
    // The 150 ids are asked for in blocks of 60, 60 and 30. The second block starts at 20061 and
    // the third at 20121, which shows that no id is skipped or asked for twice.
    EXPECT_EQ(LastSent<CmdReqGetUnionSimpleInfo>()->union_id_list.Count(), 60);
    AnswerSummaries([](int id) { return Alliance(id); });
    EXPECT_EQ(ShownIds().Count(), 60);
    ScrollToEnd();
    EXPECT_EQ(LastSent<CmdReqGetUnionSimpleInfo>()->union_id_list.First(), kFirst + 60);
    EXPECT_EQ(LastSent<CmdReqGetUnionSimpleInfo>()->union_id_list.Count(), 60);
    AnswerSummaries([](int id) { return Alliance(id); });
    ScrollToEnd();
    EXPECT_EQ(LastSent<CmdReqGetUnionSimpleInfo>()->union_id_list.First(), kFirst + 120);
    EXPECT_EQ(LastSent<CmdReqGetUnionSimpleInfo>()->union_id_list.Count(), 30);
    AnswerSummaries([](int id) { return Alliance(id); });
    EXPECT_EQ(ShownIds().Count(), 150);
    // Empties the record of sent messages, so that the check below sees only what the last scroll
    // caused. With all 150 summaries loaded, that must be nothing.
    TakeSent();
    ScrollToEnd();
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(FindAllianceViewTest, EachRowsButtonFollowsTheFirstRuleThatHolds) {
    // The list of alliances already applied to has to be in place before the rows are built from
    // it.
    Login()->Home()->union_user_info = Share(DBUnionUserData{.join_union = {kFirst}});
    CreateAndJoinUnionView::create();
    Settle();
    Server().Reply(CmdRspSearchUnion{.union_id_list = {kFirst, kFirst + 1, kFirst + 2, kFirst + 3, kFirst + 4}});
    Frame();
    // Level 1 alliances take 20 members.
    const Ptr<UnionSimpleInfo> summaries[] = {Alliance(kFirst, 20), Alliance(kFirst + 1, 21, 2), // over its limit
                                              Alliance(kFirst + 2, 5, 2), Alliance(kFirst + 3, 5, 0, 6000),
                                              Alliance(kFirst + 4, 5, 1)};
    AnswerSummaries([&](int id) { return summaries[id - kFirst]; });
    Pass(0.2);
    // Keyed by alliance id because the scene may return the row components in an order other than
    // that of the list.
    std::map<int, std::pair<std::string, bool>> buttons;
    for (const auto& row : Scene::FindComponents<CAJUnionRender>()) {
        const auto info = row->data().As<UnionSimpleInfo>();
        buttons[info->union_id] = {row->GetNode()->Find("Button/Text")->GetComponent<Label>()->Text(),
                                   row->GetNode()->Find("Button")->GetComponent<Button>()->Interactable()};
    }
    EXPECT_EQ(buttons[kFirst], std::make_pair(std::string("Applied"), false));
    EXPECT_EQ(buttons[kFirst + 1], std::make_pair(std::string("Full"), false));
    EXPECT_EQ(buttons[kFirst + 2], std::make_pair(std::string("Closed"), false));
    EXPECT_EQ(buttons[kFirst + 3], std::make_pair(std::string("Too weak"), false));
    EXPECT_EQ(buttons[kFirst + 4], std::make_pair(std::string("Apply"), true));

    Ref<CAJUnionRender> applying;
    for (const auto& row : Scene::FindComponents<CAJUnionRender>()) {
        if (row->data().As<UnionSimpleInfo>()->union_id == kFirst + 4) applying = row;
    }
    ASSERT_TRUE(applying);
    const Ref<Button> button = applying->GetNode()->Find("Button")->GetComponent<Button>();
    Tap(applying->GetNode()->Find("Button"));
    EXPECT_EQ(LastSent<CmdReqJoinUnion>()->union_id, kFirst + 4);
    // The button locks on the tap, before the server has said anything, so a second tap cannot
    // send the request again.
    EXPECT_FALSE(button->Interactable());

    // The server refuses: the row may apply again.
    Server().Refuse(CmdID::RspNoticeJoin, 1);
    Settle();
    // A refusal names no alliance, so the row has to unlock from its own wait.
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(applying->GetNode()->Find("Button/Text")->GetComponent<Label>()->Text(), "Apply");

    // It takes the request: the row says so, and stays so.
    Tap(applying->GetNode()->Find("Button"));
    Server().Reply(CmdRspNoticeJoin{.union_id = kFirst + 4, .user_id = kPlayerId});
    Settle();
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(applying->GetNode()->Find("Button/Text")->GetComponent<Label>()->Text(), "Applied");
}

TEST_F(FindAllianceViewTest, BelowLevelThreeThereIsNoWayToFound) {
    Login()->BaseInfo()->level = 2;
    CreateAndJoinUnionView::create();
    Settle();
    const Ref<Node> view = CreateAndJoinUnionView::View()->GetNode();
    EXPECT_FALSE(Shown(view, "Panel/Panel/Foot/Button"));
    // Looking for the substitute button as well shows that the foot was built and that the
    // founding button is really hidden, not just searched for in the wrong place.
    EXPECT_TRUE(Shown(view, "Panel/Panel/Foot/No3Button"));
}

TEST_F(FindAllianceViewTest, NamesAndTagsMustPassTheLocalRulesBeforeTheServerIsAsked) {
    // The flag nick chooses between the rules for a tag and for a name. In these cases a name of
    // three characters is too short and one of four passes; hyphen and underscore are allowed,
    // while spaces, accents, Chinese characters and # are not. Tags of two and four characters
    // fail, one of three passes.
    const struct {
        const char* text;
        bool nick;
        bool passes;
    } cases[] = {
        {"Abc", false, false},        {"Abcd", false, true},    {"Star-Guard_9", false, true},
        {"Star Guard", false, false}, {"Étoile", false, false}, {"星际联盟", false, false},
        {"Ab#1#cd", false, false},    {"AB", true, false},      {"ABCD", true, false},
        {"AB1", true, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CreateUnionView::PassesLocalRules(c.text, c.nick), c.passes) << c.text;
}

TEST_F(FindAllianceViewTest, FoundingNeedsANameAndATagThatTheServerAccepted) {
    CreateAndJoinUnionView::create();
    Settle();
    Tap("CreateAndJoinUnionView(Clone)/Panel/Panel/Foot/Button");
    Settle();
    const Ref<CreateUnionView> form = Scene::FindComponent<CreateUnionView>();
    ASSERT_TRUE(form);
    EXPECT_EQ(At("CreateUnionView(Clone)/Panel/LangList/Text")->GetComponent<Label>()->Text(), "1 / 15");
    EXPECT_TRUE(At("CreateUnionView(Clone)/Panel/rightPanel/Panel/Text")->IsActive());
    // A reference into the form's own emblem, not a copy. It stays good here because this test
    // never opens the editor, which could replace the object.
    const UnionIconInfo& drawn = *form->iconID();
    EXPECT_TRUE(CreateUnionView::IsValidEmblem(drawn));
    EXPECT_LE(drawn.icon_1, 22);
    EXPECT_LE(drawn.icon_2, 2022);

    const auto field = [](const char* name) {
        return At(std::string("CreateUnionView(Clone)/Panel/rightPanel/Panel/") + name)->GetComponent<InputField>();
    };
    field("InputField_1")->SetText("Abc");
    form->checkName();
    // The name fails the local rules, so no request may leave; the mark for a bad name has to
    // appear without the server.
    EXPECT_FALSE(LastSent<CmdReqCheckName>());
    EXPECT_TRUE(Shown(form->GetNode(), "Panel/rightPanel/Panel/InputField_1/Image_No"));
    field("InputField_1")->SetText("Star Wardens");
    form->checkName();
    EXPECT_FALSE(LastSent<CmdReqCheckName>());
    field("InputField_1")->SetText("StarWardens");
    form->checkName();
    EXPECT_EQ(LastSent<CmdReqCheckName>()->type, 1);
    // Flag 1 accepts the text. The answer repeats the text and the type, 1 for the name and 2 for
    // the tag, so the form can tell which check it belongs to.
    Server().Reply(CmdRspCheckName{.flag = 1, .name = "StarWardens", .type = 1});
    Frame();
    EXPECT_TRUE(form->nameCanbeUse());
    EXPECT_TRUE(Shown(form->GetNode(), "Panel/rightPanel/Panel/InputField_1/Image_Yes"));

    // The name is accepted but the tag was never checked, so the form warns instead of sending.
    form->createIt();
    Settle();
    EXPECT_TRUE(Alert::HasInstance());
    EXPECT_FALSE(LastSent<CmdReqCreateUnion>());
    // Closes the alert, which would otherwise still lie over the form during the next steps.
    PressBack();
    Settle();

    field("InputField_2")->SetText("SWD");
    form->checkNick();
    Server().Reply(CmdRspCheckName{.flag = 1, .name = "SWD", .type = 2});
    Frame();
    Settle();
    // An answer about a text no longer in the field, or a name edited since its check, is no free name.
    field("InputField_1")->SetText("StarWardensX");
    // The approval was given for StarWardens, and the field now reads StarWardensX, so it no
    // longer counts.
    form->createIt();
    Settle();
    EXPECT_FALSE(LastSent<CmdReqCreateUnion>());
    PressBack();
    Settle();
    form->checkName();
    Server().Reply(CmdRspCheckName{.flag = 1, .name = "StarWardens", .type = 1});
    Frame();
    // The late answer approves StarWardens while the field holds another text. Accepting it would
    // let an unchecked name through.
    EXPECT_FALSE(form->nameCanbeUse());
    field("InputField_1")->SetText("StarWardens");
    form->checkName();
    Server().Reply(CmdRspCheckName{.flag = 1, .name = "StarWardens", .type = 1});
    Frame();
    Shot("create");
    // Name and tag are now both approved as they stand in the fields. The tag's approval dates
    // from before the name was edited and is still good.
    Tap("CreateUnionView(Clone)/Panel/rightPanel/CreateBtn");
    const Ptr<CmdReqCreateUnion> sent = LastSent<CmdReqCreateUnion>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->name, "StarWardens");
    EXPECT_EQ(sent->nick, "SWD");
    EXPECT_EQ(sent->icon_info->icon_1, drawn.icon_1);
}

TEST_F(FindAllianceViewTest, TheEditorWorksOnTheFormsEmblemAndHandsItBackOnSave) {
    CreateUnionView::create();
    Settle();
    const Ref<CreateUnionView> form = Scene::FindComponent<CreateUnionView>();
    Tap("CreateUnionView(Clone)/Panel/EmblemPanel/Panel_Button/EditBtn");
    Settle();
    const Ref<UnionIconEditView> editor = Scene::FindComponent<UnionIconEditView>();
    ASSERT_TRUE(editor);
    // Compares the pointers: the editor works on the very object that the form holds, so the edits
    // below show in the form without being saved.
    EXPECT_EQ(editor->uiVO()->info, form->iconID());

    At("UnionIconEditView(Clone)/Panel/SimpleTab")->GetComponent<SimpleTab>()->OnBtnClick(2);
    Frame();
    At("UnionIconEditView(Clone)/Panel/Picker")->GetComponent<ColorPicker>()->SetCurrentColor({1, 0, 0, 0.5f});
    // Red alone is 255 * 65536 = 16711680. The alpha of 0.5 leaves no trace in the number.
    EXPECT_EQ(form->iconID()->color_1, 16711680);

    // The id itself decides which part changes: 2005 goes to icon_2 and 7 to icon_1, and neither
    // call disturbs the other's part.
    editor->changeIcon(2005);
    editor->changeIcon(7);
    EXPECT_EQ(form->iconID()->icon_2, 2005);
    EXPECT_EQ(form->iconID()->icon_1, 7);
    Settle();
    Shot("editor");

    editor->RandomIcon();
    Frame();
    const Ptr<UnionIconInfo> random = editor->uiVO()->info;
    // Unlike the edits above, a random emblem is a new object. The form keeps its old one until
    // the save, so the two must differ here.
    EXPECT_NE(random, form->iconID());
    EXPECT_GE(random->icon_1, 1);
    EXPECT_LE(random->icon_1, 22);
    EXPECT_GE(random->icon_2, 2001);
    EXPECT_LE(random->icon_2, 2022);
    Tap("UnionIconEditView(Clone)/Panel/Foot/SaveBtn");
    Frame();
    // Saving hands over the object itself, so the pointers are equal again, and the editor closes.
    EXPECT_EQ(form->iconID(), random);
    EXPECT_FALSE(Scene::FindComponent<UnionIconEditView>());
}

TEST_F(FindAllianceViewTest, JoiningOpensTheAllianceScreen) {
    JoinUnionView::Create();
    Settle();
    Shot("invitation");
    Tap("JoinUnionView(Clone)/Panel/Panel/Panel_Button/Button_Join");
    Settle();
    ASSERT_TRUE(CreateAndJoinUnionView::View());
    // The answer lists the player among the members and gives the player's own record the same
    // alliance id. On it the search view closes and the alliance screen takes its place.
    Server().Reply(CmdRspCreateUnion{
        .union_data = Share(DBUnionData{.union_id = kFirst,
                                        .union_name = "Nova",
                                        .union_nick = "NOV",
                                        .user_list = {Share(DBUnionUser{.user_id = kPlayerId, .user_level = 1})}}),
        .union_user = Share(DBUnionUserData{.union_id = kFirst}),
        .cash = 2000});
    Settle();
    EXPECT_FALSE(CreateAndJoinUnionView::View());
    EXPECT_TRUE(Scene::FindComponent<UnionFiveViewBG>());
}

} // namespace
} // namespace zen
