#include "tools/gm/GMViews.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "startup/GameConfig.h"
#include "support/game/ViewTest.h"
#include "tools/bullettest/ShowBulletNum.h"
#include "tools/gm/GMService.h"

namespace zen {
namespace {

using testing::ElementsAre;

constexpr std::string_view kTools = "GMAlertView(Clone)/Panel/Panel_2/Panel/Scroll View/Viewport/Content/";

class GMViewsTest : public ViewTest {
protected:
    GMViewsTest() { LogIn(); }
    ~GMViewsTest() override { GameConfig::diableGM = true; }
    /// The console of a build that allows it, opened from its button with the server's list.
    Ref<GMAlertView> OpenConsole() {
        GameConfig::diableGM = false;
        Instantiate("ui/gm/GMView");
        Frame();
        GMView::Instance()->OnClick();
        EXPECT_EQ(LastSent<CmdReqGetGmInfo>()->uin, kPlayerId);
        Server().Reply(CmdRspGetGmInfo{.gm_cmd = {"Add Cash", "level"}});
        Settle();
        return Scene::FindComponent<GMAlertView>();
    }
    static void Fill(std::string_view path, std::string_view text) {
        At(path)->GetComponent<InputField>()->SetText(text);
    }
};

TEST_F(GMViewsTest, ABuildThatForbidsTheConsoleKeepsNoButtonAndOpensNoPanel) {
    ASSERT_TRUE(GameConfig::diableGM);
    Instantiate("ui/gm/GMView");
    Frame();
    EXPECT_FALSE(Scene::FindComponent<GMView>());
    EXPECT_FALSE(GMAlertView::Create(Share(CmdRspGetGmInfo{})));
    EXPECT_FALSE(LastSent<CmdReqGetGmInfo>());
}

TEST_F(GMViewsTest, ACommandChosenFromTheListIsSentAsTexts) {
    const Ref<GMAlertView> console = OpenConsole();
    ASSERT_TRUE(console);
    Shot("console");
    Tap(Scene::FindComponents<GMRender>()[1]->GetNode());
    EXPECT_EQ(At("GMAlertView(Clone)/Panel/Panel_1/Panel/InputField")->GetComponent<InputField>()->Text(), "level:");
    Fill("GMAlertView(Clone)/Panel/Panel_1/Panel/InputField", "level:5 6");
    Tap("GMAlertView(Clone)/Panel/Panel_1/Panel/Panel_Button/Button_Send");
    EXPECT_THAT(LastSent<CmdReqGM>()->gm_info->gm_cmd, ElementsAre("level", "5", "6"));
    EXPECT_TRUE(console->IsGMed);
}

TEST_F(GMViewsTest, ToolsIgnoreWhatTheyCannotUse) {
    const Ref<GMAlertView> console = OpenConsole();
    ASSERT_TRUE(console);
    Fill(std::string(kTools) + "Panel_Bullet/InputField_scale", "0.5");
    console->onChangeMaxCDScale();
    EXPECT_EQ(BulletNumSetting::maxCDScale, 1);
    EXPECT_EQ(At(std::string(kTools) + "Panel_Bullet/InputField_scale")->GetComponent<InputField>()->Text(), "1");
    BulletNumSetting::maxCDScale = 3;
    Tap(std::string(kTools) + "Panel_BulletNum/Button");
    EXPECT_TRUE(ShowBulletNum::HasInstance());
    Fill(std::string(kTools) + "Panel_GoTo/InputField_k", "0");
    Fill(std::string(kTools) + "Panel_GoTo/InputField_s", "3");
    console->OnGoToPosBtnCilck(); // no server 0
    Fill("GMAlertView(Clone)/Panel/Panel_1/Panel/InputField", "");
    console->ReqGM();
    EXPECT_FALSE(LastSent<CmdReqGM>());
    EXPECT_FALSE(console->IsGMed);
}

} // namespace
} // namespace zen
