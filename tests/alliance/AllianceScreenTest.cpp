/*
 * Tests the alliance screens from outside: a test logs a player in, opens a view, taps or edits
 * it, and then checks the messages sent and the texts and buttons shown. Join has to run before a
 * view is opened, because it puts the login data in place and drops the messages sent so far.
 * Server() plays the other side with replies, pushes and refusals, while Frame, Pass and Settle
 * give the views time to take them in. LegionTabTest builds missions and legions on top of
 * Join(3).
 */
#include "alliance/model/AllianceLogService.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionWarUpdateManager.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "alliance/views/base/UnionBasePanel.h"
#include "alliance/views/donation/UnionDonationAlert.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "alliance/views/legion/LegionDetailPanel.h"
#include "alliance/views/legion/MissionDetailPanel.h"
#include "alliance/views/legion/UnionLegionPanelNew.h"
#include "alliance/views/legion/UnionLegionRoomPanelNew.h"
#include "alliance/views/log/UnionLogView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/main/UnionMemberPanel.h"
#include "alliance/views/member/UnionApprovalView.h"
#include "alliance/views/member/UnionLeaderChangeAlert.h"
#include "alliance/views/member/UnionMemberManagerView.h"
#include "alliance/views/move/UnionJumpView.h"
#include "alliance/views/recruit/UnionRecruitBroadcastView.h"
#include "alliance/views/setting/UnionSettingView.h"
#include "alliance/views/war/UnionWarView.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "core/TimeUtil.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "net/SocketWrapper.h"
#include "support/ExpectError.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// The ids also turn up in texts: AnswerUserSummaries names user 2001 "Pilot 2001", and tests look
// for that name on screen.
constexpr int kUnion = 20001;
constexpr int kOther = 20002;
constexpr int kLeader = 2001;
constexpr int kOfficer = 2002;
constexpr int kMember = 2003;

/// The player, of the rank that the test gives, in an alliance of four on server 1.
class AllianceScreenTest : public ViewTest {
protected:
    /// The war list of a member's alliance at war with that one; its row.
    Ref<UnionWarRender> OpenWarAgainst(int alliance) {
        Join(3);
        // The record replaces the whole war list and has to be there before the view is created.
        // It begins now with type 1, so the war is at the start of its first phase.
        Login()->LoginInfo()->union_data->fight_list = {
            Share(FightInfo{.union_id = alliance, .begin_time = Login()->ServerTimeUInt32(), .type = 1})};
        UnionWarView::Create();
        Settle();
        // With one war in the list there is one row to find.
        return Scene::FindComponent<UnionWarRender>();
    }
    // The rank becomes the player's user_level. Rank 4 also makes the player the boss and puts
    // kLeader down to rank 3, so the alliance has a single member of rank 4 in either case; with a
    // lower rank kLeader stays the boss at rank 4.
    void Join(int rank) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        const auto member = [](int id, int level, uint64_t score) {
            return Share(DBUnionUser{.user_id = id, .score = score, .user_level = level});
        };
        // Tests reach into user_list by position: index 0 is the player and index 3 is kMember, so
        // new members belong at the end. The scores differ on purpose from the order of the ranks,
        // since kMember has more than the player but ranks lower.
        player->union_data =
            Share(DBUnionData{.union_id = kUnion,
                              .union_name = "Star Wardens",
                              .union_nick = "SWD",
                              .union_boss = rank == 4 ? kPlayerId : kLeader,
                              .user_list = {member(kPlayerId, rank, 900), member(kLeader, rank == 4 ? 3 : 4, 5000),
                                            member(kOfficer, 3, 4000), member(kMember, 1, 3000)},
                              .union_exp = 2500,
                              .self_desc = "Hold the line.",
                              .desc = "Friendly.",
                              .limit_score = 3000,
                              .union_icon_info = Share(UnionIconInfo{.color_3 = 0x8A1E2B, .icon_1 = 8, .icon_2 = 2001}),
                              .union_k = 1});
        player->home_user_data->union_user_info = Share(DBUnionUserData{.union_id = kUnion});
        player->home_user_data->base_info->union_join_flag = 1;
        LogIn(player);
        // Keeps the periodic messages out of what the server has received, because some tests
        // expect TakeSent() to be empty.
        Server().StopHeartbeat();
        // The frame lets the first requests go out, they are answered, and then everything sent is
        // dropped. Whatever a test finds later was caused by the test itself.
        Frame();
        AnswerUserSummaries();
        TakeSent();
    }
    /// Answers the last request for player summaries.
    void AnswerUserSummaries() {
        // Without such a request there is nothing to answer, so callers may use this whether or
        // not a view has asked. The reply carries the request's trans_id, which ties it to the one
        // that asked.
        const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
        if (!asked) return;
        CmdRspGetUserSimpleInfo reply{.trans_id = asked->trans_id};
        for (const int uin : asked->uin_list)
            reply.user_simplet_info_list.Add(
                Share(UserSimpleInfo{.uin = uin, .name = "Pilot " + std::to_string(uin), .user_level = 10}));
        Server().Reply(reply);
        Frame();
    }
    // A node that does not exist counts as not shown, so a negative check also holds for a path
    // that leads nowhere.
    static bool Shown(const Ref<Node>& root, std::string_view path) {
        const Ref<Node> node = root->Find(path);
        return node && node->IsActive();
    }
    // The path must lead to a node with a Button, as neither is checked here.
    static bool Clickable(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<Button>()->Interactable();
    }
    // Opens the alliance screen on a tab and returns its root node, from which tests give relative
    // paths. Summaries are answered twice: once for what the tab asks on opening and again after
    // 0.6 seconds for what is asked later.
    Ref<Node> OpenTab(int tab) {
        UnionFiveViewBG::Create(tab);
        Settle();
        AnswerUserSummaries();
        Pass(0.6);
        AnswerUserSummaries();
        Frame();
        return Scene::FindComponent<UnionFiveViewBG>()->GetNode();
    }
};

TEST_F(AllianceScreenTest, OfficersSeeApprovalsAndTheMailToAllWhichMembersDoNot) {
    Join(3);
    // One applicant waits, which the dot on the approvals button is expected to show. It is set
    // after Join, which replaces the login data, and before the tab is opened.
    Login()->LoginInfo()->union_data->join_id_list = {3001};
    const Ref<Node> screen = OpenTab(0);
    const char* panel = "Panel/Panel/UnionMainPanel(Clone)/Panel_R/Panel/Buttons/";
    EXPECT_TRUE(Shown(screen, std::string(panel) + "Button_Approval"));
    EXPECT_TRUE(Shown(screen, std::string(panel) + "Button_Approval/Dot"));
    EXPECT_TRUE(Shown(screen, std::string(panel) + "Button_Mail"));
    EXPECT_FALSE(Shown(screen, std::string(panel) + "Button_Jump"));
    EXPECT_EQ(
        screen->Find("Panel/Panel/UnionMainPanel(Clone)/Panel_L/Leader/Text_Value")->GetComponent<Label>()->Text(),
        "Pilot 2001");
    // The 4 counts the members that Join puts into user_list.
    EXPECT_EQ(
        screen->Find("Panel/Panel/UnionMainPanel(Clone)/Panel_L/Members/Text_Value")->GetComponent<Label>()->Text(),
        "4/25");
    Shot("overview");

    // The constant holds a path relative to the screen's node, while Tap is given one that begins
    // with the view itself, hence the prefix.
    Tap(std::string("UnionFiveViewBG(Clone)/") + panel + "Button_Approval");
    Settle();
    Pass(0.6);
    AnswerUserSummaries();
    Settle();
    ASSERT_TRUE(Scene::FindComponent<UnionApprovalView>());
    Shot("approvals");
    Tap("UnionApprovalRender(Clone)/Panel/Button_Agree");
    // No answer has come yet. The row locks its other button as soon as the request is out, so one
    // applicant cannot be accepted and refused in turn.
    EXPECT_EQ(LastSent<CmdReqAgreeJoin>()->user_id, 3001);
    EXPECT_FALSE(At("UnionApprovalRender(Clone)/Panel/Button_Reject")->GetComponent<Button>()->Interactable());
}

TEST_F(AllianceScreenTest, AMemberSeesNeitherApprovalsNorTheMailToAll) {
    Join(2);
    const Ref<Node> screen = OpenTab(0);
    EXPECT_FALSE(Shown(screen, "Panel/Panel/UnionMainPanel(Clone)/Panel_R/Panel/Buttons/Button_Approval"));
    EXPECT_FALSE(Shown(screen, "Panel/Panel/UnionMainPanel(Clone)/Panel_R/Panel/Buttons/Button_Mail"));
    // The war button can still be tapped at this rank, but what comes up is an alert.
    Tap("UnionFiveViewBG(Clone)/Panel/Panel/UnionMainPanel(Clone)/Panel_R/Panel/Buttons/Button_War");
    Settle();
    EXPECT_TRUE(Alert::HasInstance());
}

TEST_F(AllianceScreenTest, RankButtonsAllowOnlyRanksBelowOnesOwnAndNotTheMembersPresentOne) {
    // Each case gives the two ranks and which buttons must be usable: Button3, which opens the
    // ranks, Button4, and the four ranks in order. For 4 over 2, rank 2 is the present one and
    // rank 4 is the player's own, which leaves 1 and 3. For 2 over 1 nothing is left, though
    // Button3 stays usable. For 3 over 3 both buttons are locked, yet the ranks 1 and 2 below the
    // player's own are not.
    const struct {
        int own;
        int member;
        bool level;
        bool banish;
        std::array<bool, 4> ranks;
    } cases[] = {
        {4, 2, true, true, {true, false, true, false}},
        {2, 1, true, false, {false, false, false, false}},
        {3, 3, false, false, {true, true, false, false}},
    };
    Join(4);
    for (const auto& c : cases) {
        // Index 0 is the player. The rank is changed in the login data before the view is created,
        // so one Join serves all the cases.
        Login()->LoginInfo()->union_data->user_list[0]->user_level = c.own;
        const auto member = Share(DBUnionUser{.user_id = kMember, .user_level = c.member});
        const Ref<Node> view = UnionMemberManagerView::Create(member)->GetNode();
        Frame();
        EXPECT_EQ(Clickable(view, "Panel/Panel/Panel/Button3"), c.level) << c.own << " " << c.member;
        EXPECT_EQ(Clickable(view, "Panel/Panel/Panel/Button4"), c.banish) << c.own << " " << c.member;
        for (int n = 1; n <= 4; ++n) {
            // The rank nodes are numbered from 1 and the array from 0.
            EXPECT_EQ(Clickable(view, "Panel/Panel/Panel_Authority/Rank" + std::to_string(n)), c.ranks[n - 1])
                << c.own << " " << c.member << " rank " << n;
        }
        // The view of this case has to be gone before the next one is created, as it was built for
        // other ranks.
        view->Destroy();
        Frame();
    }
}

TEST_F(AllianceScreenTest, ARankChangeLocksTheButtonsUntilAnsweredAndTheViewClosesWhenTheNewRankArrives) {
    Join(4);
    // This is kMember with rank 1, the same shared object that the alliance's list holds and not a
    // copy.
    const auto member = Login()->LoginInfo()->union_data->user_list[3];
    UnionMemberManagerView::Create(member);
    Settle();
    Tap("UnionMemberManagerView(Clone)/Panel/Panel/Panel/Button3");
    Frame();
    Shot("ranks");
    // Looks the button up on each call, so the checks see the one that is on screen at that
    // moment.
    const auto rank = [&](int n) {
        return At("UnionMemberManagerView(Clone)/Panel/Panel/Panel_Authority/Rank" + std::to_string(n))
            ->GetComponent<Button>();
    };
    Tap(rank(3)->GetNode());
    // The request is out but unanswered, so not only the tapped rank but also its neighbour has to
    // be locked, or a second change could be sent on top of the first.
    EXPECT_EQ(LastSent<CmdReqUnionChangeLevel>()->level, 3);
    EXPECT_FALSE(rank(2)->Interactable());
    EXPECT_FALSE(rank(3)->Interactable());

    // Refused: the ranks are offered again as before.
    Server().Refuse(CmdID::RspUnionMemberChange, 1);
    Settle();
    // A refusal keeps the view open. The member is still of rank 1, so that rank's button stays
    // locked while rank 3 can be chosen again.
    ASSERT_TRUE(Scene::FindComponent<UnionMemberManagerView>());
    EXPECT_TRUE(rank(3)->Interactable());
    EXPECT_EQ(rank(member->user_level)->Interactable(), false);

    Tap(rank(3)->GetNode());
    EXPECT_FALSE(rank(3)->Interactable());
    // The push names the member whom the view shows, now with rank 3. This news closes the view,
    // which neither the tap nor the refusal did.
    Server().Push(
        CmdRspUnionMemberChange{.type = 1, .user_info = Share(DBUnionUser{.user_id = kMember, .user_level = 3})});
    Settle();
    EXPECT_FALSE(Scene::FindComponent<UnionMemberManagerView>());
}

TEST_F(AllianceScreenTest, TheMembersTabRedrawsAndReordersAMemberWhoseRankChangesWhileTheirNumberStays) {
    Join(3);
    const Ref<Node> tab = OpenTab(2);
    const auto list = tab->GetComponentInChildren<UnionMemberPanel>(Search::All)
                          ->GetNode()
                          ->GetComponentInChildren<SimpleVList>(Search::All);
    ASSERT_TRUE(list);
    // Reads the rows in the order of the list as pairs of user id and power text, so that one
    // comparison covers both the order and what is drawn.
    const auto shown = [&] {
        List<std::pair<int, std::string>> rows;
        for (const Ref<ARender>& row : list->Rows())
            rows.Add({row->data().As<DBUnionUser>()->user_id,
                      row->GetNode()->Find("Text_Power")->GetComponentInChildren<Label>(Search::All)->Text()});
        return rows;
    };
    // The expected text comes from the same formatter as the label, so the test does not depend on
    // how large numbers are written.
    const auto power = [](uint64_t score) { return LM::GetFormat(score); };
    // Rank comes before power: the player with 900 stands above kMember with 3000 because 3 is
    // higher than 1. Among equal ranks the greater power comes first, so 4000 stands above 900.
    // After the promotion to rank 3 with 7000, kMember passes both officers but stays below the
    // leader, who has only 5000.
    ASSERT_EQ(shown(),
              (List<std::pair<int, std::string>>{
                  {kLeader, power(5000)}, {kOfficer, power(4000)}, {kPlayerId, power(900)}, {kMember, power(3000)}}));
    // Promoted, with more power: as many members as before, and the promoted one moves up among the officers.
    Server().Push(CmdRspUnionMemberChange{
        .type = 1, .user_info = Share(DBUnionUser{.user_id = kMember, .score = 7000, .user_level = 3})});
    Settle();
    AnswerUserSummaries();
    Settle();
    EXPECT_EQ(shown(),
              (List<std::pair<int, std::string>>{
                  {kLeader, power(5000)}, {kMember, power(7000)}, {kOfficer, power(4000)}, {kPlayerId, power(900)}}));
}

TEST_F(AllianceScreenTest, TheLeaderHandsOverToAPickedMemberButNotToThemselves) {
    Join(4);
    UnionLeaderChangeAlert::create();
    Settle();
    AnswerUserSummaries();
    Pass(0.3);
    const auto rows = Scene::FindComponents<ChangeLeaderRender>();
    // Four members less the player leaves three rows. The OK button stays locked until one of them
    // is picked.
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_FALSE(At("UnionLeaderChangeAlert(Clone)/Panel/Panel/changeLeader/Panel/Panel/OKBtn")
                     ->GetComponent<Button>()
                     ->Interactable());
    Shot("handover");
    // With the player as leader, kLeader is an officer with the highest score, 5000, and is
    // expected in the first row.
    Tap(rows[0]->GetNode());
    Tap("UnionLeaderChangeAlert(Clone)/Panel/Panel/changeLeader/Panel/Panel/OKBtn");
    EXPECT_EQ(LastSent<CmdReqChangeLeader>()->new_leader, kLeader);
}

TEST_F(AllianceScreenTest, AHandOverRowTakesNoLateSummaryOfTheMemberItShowedBefore) {
    Join(4);
    UnionLeaderChangeAlert::create();
    Settle();
    AnswerUserSummaries();
    Pass(0.3);
    const auto rows = Scene::FindComponents<ChangeLeaderRender>();
    ASSERT_FALSE(rows.Empty());
    // Kept so that the row can be given the very same member again after the switch.
    const Ptr<DBUnionUser> listed = rows[0]->data().As<DBUnionUser>();
    // The row is given a member whose summary has to be asked for, then the member it listed again.
    TakeSent();
    rows[0]->SetData(Value(Share(DBUnionUser{.user_id = 9999, .user_level = 1})));
    // Gives the row time to send its request. As the earlier messages were dropped, the last one
    // found must be the one for 9999.
    Pass(1.5);
    const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
    ASSERT_TRUE(asked);
    rows[0]->SetData(Value(listed));
    Pass(0.3);
    // The reply carries the trans_id of the earlier request, so it is a proper answer that merely
    // comes after the row has moved on.
    Server().Reply(
        CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Share(UserSimpleInfo{.uin = 9999, .name = "Late Pilot"})},
                                .trans_id = asked->trans_id});
    Pass(0.3);
    // Goes through all the labels found under the row, so the name is noticed wherever it might
    // have been written.
    for (const Ref<Label>& text : rows[0]->GetNode()->GetComponentsInChildren<Label>(Search::All))
        EXPECT_NE(text->Text(), "Late Pilot");
}

TEST_F(AllianceScreenTest, AnApprovalRowTakesNoLateSummaryOfTheApplicantItShowedBefore) {
    Join(3);
    // The row is opened on a page of its own from its template, without the approvals view around
    // it. Its data is the bare user id of the applicant.
    const Ref<Node> page =
        Open("Applicant", R"(<kit.View><Include template="ui/union/approval/UnionApprovalRender"/></kit.View>)");
    const auto row = page->GetComponentInChildren<UnionApprovalRender>(Search::All);
    row->SetData(Value(9998));
    Pass(1.5);
    const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
    ASSERT_TRUE(asked);
    // Another applicant is on the row when the first one's summary comes.
    row->SetData(Value(9997));
    // The answer is about 9998 while the row already shows 9997, so it must leave no trace on the
    // labels.
    Server().Reply(
        CmdRspGetUserSimpleInfo{.user_simplet_info_list = {Share(UserSimpleInfo{.uin = 9998, .name = "Late Pilot"})},
                                .trans_id = asked->trans_id});
    Pass(0.3);
    for (const Ref<Label>& text : row->GetNode()->GetComponentsInChildren<Label>(Search::All))
        EXPECT_NE(text->Text(), "Late Pilot");
}

TEST_F(AllianceScreenTest, SettingsFollowTheRankAndSendOnlyRealChanges) {
    Join(3);
    const Ref<Node> screen = OpenTab(3);
    const Ref<Node> panel = screen->Find("Panel/Panel/UnionSettingPanel(Clone)");
    ASSERT_TRUE(panel);
    // At rank 3 btn_1 is offered, whereas btn_3, which disbands the alliance, is kept for the
    // leader.
    EXPECT_TRUE(Shown(panel, "btnPanel/btn_1"));
    EXPECT_FALSE(Shown(panel, "btnPanel/btn_2"));
    EXPECT_FALSE(Shown(panel, "btnPanel/btn_3"));
    // Filling the controls with what the alliance holds must not count as an edit; otherwise
    // opening the tab would already send changes.
    EXPECT_TRUE(TakeSent().empty());

    const auto slider = panel->Find("openFlagPanel/Slider")->GetComponent<Slider>();
    // Read before the slider is moved, to compare with after the refusal.
    const int flag = Login()->LoginInfo()->union_data->open_flag;
    slider->SetValue(2);
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->open_flag, 2);
    // The flag and the score limit travel in one message. Moving the slider must carry the limit
    // of 3000 from Join along, or the change of one would overwrite the other.
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->limit_score, 3000);
    EXPECT_FALSE(slider->Interactable());
    // A refusal leaves the slider usable, on what the alliance holds.
    Server().Refuse(CmdID::RspOpenUnion, 1);
    Settle();
    EXPECT_TRUE(slider->Interactable());
    EXPECT_EQ(static_cast<int>(slider->GetValue()), flag);

    // The drop-down begins with "none" and lists the shown languages: its second entry is the first of those, sent
    // by its id.
    LocalizationConfProxy::GetInstance()->GetDataVOByID(1)->IsShow = false;
    // Builds the drop-down again now that language 1 is hidden. Entry 0 is "none", so entry 1 is
    // language 2: position and id differ, and sending the position would give 1 instead of the
    // expected 2.
    Scene::FindComponent<UnionSettingView>()->refreshView();
    const auto languages = panel->Find("openFlagPanel/Panel/Dropdown")->GetComponent<DropDown>();
    languages->SetChosen(1);
    ASSERT_TRUE(LastSent<CmdReqChangeUnionInfo>());
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->type, 5);
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->param, 2);
    // A refusal unlocks the drop-down just as it does the slider, although another kind of message
    // is refused.
    Server().Refuse(CmdID::RspNoticeUnionInfoChange, 1);
    Settle();
    EXPECT_TRUE(languages->Interactable());

    const auto field = panel->Find("openFlagPanel/Panel/InputField")->GetComponent<InputField>();
    // The text is set first and the handler called by hand. A limit below zero becomes 0 in the
    // field as well as in the message, and it is sent because it differs from the 3000 held
    // before.
    field->SetText("-50");
    Scene::FindComponent<UnionSettingView>()->inputFieldValueChange();
    EXPECT_EQ(field->Text(), "0");
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->limit_score, 0);
    // Drops the messages so far, so that the next check sees only what this handler sends. The
    // inner notice was not edited and must cause no message at all.
    TakeSent();
    Scene::FindComponent<UnionSettingView>()->OnNoticeInEditEnd();
    EXPECT_TRUE(TakeSent().empty());
    panel->Find("NoticePanel_2/InputField")->GetComponent<InputField>()->SetText("Everyone welcome.");
    Scene::FindComponent<UnionSettingView>()->OnNoticeOutEditEnd();
    // Type 6 goes with the outer notice and carries the text in info, whereas the language went as
    // type 5 with a number in param.
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->type, 6);
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->info, "Everyone welcome.");
}

TEST_F(AllianceScreenTest, TheLeaderSeesHandOverAndDisbandAndMustConfirmDisbanding) {
    Join(4);
    const Ref<Node> panel = OpenTab(3)->Find("Panel/Panel/UnionSettingPanel(Clone)");
    // The leader lacks btn_1, which an officer has, and gets btn_3 instead.
    EXPECT_FALSE(Shown(panel, "btnPanel/btn_1"));
    EXPECT_TRUE(Shown(panel, "btnPanel/btn_3"));
    Shot("settings");
    Tap("UnionSettingPanel(Clone)/btnPanel/btn_3");
    Settle();
    // The tap only brings up the question. Nothing may be sent before Yes is tapped in the alert.
    EXPECT_FALSE(LastSent<CmdReqCancelUnion>());
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    EXPECT_TRUE(LastSent<CmdReqCancelUnion>());
}

TEST_F(AllianceScreenTest, AnotherAlliancesWarStateAndJoinButtonFollowItsRecords) {
    Join(3);
    // The war with the viewed alliance began 4000 seconds ago and is in its second phase, which
    // the status line must show as "At war".
    Login()->LoginInfo()->union_data->fight_list = {
        Share(FightInfo{.union_id = kOther, .begin_time = Login()->ServerTimeUInt32() - 4000, .type = 2})};
    const Ref<PlayerUnionInfoView> view = PlayerUnionInfoView::Create();
    view->InitView(kOther);
    Frame();
    // InitView asks for the details of this one alliance. Until the answer comes the view has
    // nothing to draw, which is why the loading panel is checked to be gone afterwards.
    EXPECT_EQ(LastSent<CmdReqUnionComplexInfo>()->union_id_list, List<int>{kOther});
    Server().Reply(CmdRspUnionComplexInfo{
        .union_complex_info_list = {Share(UnionComplexInfo{.union_id = kOther,
                                                           .union_name = "Nova Vanguard",
                                                           .union_nick = "NOV",
                                                           .union_boss = 3001,
                                                           .user_list = {Share(DBUnionUser{.user_id = 3001})},
                                                           .desc = "Everyone is welcome.",
                                                           .union_exp = 100})}});
    Settle();
    AnswerUserSummaries();
    Frame();
    const Ref<Node> root = view->GetNode();
    EXPECT_FALSE(Shown(root, "Panel/Panel/Panel_Load"));
    // The war panel takes the place of the button that declares war, as there is a war with this
    // alliance already.
    EXPECT_TRUE(Shown(root, "Panel/Panel/Panel_Info/Panel_R/Panel_War"));
    EXPECT_FALSE(Shown(root, "Panel/Panel/Panel_Info/Panel_R/Btn_War"));
    EXPECT_EQ(root->Find("Panel/Panel/Panel_Info/Panel_R/Status/Text")->GetComponent<Label>()->Text(), "At war");
    // The countdown is compared with itself a little over a second later, so the test proves that
    // it runs without fixing its format.
    const std::string left =
        root->Find("Panel/Panel/Panel_Info/Panel_R/Panel_War/Text_Time")->GetComponent<Label>()->Text();
    Pass(1.1);
    EXPECT_NE(root->Find("Panel/Panel/Panel_Info/Panel_R/Panel_War/Text_Time")->GetComponent<Label>()->Text(), left);
    // The player has an alliance already, so the join button is not offered.
    EXPECT_FALSE(Shown(root, "Panel/Panel/Panel_Info/Btn_1"));
    Shot("info");
}

TEST_F(AllianceScreenTest, AnAllianceOfAnotherServerOffersToJoinOnceOnly) {
    LogIn();
    const Ref<PlayerUnionInfoView> view = PlayerUnionInfoView::Create();
    view->InitView(kOther);
    Frame();
    Server().Reply(CmdRspUnionComplexInfo{
        .union_complex_info_list = {Share(UnionComplexInfo{.union_id = kOther, .union_name = "Far Reach"})}});
    // This second request has to be found after the first reply. Its answer brings the server
    // number and the open flag, which the join button depends on.
    const Ptr<CmdReqGetUnionSimpleInfo> asked = LastSent<CmdReqGetUnionSimpleInfo>();
    ASSERT_TRUE(asked);
    // Its summary names another server than the player's.
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {Share(UnionSimpleInfo{.union_id = kOther, .union_server = 2, .open_flag = 1})},
        .trans_id = asked->trans_id});
    Settle();
    const Ref<Node> root = view->GetNode();
    ASSERT_TRUE(Shown(root, "Panel/Panel/Panel_Info/Btn_1"));
    EXPECT_TRUE(root->Find("Panel/Panel/Panel_Info/Btn_1")->GetComponent<Button>()->Interactable());

    // With the connection down nothing is applied for, and the button says so.
    const std::string offer = root->Find("Panel/Panel/Panel_Info/Btn_1/Text")->GetComponent<Label>()->Text();
    // Takes the connection away before the handler is called directly.
    SocketWrapper::GetInstance()->UseStandIn({});
    view->OnJoinBtnClickEvent();
    // The caption stays at the offer. No application could go out, so the button must not claim
    // one.
    EXPECT_EQ(root->Find("Panel/Panel/Panel_Info/Btn_1/Text")->GetComponent<Label>()->Text(), offer);
}

TEST_F(AllianceScreenTest, AnApplicationTheServerRefusesLeavesTheJoinButtonUsable) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    player->home_user_data->union_user_info = Share(DBUnionUserData{}); // no alliance, no application yet
    LogIn(player);
    const Ref<PlayerUnionInfoView> view = PlayerUnionInfoView::Create();
    view->InitView(kOther);
    Frame();
    Server().Reply(CmdRspUnionComplexInfo{
        .union_complex_info_list = {Share(UnionComplexInfo{.union_id = kOther, .union_name = "Far Reach"})}});
    const Ptr<CmdReqGetUnionSimpleInfo> asked = LastSent<CmdReqGetUnionSimpleInfo>();
    ASSERT_TRUE(asked);
    // Here the alliance is on server 1 and open to applications, and the player has no alliance,
    // so the join button can be used.
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {Share(UnionSimpleInfo{.union_id = kOther, .union_server = 1, .open_flag = 1})},
        .trans_id = asked->trans_id});
    Settle();
    const Ref<Node> root = view->GetNode();
    const Ref<Button> join = root->Find("Panel/Panel/Panel_Info/Btn_1")->GetComponent<Button>();
    const auto caption = [&] { return root->Find("Panel/Panel/Panel_Info/Btn_1/Text")->GetComponent<Label>()->Text(); };
    // Kept to check that a refusal brings back this caption and not merely a usable button.
    const std::string offer = caption();
    ASSERT_TRUE(join->Interactable());

    Tap(join->GetNode());
    EXPECT_EQ(LastSent<CmdReqJoinUnion>()->union_id, kOther);
    // Locked from the tap until the answer, so the same application is not sent twice.
    EXPECT_FALSE(join->Interactable());
    Server().Refuse(CmdID::RspNoticeJoin, 1);
    Settle();
    EXPECT_TRUE(join->Interactable());
    EXPECT_EQ(caption(), offer);

    // The second try proves that the button works again after the refusal. This time the answer
    // names the player as the applicant, and the button stays locked with a new caption.
    Tap(join->GetNode());
    Server().Reply(CmdRspNoticeJoin{.union_id = kOther, .user_id = kPlayerId});
    Settle();
    EXPECT_FALSE(join->Interactable());
    EXPECT_EQ(caption(), "Applied");
}

TEST_F(AllianceScreenTest, TheJumpGoesToTheTerritoryAtOnceWithEveryFleetDocked) {
    Join(2);
    UnionJumpView::Create();
    Settle();
    Tap("UnionJumpView(Clone)/Panel/Panel/Panel_Button/Button_OK");
    const Ptr<CmdReqMove> move = LastSent<CmdReqMove>();
    ASSERT_TRUE(move);
    // The flag marks the move as one to the alliance's territory. The target is left at zero, so
    // the request itself does not name a place.
    EXPECT_EQ(move->union_move_flag, 1);
    EXPECT_EQ(move->target_position->s, 0);
    EXPECT_EQ(move->target_position->x, 0);
    // Stays locked once the move has been asked for.
    EXPECT_FALSE(At("UnionJumpView(Clone)/Panel/Panel/Panel_Button/Button_OK")->GetComponent<Button>()->Interactable());
}

TEST_F(AllianceScreenTest, ANewLogEntryCountsBeforeAnyViewHasUsedTheLog) {
    Join(2);
    // The count is at 12 and the notice says 13. The test never touches the log service itself, so
    // the count only moves if something listens from the login on.
    Login()->LoginInfo()->union_data->log_total_inst = 12;
    // Nothing of the alliance has been opened yet when the server tells of a new entry.
    Server().Push(CmdNoticeUnionLog{.inst = 13});
    EXPECT_EQ(Login()->LoginInfo()->union_data->log_total_inst, 13);
}

TEST_F(AllianceScreenTest, AJumpRefusedWhileTheStationFightsMayBeTriedAgain) {
    Join(2);
    // Puts the station in a fight, which has to be done after Join, because that replaces the
    // login data.
    Login()->Home()->army_info->city_army_fight_army = 1;
    UnionJumpView::Create();
    Settle();
    // Drops what opening the view has sent, so a move found below could only come from the tap.
    TakeSent();
    Tap("UnionJumpView(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Settle();
    EXPECT_FALSE(LastSent<CmdReqMove>());
    // The player is told by an alert instead, and the button stays usable because no request is
    // waiting for an answer.
    EXPECT_TRUE(Scene::Find("Alert(Clone)"));
    EXPECT_TRUE(At("UnionJumpView(Clone)/Panel/Panel/Panel_Button/Button_OK")->GetComponent<Button>()->Interactable());
}

TEST_F(AllianceScreenTest, TheUnreadCountFollowsNoticesAndFetchesAndNeverFallsBelowZero) {
    Join(2);
    Login()->LoginInfo()->union_data->log_total_inst = 12;
    Login()->Home()->union_user_info->log_last_inst = 9;
    const auto logs = AllianceLogService::Started();
    // Unread is the newest entry less the last one read: 12 - 9 = 3.
    EXPECT_EQ(logs->nLogUneadCount(), 3);
    logs->GetAllianceLog(kUnion);
    Server().Reply(CmdRspGetUnionLog{.union_id = kUnion,
                                     .union_log_list = {Share(UnionLog{.inst = 12, .create_time = 100}),
                                                        Share(UnionLog{.inst = 11, .create_time = 300})}});
    // The reply brings entry 12, which counts as read from now on, so 12 - 12 leaves nothing.
    EXPECT_EQ(logs->nLogUneadCount(), 0);
    // The entries are handed on with the latest create_time first, not the highest inst: entry 11
    // with time 300 comes before entry 12 with time 100.
    EXPECT_EQ(
        LastEvent(AllianceLogService::ON_GET_ALLIANCE_LOG_SUCCESS).Data().As<List<Ptr<UnionLog>>>()->First()->inst, 11);
    Server().Push(CmdNoticeUnionLog{.inst = 13});
    // 13 - 12 = 1. With the read mark set to 20 below, 13 - 20 would be -7 and is shown as 0.
    EXPECT_EQ(logs->nLogUneadCount(), 1);
    Login()->Home()->union_user_info->log_last_inst = 20;
    EXPECT_EQ(logs->nLogUneadCount(), 0);
    Server().Reply(CmdRspGetUnionLog{.union_log_list = {Share(UnionLog{.inst = 5})}});
    // An old entry in a reply must not pull the mark back from 20 to 5, or entries already read
    // would count as new again.
    EXPECT_EQ(Login()->Home()->union_user_info->log_last_inst, 20);
}

TEST_F(AllianceScreenTest, AnEntryShowsItsResultByItsLastParameter) {
    Join(2);
    UnionLogView::Create();
    Settle();
    // The times fall from 30 to 5, so the rows stand in the order in which the entries are written
    // here and row 0 is entry 1.
    Server().Reply(CmdRspGetUnionLog{
        .union_id = kUnion,
        .union_log_list = {
            Share(UnionLog{.inst = 1, .create_time = 30, .type = 101, .param = {"Nova", "Vega", "1"}}),
            Share(UnionLog{.inst = 2, .create_time = 20, .type = 102, .param = {"Nova", "Vega", "0"}}),
            Share(UnionLog{.inst = 3, .create_time = 10, .type = 102, .param = {"Nova", "Vega", "2"}}),
            Share(UnionLog{.inst = 4,
                           .create_time = 5,
                           .type = 101,
                           .user = {Share(UnionLogUser{
                               .user_name = "Kade", .total_fight_power = 100, .left_fight_power = 300})}})}});
    Pass(0.2);
    const auto rows = Scene::FindComponents<AllianceLogRender>();
    ASSERT_EQ(rows.Count(), 4);
    const auto text = [&](int row, const char* path) {
        return rows[row]->GetNode()->Find(path)->GetComponent<Label>()->Text();
    };
    const auto flag = [&](int row) {
        return rows[row]->GetNode()->Find("Panel_Title/Image_LogFlag")->GetComponent<Image>()->GetPicture();
    };
    // The first two parameters fill the sentence and the third gives the result: "1" reads as
    // victory, while "0" and "2" in the type 102 entries both read as defeat.
    EXPECT_EQ(text(0, "Panel_Title/Text_Message/Text_1"), "Our fleets attacked Nova in Vega");
    EXPECT_EQ(text(0, "Panel_Title/Text_Message/Text_2"), "Victory");
    EXPECT_EQ(text(1, "Panel_Title/Text_Message/Text_2"), "Defeat");
    EXPECT_EQ(text(2, "Panel_Title/Text_Message/Text_2"), "Defeat");
    // The rows 1 and 2 carry the same word, so only the picture tells them apart. The one with "2"
    // shares its picture with the victory in row 0.
    EXPECT_NE(flag(1), flag(2));
    EXPECT_EQ(flag(0), flag(2));
    // Opens the last entry. Its user has 300 left of a total of 100, so the loss would be 100 -
    // 300 = -200; it is shown as 0.
    Tap(rows[3]->GetNode()->Find("Panel_Title"));
    Pass(0.2);
    EXPECT_EQ(At("AllianceLogSubRender(Clone)/Panel/Text_4_1")->GetComponent<Label>()->Text(), "Lost 0");
}

TEST_F(AllianceScreenTest, WarsMoveThroughTheirPhasesAndARunOutWarAsksForTheList) {
    Join(3);
    const uint32_t start = Login()->ServerTimeUInt32();
    const auto war = Share(FightInfo{.union_id = kOther, .begin_time = start, .type = 1});
    Login()->LoginInfo()->union_data->fight_list = {war};
    // The first phase lasts an hour from begin_time. Stopping at 3599 seconds checks that the type
    // does not change too early, and two more seconds take it past the limit.
    EXPECT_EQ(UnionWarUpdateManager::GetTotalTime(war), 3600);
    Pass(3599);
    EXPECT_EQ(war->type, 1);
    EXPECT_LE(UnionWarUpdateManager::GetLeftTime(war), 1);
    Pass(2);
    EXPECT_EQ(war->type, 2);
    // This total also counts from begin_time, not from the start of the second phase. By now 3601
    // seconds have passed, and 7200 more make 10801, just over 10800, which brings type 3.
    EXPECT_EQ(UnionWarUpdateManager::GetTotalTime(war), 10800);
    PassBySeconds(7200);
    EXPECT_EQ(war->type, 3);
    // Drops earlier messages, so the request for the list must come from the war running out
    // during the next day.
    TakeSent();
    PassBySeconds(86400);
    EXPECT_THAT(TakeSent(), testing::Contains(CmdID::ReqGetUnionFightList));
    // The time left stops at 0 instead of going negative, and a missing war gives 0 as well, so
    // callers need not check for either.
    EXPECT_EQ(UnionWarUpdateManager::GetLeftTime(war), 0);
    EXPECT_EQ(UnionWarUpdateManager::GetLeftTime(nullptr), 0);
}

TEST_F(AllianceScreenTest, DeclaringWarCostsTheTargetsLevelPriceWithoutABuilding) {
    Join(3);
    // More than the price of 800, so the player can pay for the war.
    Login()->BaseInfo()->credits = 5000;
    const auto target = Share(UnionComplexInfo{.union_id = kOther, .union_name = "Nova Vanguard", .union_exp = 2500});
    UnionWarAlert::Create(target);
    Settle();
    const Ref<Node> alert = Scene::FindComponent<UnionWarAlert>()->GetNode();
    // The alliance has no building yet, so only the button with a price is offered.
    EXPECT_FALSE(Shown(alert, "Panel/Panel/Panel_Button/Button_War"));
    EXPECT_TRUE(Shown(alert, "Panel/Panel/Panel_Button/Button_ForceWar"));
    Pass(0.3);
    EXPECT_EQ(
        At("UnionWarAlert(Clone)/Panel/Panel/Panel_Button/Button_ForceWar/Cost/Text")->GetComponent<Label>()->Text(),
        "800");
    Shot("declare");
    Tap("UnionWarAlert(Clone)/Panel/Panel/Panel_Button/Button_ForceWar");
    EXPECT_EQ(LastSent<CmdAddUnionFight>()->union_id, kOther);

    // With a building in the list the other button appears. The alert is created anew so that it
    // is drawn from the changed data.
    Login()->LoginInfo()->union_data->union_build_list = {Share(ExBuildingInfo{.bulid_id = 1})};
    UnionWarAlert::Create(target);
    Settle();
    EXPECT_TRUE(Shown(Scene::FindComponent<UnionWarAlert>()->GetNode(), "Panel/Panel/Panel_Button/Button_War"));
}

TEST_F(AllianceScreenTest, AWarRowShowsOnceTheOtherAlliancesSummaryIsThere) {
    const Ref<UnionWarRender> row = OpenWarAgainst(kOther);
    ASSERT_TRUE(row);
    // The row is there but stays switched off as long as it does not know whom the war is against.
    EXPECT_TRUE(row->disableRender());
    // The request for the summary does not have to go out at once, so it gets time before the
    // check.
    Pass(1.5);
    ASSERT_TRUE(LastSent<CmdReqGetUnionSimpleInfo>());
    Server().Reply(
        CmdRspGetUnionSimpleInfo{.union_simple_info_list = {Share(UnionSimpleInfo{.union_id = kOther,
                                                                                  .union_name = "Nova Vanguard",
                                                                                  .union_nick = "NOV",
                                                                                  .union_member_num = 12,
                                                                                  .union_exp = 2500,
                                                                                  .union_server = 1})}});
    Pass(0.2);
    EXPECT_FALSE(row->disableRender());
    // The name is put together as the short name in brackets and the full one. The 12 comes from
    // union_member_num, and type 1 is what reads as "War declared".
    EXPECT_EQ(row->GetNode()->Find("Text_Name")->GetComponent<Label>()->Text(), "(NOV) Nova Vanguard");
    EXPECT_EQ(row->GetNode()->Find("Text_Population")->GetComponent<Label>()->Text(), "12/25");
    EXPECT_EQ(row->GetNode()->Find("Panel_Status/Text_Status")->GetComponent<Label>()->Text(), "War declared");
    Shot("wars");
}

TEST_F(AllianceScreenTest, AReusedRowTakesNoSummaryMeantForWhatItShowedBefore) {
    const Ref<UnionWarRender> row = OpenWarAgainst(kOther);
    ASSERT_TRUE(row);
    Pass(1.5);
    // Before the answer comes, the row is given another war.
    row->SetData(Share(FightInfo{.union_id = kOther + 1, .begin_time = Login()->ServerTimeUInt32(), .type = 1}));
    // The answer is about alliance 20002, while the row now waits for 20003. It must not switch
    // the row on, as it would then show one alliance's name on another's war.
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {Share(UnionSimpleInfo{.union_id = kOther, .union_name = "Nova Vanguard"})}});
    Pass(0.2);
    EXPECT_TRUE(row->disableRender());
    EXPECT_NE(row->GetNode()->Find("Text_Name")->GetComponent<Label>()->Text(), "(NOV) Nova Vanguard");
}

TEST_F(AllianceScreenTest, BroadcastRangesAreKeptInBoundsAndInOrder) {
    Join(3);
    const Ref<UnionRecruitBroadcastView> view = UnionRecruitBroadcastView::Create();
    Settle();
    // Finds the field on each call and hands back the component, so its Text() is always what the
    // view shows now.
    const auto field = [&](const char* path) { return view->GetNode()->Find(path)->GetComponent<InputField>(); };
    // The greatest level is 6, so 9 becomes 6. The upper field must not lie below the lower one,
    // so it has to read 6 as well.
    view->OnLevelMinEndEdit("9");
    EXPECT_EQ(field("Panel/Panel/Panel_Level/InputField_Min")->Text(), "6");
    EXPECT_EQ(field("Panel/Panel/Panel_Level/InputField_Max")->Text(), "6");
    view->OnLevelMinEndEdit("2");
    // An empty field is taken as the least value and then lifted to the lower bound, which is 2 by
    // now.
    view->OnLevelMaxEndEdit("");
    EXPECT_EQ(field("Panel/Panel/Panel_Level/InputField_Max")->Text(), "2");
    // The separators are dropped first; the two billion that remain are cut to the greatest
    // strength allowed, 900000000.
    view->OnStrengthMaxEndEdit("2,000,000,000");
    EXPECT_EQ(field("Panel/Panel/Panel_Strength/InputField_Max")->Text(), "900000000");
    // This is 2 to the power of 24 plus 1, the first whole number that a float cannot hold. If the
    // strength passed through a float on its way, the field would read 16777216.
    view->OnStrengthMinEndEdit("16777217");
    EXPECT_EQ(field("Panel/Panel/Panel_Strength/InputField_Min")->Text(), "16777217") << "the digits as typed";
    // Twenty digits do not fit into 64 bits. The result has to be the upper bound and not a
    // wrapped number or the lower bound.
    view->OnLevelMaxEndEdit("99999999999999999999");
    EXPECT_EQ(field("Panel/Panel/Panel_Level/InputField_Max")->Text(), "6") << "too many digits: the most allowed";
    Shot("broadcast");
    view->OnSendBtnClick();
    const Ptr<CmdReqAnnoRecruit> sent = LastSent<CmdReqAnnoRecruit>();
    ASSERT_TRUE(sent);
    // The message carries what the fields show after all the corrections: 2 to 6 and 16777217 to
    // 900000000.
    EXPECT_EQ(sent->level_min, 2);
    EXPECT_EQ(sent->level_max, 6);
    EXPECT_EQ(sent->power_min, 16777217u);
    EXPECT_EQ(sent->power_max, 900000000u);
}

TEST_F(AllianceScreenTest, AMessageOfBlanksCannotBeSavedAndASavedOneLosesItsTrailingNewline) {
    Join(3);
    std::string saved;
    // The view hands the finished message to this callback, which keeps it in a local variable
    // that outlives the tap below.
    const Ref<UnionRecruitMessageView> view =
        UnionRecruitMessageView::Create([&](const std::string& message) { saved = message; });
    Settle();
    const auto field = view->GetNode()->Find("Panel/Panel/InputField")->GetComponent<InputField>();
    const auto button = view->GetNode()->Find("Panel/Panel/Button")->GetComponent<Button>();
    EXPECT_EQ(field->Text(), "Join us! We help each other grow and hold our ground together.");
    // Spaces and line breaks alone count as no message, so the button must be locked. The handler
    // is called by hand after the text is set.
    field->SetText(" \n  \n");
    view->OnValueChanged();
    EXPECT_FALSE(button->Interactable());
    field->SetText("Veterans wanted\nMiners welcome\n");
    view->OnValueChanged();
    Tap("UnionRecruitMessageView(Clone)/Panel/Panel/Button");
    // Only the line break at the end goes; the one between the two lines belongs to the message.
    EXPECT_EQ(saved, "Veterans wanted\nMiners welcome");
}

TEST_F(AllianceScreenTest, ARecruitNoticeShowsTheAllianceAndLetsAPlayerWithoutOneJoin) {
    LogIn();
    // Needed here because this test logs in without Join, which otherwise does it.
    Server().StopHeartbeat();
    // The message is given as a text key. The view has to show the text behind it, as the check of
    // Text_Desc below proves.
    UnionRecruitHintView::Create(kOther, "com@RecruitDefaultMessage");
    Pass(1.5);
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {
            Share(UnionSimpleInfo{.union_id = kOther, .union_name = "Nova Vanguard", .union_nick = "NOV"})}});
    Settle();
    EXPECT_EQ(At("UnionRecruitHintView(Clone)/Panel/Panel/Panel_R/Text_Title")->GetComponent<Label>()->Text(),
              "(NOV) Nova Vanguard is recruiting");
    EXPECT_EQ(At("UnionRecruitHintView(Clone)/Panel/Panel/Panel_R/Text_Desc")->GetComponent<Label>()->Text(),
              "Join us! We help each other grow and hold our ground together.");
    Shot("hint");
    Tap("UnionRecruitHintView(Clone)/Panel/Panel/Panel_R/Panel_Button/Button_Join");
    // The tap applies to the alliance named when the notice was created.
    EXPECT_EQ(LastSent<CmdReqJoinUnion>()->union_id, kOther);
}

TEST_F(AllianceScreenTest, DonationPointsFallInStepsAsTheWeeksPointsGrow) {
    // One point is worth 100 of the amount. Up to 1000 points a week they count in full, from
    // there to 2000 by half, and beyond that by a fifth.
    const UnionDonationAlert::Rates rates{.M = 1000, .N = 2000, .pam1 = 0.5f, .pam2 = 0.2f, .pam3 = 100};
    // At 950 points, 50 of the 100 count in full and 50 by half, which gives 75. At 1990, 20 are
    // used up for the last 10 points below 2000 and the other 80 give 16, which makes 26. An
    // amount of 99 is less than one whole point and gives 0.
    const struct {
        int64_t amount, week, points;
    } cases[] = {
        {10000, 0, 100}, {10000, 950, 75}, {10000, 1990, 26}, {10000, 2000, 20}, {10000, 1500, 50}, {99, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnionDonationAlert::PointsFor(c.amount, c.week, rates), c.points) << c.amount << " " << c.week;
    // Rates without values must give 0 and not a division by zero.
    EXPECT_EQ(UnionDonationAlert::PointsFor(10000, 0, {}), 0);
}

TEST_F(AllianceScreenTest, TheDonationSnapsToTheLeastAmountAndNeedsAnIdleShip) {
    Join(2);
    Login()->BaseInfo()->mineral = 50000;
    // The login data has no station to count ships in, so an error naming TotalEngships is
    // expected for as long as this object lives.
    const ExpectError noStation("TotalEngships");
    const Ref<UnionDonationAlert> alert = UnionDonationAlert::Create();
    Settle();
    const Ref<Node> root = alert->GetNode();
    const auto slider = root->Find("Panel/Panel/Panel/Slider")->GetComponent<Slider>();
    const auto field = root->Find("Panel/Panel/Panel/InputField")->GetComponent<InputField>();
    // The least donation is 1000. The slider runs over what is held, so it starts at 1000 / 50000
    // = 0.02 and is not at its lower end.
    EXPECT_EQ(field->Text(), "1000");
    EXPECT_NEAR(slider->GetValue(), 1000.0f / 50000, 1e-6);
    // Zero is below the least amount, so the field goes back to 1000.
    slider->SetValue(0);
    EXPECT_EQ(field->Text(), "1000");
    slider->SetValue(0.5f);
    EXPECT_EQ(field->Text(), "25000");
    // Half of 50000 is 25000, and at 100 for each point that makes 250.
    EXPECT_EQ(root->Find("Panel/Panel/Panel/PointText")->GetComponent<Label>()->Text(), "250");
    // The amount would do, but there is no idle ship to carry it, so the button stays locked.
    EXPECT_FALSE(root->Find("Panel/Panel/Button_OK")->GetComponent<Button>()->Interactable());
    Shot("donation");
    // What goes out is the whole number shown, kept between the least amount and what is held.
    for (const auto& [typed, sent] : {std::pair{"25001", 25001}, {"999999", 50000}, {"5", 1000}}) {
        // Only the text is set and no handler is called, so ShownAmount has to read the field
        // itself. 25001 stays as it is, 999999 goes down to the 50000 held and 5 goes up to 1000.
        field->SetText(typed);
        EXPECT_EQ(alert->ShownAmount(), sent) << typed;
    }
}

/// The legions tab's data: a custom legion of the player's, one that invited, one for a gathering mission, and free
/// missions in their states.
class LegionTabTest : public AllianceScreenTest {
protected:
    // The inst_id of each legion. kOnMission also appears in mission 13, as the two records point
    // at each other.
    static constexpr int kOwn = 1, kInvited = 2, kOnMission = 3;
    int64_t m_Begin = 0;

    void SetUp() override {
        Join(3);
        const Ptr<DBUnionData> alliance = Login()->LoginInfo()->union_data;
        // The gathering takes 600 seconds and began 539 seconds ago, so 600 - 539 = 61 are left.
        // The time is kept so that a test can work out what is left at any later moment.
        m_Begin = Login()->ServerTimeInt64() - 539;
        alliance->db_union_mission = Share(DBUnionMission{
            .union_mission_info = {
                Share(UnionMissionInfo{.inst_id = 11, .id = 101, .status = 0}), // free, kind 1
                Share(UnionMissionInfo{.inst_id = 12, .id = 103, .status = 1}), // free, kind 3, already going
                // The legion's: kind 2 gathers for 600 seconds, of which 61 are left.
                Share(UnionMissionInfo{.inst_id = 13,
                                       .id = 102,
                                       .status = 1,
                                       .group_inst_id = kOnMission,
                                       .begin_time = static_cast<uint32_t>(m_Begin),
                                       .point = 40}),
            }});
        // Five users make a legion full, so the invited one cannot be joined. The player's own
        // legion was founded by kLeader, so the player is a plain member there. The founder 9999
        // is never answered with a name.
        alliance->union_group_info = Share(DBUnionGroupInfo{
            .union_group_list = {
                Share(UnionGroupInfo{.inst_id = kInvited,
                                     .create_user = kOfficer,
                                     .group_name = "Night Watch",
                                     .user_list = {kOfficer, kMember, kLeader, 4001, 4002},
                                     .union_notice = "Full."}),
                Share(UnionGroupInfo{.inst_id = kOwn,
                                     .create_user = kLeader,
                                     .group_name = "Vanguard",
                                     .user_list = {kLeader, kPlayerId},
                                     .union_notice = "Hold the gate."}),
                Share(UnionGroupInfo{
                    .inst_id = kOnMission, .create_user = 9999, .user_list = {9999}, .mission_inst_id = 13}),
            }});
        // One mission has been joined and the player has 25 points in mission 13, which are not
        // the 40 points that the mission itself has reached.
        Login()->Home()->union_user_info->mission_num = 1;
        Login()->Home()->union_user_info->per_mission_info = Share(UnionPerMissionInfo{.inst_id = 13, .point = 25});
        const auto legions = UnionLegionService::GetInstance();
        // Looks the legion up by its id, so this has to come after the list of legions is set.
        legions->InviteUnion = {legions->GetUnionGroupInfo(kInvited)};
    }
    /// Each row asks for its founder's name apart; this answers all of them, the founder 9999 with nothing.
    void AnswerEverySummary() {
        // Goes through all the requests and not just the last, as each row waits for an answer
        // with its own trans_id. A request for 9999 still gets a reply, but without an entry for
        // that user.
        for (const Ptr<CsInfo>& sent : Server().Sent()) {
            const auto asked = BodyOf<CmdReqGetUserSimpleInfo>(*sent);
            if (!asked) continue;
            CmdRspGetUserSimpleInfo reply{.trans_id = asked->trans_id};
            for (const int uin : asked->uin_list)
                if (uin != 9999)
                    reply.user_simplet_info_list.Add(
                        Share(UserSimpleInfo{.uin = uin, .name = "Pilot " + std::to_string(uin)}));
            Server().Reply(reply);
        }
        Frame();
    }
    /// The tab opens on the player's own legion; this goes back to the list.
    void ShowList() {
        // Needs the legions tab to be open, since Current() is used without a check.
        UnionLegionPanelNew::Current()->ShowMain();
        Settle();
        AnswerEverySummary();
    }
    // Entry and Mission wrap the two kinds of data that a row of the tab can have: a legion, or a
    // mission that no legion has taken.
    static Value Entry(int nLegion) { return Value(UnionLegionService::GetInstance()->GetUnionGroupInfo(nLegion)); }
    static Value Mission(int nInst) { return Value(UnionLegionService::GetInstance()->GetMissionByID(nInst)); }
    // Returns the rows in the order of the list. The main panel must be present in the scene, so
    // call ShowList first.
    static List<Ref<UnionLegionLegionRender>> Rows() {
        List<Ref<UnionLegionLegionRender>> rows;
        for (const Ref<ARender>& row : Scene::FindComponent<UnionLegionMainPanel>()
                                           ->GetNode()
                                           ->Find("Scroll View/Viewport/Content")
                                           ->GetComponent<SimpleVList>()
                                           ->Rows())
            rows.Add(row->GetNode()->GetComponent<UnionLegionLegionRender>());
        return rows;
    }
    // A row has a small and a big part, each with a title of its own. By default the small one is
    // read, which also works for rows that are not chosen.
    static std::string Title(const Ref<UnionLegionLegionRender>& row, bool big = false) {
        return row->GetNode()->Find(big ? "Big/Text_Title" : "Small/Text_Title")->GetComponent<Label>()->Text();
    }
    static std::string Text(const Ref<UnionLegionLegionRender>& row, std::string_view path) {
        return row->GetNode()->Find(path)->GetComponent<Label>()->Text();
    }
};

TEST_F(LegionTabTest, SortKeysPutTheOwnLegionFirstThenFreshMissionsAndInvitations) {
    // The key is a sum, and a greater key stands higher. A mission adds its ShowID, and 10000 once
    // it is going or 100000 if it is free and not begun. A custom legion adds 1000, with 10000
    // more for an invitation or 1000000 for being the player's own: 1000000 + 1000 = 1001000,
    // against 10000 + 1000 = 11000 for the one that invited.
    struct Case {
        Value entry;
        uint64_t key;
    } cases[] = {
        {Mission(11), 100001},      // free, not begun, ShowID 1
        {Mission(12), 10003},       // free, gathering, ShowID 3
        {Entry(kOwn), 1001000},     // the player's own custom legion
        {Entry(kInvited), 11000},   // a custom legion that invited the player
        {Entry(kOnMission), 10002}, // a legion on a gathering mission of ShowID 2
    };
    for (const Case& c : cases) EXPECT_EQ(UnionLegionMainPanel::JugeSortPoint(c.entry), c.key);
    // A legion whose mission is not in the list gets no mission terms.
    UnionLegionService::GetInstance()->DBMissionInfo()->union_mission_info.RemoveAll(
        [](const Ptr<UnionMissionInfo>& m) { return m->inst_id == 13; });
    // It still names mission 13, so it does not count as a custom legion either, and the sum stays
    // 0.
    EXPECT_EQ(UnionLegionMainPanel::JugeSortPoint(Entry(kOnMission)), 0u);
    // Three missions may be joined, so one already joined leaves 2. Four joined give 0 and not -1.
    EXPECT_THAT(
        (std::vector<int>{UnionLegionMainPanel::RemainingMissions(0), UnionLegionMainPanel::RemainingMissions(1),
                          UnionLegionMainPanel::RemainingMissions(2), UnionLegionMainPanel::RemainingMissions(4)}),
        testing::ElementsAre(3, 2, 1, 0));
    // Without a mission record the free missions drop out.
    Login()->LoginInfo()->union_data->db_union_mission = nullptr;
    // Only the three legions are left of the five entries.
    EXPECT_EQ(UnionLegionMainPanel::LegionEntries(UnionLegionMainPanel::kAll).Count(), 3);
}

TEST_F(LegionTabTest, TheTabListsByKeyAndTheTogglesFilterWithoutLettingBothGoOff) {
    OpenTab(UnionFiveViewBG::kLegionTab);
    ShowList();
    AnswerEverySummary();
    const auto titles = [] {
        std::vector<std::string> shown;
        for (const auto& row : Rows()) shown.push_back(Title(row));
        return shown;
    };
    // This is the order of the keys 1001000, 100001, 11000, 10003 and 10002, from the greatest
    // down.
    EXPECT_THAT(titles(), testing::ElementsAre("Vanguard", "Supply Run", "Night Watch", "Deep Survey", "Pirate Sweep"));
    const auto page = Scene::FindComponent<UnionLegionMainPanel>();
    // Three missions are allowed and mission_num is 1, which leaves 2.
    EXPECT_EQ(page->GetNode()->Find("Text_MissionNum")->GetComponent<Label>()->Text(),
              "Missions you may still join: 2");
    EXPECT_TRUE(page->GetNode()->Find("Button_Creat")->ActiveSelf() == false); // already in a legion
    // The first row is chosen: big, with its details.
    const auto first = Rows().First();
    EXPECT_TRUE(first->GetNode()->Find("Big")->IsActive());
    EXPECT_FLOAT_EQ(first->GetNode()->Size().y, UnionLegionLegionRender::kBigHeight);
    EXPECT_EQ(Text(first, "Big/Text_Des"), "Hold the gate.");
    EXPECT_EQ(Text(first, "Big/Text_Level"), "Legion");
    EXPECT_EQ(Text(first, "Big/Text_Creator"), "Pilot 2001");
    // The first legion has two of five members and is open. The third row is the one with five, so
    // it is full although the player is invited there.
    EXPECT_EQ(Text(first, "Small/Text_State"), "Open to join");
    EXPECT_EQ(Text(Rows()[2], "Small/Text_State"), "Full");
    EXPECT_TRUE(Rows()[2]->GetNode()->Find("Invite")->ActiveSelf());
    Shot("legions");

    const auto mission = page->GetNode()->Find("Toggle_Mission")->GetComponent<Toggle>();
    const auto custom = page->GetNode()->Find("Toggle_Mission/Label/Toggle_Custom")->GetComponent<Toggle>();
    // Without missions the two custom legions remain. The legion on mission 13 goes too, as it
    // belongs with the missions. The toggle still on is locked, which keeps the list from being
    // filtered down to nothing.
    mission->SetOn(false);
    Settle();
    EXPECT_EQ(page->showType(), UnionLegionMainPanel::kCustom);
    EXPECT_THAT(titles(), testing::ElementsAre("Vanguard", "Night Watch"));
    EXPECT_FALSE(custom->Interactable());
    // Missions go on before custom goes off, so at least one toggle is on at each step. Afterwards
    // the lock has moved to the other toggle.
    mission->SetOn(true);
    custom->SetOn(false);
    Settle();
    EXPECT_EQ(page->showType(), UnionLegionMainPanel::kMissions);
    EXPECT_THAT(titles(), testing::ElementsAre("Supply Run", "Deep Survey", "Pirate Sweep"));
    EXPECT_FALSE(mission->Interactable());
    EXPECT_TRUE(custom->Interactable());
}

TEST_F(LegionTabTest, AMissionLegionCountsDownAndFollowsItsMission) {
    OpenTab(UnionFiveViewBG::kLegionTab);
    ShowList();
    // A legion on a mission is listed under the name of the mission, so the row is found by that
    // title.
    const auto row = Rows().Find([](const auto& r) { return Title(r) == "Pirate Sweep"; });
    ASSERT_TRUE(row);
    // The label is redrawn each second, so it shows what is left now or a second more.
    const auto showsLeft = [&] {
        // Worked out anew on each call from the start time, so the check stays right however long
        // the steps before it took.
        const int64_t left = m_Begin + 600 - Login()->ServerTimeInt64();
        const std::string text = Text(row, "Small/Text_State");
        return text == "Gathering(" + TimeUtil::GetTimeString(left) + ")" ||
               text == "Gathering(" + TimeUtil::GetTimeString(left + 1) + ")";
    };
    EXPECT_TRUE(showsLeft()) << Text(row, "Small/Text_State");
    EXPECT_EQ(UnionLegionLegionRender::CountdownText(1, 61), "Gathering(" + TimeUtil::GetTimeString(61) + ")");
    // The row shows two different counts: 25 are the player's own points, while the 40 of 300
    // below are those of the whole mission.
    EXPECT_EQ(Text(row, "Small/Text_Point"), "Your points: 25");
    EXPECT_EQ(Text(row, "Big/Text_Level"), "Grade B");
    EXPECT_EQ(Text(row, "Big/Progress/Text"), "40/300");
    // After two seconds the old text no longer matches either allowed value, so this only holds if
    // the label is redrawn.
    Pass(2);
    EXPECT_TRUE(showsLeft()) << Text(row, "Small/Text_State");
    // A notice for its mission redraws the mission fields.
    Server().Push(CmdNoticeUnionMissionUpdate{
        .union_mission_info =
            Share(UnionMissionInfo{.inst_id = 13, .id = 102, .status = 1, .group_inst_id = kOnMission, .point = 90})});
    // The notice raises the points from 40 to 90. The row is the same as before and has not been
    // given new data by the test.
    Frame();
    EXPECT_EQ(Text(row, "Big/Progress/Text"), "90/300");
}

TEST_F(LegionTabTest, TheRoomOffersWhatThePlayersPlaceInTheLegionAllows) {
    const Ref<Node> screen = OpenTab(UnionFiveViewBG::kLegionTab);
    AnswerEverySummary();
    // The room is filled by hand from here on with Initialize, so one open room serves for each
    // kind of entry.
    const auto room = Scene::FindComponent<UnionLegionRoomPanelNew>(Search::All);
    ASSERT_TRUE(room);
    const Ref<Node> node = room->GetNode();
    const auto label = [&](std::string_view path) { return node->Find(path)->GetComponent<Label>()->Text(); };
    // The player's own custom legion, founded by someone else: leave, and the form is read-only.
    EXPECT_TRUE(node->IsActive()); // the tab opens on the player's legion
    // The player is a member but not the founder, so the only action is to leave. Joining,
    // creating, starting and sharing are all hidden.
    EXPECT_TRUE(Shown(node, "Foot/Buttons/Exit"));
    EXPECT_EQ(label("Foot/Buttons/Exit/Text"), "Leave legion");
    for (const char* hidden : {"Foot/Buttons/Join", "Foot/Buttons/Create", "Foot/Buttons/Start", "Foot/Buttons/Share"})
        EXPECT_FALSE(Shown(node, hidden)) << hidden;
    EXPECT_FALSE(node->Find("Top/LegionForm/NameInput")->GetComponent<InputField>()->Interactable());
    EXPECT_EQ(label("Top/State/Text_State"), "Open to join");
    // Two members are listed for the legion, and five is the most it can hold, as the full one
    // below shows.
    EXPECT_EQ(label("Top/State/Members/Text"), "2/5");
    // Another legion, while in one: nothing to do there.
    room->Initialize(Entry(kInvited));
    // The player cannot leave a legion they are not in, nor join a second one.
    EXPECT_FALSE(Shown(node, "Foot/Buttons/Exit"));
    EXPECT_FALSE(Shown(node, "Foot/Buttons/Join"));
    EXPECT_EQ(label("Top/State/Text_State"), "Full");
    // A free mission shows its detail, with no members.
    room->Initialize(Mission(11));
    Frame();
    // The detail of the mission takes the place of the form in which a legion's name is shown.
    EXPECT_TRUE(Shown(node, "Top/MissionDetail"));
    EXPECT_FALSE(Shown(node, "Top/LegionForm"));
    EXPECT_EQ(label("Top/State/Text_State"), "Waiting for a legion");
    EXPECT_FALSE(Shown(node, "Top/State/Text_Point"));
    Shot("legion-room");
    // The legion is disbanded: back to the list.
    room->Initialize(Entry(kOwn));
    // A founder of 0 is how the notice tells that the legion is gone. The room was put back on
    // that legion first, because it is the loss of the legion shown that must close it.
    Server().Push(CmdRspCreateUnionGroup{.union_group_info = Share(UnionGroupInfo{.inst_id = kOwn, .create_user = 0}),
                                         .type = 1});
    Frame();
    EXPECT_FALSE(node->IsActive());
    // The room is closed and the list is there again, so the tab is not left empty.
    EXPECT_TRUE(screen->Find("Panel/Panel")->GetComponentInChildren<UnionLegionMainPanel>());
}

TEST_F(LegionTabTest, AMissionsGradeAndShareFollowTheExpectedContribution) {
    // The share expected of each is 1000 / 3, cut to 333. Twice that, 666, gives grade 4; one and
    // a half times it is 499.5, so 500 gives 3 and 499 only 2. The full share of 333 still gives
    // 2, anything less gives 1, and no points at all give 0.
    struct Case {
        int score, grade;
    } cases[] = {{0, 0}, {666, 4}, {500, 3}, {499, 2}, {333, 2}, {332, 1}};
    for (const Case& c : cases) EXPECT_EQ(UnionMissionCompleteView::Grade(c.score, 1000, 3), c.grade) << c.score;
    EXPECT_EQ(UnionLegionDetailPanel::ContributionText(1000, 3), "x333");
    // The scale is 1 less the given share, so 0.2 gives 0.8. For 0.9 only 0.1 would be left, so
    // the lower limit applies.
    EXPECT_FLOAT_EQ(LegionTarget::EffectScale(0.2f), 0.8f);
    EXPECT_FLOAT_EQ(LegionTarget::EffectScale(0.9f), LegionTarget::kSmallest);
}

TEST_F(AllianceScreenTest, AMissionWithoutAwardsShowsNoneOfTheMissionBefore) {
    LogIn();
    const Ref<Node> page =
        Open("Detail", R"(<kit.View><Include template="ui/union/legionNew/UnionLegionDetailPanel"/></kit.View>)");
    const auto panel = page->GetComponentInChildren<UnionLegionDetailPanel>(Search::All);
    // Looks for a mission whose kind has awards instead of naming one, so the test does not hang
    // on particular rows of the table.
    const Ptr<UnionMissionVO> row = UnionMissionProxy::GetInstance()->GetDataVOList().Find(
        [](const Ptr<UnionMissionVO>& mission) { return mission->TypeVO() && !mission->TypeVO()->AwardList.Empty(); });
    ASSERT_TRUE(row);
    const auto list = panel->GetNode()->Find("Content/Mission/Awards/Viewport/Content")->GetComponent<SimpleVList>();
    panel->InitView(Value(Share(UnionMissionInfo{.id = row->ID})));
    Settle();
    // Makes sure that the list was filled the first time; without this, the check for an empty
    // list would prove nothing.
    ASSERT_FALSE(list->dataProvider()->Empty());
    // The same kind, now without awards.
    // The table's row is put back however the test ends.
    const std::shared_ptr<void> restore(
        nullptr, [kind = row->TypeVO(), awards = std::exchange(row->TypeVO()->AwardList, {})](void*) {
            // Runs when restore goes out of scope, also if an ASSERT leaves the test early: a
            // shared_ptr calls its deleter even for a null pointer, which a unique_ptr would not.
            // The capture has already moved the awards out of the table's row, so the second
            // InitView sees none.
            kind->AwardList = awards;
        });
    panel->InitView(Value(Share(UnionMissionInfo{.id = row->ID})));
    Settle();
    // A list without a data provider and one with an empty provider both show no awards, so either
    // will do.
    EXPECT_TRUE(!list->dataProvider() || list->dataProvider()->Empty());
}

TEST_F(AllianceScreenTest, ABaseEntryShowsTheLevelItWasUpgradedTo) {
    Join(3);
    const auto rows = SpaceBuildingConfProxy::GetInstance();
    // Needs a building of type 1 on level 1 that can be upgraded, since NextBuildingID leads to
    // the level checked at the end.
    const Ptr<SpaceBuildingVO> first = rows->GetDataVOList().Find(
        [](const Ptr<SpaceBuildingVO>& row) { return row->Type == 1 && row->Level == 1 && row->NextBuildingID > 0; });
    ASSERT_TRUE(first);
    const auto placed =
        Share(ExBuildingInfo{.status = 1, .bulid_id = first->ID, .pos = Share(Position{.k = 1, .s = 3})});
    Login()->LoginInfo()->union_data->union_build_list = {placed};
    // The panel is opened before the entries, because they listen to its OnChange.
    const Ref<Node> base = Open("Base", R"(<kit.View><Include template="ui/union/base/UnionBasePanel"/></kit.View>)");
    const Ref<UnionBasePanel> panel = UnionBasePanel::GetInstance();
    ASSERT_TRUE(panel);
    // Counted before there are any entries, to compare with once they have been destroyed.
    const int listening = panel->OnChange().Count();
    const Ref<Node> page = Open("Kind", R"(<kit.View><Include template="ui/union/base/UnionBaseRender"/></kit.View>)");
    const auto kind = page->GetComponentInChildren<UnionBaseRender>(Search::All);
    kind->SetData(Value(first));
    Settle();
    ASSERT_TRUE(kind);
    const auto list = kind->GetNode()->Find("Panel_List")->GetComponent<SimpleVList>();
    ASSERT_TRUE(list->dataProvider());
    ASSERT_EQ(list->dataProvider()->Count(), 1);
    // The list is switched on by hand so that its rows are there to be read.
    list->GetNode()->SetActive(true);
    Settle();
    // Gives an empty text unless there is exactly one entry, so a missing or doubled row fails the
    // comparison instead of reading the wrong one.
    const auto level = [&] {
        const auto entries = kind->GetNode()->GetComponentsInChildren<UnionBaseSubRender>(Search::All);
        return entries.Count() == 1 ? entries[0]->GetNode()->Find("Text_Desc")->GetComponent<Label>()->Text() : "";
    };
    ASSERT_EQ(level(), LM::GetText("com@LevelText", 1));
    // Upgraded in place: as many buildings as before, one level higher.
    placed->bulid_id = first->NextBuildingID;
    // The building was changed inside the shared object, which nobody notices by itself. The event
    // is what makes the entries read it again, even though their number is the same.
    UnionCreateAndJoinService::GetInstance()->DispatchEvent(UnionCreateAndJoinService::ON_UNION_BUILD_UPDATE);
    Settle();
    EXPECT_EQ(level(), LM::GetText("com@LevelText", rows->GetDataVOByID(first->NextBuildingID)->Level));
    // Entries that are gone no longer hear the panel's choices.
    page->Destroy();
    Settle();
    // An entry that stayed registered would be called after it is destroyed, so the count has to
    // be back where it was.
    EXPECT_EQ(panel->OnChange().Count(), listening);
}

} // namespace
} // namespace zen
