/*
 * Checks the radar and detection views against the data that feeds them, from the warning and the
 * reward effect to the entry texts, the two list views and the indicator. A test writes fleets or
 * finds into the player's data or sends them as a notice, lets time pass and reads texts, pictures
 * and fades from the nodes. Fleets arrive by the server's clock, so passing time also takes them
 * off the list. Texts with a countdown are compared with one computed at the moment of the check,
 * because a fixed string would soon be out of date.
 */
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"
#include "radar/tables/DetectConfProxy.h"
#include "radar/views/DetectView.h"
#include "radar/views/RadarEntryText.h"
#include "radar/views/RadarView.h"
#include "radar/views/RadarWarningAlert.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

class RadarViews : public ViewTest {
protected:
    RadarViews() { LogIn(); }

    // The army_show_info is filled in from the start, because tests write a cloak or a picture
    // number into it without checking for null.
    static Ptr<DBRadarInfo> Entry(int inst, int type, int64_t arrivesIn, int fleet = 0) {
        const uint32_t now = Login()->ServerTimeUInt32();
        return Share(DBRadarInfo{.inst_id = inst,
                                 .type = type,
                                 .param = fleet,
                                 .progress_info = Share(ProgressInfo{.begin = now, .totaltime = uint32_t(arrivesIn)}),
                                 .army_show_info = Share(ArmyShowInfo{})});
    }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<TText>()->Text(); }
};

TEST_F(RadarViews, OneWarningAnnouncesTheFirstOfANoticeAndFliesOff) {
    // Entry 1 is the scout probe and entry 2 an attack. The alert names the probe, so the order
    // within the notice decides and not the kind of threat.
    Receive(CmdRspRadarInfoChange{.radar_info_list = {Entry(1, 3, 600), Entry(2, 1, 600)}});
    Pass(0.2);
    Shot("radar-warning");
    ASSERT_TRUE(RadarWarningAlert::HasInstnace());
    EXPECT_EQ(TextAt("RadarWarningAlert(Clone)/Move/Button/Text"), "Scout probe");
    // At 3.7 seconds the alert is almost faded out but still exists. At 4.9 seconds it has been
    // removed.
    Pass(3.5);
    EXPECT_TRUE(RadarWarningAlert::HasInstnace()) << "it is closing";
    EXPECT_LT(At("RadarWarningAlert(Clone)/Move")->GetComponent<FadeGroup>()->Alpha(), 0.1f);
    Pass(1.2);
    EXPECT_FALSE(RadarWarningAlert::HasInstnace());
}

TEST_F(RadarViews, AFindingsRewardShowsItsIconAndCountAndGoes) {
    EXPECT_FALSE(DetectAwardHint::Create(nullptr)) << "no reward, no effect";

    const auto award = New<AwardVO>(AwardType::AWARD_CASH, 0, 50);
    // A cash award of 50 must read "x50" on the effect, and its picture must be the award's own
    // icon.
    const Ref<DetectAwardHint> hint = DetectAwardHint::Create(award);
    ASSERT_TRUE(hint) << "the template carries the effect";
    Pass(0.2);
    Shot("detect-award");
    const Ref<Node> root = hint->GetNode();
    EXPECT_EQ(root->Find("UI_eff_discovery_award/eff_tex_word/1")->GetComponent<Label>()->Text(), "x50");
    EXPECT_EQ(
        root->Find("UI_eff_discovery_award/Click_2/UI_eff_discovery_award_01")->GetComponent<Image>()->GetPicture(),
        TResources::LoadSprite(award->Icon(), "png"));
    // The half second is a margin past the lifetime. The reference turns false once its component
    // is destroyed, so it can still be tested then.
    Pass(DetectAwardHint::kLifetime + 0.5f);
    EXPECT_FALSE(hint) << "the effect goes after its lifetime";
}

TEST_F(RadarViews, AnEntryTextNamesWhatIsThreatenedAndACloakHidesTheTime) {
    const auto entry = Entry(1, 4, 600);
    // The station's name starts at position 35, which ties it to its place in the sentence and not
    // just to being somewhere in the text.
    EXPECT_EQ(RadarEntryText::Content(*entry).find(LM::GetText("com@Station")), 35u);
    EXPECT_NE(RadarEntryText::Content(*entry).find(".\nThey arrive"), std::string::npos);
    EXPECT_FALSE(RadarEntryText::IsCloaked(*entry));
    entry->type = 1;
    // The cloak ends 100 seconds from now, so it is still active for the checks below. Both this
    // and an attack type are needed for the time to be hidden.
    entry->army_show_info->buff_end_time = Login()->ServerTimeUInt32() + 100;
    EXPECT_TRUE(RadarEntryText::IsCloaked(*entry));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with these words.
    EXPECT_EQ(
        RadarEntryText::CloakedText(*entry).rfind("An enemy fleet under a cloak is on its way to your station", 0), 0u);
    // The cloak is still running here, so the changed type alone makes the difference. The alert
    // opened next can therefore show the time left.
    entry->type = 2;
    EXPECT_FALSE(RadarEntryText::IsCloaked(*entry)) << "only an attack hides its time";

    const auto alert = RadarAlert::Create(entry);
    Settle();
    EXPECT_EQ(TextAt("RadarAlert(Clone)/Panel/Panel/Text"),
              RadarEntryText::Content(*entry) + TimeUtil::GetTimeString(RadarEntryText::SecondsLeft(*entry)));
}

TEST_F(RadarViews, TheRadarViewFollowsItsFleetsUntilTheLastHasArrived) {
    // The list is set directly, with arrivals after 60, 30 and 3 seconds. The fleets leave in the
    // order 3, 2, 1, and the view starts with the first of the list chosen.
    Login()->Home()->db_radar->rader_list = {Entry(1, 1, 60), Entry(2, 3, 30), Entry(3, 5, 3)};
    Login()->Home()->db_radar->rader_list[0]->army_show_info->ani_param = 12;
    const auto view = RadarView::Create();
    Settle();
    Shot("radar-view");
    EXPECT_EQ(TextAt("Panel/List/Header/Text"), LM::GetText("com@RadarViewListTitle", 3));
    ASSERT_TRUE(view->Selected());
    EXPECT_EQ(view->Selected()->RadarInfo->inst_id, 1);
    const auto& first = *view->Selected()->RadarInfo;
    EXPECT_EQ(TextAt("Panel/Detail/Text"),
              RadarEntryText::Content(first) + TimeUtil::GetTimeString(RadarEntryText::SecondsLeft(first)));
    EXPECT_EQ(At("Panel/Detail/Icon")->GetComponent<Image>()->GetPicture(),
              TResources::LoadSprite("icon/radar/big_1", "png"));

    // The fleet chosen arrives; the next one chosen shows its own time again.
    const auto entries = RadarService::GetInstance()->GetAdvancedRadarVOList();
    // The entries were fetched while the three fleets were still on their way, so fleet 2 can be
    // picked from the same list after fleet 3 has gone.
    view->SetView(entries.Find([](const auto& e) { return e->RadarInfo->inst_id == 3; }));
    Pass(3.5);
    EXPECT_EQ(TextAt("Panel/List/Header/Text"), LM::GetText("com@RadarViewListTitle", 2));
    const auto second = entries.Find([](const auto& e) { return e->RadarInfo->inst_id == 2; });
    view->SetView(second);
    // A little over a second lets the countdown tick after the new choice. This shows that the
    // time keeps running although the fleet chosen before has arrived.
    Pass(1.1);
    EXPECT_EQ(TextAt("Panel/Detail/Text"),
              RadarEntryText::Content(*second->RadarInfo) +
                  TimeUtil::GetTimeString(RadarEntryText::SecondsLeft(*second->RadarInfo)));
    // More than 60 seconds have now passed since the start, so fleet 1 has arrived too and the
    // view closes by itself.
    Pass(60);
    EXPECT_FALSE(Scene::Find("RadarView(Clone)")) << "the last one has arrived";
}

TEST_F(RadarViews, AReplacedFindingShowsItsOwnEventEvenWhenTheCountStays) {
    // The finds already have a star and lie apart by their y, so they need no placing. They are
    // finished, which puts them among those that wait to be taken and are listed by the view.
    const auto finding = [](int inst, int event) {
        return Share(ExploreInfo{.inst_id = inst,
                                 .pos = Share(Position{.k = 1, .s = 999, .x = 1, .y = float(inst)}),
                                 .id = event,
                                 .status = DetectService::kFinished});
    };
    const auto title = [](int event) { return DetectConfProxy::GetInstance()->GetDataVOByID(event)->Title; };
    // If both events had the same title, the last check would pass even with a stale row.
    ASSERT_NE(title(4), title(6));
    Login()->Home()->explore_info.Ensure().explore_list = {finding(7, 4), finding(8, 10)};
    // The list was written past the service, so the service has to rebuild its own data before the
    // view reads it.
    DetectService::GetInstance()->GenerateData();
    const Ref<DetectView> view = DetectView::Create();
    Settle();
    ASSERT_EQ(view->SelectAdvancedDetectVO()->ExploreInfo->inst_id, 7);
    // The row's node is fetched once and read again after the notice. The number of rows stays at
    // two, so the view must refresh this row in place and not rely on a changed count.
    const Ref<Node> first = At("DetectView(Clone)/Panel/Panel/Panel/Scroll View/Viewport/Content")->Child(0);
    EXPECT_EQ(first->Find("Panel_Select/Text_Title")->GetComponent<Label>()->Text(), title(4));

    // The server replaces the chosen finding with another event: as many rows, but not the same.
    Receive(CmdNoticeExploreInfo{.explore_info = finding(7, 6), .explore_time = 3});
    Settle();
    EXPECT_EQ(view->SelectAdvancedDetectVO()->DetectVO->ID, 6);
    EXPECT_EQ(first->Find("Panel_Select/Text_Title")->GetComponent<Label>()->Text(), title(6));
}

TEST_F(RadarViews, TheIndicatorCountsToNinetyNineAndHidesWithoutFleets) {
    const auto panel = Open("Indicator", "<kit.View><Include template=\"ui/radar/RadarPanel\"/></kit.View>")
                           ->GetComponentInChildren<RadarPanel>();
    Settle();
    const auto group = panel->GetNode()->GetComponent<FadeGroup>();
    EXPECT_EQ(group->Alpha(), 0.0f);
    // The click is called directly because the panel is invisible at this point. Without fleets it
    // must not open the radar view, and the same call opens it at the end.
    panel->OnBtnClick();
    Settle();
    EXPECT_FALSE(Scene::Find("RadarView(Clone)"));

    List<Ptr<DBRadarInfo>> many;
    // With 150 fleets the number stops at 99, well below the real count.
    for (int i = 1; i <= 150; ++i) many.Add(Entry(i, 1, 600));
    Receive(CmdRspRadarInfoChange{.radar_info_list = many});
    Settle();
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(panel->GetNode()->GetComponentInChildren<NumPanel>()->Text()->Text(), "99");
    panel->OnBtnClick();
    Settle();
    EXPECT_TRUE(Scene::Find("RadarView(Clone)"));
}

} // namespace
} // namespace zen
