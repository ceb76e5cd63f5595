/*
 * Pop-up that pages through the awards of rank tiers, one tier at a time. InitView turns either
 * kind of input, an award row or plain lists of awards, into awardVOList, and Refresh redraws the
 * page from that list and index, so paging only moves index and calls Refresh. Captains go to one
 * list and all other awards to another, and the cells and cards fill themselves from the data they
 * get. A touched cell looks up its parent view and passes the award to it, which hands it to the
 * one shared tooltip. The free functions at the top hold the rarity, rank text and badge rules.
 */
#include "events/views/rank/ShowRankAwardView.h"

#include "alliance/tables/CountryBattleAwardProxy.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/SplitToList.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/views/HeroSkillAlert.h"
#include "items/awards/AwardVO.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/ShowRankAwardView";
constexpr float kTooltipDelay = 0.085f;
/// Item cells by rarity 1 to 5.
const Color kItemColors[] = {Color::FromBytes(143, 142, 142), Color::FromBytes(157, 210, 88),
                             Color::FromBytes(54, 147, 244), Color::FromBytes(136, 54, 244),
                             Color::FromBytes(247, 174, 69)};

/// Shows the captain's first skills on the images, hiding empty places.
void ShowSkills(const HeroVO& hero, const List<Ref<Image>>& places) {
    // The loop runs over the image places, not the skills: a captain with two skills and four
    // places fills two and hides two, and skills beyond the last place are not drawn. An id below
    // 1 counts as an empty place.
    for (int i = 0; i < places.Count(); ++i) {
        const Ptr<HeroSkillVO> skill = hero._skillVOList.GetOr(i);
        const bool shown = skill && skill->id >= 1;
        places[i]->GetNode()->SetActive(shown);
        if (shown) TResources::LoadSprite(places[i], skill->iconStr(), "png");
    }
}

} // namespace

// The result is at least 1, because the colour lookup subtracts one from it. An item of quality 0
// therefore counts as rarity 1, as does an award without AwardInfo.
int RankAwardRarity(const AwardVO& award) {
    if (!award.AwardInfo) return 1;
    switch (award.AwardInfo->type) {
    case AwardType::AWARD_DEBRIS:
    case AwardType::AWARD_HERO:
    case AwardType::AWARD_ITEM: return std::max(award.Quality(), 1);
    default: return 1;
    }
}

// A range of 3 to 3 gives "3", while 4 to 10 passes "4" and "10" to the localised separator text.
std::string RankRangeText(const std::pair<int, int>& range) {
    if (range.first == range.second) return std::to_string(range.second);
    return LM::GetSeparateText(std::to_string(range.first), std::to_string(range.second));
}

// Each entry of the list is one tier, with its icon numbers joined by underscores: "3_1" gives
// icons 3 and 1. The empty result for an unknown tier makes ShowRankBadge hide every child of the
// holder.
List<int> RankBadgeIcons(int tier) {
    const List<std::string> tiers = ParamConfProxy::GetInstance()->GetListParam<std::string>("ranking_icon_list");
    if (tier < 0 || tier >= tiers.Count()) return {};
    return SplitToList::Split<int>(tiers[tier], '_');
}

void ShowRankBadge(const Ref<Node>& holder, const List<int>& icons, const List<Ptr<Picture>>& pictures) {
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        const Ref<Node> child = holder->Child(i);
        const bool shown = i < icons.Count();
        child->SetActive(shown);
        if (!shown) continue;
        // Icon numbers start at 1 and the pictures at 0, so icon 3 takes pictures[2]. Icons beyond
        // the number of children are not drawn.
        if (const auto image = child->GetComponent<Image>()) image->SetPicture(pictures.GetOr(icons[i] - 1));
    }
}

void RankEventClickAlertPanel::Describe(Type<RankEventClickAlertPanel>& type) {
    type.Field("Icon", &RankEventClickAlertPanel::Icon)
        .Field("NameText", &RankEventClickAlertPanel::NameText)
        .Field("ValueText", &RankEventClickAlertPanel::ValueText)
        .Field("DescText", &RankEventClickAlertPanel::DescText)
        .Field("m_Panel", &RankEventClickAlertPanel::m_Panel);
}

// Only stores the award; the labels change when Refresh runs after the delay. Another touch within
// that time replaces the data and restarts the wait, so the panel is filled once, with the latest
// award.
void RankEventClickAlertPanel::SetData(const Value& data) {
    m_Data = data;
    Reschedule(kTooltipDelay, &RankEventClickAlertPanel::Refresh);
}

void RankEventClickAlertPanel::Refresh() {
    const Ptr<AwardVO> award = m_Data.As<AwardVO>();
    if (!award) return;
    TResources::LoadSprite(Icon, award->Icon(), "png");
    NameText->SetText(award->Text());
    ValueText->SetText(LM::GetText("com@NumValue", LM::GetFormat(award->AwardInfo->param)));
    DescText->SetText(award->Desc());
    m_Panel->SetActive(true);
}

void RankEventClickAlertPanel::Hide() { m_Panel->SetActive(false); }

void ShowRankAwardView::Describe(Type<ShowRankAwardView>& type) {
    type.Field("rankIcons", &ShowRankAwardView::rankIcons)
        .Field("tittlelb", &ShowRankAwardView::tittlelb)
        .Field("rankPanel", &ShowRankAwardView::rankPanel)
        .Field("nextBtn", &ShowRankAwardView::nextBtn)
        .Field("lastBtn", &ShowRankAwardView::lastBtn)
        .Field("interval", &ShowRankAwardView::interval)
        .Field("contentLb", &ShowRankAwardView::contentLb)
        .Field("itemList", &ShowRankAwardView::itemList)
        .Field("heroList", &ShowRankAwardView::heroList)
        .Field("alertPanel", &ShowRankAwardView::alertPanel)
        .Handler("OnBtnClick", &ShowRankAwardView::OnBtnClick)
        .Handler("HideAlert", &ShowRankAwardView::HideAlert)
        .Handler("OnBgClick", &ShowRankAwardView::OnBgClick);
}

Ref<ShowRankAwardView> ShowRankAwardView::Creat() { return Instantiate<ShowRankAwardView>(kTemplate); }

// Rarity is clamped to the table before it becomes an index: 0 gives the first colour, 5 and 7
// both give the last.
Color ShowRankAwardView::ItemColor(int rarity) const {
    return kItemColors[std::clamp(rarity, 1, int(std::size(kItemColors))) - 1];
}

void ShowRankAwardView::InitView(const Value& data, std::string tittleID, std::optional<std::string> contentID,
                                 int p_index) {
    // Without data there is nothing to page through, so the view destroys itself and none of its
    // fields are set.
    if (!data) return Destroy();
    index = p_index;
    currentLangID = std::move(tittleID);
    if (const Ptr<CountryBattleAwardVO> row = data.As<CountryBattleAwardVO>()) {
        // cBAwardVO also serves as the mode flag: Refresh shows the badge and the rank range when
        // it is set, and the plain numbered title when it is null.
        cBAwardVO = row;
        awardVOList.Clear();
        // Tiers must keep the row's order, since the same index is used for awardVOList,
        // RankInterval and the badge list.
        for (const Ptr<CountryBattleAwardInfo>& tier : row->GetAllRankAward()) awardVOList.Add(tier->AwardVO());
    } else {
        awardVOList = data.To<List<List<Ptr<AwardVO>>>>();
    }
    contentLb->GetNode()->SetActive(contentID.has_value());
    if (contentID) contentLb->SetLangID(*contentID);
    Refresh();
}

void ShowRankAwardView::Refresh() {
    const int tiers = awardVOList.Count();
    // With three tiers, index 0 offers only next, index 1 both and index 2 only previous. With no
    // tiers and index 0 both buttons are hidden, as 0 is not below -1.
    lastBtn->SetActive(index != 0);
    nextBtn->SetActive(index < tiers - 1);
    rankPanel->SetActive(bool(cBAwardVO));
    tittlelb->SetAlign(cBAwardVO ? TextAlign::Right : TextAlign::Left);
    if (cBAwardVO) ShowRankBadge(rankPanel, RankBadgeIcons(index), rankIcons);

    std::string title;
    // The row's rank ranges can be fewer than its tiers; a tier without a range gets an empty
    // title instead of an out-of-range read.
    if (cBAwardVO && index >= 0 && index < cBAwardVO->RankInterval.Count()) {
        title = Replace(LM::GetText(currentLangID), "{d0}", RankRangeText(cBAwardVO->RankInterval[index]));
    } else if (!cBAwardVO && !awardVOList.Empty()) {
        // Plain lists have no rank range, so the text gets the tier index itself, which counts
        // from 0.
        title = LM::GetText(currentLangID, index);
    }
    tittlelb->SetText(title);

    // An index outside the list yields an empty list here, so a wrong starting tier is handled
    // like a tier without awards.
    const List<Ptr<AwardVO>> awards = awardVOList.GetOr(index);
    if (awards.Empty()) {
        heroList->GetNode()->SetActive(false);
        // Both lists are emptied explicitly, otherwise the previous tier's captains and items
        // would stay on screen after paging.
        heroList->SetDataProvider(List<Value>{});
        itemList->SetDataProvider(List<Value>{});
        return;
    }
    List<Ptr<HeroVO>> heroes;
    List<Ptr<AwardVO>> items;
    for (const Ptr<AwardVO>& award : awards) {
        // Captain awards are turned into HeroVO, which the cards expect as their data. One that
        // the service cannot resolve appears in neither list.
        if (award->AwardInfo->type != AwardType::AWARD_HERO) {
            items.Add(award);
        } else if (const Ptr<HeroVO> hero =
                       DrawCardService::GetInstance()->getHeroVOByGiftHeroID(award->AwardInfo->id)) {
            heroes.Add(hero);
        }
    }
    // The interval node and the captain list exclude each other: one is shown exactly when the
    // other is hidden.
    interval->SetActive(heroes.Empty());
    heroList->GetNode()->SetActive(!heroes.Empty());
    heroList->SetDataProvider(heroes);
    itemList->SetDataProvider(items);
}

// The bounds are checked here as well as by hiding the buttons, so index stays put at either end.
// With no tiers last is -1 and next does nothing.
void ShowRankAwardView::OnBtnClick(bool isNext) {
    const int last = awardVOList.Count() - 1;
    if (isNext && index < last) ++index;
    if (!isNext && index > 0) --index;
    Refresh();
}

void ShowRankAwardView::ShowAlert(const Ptr<AwardVO>& vo) {
    if (vo) alertPanel->SetData(vo);
}

void ShowRankAwardView::HideAlert() { alertPanel->Hide(); }

// Each call opens a new pop-up: a tap beside it closes it for good, so that none piles up hidden.
void ShowRankAwardView::OnBgClick() { DestroyCanvas(); }

void RankEventChestInfoRender::Describe(Type<RankEventChestInfoRender>& type) {
    type.Field("m_Bg", &RankEventChestInfoRender::m_Bg)
        .Field("m_Icon", &RankEventChestInfoRender::m_Icon)
        .Field("m_Name", &RankEventChestInfoRender::m_Name)
        .Field("m_Count", &RankEventChestInfoRender::m_Count)
        .Handler("OnTouch", &RankEventChestInfoRender::OnTouch);
}

void RankEventChestInfoRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AwardVO> award = m_pData.As<AwardVO>();
    if (!award) return;
    TResources::LoadSprite(m_Icon, award->Icon(), "png");
    m_Name->SetText(award->Text());
    m_Count->SetText("x " + std::to_string(award->AwardInfo->param));
    // The colour table belongs to the view, so a cell placed outside one keeps the background
    // colour it has.
    if (const auto view = GetComponentInParent<ShowRankAwardView>())
        m_Bg->SetColor(view->ItemColor(RankAwardRarity(*award)));
}

// The touch goes through the view because the tooltip panel is the view's, shared by its cells.
// Nothing happens for a cell without an award.
void RankEventChestInfoRender::OnTouch() {
    const Ptr<AwardVO> award = m_pData.As<AwardVO>();
    const auto view = GetComponentInParent<ShowRankAwardView>();
    if (award && view) view->ShowAlert(award);
}

void RankEventHeroRender::Describe(Type<RankEventHeroRender>& type) {
    type.Field("m_HeroColors", &RankEventHeroRender::m_HeroColors)
        .Field("m_Bg", &RankEventHeroRender::m_Bg)
        .Field("m_Icon", &RankEventHeroRender::m_Icon)
        .Field("m_Name", &RankEventHeroRender::m_Name)
        .Field("m_Skills", &RankEventHeroRender::m_Skills)
        .Handler("OnClickSkill", &RankEventHeroRender::OnClickSkill);
}

void RankEventHeroRender::OnSetData() {
    ARender::OnSetData();
    // Stored before the null check, so a card given other data forgets its former captain and
    // OnClickSkill then does nothing.
    m_Hero = m_pData.As<HeroVO>();
    if (!m_Hero) return;
    m_Name->SetText(m_Hero->nameStr());
    TResources::LoadSprite(m_Icon, m_Hero->iconStr(), "png");
    // Ranks count from 1 and colours from 0: rank 3 takes m_HeroColors[2], rank 0 is treated as
    // rank 1, and a rank beyond the list is tinted white.
    m_Bg->SetColor(m_HeroColors.GetOr(std::max(m_Hero->rank(), 1) - 1, Color::White()));
    ShowSkills(*m_Hero, m_Skills);
}

void RankEventHeroRender::OnClickSkill() {
    // The pop-up receives the whole skill list, including skills for which the card has no place.
    if (m_Hero) HeroSkillAlert::create()->InitView(m_Hero->_skillVOList);
}

} // namespace zen
