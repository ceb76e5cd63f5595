/*
 * Shows the outcome of a fight for one fleet, or the experience a hero gained, and runs the small
 * counter panel that opens it. The Creat overloads get the single window in g_View and fill in its
 * fields; Layout reads them afterwards, from OnStart in a new window or through Reschedule in an
 * open one. ShowPanels then picks the hero half or the fleet half, and ShowHeroDetails or
 * ShowFleetDetails fills it. A fight notice can list several fleets: each ShowFleet call takes one
 * off its front and tells the panel through the service's event.
 */
#include "mail/views/BattleRewardView.h"

#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/tables/HeroRows.h"
#include "heroes/views/DrawCardView.h"
#include "hud/feedback/GameHint.h"
#include "mail/model/BattleRewardManager.h"
#include "mail/model/BattleRewardService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/SourceConfig.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/NumPanel.h"

#include <cmath>

namespace zen {
namespace {

using view_parts::SetText;
using view_parts::Show;

// The win_flag of a victory; any other value is shown as a defeat.
constexpr int kWon = 1;
constexpr int kRecruitTab = 1;

// Takes a number that is already in percent: 12.5 becomes "12.5%".
std::string Percent(float value) { return fmt::format("{}%", FormatFixed(value, 1)); }

} // namespace

void BattleRewardView::Describe(Type<BattleRewardView>& type) {
    type.Field("HeroIcon", &BattleRewardView::HeroIcon)
        .Field("ShipIcon", &BattleRewardView::ShipIcon)
        .Field("WinOrFail", &BattleRewardView::WinOrFail)
        .Field("winOrFailText", &BattleRewardView::winOrFailText)
        .Field("EndTime", &BattleRewardView::EndTime)
        .Field("haveHeroPanle", &BattleRewardView::haveHeroPanle)
        .Field("CurLv", &BattleRewardView::CurLv)
        .Field("NextLv", &BattleRewardView::NextLv)
        .Field("ExpSlider", &BattleRewardView::ExpSlider)
        .Field("ExpValue", &BattleRewardView::ExpValue)
        .Field("AddExpValue", &BattleRewardView::AddExpValue)
        .Field("Leadersihp", &BattleRewardView::Leadersihp)
        .Field("CurLeadersihp", &BattleRewardView::CurLeadersihp)
        .Field("AddLeadersihp", &BattleRewardView::AddLeadersihp)
        .Field("FleetDamage", &BattleRewardView::FleetDamage)
        .Field("CurFleetDamage", &BattleRewardView::CurFleetDamage)
        .Field("AddFleetDamage", &BattleRewardView::AddFleetDamage)
        .Field("DamageReduction", &BattleRewardView::DamageReduction)
        .Field("CurDamageReduction", &BattleRewardView::CurDamageReduction)
        .Field("AddDamageReduction", &BattleRewardView::AddDamageReduction)
        .Field("ExpBtn", &BattleRewardView::ExpBtn)
        .Field("NameText", &BattleRewardView::NameText)
        .Field("QualityText", &BattleRewardView::QualityText)
        .Field("noHeroPanle", &BattleRewardView::noHeroPanle)
        .Field("fleetName", &BattleRewardView::fleetName)
        .Field("leadershipNum", &BattleRewardView::leadershipNum)
        .Field("getHeroBtn", &BattleRewardView::getHeroBtn)
        .Field("IsShowToggle", &BattleRewardView::IsShowToggle)
        .Field("closeBtn", &BattleRewardView::closeBtn)
        .Field("BackBtn", &BattleRewardView::BackBtn)
        .Field("FightLine", &BattleRewardView::FightLine)
        .Field("PropLine", &BattleRewardView::PropLine)
        .Field("Effect_WinRoot", &BattleRewardView::Effect_WinRoot)
        .Field("Effect_FailRoot", &BattleRewardView::Effect_FailRoot)
        .Field("Effect_UpgradeBeamRoot", &BattleRewardView::Effect_UpgradeBeamRoot)
        .Field("Effect_BloodRoot", &BattleRewardView::Effect_BloodRoot)
        .Handler("GetExpBtnClickEvent", &BattleRewardView::GetExpBtnClickEvent)
        .Handler("OnGoToDrawCardView", &BattleRewardView::OnGoToDrawCardView)
        .Handler("OnExpToggleChange", &BattleRewardView::OnExpToggleChange);
}

// Layout is still to come when this returns, so the caller sets the fields first. An open window
// keeps its old values in the fields a caller leaves alone.
Ref<BattleRewardView> BattleRewardView::Creat() {
    if (!g_View) {
        g_View = Instantiate<BattleRewardView>(kTemplate);
    } else {
        // The open window takes the new result: it is laid out again once its caller has filled it in.
        g_View->Reschedule(0, &BattleRewardView::Layout);
    }
    return g_View;
}

Ref<BattleRewardView> BattleRewardView::ShowFleet(int comefrom, const Ptr<CmdNoticeHeroResult>& notice) {
    // Nothing is waiting: the caller gets an empty Ref and no window opens.
    if (!notice || notice->army_inst_list.Empty()) return {};
    const Ptr<ArmyInfo> fleet = BattleRewardManager::IsExistArmyInfo(notice->army_inst_list.First());
    // Taken off before the fleet is checked, so one that no longer exists is used up too and does
    // not hold back those behind it. The event comes after the removal, so listeners meet the
    // shortened list.
    notice->army_inst_list.RemoveAt(0);
    BattleRewardService::Started()->DispatchEvent(BattleRewardService::NOTICE_HERO_RESULT_CHANGE);
    if (!fleet) return {};
    // A hero_inst_id of 0 means that the fleet has no hero. In that case, and when the notice has
    // no entry for the hero, entry is null and the window shows its fleet half.
    const Ptr<HeroEndResult> entry = fleet->hero_inst_id != 0
                                         ? notice->hero_list.Find([&](const Ptr<HeroEndResult>& hero) {
                                               return hero && hero->hero_inst_id == fleet->hero_inst_id;
                                           })
                                         : nullptr;
    const Ref<BattleRewardView> view = Creat();
    view->armyinfo = fleet;
    view->m_HeroEndResult = entry;
    view->m_HeroVO = entry ? DrawCardService::GetInstance()->getOwnHeroVOByInstID(entry->hero_inst_id) : nullptr;
    // A hero object whose instID is 0 stands for no hero, so it leads to the fleet half as well.
    view->isHaveHero = entry && view->m_HeroVO->instID != 0;
    view->Comefrom = comefrom;
    view->m_HeroResultt = notice;
    return view;
}

Ref<BattleRewardView> BattleRewardView::Creat(int comefrom) {
    return ShowFleet(comefrom, BattleRewardManager::GetInstance()->GetHeroEndResult());
}

Ref<BattleRewardView> BattleRewardView::Creat(int comefrom, int64_t fight_Id) {
    return ShowFleet(comefrom, BattleRewardManager::GetInstance()->GetHeroEndResultByInstId(fight_Id));
}

// Only the first hero of the notice is used; a notice without one opens nothing.
Ref<BattleRewardView> BattleRewardView::Creat(int comefrom, const Value& obj) {
    const auto notice = obj.As<CmdNoticeHeroResult>();
    if (!notice || notice->hero_list.Empty() || !notice->hero_list.First()) return {};
    const Ptr<HeroEndResult> entry = notice->hero_list.First();
    const Ref<BattleRewardView> view = Creat();
    view->m_HeroEndResult = entry;
    view->m_HeroVO = DrawCardService::GetInstance()->getOwnHeroVOByInstID(entry->hero_inst_id);
    view->isHaveHero = true;
    view->Comefrom = comefrom;
    // Set here because Layout takes the experience from m_HeroEndResult only for CONST_FIGHT.
    view->CurExp = entry->hero_exp;
    view->AddExp = entry->add_exp;
    return view;
}

Ref<BattleRewardView> BattleRewardView::Creat(int comefrom, const Ptr<HeroVO>& obj, int curExp, int addExp) {
    const Ref<BattleRewardView> view = Creat();
    view->Comefrom = comefrom;
    view->m_HeroVO = obj;
    view->CurExp = curExp;
    view->AddExp = addExp;
    return view;
}

void BattleRewardView::OnCreate() {
    BaseCanvas::OnCreate();
    // The preference is stored the other way round: 1 is off, and any other value shows the toggle
    // on. OnExpToggleChange writes it in the same sense.
    IsShowToggle->SetOn(Preferences::GetInt(BattleRewardManager::kShowAllPreference) != 1);
}

void BattleRewardView::OnStart() {
    BaseCanvas::OnStart();
    Layout();
}

void BattleRewardView::OnDestroy() {
    // The completion of this tween calls back into the window and would start the next bar, so it
    // is stopped before the window goes.
    m_LevelUp.Kill();
    // g_View may already name a newer window, which must stay registered.
    if (g_View == this) g_View = {};
    BaseCanvas::OnDestroy();
}

// Comefrom decides the form: CONST_FIGHT shows the battle result with either half, all other
// values show a hero with the back button. It can run again on an open window, so it sets the
// visibility of the shared parts anew each time.
void BattleRewardView::Layout() {
    const bool fight = Comefrom == CONST_FIGHT;
    Show(FightLine, fight);
    Show(PropLine, !fight);
    Show(BackBtn, !fight);
    // Hidden first and turned on again where needed: closeBtn by ShowFleetDetails, WinOrFail by
    // ShowBattleResult.
    Show(closeBtn, false);
    Show(WinOrFail, false);
    IsShowToggle->GetNode()->SetActive(Comefrom != CONST_PROP);
    if (fight) {
        if (m_HeroEndResult) {
            CurExp = m_HeroEndResult->hero_exp;
            AddExp = m_HeroEndResult->add_exp;
        }
        ShowPanels();
        ShowBattleResult();
        isHaveHero ? ShowHeroDetails() : ShowFleetDetails();
        return;
    }
    // Outside a fight there is no fleet to show, so the hero half is forced before ShowPanels
    // reads the flag.
    isHaveHero = true;
    ShowPanels();
    ShowHeroDetails();
}

void BattleRewardView::ShowPanels() {
    Show(ShipIcon, !isHaveHero);
    Show(noHeroPanle, !isHaveHero);
    HeroIcon->GetNode()->SetActive(isHaveHero);
    Show(haveHeroPanle, isHaveHero);
    Show(ExpBtn, isHaveHero);
}

void BattleRewardView::Effect(std::string_view path, const Ref<Node>& root) {
    if (root) Instantiate(path)->SetParent(root, Keep::Local);
}

void BattleRewardView::ShowBattleResult() {
    // Without a notice the result line stays hidden, as Layout left it.
    if (!m_HeroResultt) return;
    Show(WinOrFail, true);
    const bool won = m_HeroResultt->win_flag == kWon;
    won ? Effect("ui/battleReward/Effect/UI_eff_victory", Effect_WinRoot)
        : Effect("ui/battleReward/Effect/UI_eff_lose", Effect_FailRoot);
    SetText(winOrFailText, LM::GetText(won ? "com@BattleWin" : "com@BattleFail") + " ");
    SetText(EndTime, TimeUtil::GetTimeStringFromNow(m_HeroResultt->end_time));
}

// Shows "+0" with the suffix at once, waits kFillSeconds and then counts up to the target in
// another kFillSeconds, so the numbers start moving when an undelayed first run of the experience
// bar has ended.
void BattleRewardView::Count(const Ref<Label>& label, float to, int decimals, std::string_view suffix) {
    if (!label) return;
    label->SetText(fmt::format("+{}{}", FormatFixed(0, decimals), suffix));
    // The tween runs on after this call, so it holds a copy of the suffix instead of the view.
    const std::string unit(suffix);
    Tween::To(GetNode(), 0.0f, to, kFillSeconds, [label, decimals, unit](float value) {
        // The label can be gone by the time a step runs. Whole numbers are rounded down, so 99.7
        // on the way to 150 still reads "+99" and a value never appears before it is reached.
        if (label)
            label->SetText(
                fmt::format("+{}{}", FormatFixed(decimals == 0 ? std::floor(value) : value, decimals), unit));
    }).SetDelay(kFillSeconds);
}

void BattleRewardView::ShowHeroDetails() {
    if (!m_HeroVO) return;
    const HeroVO& hero = *m_HeroVO;
    TResources::LoadSprite(HeroIcon, hero.iconPortraitStr(), "png");
    const auto table = DrawCardProxy::GetInstance();
    const auto levelAt = [&](int exp) {
        const Ptr<HeroEXPVO> row = table->getHeroEXPVOByExpAndRank(exp, hero.rank());
        // Experience for which the table has no row counts as the highest level.
        return row ? row->level : hero.maxLevel();
    };
    const int before = levelAt(CurExp);
    const int after = levelAt(CurExp + AddExp);
    // Has to follow ShowPanels, which turns the button on for every hero; one at the highest level
    // loses it here.
    Show(ExpBtn, !hero.isMaxLevel());
    RunExpBar(hero.rank(), CurExp, AddExp);
    SetText(ExpValue, LM::GetText("com@ExpText") + std::to_string(CurExp));
    Count(AddExpValue, float(AddExp), 0, "");
    // The plain field shows the value after the gain, the Cur field the one before it and the Add
    // field counts up the difference. Damage and defence below follow the same pattern.
    SetText(Leadersihp, std::to_string(hero.fleetLimitTotalByLv(after)));
    SetText(CurLeadersihp, std::to_string(hero.fleetLimitTotalByLv(before)));
    Count(AddLeadersihp, float(hero.fleetLimitTotalByLv(after) - hero.fleetLimitTotalByLv(before)), 0, "");
    // The buffs come in hundredths of a percent: 1250 before and 1400 after give 12.5 and 14, and
    // the gain counts up to "+1.5%".
    const auto damage = [&](int level) { return float(hero.CurrentDamageBuffByLv(level)) / 100; };
    SetText(FleetDamage, Percent(damage(after)));
    SetText(CurFleetDamage, Percent(damage(before)));
    Count(AddFleetDamage, damage(after) - damage(before), 1, "%");
    const auto defence = [&](int level) { return float(hero.CurrentDefenseBuffByLv(level)) / 100; };
    SetText(DamageReduction, Percent(defence(after)));
    SetText(CurDamageReduction, Percent(defence(before)));
    Count(AddDamageReduction, defence(after) - defence(before), 1, "%");
    SetText(NameText, hero.nameStr());
    QualityText->SetText(fmt::format("({})", LM::GetText(fmt::format("com@HeroRarity{}", hero.rank()))));
    QualityText->SetColor(SourceConfig::getRankColorByRank(hero.rank()));
}

// Fills the bar one level at a time and calls itself for the next level until the gain is used up
// or the top is reached. Say a level starts at 100, the next at 300 and the one after at 700, with
// exp 250 and add 300. Then need is 200, have 150 and total 450, so the bar runs from 0.75 to 1.
// The next call gets exp 300 and add 250 and runs from 0 to 0.625.
void BattleRewardView::RunExpBar(int rank, int exp, int add) {
    if (!m_HeroVO) return;
    const auto table = DrawCardProxy::GetInstance();
    const Ptr<HeroEXPVO> row = table->getHeroEXPVOByExpAndRank(exp, rank);
    const int top = m_HeroVO->maxLevel();
    SetText(CurLv, LM::GetText("com@LevelText", row ? row->level : top));
    // Ends the chain of calls: at the top the bar is simply full, and what is left of the gain is
    // not shown.
    const bool atTop = !row || row->level == top;
    SetText(NextLv, atTop ? LM::GetText("com@MaxLv") : LM::GetText("com@LevelText", row->level + 1));
    if (atTop) {
        ExpSlider->SetFillAmount(1);
        return;
    }
    const Ptr<HeroEXPVO> next = table->getHeroEXPVOByLevel(row->level + 1);
    const int start = row->getExpByRank(rank);
    // Both experience values count from zero, so their difference is the length of this level; it
    // is 0 when the table lacks the next one.
    const int need = next ? next->getExpByRank(rank) - start : 0;
    const int have = exp - start;
    const int total = have + add;
    const Ref<Image> bar = ExpSlider;
    const auto fill = [bar](float amount) {
        if (bar) bar->SetFillAmount(amount);
    };
    // The last run, which stays inside this level. It also takes a need of 0 or less, showing a
    // full bar, so the code below neither divides by 0 nor uses an empty next. A total equal to
    // need is a level-up instead, and the next level then starts at 0 with nothing to add.
    if (need <= 0 || total < need) {
        const float from = need > 0 ? float(have) / float(need) : 1.0f;
        const float to = need > 0 ? float(total) / float(need) : 1.0f;
        fill(from);
        // Delay is used up by the first run, so the bars of further levels follow without a pause.
        Tween::To(GetNode(), from, to, kFillSeconds, fill).SetDelay(std::exchange(Delay, 0.0f));
        return;
    }
    const float from = float(have) / float(need);
    fill(from);
    // Kept in m_LevelUp so that OnDestroy can stop it; the other tweens touch only the parts they
    // hold.
    m_LevelUp = Tween::To(GetNode(), from, 1.0f, kFillSeconds, fill)
                    .SetDelay(std::exchange(Delay, 0.0f))
                    .OnComplete({this, [this, rank, next, total, need] {
                                     Effect("ui/battleReward/Effect/UI_eff_Upgrade_blood_bar", Effect_BloodRoot);
                                     Effect("ui/battleReward/Effect/UI_eff_UpgradeBeam", Effect_UpgradeBeamRoot);
                                     // Starts exactly at the next level's first point with the
                                     // rest of the gain, so exp and add together stay the same
                                     // from call to call.
                                     RunExpBar(rank, next->getExpByRank(rank), total - need);
                                 }});
}

void BattleRewardView::ShowFleetDetails() {
    Show(closeBtn, true);
    const Ptr<HeroVO> none = DrawCardService::GetInstance()->getOwnHeroVOByInstID(0);
    SetText(leadershipNum, std::to_string(none->fleetLimitTotal()));
    // The name stays empty when the fleet carries no show_info.
    SetText(fleetName, armyinfo && armyinfo->show_info ? armyinfo->show_info->fleet_name : std::string());
    Show(getHeroBtn, OpenFuncManager::getDrawCardCanShow());
}

void BattleRewardView::GetExpBtnClickEvent() {
    // The hero is handed to the session before the window closes. When the window came from
    // CONST_PROP, the button only closes it.
    if (Comefrom != CONST_PROP && m_HeroVO) DrawCardSession::GetInstance()->SetCurrentAddEXPHeroVO(m_HeroVO);
    Destroy();
}

void BattleRewardView::OnGoToDrawCardView() {
    SendAnalyticsEvent("moreview_btn_drawcard");
    DrawCardView::create()->initView(kRecruitTab, nullptr, {});
    Destroy();
}

void BattleRewardView::OnExpToggleChange(bool bIsOn) {
    // The hint appears only on switching on; the choice is saved both ways, as 0 for on and 1 for
    // off.
    if (bIsOn) GameHint::Show(LM::GetText("com@ShowBattleRewardTips"));
    Preferences::SetInt(BattleRewardManager::kShowAllPreference, bIsOn ? 0 : 1);
}

void BattleRewardPanel::Describe(Type<BattleRewardPanel>& type) {
    type.Handler("OpenBattleRewardView", &BattleRewardPanel::OpenBattleRewardView);
}

void BattleRewardPanel::OnCreate() {
    m_CanvasGroup = GetNode()->GetComponent<FadeGroup>();
    m_NumPanel = GetNode()->GetComponentInChildren<NumPanel>(Search::All);
    const auto manager = BattleRewardManager::GetInstance();
    // UpdateShowNum asks the manager for its number from OnStart on, so the manager is initialized
    // here if nobody did it earlier.
    if (!manager->IsInit()) manager->Initialize();
}

void BattleRewardPanel::OnStart() {
    const auto service = BattleRewardService::GetInstance();
    service->Listen(BattleRewardService::NOTICE_HERO_RESULT_CHANGE, {this, &BattleRewardPanel::UpdateShowNum});
    // The event reports only later changes, so the number already waiting is fetched once by hand.
    UpdateShowNum();
}

// With a count of 0 the panel turns transparent and stops taking input, but its node stays active.
// Either component may be missing from the template, and then its part is skipped.
void BattleRewardPanel::UpdateShowNum() {
    const int count = BattleRewardManager::GetInstance()->ShowNum();
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(count != 0 ? 1 : 0);
        m_CanvasGroup->SetInteractable(count != 0);
        m_CanvasGroup->SetBlocksPointer(count != 0);
    }
    if (m_NumPanel) m_NumPanel->SetValue(count);
}

void BattleRewardPanel::OpenBattleRewardView() {
    if (const Ref<BattleRewardView> open = BattleRewardView::View()) open->Destroy();
    // One click shows one fleet, since this overload takes the next one off the pending notice.
    // With none left, no new window is made.
    BattleRewardView::Creat(BattleRewardView::CONST_FIGHT);
}

} // namespace zen
