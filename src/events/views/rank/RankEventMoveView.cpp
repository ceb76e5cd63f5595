/*
 * Draws the award carousel of a chosen rank tier and keeps it turning. ShowAward resets the strip,
 * waits for the list to finish drawing, records where each page sits and then starts the automatic
 * turning. Letting go of a drag starts a second task that settles on the nearest recorded page.
 * All page movement works from the same recorded positions and current index, so nothing moves
 * until they are filled. Each page picks its own award out of the tier and shows it as a hero card
 * or an item, with the current holder of the rank.
 */
#include "events/views/rank/RankEventMoveView.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/views/rank/RankEventData.h"
#include "events/views/rank/RankEventView.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "items/awards/AwardVO.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

// A released drag is left to glide until its speed falls below this; only then does the snap take
// over.
constexpr float kSnapSpeed = 50;
constexpr float kMoveTime = 0.3f;
/// How much of a holder's tagged name shows.
constexpr int kHolderLength = 17;

std::string RankText(int rank) { return Replace(LM::GetText("com@RankAwardInfo"), "{d}", std::to_string(rank)); }

} // namespace

// The position counts from 0, so rank 1 is position 0. A negative position, a missing view or a
// rank without a summary leaves the label empty. The plain name is written at once and replaced
// when the alliance data arrives; a holder without an alliance keeps the plain name, uncut.
void ShowRankHolder(const Ref<Label>& label, int position) {
    if (!label) return;
    const Ref<RankEventView> view = RankEventView::View();
    const Ptr<CBPersonalRankInfo> holder =
        view && position >= 0 ? view->RankList().GetOr(position) : Ptr<CBPersonalRankInfo>();
    const Ptr<UserSimpleInfo> summary = holder ? holder->m_UserSimpleInfo : nullptr;
    if (!summary) return label->SetText("");
    label->SetText(summary->name);
    if (summary->union_id == 0) return;
    const std::string name = summary->name;
    // The reply may come later, so the callback holds its own copies of the label and name and
    // checks the label again before writing.
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        summary->union_id, [label, name](const Ptr<UnionSimpleInfo>& alliance) {
            if (!alliance || !label) return;
            label->SetText(Utf16Substring(LM::GetNameFormat(alliance->union_nick, name), 0, kHolderLength));
        });
}

void RankEventTabPanel::Describe(Type<RankEventTabPanel>& type) {
    type.Field("pointRender", &RankEventTabPanel::pointRender);
}

// Reuses the dots already under the node and creates only what is lacking. With 3 dots present and
// a count of 5, all three are hidden, then shown again, and two more are instantiated. A count
// below 1 leaves every dot hidden.
void RankEventTabPanel::OnSetCount(int count) {
    for (const Ptr<Node>& dot : GetNode()->Children()) {
        if (const auto button = dot->GetComponent<Button>()) button->SetInteractable(true);
        dot->SetActive(false);
    }
    if (count < 1) return;
    for (int i = 0; i < count; ++i) {
        Ref<Node> dot = i < GetNode()->ChildCount() ? GetNode()->Child(i) : Ref<Node>();
        if (!dot && pointRender) {
            dot = pointRender->Instantiate(GetNode());
            dot->SetLocalPosition({0, 0, 0});
            dot->SetLocalScale(Vec3(1));
        }
        if (dot) dot->SetActive(true);
    }
    // A new set of pages starts at the first, so its dot is marked as the current one.
    OnSelect(0);
}

void RankEventTabPanel::OnSelect(int index) {
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        if (const auto button = GetNode()->Child(i)->GetComponent<Button>()) button->SetInteractable(i != index);
    }
}

void RankEventMoveView::Describe(Type<RankEventMoveView>& type) {
    type.Field("intervalTime", &RankEventMoveView::intervalTime)
        .Field("m_ScrollRect", &RankEventMoveView::m_ScrollRect)
        .Field("awardList", &RankEventMoveView::awardList)
        .Field("tabPanel", &RankEventMoveView::tabPanel)
        .Handler("OnPointerDown", &RankEventMoveView::OnPointerDown)
        .Handler("OnPointerUp", &RankEventMoveView::OnPointerUp)
        .Handler("MoveUp", &RankEventMoveView::MoveUp)
        .Handler("MoveDown", &RankEventMoveView::MoveDown)
        .Handler("MoveToIndex", &RankEventMoveView::MoveToIndex);
}

// The list's own node is the strip that the scroll view moves, and its children are the pages.
void RankEventMoveView::OnCreate() { m_ContentTransform = awardList->GetNode(); }

void RankEventMoveView::StopAll() {
    m_Recording.Stop();
    m_Advance.Stop();
    m_Coroutine.Stop();
}

// Stops the tasks and the running tween first, since either could still move the strip after it is
// put back to the start. Clearing the positions makes MoveToIndex do nothing until RecordPages has
// filled them again.
void RankEventMoveView::ShowAward() {
    StopAll();
    if (tw.IsActive()) tw.Kill();
    m_DidUpdate = false;
    m_ContentTransform->SetAnchoredPosition({0, 0});
    m_ChildCenter.Clear();
    m_Recording = StartTask(RecordPages());
}

// Positions can be read only after the list has laid out its pages, hence the wait. Children
// beyond the data count are left out, so a strip with 5 children and 3 awards records 3 pages. A
// single page gets no automatic turning.
Task RankEventMoveView::RecordPages() {
    while (!awardList->hasDoneRefresh()) co_await Wait::EndOfFrame();
    const int pages = awardList->dataProvider() ? awardList->dataProvider()->Count() : 0;
    for (int i = 0; i < pages && i < m_ContentTransform->ChildCount(); ++i)
        m_ChildCenter.Add(m_ContentTransform->Child(i)->AnchoredPosition().x);
    m_CurrentIndex = 0;
    m_DidUpdate = true;
    if (m_ChildCenter.Count() > 1) m_Advance = StartTask(AutoAdvance());
}

Task RankEventMoveView::AutoAdvance() {
    while (m_DidUpdate) {
        co_await Wait::Seconds(intervalTime);
        if (!m_DidUpdate || m_ChildCenter.Empty()) co_return;
        // Wraps to the start after the last page: with 3 pages, index 2 gives 3 >= 3 and so 0.
        m_CurrentIndex = m_CurrentIndex + 1 >= m_ChildCenter.Count() ? 0 : m_CurrentIndex + 1;
        tabPanel->OnSelect(m_CurrentIndex);
        const Vec2 at = m_ContentTransform->AnchoredPosition();
        // The strip moves opposite to the page: a page recorded at x 800 comes into view when the
        // strip stands at -800. The height is kept as it is.
        tw = Tween::MoveAnchored(m_ContentTransform, {-m_ChildCenter[m_CurrentIndex], at.y}, kMoveTime);
    }
}

// A new touch cancels a pending snap, so the strip is not pulled away under the finger.
void RankEventMoveView::OnPointerDown() { m_Coroutine.Stop(); }

void RankEventMoveView::OnPointerUp() {
    m_Coroutine.Stop();
    m_Coroutine = StartTask(SnapWhenSlow());
}

// Waits a frame, then until the glide is slow, and stops the scroll view so that its leftover
// speed does not work against the tween.
Task RankEventMoveView::SnapWhenSlow() {
    co_await Wait::EndOfFrame();
    while (glm::length(m_ScrollRect->Velocity()) >= kSnapSpeed) co_await Wait::EndOfFrame();
    m_ScrollRect->StopMovement();
    // Negating the strip's x puts it on the same scale as the recorded pages. With the strip at
    // -500 and pages at 0, 400 and 800, the distances are 500, 100 and 300, so page 1 wins. On a
    // tie the earlier page stays, as the comparison is strict.
    const float at = -m_ContentTransform->AnchoredPosition().x;
    int nearest = -1;
    for (int i = 0; i < m_ChildCenter.Count(); ++i) {
        if (nearest < 0 || std::abs(m_ChildCenter[i] - at) < std::abs(m_ChildCenter[nearest] - at)) {
            nearest = i;
            tabPanel->OnSelect(i);
        }
    }
    if (nearest >= 0) MoveToIndex(nearest);
}

// Clamps instead of wrapping, so MoveUp on the first page and MoveDown on the last stay where they
// are. The running tween is killed first, leaving one tween in charge of the strip.
void RankEventMoveView::MoveToIndex(int n) {
    if (m_ChildCenter.Empty()) return;
    m_CurrentIndex = std::clamp(n, 0, m_ChildCenter.Count() - 1);
    const Vec2 at = m_ContentTransform->AnchoredPosition();
    if (tw.IsActive()) tw.Kill();
    tw = Tween::MoveAnchored(m_ContentTransform, {-m_ChildCenter[m_CurrentIndex], at.y}, kMoveTime);
}

void RankEventItemPanel::Describe(Type<RankEventItemPanel>& type) {
    type.Field("infoPanel", &RankEventItemPanel::infoPanel)
        .Field("m_Icon", &RankEventItemPanel::m_Icon)
        .Field("m_Name", &RankEventItemPanel::m_Name)
        .Field("m_Rank", &RankEventItemPanel::m_Rank)
        .Field("m_Holder", &RankEventItemPanel::m_Holder)
        .Field("m_PieceBack", &RankEventItemPanel::m_PieceBack)
        .Handler("OnItemClick", &RankEventItemPanel::OnItemClick)
        .Handler("OnMaskClick", &RankEventItemPanel::OnMaskClick);
}

// RankID counts from 1, while the ranking list counts from 0: rank 4 is shown as 4 and its holder
// is looked up at 3. The piece backing appears for debris awards only and takes the same rarity
// colour as the name.
void RankEventItemPanel::OnSetData(const Ptr<AwardVO>& award, int RankID) {
    if (!award) return;
    data = award;
    index = RankID - 1;
    const Ref<RankEventView> view = RankEventView::View();
    const Color color = view ? view->RarityColor(RankAwardRarity(*award)) : Color::White();
    TResources::LoadSprite(m_Icon, award->Icon(), "png");
    m_Name->SetText(award->Text());
    m_Name->SetColor(color);
    m_Rank->SetText(RankText(RankID));
    const bool piece = award->AwardInfo->type == AwardType::AWARD_DEBRIS;
    m_PieceBack->SetActive(piece);
    if (const auto image = piece ? m_PieceBack->GetComponent<Image>() : nullptr) image->SetColor(color);
    ShowRankHolder(m_Holder, index);
}

void RankEventItemPanel::OnItemClick() { infoPanel->SetActive(true); }

void RankEventItemPanel::OnMaskClick() { infoPanel->SetActive(false); }

void RankEventCardPane::Describe(Type<RankEventCardPane>& type) {
    type.Field("m_Skills", &RankEventCardPane::m_Skills)
        .Field("m_Name", &RankEventCardPane::m_Name)
        .Field("m_Portrait", &RankEventCardPane::m_Portrait)
        .Field("m_Back", &RankEventCardPane::m_Back)
        .Field("m_Frame", &RankEventCardPane::m_Frame)
        .Field("m_Rank", &RankEventCardPane::m_Rank)
        .Field("m_Holder", &RankEventCardPane::m_Holder);
}

// Unlike the item page, this takes the rank counted from 0; refresh adds the 1 back for the text.
void RankEventCardPane::OnSetData(const Ptr<HeroVO>& hero, int rank) {
    hvo = hero;
    index = rank;
    refresh();
}

// Also runs whenever the card is enabled, which can be before it has a hero, so it returns early
// then. Skill slots with no skill, or one with an id below 1, are hidden.
void RankEventCardPane::refresh() {
    if (!hvo) return;
    for (int i = 0; i < m_Skills.Count(); ++i) {
        const Ptr<HeroSkillVO> skill = hvo->_skillVOList.GetOr(i);
        const bool shown = skill && skill->id >= 1;
        m_Skills[i]->GetNode()->SetActive(shown);
        if (shown) TResources::LoadSprite(m_Skills[i], skill->iconStr(), "png");
    }
    m_Name->SetText(hvo->nameStr());
    TResources::LoadSprite(m_Portrait, hvo->iconPortraitForDrawCardStr(), "png");
    TResources::LoadSprite(m_Back, hvo->BGIconStr(), "png");
    TResources::LoadSprite(m_Frame, hvo->BoxIconStr(), "png");
    m_Rank->SetText(RankText(index + 1));
    ShowRankHolder(m_Holder, index);
}

void RankEventAwardRender::Describe(Type<RankEventAwardRender>& type) {
    type.Field("m_Item", &RankEventAwardRender::m_Item)
        .Field("m_Card", &RankEventAwardRender::m_Card)
        .Handler("OnSelfClick", &RankEventAwardRender::OnSelfClick);
}

void RankEventAwardRender::OnSetData() {
    ARender::OnSetData();
    awardInfo = m_pData.As<CountryBattleAwardInfo>();
    if (!awardInfo) return;
    // Every page of a tier carries the same tier data; the page's place in the list selects the
    // award, so page 2 shows the award at index 2.
    awardVO = awardInfo->AwardVO().GetOr(renderOrder());
    if (!awardVO) return;
    const bool hero = awardVO->AwardInfo->type == AwardType::AWARD_HERO;
    const Ptr<HeroVO> captain =
        hero ? DrawCardService::GetInstance()->getHeroVOByGiftHeroID(awardVO->AwardInfo->id) : nullptr;
    // The choice rests on whether a hero was found, not on the award type alone, so a hero award
    // without a match is still shown as an item.
    m_Item->GetNode()->SetActive(!captain);
    m_Card->GetNode()->SetActive(bool(captain));
    if (captain) {
        m_Card->OnSetData(captain, awardInfo->Id - 1);
    } else {
        m_Item->OnSetData(awardVO, awardInfo->Id);
    }
}

void RankEventAwardRender::ShowRenderForRecruit() { m_Card->refresh(); }

// Looks the tier up again by its id in the event's current awards instead of passing on the one
// the page holds.
void RankEventAwardRender::OnSelfClick() {
    const Ref<RankEventView> view = RankEventView::View();
    const Ptr<CountryBattleAwardVO> row = RankEventAwards();
    if (awardInfo && row && view) view->ShowInfoPanel(row->GetRankAward(awardInfo->Id));
}

void RankEventAniTrigger::Describe(Type<RankEventAniTrigger>& type) {
    type.Handler("ShowOrangeEff", &RankEventAniTrigger::ShowOrangeEff)
        .Handler("OrangeHeroShake", &RankEventAniTrigger::OrangeHeroShake);
}

} // namespace zen
