/*
 * Plays the GM console through its views: the button that asks the server for the command list,
 * the panel built from the answer, and the tools inside that panel. OpenConsole takes the whole
 * path of switch, button, request, reply and panel; the tests then fill fields, press or call a
 * tool's handler, and look at the last request sent or the text shown. Lookups are answered with
 * mismatched replies as well as matching ones, because a reply counts only while it fits the field
 * that asked.
 */
#include "tools/gm/GMViews.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/GameConfig.h"
#include "support/game/ViewTest.h"
#include "tools/bullettest/ShowBulletNum.h"
#include "tools/gm/GMService.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Ends in a slash so that a tool's relative path can be appended as it is.
constexpr std::string_view kTools = "GMAlertView(Clone)/Panel/Panel_2/Panel/Scroll View/Viewport/Content/";

class GMViewsTest : public ViewTest {
protected:
    GMViewsTest() { LogIn(); }
    // The switch is global, so it goes back to forbidding here, whether or not the test opened the
    // console.
    ~GMViewsTest() override { GameConfig::diableGM = true; }
    /// The console of a build that allows it, opened from its button with the server's list.
    Ref<GMAlertView> OpenConsole() {
        // Must come before the button is instantiated: while the switch forbids the console, the
        // button is gone after one frame.
        GameConfig::diableGM = false;
        Instantiate("ui/gm/GMView");
        Frame();
        GMView::Instance()->OnClick();
        EXPECT_EQ(LastSent<CmdReqGetGmInfo>()->uin, kPlayerId);
        // The click only sends the question; the panel is created from this reply, and Settle lets
        // it finish opening before it is looked up.
        Server().Reply(CmdRspGetGmInfo{.gm_cmd = {"Add Cash", "level"}});
        Settle();
        return Scene::FindComponent<GMAlertView>();
    }
    static void Fill(std::string_view path, std::string_view text) {
        At(path)->GetComponent<InputField>()->SetText(text);
    }
    static void FillTool(std::string_view path, std::string_view text) {
        Fill(std::string(kTools) + std::string(path), text);
    }
    static std::string ToolText(std::string_view path) {
        const Ref<Node> node = At(std::string(kTools) + std::string(path));
        // Some tools answer in an input field and others in a label, so the field is tried first.
        // The path must lead to one of the two, since the label is used unchecked.
        if (const auto field = node->GetComponent<InputField>()) return field->Text();
        return node->GetComponent<Label>()->Text();
    }
};

TEST_F(GMViewsTest, ABuildThatForbidsTheConsoleKeepsNoButtonAndOpensNoPanel) {
    ASSERT_TRUE(GameConfig::diableGM);
    Instantiate("ui/gm/GMView");
    Frame();
    EXPECT_FALSE(Scene::FindComponent<GMView>());
    // Calling Create directly shows that the panel refuses by itself and does not rely on the
    // missing button.
    EXPECT_FALSE(GMAlertView::Create(Share(CmdRspGetGmInfo{})));
    EXPECT_FALSE(LastSent<CmdReqGetGmInfo>());
}

TEST_F(GMViewsTest, ACommandChosenFromTheListIsSentAsTexts) {
    const Ref<GMAlertView> console = OpenConsole();
    ASSERT_TRUE(console);
    Shot("console");
    Tap(Scene::FindComponents<GMRender>()[1]->GetNode());
    // Row 1 is "level", the second name in the reply. Choosing it writes the name and a colon,
    // ready for the argument, and sends nothing yet.
    EXPECT_EQ(At("GMAlertView(Clone)/Panel/Panel_1/Panel/InputField")->GetComponent<InputField>()->Text(), "level:");
    Fill("GMAlertView(Clone)/Panel/Panel_1/Panel/InputField", "level:5 6");
    Tap("GMAlertView(Clone)/Panel/Panel_1/Panel/Panel_Button/Button_Send");
    // Without a leading "!" the line splits at the colon and at the space, and the numbers stay
    // texts.
    EXPECT_THAT(LastSent<CmdReqGM>()->gm_info->gm_cmd, ElementsAre("level", "5", "6"));
    EXPECT_TRUE(console->IsGMed);
}

TEST_F(GMViewsTest, ToolsIgnoreWhatTheyCannotUse) {
    const Ref<GMAlertView> console = OpenConsole();
    ASSERT_TRUE(console);
    // A scale below 1 is raised to 1, in the setting and in the field, so the user sees the value
    // in force.
    Fill(std::string(kTools) + "Panel_Bullet/InputField_scale", "0.5");
    console->onChangeMaxCDScale();
    EXPECT_EQ(BulletNumSetting::maxCDScale, 1);
    EXPECT_EQ(At(std::string(kTools) + "Panel_Bullet/InputField_scale")->GetComponent<InputField>()->Text(), "1");
    BulletNumSetting::maxCDScale = 3;
    Tap(std::string(kTools) + "Panel_Quick/Button_BulletNum");
    EXPECT_TRUE(ShowBulletNum::HasInstance());
    Fill(std::string(kTools) + "Panel_GoTo/InputField_k", "0");
    Fill(std::string(kTools) + "Panel_GoTo/InputField_s", "3");
    console->OnGoToPosBtnCilck(); // no server 0
    Fill("GMAlertView(Clone)/Panel/Panel_1/Panel/InputField", "");
    // An empty line sends no command and leaves IsGMed unset, which a sent one sets.
    console->ReqGM();
    EXPECT_FALSE(LastSent<CmdReqGM>());
    EXPECT_FALSE(console->IsGMed);
}

TEST_F(GMViewsTest, LookupsShowOnlyTheAnswerToWhatTheirFieldHolds) {
    const Ref<GMAlertView> console = OpenConsole();
    ASSERT_TRUE(console);

    FillTool("Panel_Name/InputField_Name", "Rhea");
    // The slider holds a fraction but the request carries a whole type: 2.4 goes out as 2.
    At(std::string(kTools) + "Panel_Name/Slider")->GetComponent<Slider>()->SetValue(2.4f);
    console->OnCheckNameBtnClick();
    EXPECT_EQ(LastSent<CmdReqCheckName>()->name, "Rhea");
    EXPECT_EQ(LastSent<CmdReqCheckName>()->type, 2);
    // The name is locked while its answer is awaited and can be edited again once the matching one
    // has arrived.
    EXPECT_FALSE(At(std::string(kTools) + "Panel_Name/InputField_Name")->GetComponent<InputField>()->Interactable());
    // The type fits but the name does not, so the id stays empty. The next reply differs from
    // "Rhea" in letter case alone and is accepted.
    Server().Reply(CmdRspCheckName{.name = "Orin", .type = 2, .user_id = 7});
    EXPECT_EQ(ToolText("Panel_Name/InputField_id"), "");
    Server().Reply(CmdRspCheckName{.name = "rHEA", .type = 2, .user_id = 100002});
    EXPECT_EQ(ToolText("Panel_Name/InputField_id"), "100002");
    EXPECT_TRUE(At(std::string(kTools) + "Panel_Name/InputField_Name")->GetComponent<InputField>()->Interactable());

    FillTool("Panel_pos/InputField_Name", "100002");
    console->OnPosBtnClick();
    EXPECT_EQ(LastSent<CmdReqGetUnionPos>()->user, 100002);
    // This answer is about 100003 while the field holds 100002, so nothing is shown.
    Server().Reply(CmdRspGetUnionPos{.user = 100003, .pos = Share(Position{.k = 1, .s = 4, .x = 1, .y = 2})});
    EXPECT_EQ(ToolText("Panel_pos/Text (3)"), "");
    Server().Reply(CmdRspGetUnionPos{.user = 100002, .pos = Share(Position{.k = 1, .s = 40, .x = 12.5f, .y = -3})});
    // The position is joined as k_s_x_y, with 12.5 keeping its fraction and -3 printed without
    // one. The same text is put into the second go-to tool.
    EXPECT_EQ(ToolText("Panel_pos/Text (3)"), "1_40_12.5_-3");
    EXPECT_EQ(ToolText("Panel_GoTo_2/InputField_k"), "1_40_12.5_-3");

    // Nine members: the list shows the first six.
    FillTool("Panel_UnionSI/InputField_id", "20001");
    console->OnUnionSimpleInfo();
    EXPECT_THAT(LastSent<CmdReqUnionComplexInfo>()->union_id_list, ElementsAre(20001));
    List<Ptr<DBUnionUser>> members;
    // The ids run from 100001 to 100009, so a list cut after six ends at 100006.
    for (int i = 1; i <= 9; ++i) members.Add(Share(DBUnionUser{.user_id = 100000 + i}));
    Server().Reply(CmdRspUnionComplexInfo{
        .union_complex_info_list = {Share(UnionComplexInfo{.union_id = 20001, .user_list = members})}});
    Frame();
    const Ref<SimpleVList> list =
        At(std::string(kTools) + "Panel_UnionSI/list/Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    ASSERT_TRUE(list->dataProvider());
    EXPECT_EQ(list->dataProvider()->Count(), 6);
    EXPECT_EQ(list->dataProvider()->Last().ToString(), "100006");

    // Empty or not a number: nothing is asked.
    FillTool("Panel_USI/InputField_id", "");
    console->OnUserSimpleInfo();
    FillTool("Panel_USI/InputField_id", "0");
    console->OnUserSimpleInfo();
    // A valid id is asked for only after a delay. Waiting the same 1.6 seconds as the next test,
    // which does find its request, proves that none is still pending here.
    Pass(1.6);
    EXPECT_FALSE(LastSent<CmdReqGetUserSimpleInfo>());
}

TEST_F(GMViewsTest, APlayerSummaryListsEveryFieldInTheSchemasOrder) {
    const Ref<GMAlertView> console = OpenConsole();
    ASSERT_TRUE(console);
    FillTool("Panel_USI/InputField_id", "100002");
    console->OnUserSimpleInfo();
    Pass(1.6);
    ASSERT_TRUE(LastSent<CmdReqGetUserSimpleInfo>());
    // The reply repeats the trans_id of the request, so the request has to have been sent before
    // the reply is built.
    Server().Reply(CmdRspGetUserSimpleInfo{
        .user_simplet_info_list = {Share(UserSimpleInfo{.uin = 100002, .name = "Rhea", .device_id = "token"})},
        .trans_id = LastSent<CmdReqGetUserSimpleInfo>()->trans_id});
    const std::string text = ToolText("Panel_USI/Text (1)");
    // Only three fields were filled in, yet score and push_type appear as 0: unset fields are
    // listed too. The device id is masked as ***, whatever it holds.
    EXPECT_TRUE(text.starts_with("uin - 100002\nname - Rhea\nscore - 0\n")) << text;
    EXPECT_TRUE(text.ends_with("device_id - ***\npush_type - 0\n")) << text;
}

TEST_F(GMViewsTest, TheGalaxySearchGivesTheFirstLayoutShownUnderThatName) {
    const Ref<GMAlertView> console = OpenConsole();
    ASSERT_TRUE(console);
    NodeProxy::SetK(1);
    // The user types the shown name, sysNick, and gets the layout name, sysName. The check needs
    // node 3 to be the first one with its sysNick, as an earlier namesake would be found instead.
    const Ptr<StarNode> node = NodeProxy::getProxyByK(1)->nodes()[3];
    FillTool("Panel_Search/InputField", node->sysNick());
    console->OnSearchGalaxyBysysName();
    EXPECT_EQ(ToolText("Panel_Search/Text"), node->sysName);
    FillTool("Panel_Search/InputField", "Nowhere");
    console->OnSearchGalaxyBysysName();
    EXPECT_EQ(ToolText("Panel_Search/Text"), "Not found");
}

} // namespace
} // namespace zen
