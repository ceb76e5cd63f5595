/*
 * Tests the pirate revenge windows: the alert before an attack, the panel with the current level,
 * the pages of all levels and the pirate tabs. Revenge sends the notice that sets score, status
 * and level, and the views then show figures worked out from that state and the monster tables.
 * Most expected texts are built from the same tables and text helpers, so a change of table data
 * seldom breaks a test, while the thresholds and a few ranges are written out.
 */
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fleet/model/FleetManageService.h"
#include "mail/model/MonsterService.h"
#include "mail/tables/MonsterTables.h"
#include "mail/views/monster/MonsterInfoView.h"
#include "mail/views/monster/MonsterRevengePanel.h"
#include "mail/views/monster/RevengePiratesAlert.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

class PirateRevengeViews : public ViewTest {
protected:
    PirateRevengeViews() { LogIn(); }

    void Revenge(int score, int status, int level) {
        Receive(CmdNoticeRevengeMonsterChange{
            .monster_score = score, .monster_status = status, .monster_dfct = level, .monster_count = 1});
    }
    static std::string Text(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
    /// Inactive nodes too.
    static bool Shown(std::string_view view, std::string_view path) { return At(view)->Find(path)->IsActive(); }
    // Only status and power are filled in, the two values that the sum of the player's strength
    // depends on here.
    static Ptr<ArmyInfo> Fleet(int status, int64_t power) {
        return Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.status = status, .power = power})});
    }
};

TEST_F(PirateRevengeViews, TheWarningWeighsTheAvengersAgainstThePlayersStrength) {
    // The player's strength is fixed at 1000, so the limits read as shares: up to 30 percent gives
    // the first text, from 70 percent the third, and what lies between the second. 300 and 700
    // themselves belong to the outer texts.
    const struct {
        int64_t power;
        std::string_view key;
    } cases[] = {{300, "com@RevengePiratesAlertDesc_1"},
                 {301, "com@RevengePiratesAlertDesc_2"},
                 {699, "com@RevengePiratesAlertDesc_2"},
                 {700, "com@RevengePiratesAlertDesc_3"}};
    for (const auto& c : cases) EXPECT_EQ(RevengePiratesAlert::DescKey(1000, c.power), c.key) << c.power;

    // The strength in the home port is measured first and kept as the base. The fleet at home then
    // adds its 400, and the one with status 1 leaves its 9000 out.
    const int64_t docked = FleetManageService::GetInstance()->GetMotherPortZhanLi();
    Login()->Home()->army_info->out_army_list = {Fleet(FleetManageService::kAtHome, 400), Fleet(1, 9000)};
    EXPECT_EQ(RevengePiratesAlert::OwnStrength(), docked + 400) << "only the fleets at home count";
}

TEST_F(PirateRevengeViews, OneAlertTakesTheLatestActionAndGoesOnWithTheAttack) {
    // A score of 1000 is the top of level 1, so the warning is due.
    Revenge(1000, 0, 1);
    ASSERT_TRUE(MonsterService::GetInstance()->ShouldShowAlert());
    List<bool> attacks;
    // The two callbacks record opposite values, so callback and flag must be replaced together:
    // second with true adds true, while second with the old false or first with the new true would
    // add false.
    const Callback<bool> first{[&](bool group) { attacks.Add(!group); }};
    const Callback<bool> second{[&](bool group) { attacks.Add(group); }};
    const auto alert = RevengePiratesAlert::Show(nullptr, first, false);
    // A second Show while the alert is open hands back the same alert and puts the new action in
    // it.
    EXPECT_EQ(RevengePiratesAlert::Show(nullptr, second, true), alert);
    Settle();
    Shot("revenge-alert");
    // The power range of a level is a pair from low to high; the alert measures the player against
    // the high end.
    const int64_t strongest = MonsterRevengeConfProxy::GetInstance()->GetDataVOByID(1)->RevengePower[1];
    EXPECT_EQ(Text("RevengePiratesAlert(Clone)/Panel/Panel/Text"),
              LM::GetText(RevengePiratesAlert::DescKey(RevengePiratesAlert::OwnStrength(), strongest)));
    Tap("RevengePiratesAlert(Clone)/Panel/Panel/Panel_Button/Button_Attack");
    Settle();
    EXPECT_EQ(attacks, List<bool>{true});
    EXPECT_FALSE(RevengePiratesAlert::HasInstnace());

    // The attack closed the first alert, so this call opens a fresh one for the details button.
    RevengePiratesAlert::Show(nullptr, first, false);
    Settle();
    Tap("RevengePiratesAlert(Clone)/Panel/Panel/Panel_Button/Button_Desc");
    Settle();
    EXPECT_EQ(attacks.Count(), 1) << "the details do not attack";
    EXPECT_TRUE(Scene::Find("MonsterInfoView(Clone)"));
}

TEST_F(PirateRevengeViews, TheRevengePanelShowsTheLevelAndWarnsAtItsTop) {
    MonsterInfoView::Create();
    Settle();
    const std::string panel = "MonsterInfoView(Clone)/Panel/Panel/MonsterRevengePanel/Panel_Info/";
    // The bar is fetched once and read again after later notices, since the view stays open and
    // redraws in place.
    const auto bar = At(panel + "Panel/Panel_Hatred/Panel/ProgressBar")->GetComponent<TProgressBar>();
    const auto level1 = MonsterRevengeConfProxy::GetInstance()->GetDataVOByID(1);
    // The panel warns by score alone: the third case has status 1, which silences the alert, and
    // still shows the warning. In the last case the level has no row, so the score stands in for
    // the top as well, giving 77 of 77.
    const struct {
        int score, status, level;
        std::string value;
        bool warned;
    } cases[] = {{999, 0, 0, LM::GetSlashText(999, level1->Max), false},
                 {1000, 0, 1, LM::GetSlashText(1000, level1->Max), true},
                 {5000, 1, 1, LM::GetSlashText(5000, level1->Max), true}, // held back, but still at the top
                 {77, 0, 9, LM::GetSlashText(77, 77), true}};             // a level without a row
    for (const auto& c : cases) {
        Revenge(c.score, c.status, c.level);
        // Gives the panel a moment to take in the notice before its labels are read.
        Pass(0.1);
        EXPECT_EQ(Text(panel + "Panel_Title/Panel/Panel/Text_Level"), std::to_string(c.level == 0 ? 1 : c.level));
        EXPECT_EQ(Text(panel + "Panel/Panel_Hatred/Panel/Text"), c.value);
        EXPECT_EQ(Shown("MonsterInfoView(Clone)", "Panel/Panel/MonsterRevengePanel/Panel_Info/Panel/Panel_Alert"),
                  c.warned)
            << c.score;
    }
    // Still the state of the last case, level 9: a full bar at 77 of 77, and zeros where a row
    // would supply the daily loss and the power range.
    EXPECT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(Text(panel + "Panel/Panel_Attenuation/Text_Attenuation"), LM::GetText("com@SumPreDay", "0"));
    EXPECT_EQ(Text(panel + "Panel/Panel_Power/Text_Power"), LM::GetSeparateText("0", "0"));

    Revenge(500, 0, 1);
    Pass(0.1);
    Shot("pirate-info");
    // Half of level 1's top of 1000 gives 0.5. Going back to a level with a row also brings back
    // its own power and loss figures.
    EXPECT_FLOAT_EQ(bar->value(), 500.0f / static_cast<float>(level1->Max));
    EXPECT_EQ(Text(panel + "Panel/Panel_Power/Text_Power"), RevengePowerText(level1));
    EXPECT_EQ(Text(panel + "Panel/Panel_Attenuation/Text_Attenuation"),
              LM::GetText("com@SumPreDay", LM::GetFormat(level1->Attenuation)));
}

TEST_F(PirateRevengeViews, TheLevelPagesOpenAtTheCurrentLevelAndStopAtBothEnds) {
    Revenge(1500, 0, 2);
    const auto view = MonsterRevengeInfoView::Create();
    Settle();
    Shot("revenge-levels");
    const std::string root = "MonsterRevengeInfoView(Clone)/Panel/Panel/";
    const auto previous = At(root + "Button_Previous")->GetComponent<Button>();
    const auto next = At(root + "Button_Next")->GetComponent<Button>();
    // Pages count from 0 and levels from 1, so level 2 opens page 1.
    EXPECT_EQ(view->Index(), 1);
    EXPECT_EQ(Text(root + "Text_Level"), LM::GetText("com@Lv", "2"));
    // Level 2 spans 1,000 to 3,000, and the upper figure is the Max of its row.
    EXPECT_EQ(Text(root + "Stats/Value/Text_Value"), LM::GetSeparateText("1,000", "3,000"));
    view->OnPreviousBtnClick();
    EXPECT_FALSE(previous->Interactable());
    EXPECT_TRUE(next->Interactable());
    // The handler is called directly, past the disabled button, so it has to stop at the first
    // page by itself.
    view->OnPreviousBtnClick(); // nothing before the first
    EXPECT_EQ(view->Index(), 0);
    const int last = MonsterRevengeConfProxy::GetInstance()->GetDataVOList().Count() - 1;
    // From page 0 it takes as many steps as last to reach the end; the two extra ones must change
    // nothing.
    for (int i = 0; i < last + 2; ++i) view->OnNextBtnClick();
    EXPECT_EQ(view->Index(), last);
    EXPECT_FALSE(next->Interactable());
    EXPECT_TRUE(previous->Interactable());
    Pass(0.2);
    const auto awards = At(root + "Awards/Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    // Page and level ids run in step, so the last page shows the row with id last + 1.
    EXPECT_EQ(awards->getRenderNum(),
              MonsterRevengeConfProxy::GetInstance()->GetDataVOByID(last + 1)->AwardVOList.Count());
}

TEST_F(PirateRevengeViews, ThePirateTabsShowTheirKindForTheServersGroup) {
    MonsterInfoView::Create();
    Settle();
    const std::string pages = "MonsterInfoView(Clone)/Panel/Panel/Pages/";
    const auto pirates = PirateConfProxy::GetInstance();
    // The group comes from the server row of the player's base, and with the type it decides which
    // pirate a tab shows.
    const int group = ServerConfProxy::GetInstance()->GetDataVOByID(Login()->BaseK())->Group;
    EXPECT_EQ(Text(pages + "Page_Standard/Text_Desc"), pirates->GetStandardPirateByGroup(group)->Content);
    const auto icon = At(pages + "Icon")->GetComponent<Image>();
    // Both tabs share this one image, so the standard picture is kept before the tap to compare
    // with the elite one.
    const auto standardIcon = icon->GetPicture();
    Tap(pages + "Tabs/Tab_Elite");
    Settle();
    Shot("pirate-elite");
    EXPECT_EQ(Text(pages + "Page_Elite/Text_Desc"), pirates->GetElitePirateByGroup(group)->Content);
    EXPECT_NE(icon->GetPicture(), standardIcon);
    // The list draws one entry for each award that the drop lists yield, so places skipped for
    // want of data do not show up as empty cells.
    EXPECT_EQ(At(pages + "Page_Elite/Awards/Scroll View/Viewport/Content")->GetComponent<SimpleVList>()->getRenderNum(),
              pirates->GetElitePirateByGroup(group)->AwardVoList().Count());
}

} // namespace
} // namespace zen
