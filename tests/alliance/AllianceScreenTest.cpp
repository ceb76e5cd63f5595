#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/member/UnionApprovalView.h"
#include "alliance/views/member/UnionLeaderChangeAlert.h"
#include "alliance/views/member/UnionMemberManagerView.h"
#include "alliance/views/move/UnionJumpView.h"
#include "alliance/views/setting/UnionSettingView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kUnion = 20001;
constexpr int kOther = 20002;
constexpr int kLeader = 2001;
constexpr int kOfficer = 2002;
constexpr int kMember = 2003;

/// The player, of the rank that the test gives, in an alliance of four on server 1.
class AllianceScreenTest : public ViewTest {
protected:
    void Join(int rank) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        const auto member = [](int id, int level, uint64_t score) {
            return Share(DBUnionUser{.user_id = id, .score = score, .user_level = level});
        };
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
        Server().StopHeartbeat();
        Frame();
        AnswerUserSummaries();
        TakeSent();
    }
    /// Answers the last request for player summaries.
    void AnswerUserSummaries() {
        const Ptr<CmdReqGetUserSimpleInfo> asked = LastSent<CmdReqGetUserSimpleInfo>();
        if (!asked) return;
        CmdRspGetUserSimpleInfo reply{.trans_id = asked->trans_id};
        for (const int uin : asked->uin_list)
            reply.user_simplet_info_list.Add(
                Share(UserSimpleInfo{.uin = uin, .name = "Pilot " + std::to_string(uin), .user_level = 10}));
        Server().Reply(reply);
        Frame();
    }
    static bool Shown(const Ref<Node>& root, std::string_view path) {
        const Ref<Node> node = root->Find(path);
        return node && node->IsActive();
    }
    static bool Clickable(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<Button>()->Interactable();
    }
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
    EXPECT_EQ(
        screen->Find("Panel/Panel/UnionMainPanel(Clone)/Panel_L/Members/Text_Value")->GetComponent<Label>()->Text(),
        "4/25");
    Shot("overview");

    Tap(std::string("UnionFiveViewBG(Clone)/") + panel + "Button_Approval");
    Settle();
    Pass(0.6);
    AnswerUserSummaries();
    Settle();
    ASSERT_TRUE(Scene::FindComponent<UnionApprovalView>());
    Shot("approvals");
    Tap("UnionApprovalRender(Clone)/Panel/Button_Agree");
    EXPECT_EQ(LastSent<CmdReqAgreeJoin>()->user_id, 3001);
    EXPECT_FALSE(At("UnionApprovalRender(Clone)/Panel/Button_Reject")->GetComponent<Button>()->Interactable());
}

TEST_F(AllianceScreenTest, AMemberSeesNeitherApprovalsNorTheMailToAll) {
    Join(2);
    const Ref<Node> screen = OpenTab(0);
    EXPECT_FALSE(Shown(screen, "Panel/Panel/UnionMainPanel(Clone)/Panel_R/Panel/Buttons/Button_Approval"));
    EXPECT_FALSE(Shown(screen, "Panel/Panel/UnionMainPanel(Clone)/Panel_R/Panel/Buttons/Button_Mail"));
    Tap("UnionFiveViewBG(Clone)/Panel/Panel/UnionMainPanel(Clone)/Panel_R/Panel/Buttons/Button_War");
    Settle();
    EXPECT_TRUE(Alert::HasInstance());
}

TEST_F(AllianceScreenTest, RankButtonsAllowOnlyRanksBelowOnesOwnAndNotTheMembersPresentOne) {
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
        Login()->LoginInfo()->union_data->user_list[0]->user_level = c.own;
        const auto member = Share(DBUnionUser{.user_id = kMember, .user_level = c.member});
        const Ref<Node> view = UnionMemberManagerView::Create(member)->GetNode();
        Frame();
        EXPECT_EQ(Clickable(view, "Panel/Panel/Panel/Button3"), c.level) << c.own << " " << c.member;
        EXPECT_EQ(Clickable(view, "Panel/Panel/Panel/Button4"), c.banish) << c.own << " " << c.member;
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(Clickable(view, "Panel/Panel/Panel_Authority/Rank" + std::to_string(n)), c.ranks[n - 1])
                << c.own << " " << c.member << " rank " << n;
        }
        view->Destroy();
        Frame();
    }
}

TEST_F(AllianceScreenTest, ARankChangeLocksTheButtonsAndTheViewClosesWhenTheNewRankArrives) {
    Join(4);
    const auto member = Login()->LoginInfo()->union_data->user_list[3];
    UnionMemberManagerView::Create(member);
    Settle();
    Tap("UnionMemberManagerView(Clone)/Panel/Panel/Panel/Button3");
    Frame();
    Shot("ranks");
    Tap("UnionMemberManagerView(Clone)/Panel/Panel/Panel_Authority/Rank3");
    EXPECT_EQ(LastSent<CmdReqUnionChangeLevel>()->level, 3);
    EXPECT_FALSE(
        At("UnionMemberManagerView(Clone)/Panel/Panel/Panel_Authority/Rank2")->GetComponent<Button>()->Interactable());
    Server().Push(
        CmdRspUnionMemberChange{.type = 1, .user_info = Share(DBUnionUser{.user_id = kMember, .user_level = 3})});
    Settle();
    EXPECT_FALSE(Scene::FindComponent<UnionMemberManagerView>());
}

TEST_F(AllianceScreenTest, TheLeaderHandsOverToAPickedMemberButNotToThemselves) {
    Join(4);
    UnionLeaderChangeAlert::create();
    Settle();
    AnswerUserSummaries();
    Pass(0.3);
    const auto rows = Scene::FindComponents<ChangeLeaderRender>();
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_FALSE(At("UnionLeaderChangeAlert(Clone)/Panel/Panel/changeLeader/Panel/Panel/OKBtn")
                     ->GetComponent<Button>()
                     ->Interactable());
    Shot("handover");
    Tap(rows[0]->GetNode());
    Tap("UnionLeaderChangeAlert(Clone)/Panel/Panel/changeLeader/Panel/Panel/OKBtn");
    EXPECT_EQ(LastSent<CmdReqChangeLeader>()->new_leader, kLeader);
}

TEST_F(AllianceScreenTest, SettingsFollowTheRankAndSendOnlyRealChanges) {
    Join(3);
    const Ref<Node> screen = OpenTab(3);
    const Ref<Node> panel = screen->Find("Panel/Panel/UnionSettingPanel(Clone)");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(panel, "btnPanel/btn_1"));
    EXPECT_FALSE(Shown(panel, "btnPanel/btn_2"));
    EXPECT_FALSE(Shown(panel, "btnPanel/btn_3"));
    EXPECT_TRUE(TakeSent().empty());

    panel->Find("openFlagPanel/Slider")->GetComponent<Slider>()->SetValue(2);
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->open_flag, 2);
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->limit_score, 3000);
    EXPECT_FALSE(panel->Find("openFlagPanel/Slider")->GetComponent<Slider>()->Interactable());

    const auto field = panel->Find("openFlagPanel/Panel/InputField")->GetComponent<InputField>();
    field->SetText("-50");
    Scene::FindComponent<UnionSettingView>()->inputFieldValueChange();
    EXPECT_EQ(field->Text(), "0");
    EXPECT_EQ(LastSent<CmdReqOpenUnion>()->limit_score, 0);
    TakeSent();
    Scene::FindComponent<UnionSettingView>()->OnNoticeInEditEnd();
    EXPECT_TRUE(TakeSent().empty());
    panel->Find("NoticePanel_2/InputField")->GetComponent<InputField>()->SetText("Everyone welcome.");
    Scene::FindComponent<UnionSettingView>()->OnNoticeOutEditEnd();
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->type, 6);
    EXPECT_EQ(LastSent<CmdReqChangeUnionInfo>()->info, "Everyone welcome.");
}

TEST_F(AllianceScreenTest, TheLeaderSeesHandOverAndDisbandAndMustConfirmDisbanding) {
    Join(4);
    const Ref<Node> panel = OpenTab(3)->Find("Panel/Panel/UnionSettingPanel(Clone)");
    EXPECT_FALSE(Shown(panel, "btnPanel/btn_1"));
    EXPECT_TRUE(Shown(panel, "btnPanel/btn_3"));
    Shot("settings");
    Tap("UnionSettingPanel(Clone)/btnPanel/btn_3");
    Settle();
    EXPECT_FALSE(LastSent<CmdReqCancelUnion>());
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    EXPECT_TRUE(LastSent<CmdReqCancelUnion>());
}

TEST_F(AllianceScreenTest, AnotherAlliancesWarStateAndJoinButtonFollowItsRecords) {
    Join(3);
    Login()->LoginInfo()->union_data->fight_list = {
        Share(FightInfo{.union_id = kOther, .begin_time = Login()->ServerTimeUInt32() - 4000, .type = 2})};
    const Ref<PlayerUnionInfoView> view = PlayerUnionInfoView::Create();
    view->InitView(kOther);
    Frame();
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
    EXPECT_TRUE(Shown(root, "Panel/Panel/Panel_Info/Panel_R/Panel_War"));
    EXPECT_FALSE(Shown(root, "Panel/Panel/Panel_Info/Panel_R/Btn_War"));
    EXPECT_EQ(root->Find("Panel/Panel/Panel_Info/Panel_R/Status/Text")->GetComponent<Label>()->Text(), "At war");
    const std::string left =
        root->Find("Panel/Panel/Panel_Info/Panel_R/Panel_War/Text_Time")->GetComponent<Label>()->Text();
    Pass(1.1);
    EXPECT_NE(root->Find("Panel/Panel/Panel_Info/Panel_R/Panel_War/Text_Time")->GetComponent<Label>()->Text(), left);
    EXPECT_FALSE(Shown(root, "Panel/Panel/Panel_Info/Btn_1"));
    Shot("info");
}

TEST_F(AllianceScreenTest, TheJumpGoesToTheTerritoryAtOnceWithEveryFleetDocked) {
    Join(2);
    UnionJumpView::Create();
    Settle();
    Tap("UnionJumpView(Clone)/Panel/Panel/Panel_Button/Button_OK");
    const Ptr<CmdReqMove> move = LastSent<CmdReqMove>();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->union_move_flag, 1);
    EXPECT_EQ(move->target_position->s, 0);
    EXPECT_EQ(move->target_position->x, 0);
    EXPECT_FALSE(At("UnionJumpView(Clone)/Panel/Panel/Panel_Button/Button_OK")->GetComponent<Button>()->Interactable());
}

} // namespace
} // namespace zen
