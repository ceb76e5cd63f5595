/*
 * Shows the rewards of the mission event: a card that slides from drop to drop, a list of the draw
 * pool, cells for the explore grades, and slots that show random rare drops. The table row comes
 * from the event of the open MissionEventView, so without that view there is no carousel, no grade
 * number and no slot icon. SetData is the way into the card; with showGet it also starts the
 * carousel, which then turns through the rare drops by itself. In the pool view, selecting a row
 * fills the card without the carousel.
 */
#include "events/views/mission/MissionEventAwardInfoPanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/views/mission/MissionEventView.h"
#include "items/awards/AwardVO.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr std::string_view kPoolTemplate = "ui/missionevent/MissionEventShowAwardView";
constexpr float kSlideTime = 0.1f;
constexpr float kCarouselPeriod = 5;
// Places in aniPos. A card slides from rest to exit, jumps to entry and slides back to rest.
constexpr int kExitPosition = 0;
constexpr int kRestPosition = 1;
constexpr int kEntryPosition = 2;
constexpr int kNormalLook = 0;
constexpr int kRareLook = 1;
/// More drops than this scroll in the pool view.
constexpr int kPoolWithoutScrolling = 6;
constexpr int kPoolSlots = 3;

bool IsRare(const DropVo& drop) { return drop.ShowType > 0; }

Ptr<Picture> LookOf(const List<Ptr<Picture>>& looks, const DropVo& drop) {
    return looks.GetOr(IsRare(drop) ? kRareLook : kNormalLook);
}

void ShowIcon(const Ref<Image>& image, const Ptr<DropVo>& drop) {
    if (!image || !drop) return;
    const Ptr<AwardVO> award = drop->DropAwardVO();
    if (award) TResources::LoadSprite(image, award->Icon(), "png");
}

// Gives null when no mission event view is open or it holds no event, so callers must check the
// result.
Ptr<MissionEventV0> ShownEventRow() {
    const Ref<MissionEventView>& view = MissionEventView::View();
    if (!view || !view->MissionEvent()) return nullptr;
    return MissionEventConfProxy::GetInstance()->FindDataVO(view->MissionEvent()->event_type);
}

} // namespace

void MissionEventAwardInfoPanel::Describe(Type<MissionEventAwardInfoPanel>& type) {
    type.Field("icon", &MissionEventAwardInfoPanel::icon)
        .Field("numLb", &MissionEventAwardInfoPanel::numLb)
        .Field("nameLb", &MissionEventAwardInfoPanel::nameLb)
        .Field("getTipsLb", &MissionEventAwardInfoPanel::getTipsLb)
        .Field("effct", &MissionEventAwardInfoPanel::effct)
        .Field("quaIcons", &MissionEventAwardInfoPanel::quaIcons)
        .Field("aniPos", &MissionEventAwardInfoPanel::aniPos);
}

void MissionEventAwardInfoPanel::OnCreate() { quaBg = GetComponent<Image>(); }

void MissionEventAwardInfoPanel::OnStart() { FirstRun(); }

void MissionEventAwardInfoPanel::FirstRun() {
    // SetData may come before OnStart, so both call this and the flag lets the first one do the
    // work. The row and the carousel list are read that one time.
    if (m_Ready) return;
    m_Ready = true;
    eventVO = ShownEventRow();
    carouselList.Clear();
    if (!eventVO) return;
    const auto drops = MissionEventDropConfProxy::GetInstance();
    for (const int group : eventVO->ExploreDrop) {
        for (const Ptr<DropVo>& drop : drops->GetDropVoListByType(group)) {
            // The carousel takes the rare drops of all explore groups, in the order of the groups.
            if (IsRare(*drop)) carouselList.Add(drop);
        }
    }
}

void MissionEventAwardInfoPanel::SetData(const Ptr<DropVo>& vo, bool showGet, bool isGet, const std::string& msg) {
    // Must come first, because StartCarousel looks at the list that FirstRun fills.
    FirstRun();
    if (showGet) StartCarousel();
    DoAnim(vo, showGet, isGet, msg);
}

void MissionEventAwardInfoPanel::StartCarousel() {
    StopCarousel();
    // The check for an empty list protects CarouselCor, which indexes the list and takes a
    // remainder by its count. It also vouches for eventVO, since the list is filled only after a
    // row was found.
    if (IsActiveAndEnabled() && !carouselList.Empty()) carouselTimer = StartTask(CarouselCor());
}

void MissionEventAwardInfoPanel::DoAnim(const Ptr<DropVo>& vo, bool showGet, bool isGet, const std::string& msg) {
    const Ref<Node> node = GetNode();
    // Without all three positions there is nothing to slide between, so the content changes on the
    // spot.
    if (aniPos.Count() <= kEntryPosition) return RefreshView(vo, showGet, isGet, msg);
    m_Slide.Kill();
    // A slide that was cut short may have left the card halfway, so each one starts from the rest
    // position.
    node->SetAnchoredPosition(aniPos[kRestPosition]);
    m_Slide = Tween::MoveAnchored(node, {aniPos[kExitPosition].x, node->AnchoredPosition().y}, kSlideTime)
                  .SetEase(Ease::Linear)
                  .OnComplete({this, [this, node, vo, showGet, isGet, msg] {
                                   // The content changes while the card stands at the exit,
                                   // between the two slides of 0.1 seconds each. The callback runs
                                   // after DoAnim has returned and so holds copies of its
                                   // arguments. The second slide is kept in m_Slide too, so that a
                                   // later DoAnim can kill it.
                                   RefreshView(vo, showGet, isGet, msg);
                                   node->SetAnchoredPosition(aniPos[kEntryPosition]);
                                   m_Slide = Tween::MoveAnchored(
                                       node, {aniPos[kRestPosition].x, aniPos[kEntryPosition].y}, kSlideTime);
                               }});
}

void MissionEventAwardInfoPanel::RefreshView(const Ptr<DropVo>& vo, bool showGet, bool isGet, const std::string& msg) {
    // Without a drop the card keeps what it shows.
    if (!vo) return;
    if (quaBg) quaBg->SetPicture(LookOf(quaIcons, *vo));
    effct->SetActive(IsRare(*vo));
    numLb->SetText("x" + LM::GetFormat(vo->DropCount));
    const Ptr<AwardVO> award = vo->DropAwardVO();
    nameLb->SetText(award ? award->Text() : "");
    ShowIcon(icon, vo);
    getTipsLb->GetNode()->SetActive(showGet);
    if (showGet)
        getTipsLb->SetText(
            FontColorExtensionMethods::GetColorRrichText(isGet ? FontColor::GREEN : FontColor::GRAY, msg));
}

Task MissionEventAwardInfoPanel::CarouselCor() {
    // Waits first, so that the drop just passed to SetData stays for a full period. currentIndex
    // is a member, so a restarted carousel goes on where the last one stopped.
    co_await Wait::Seconds(kCarouselPeriod);
    while (true) {
        if (currentIndex >= carouselList.Count()) currentIndex = 0;
        const Ptr<DropVo>& drop = carouselList[currentIndex];
        // The place of the drop's group in ExploreDrop is also the place of its threshold in
        // Explore. With groups 11 and 12 and thresholds 10 and 30, a drop of group 12 needs 30: at
        // 12 times taken the card shows (12/30) in gray, at 30 the reward text in green.
        const int grade = eventVO->ExploreDrop.IndexOf(drop->Type);
        const int needed = eventVO->Explore.GetOr(grade);
        const Ptr<CmdReachMarkRecord> record = CurrentMissionEventRecord();
        const int taken = record ? record->take_prize_times : 0;
        if (taken < needed) {
            DoAnim(drop, true, false, fmt::format("({}/{})", taken, needed));
        } else {
            DoAnim(drop, true, true, LM::GetText("com@MissionEventViewGetAwardTips"));
        }
        // Goes back to the start after the last drop: with three drops, 2 is followed by 0.
        currentIndex = (currentIndex + 1) % carouselList.Count();
        co_await Wait::Seconds(kCarouselPeriod);
    }
}

// An explore grade's reward.

void MissionEventGradeAwardRender::Describe(Type<MissionEventGradeAwardRender>& type) {
    type.Field("icon", &MissionEventGradeAwardRender::icon)
        .Field("numLb", &MissionEventGradeAwardRender::numLb)
        .Field("effct", &MissionEventGradeAwardRender::effct)
        .Field("effctObj", &MissionEventGradeAwardRender::effctObj)
        .Field("quaIcons", &MissionEventGradeAwardRender::quaIcons);
}

void MissionEventGradeAwardRender::OnCreate() { m_UpdateSelectRender = true; }

void MissionEventGradeAwardRender::OnSetData() {
    ARender::OnSetData();
    vo = m_pData.As<DropVo>();
    if (!vo) return;
    ShowIcon(icon, vo);
    effct->SetPicture(LookOf(quaIcons, *vo));
    effctObj->SetActive(IsRare(*vo));
    const Ref<MissionEventView>& view = MissionEventView::View();
    const Ptr<MissionEventV0> row = ShownEventRow();
    // The icon and frame are already drawn by now; just the number needs the event's row. The
    // cell's place in the list picks its threshold, so the second cell shows the second entry of
    // Explore.
    if (!view || !view->MissionEvent() || !row) return;
    numLb->SetText(LM::GetText("com@MissionEventExploreGrade", row->Explore.GetOr(renderOrder())));
}

// In this cell effct carries the frame picture and serves as the selection mark, while effctObj is
// what tells a rare drop. Hiding it does not lose the picture set in OnSetData.
void MissionEventGradeAwardRender::OnSelect() { effct->GetNode()->SetActive(true); }

void MissionEventGradeAwardRender::OnDisSelect() { effct->GetNode()->SetActive(false); }

// The draw pool view.

void MissionEventShowAwardView::Describe(Type<MissionEventShowAwardView>& type) {
    type.Field("awardList", &MissionEventShowAwardView::awardList)
        .Field("infoPanel", &MissionEventShowAwardView::infoPanel)
        .Field("arrowObj", &MissionEventShowAwardView::arrowObj);
}

Ref<MissionEventShowAwardView> MissionEventShowAwardView::Creat() {
    return Instantiate<MissionEventShowAwardView>(kPoolTemplate);
}

void MissionEventShowAwardView::OnCreate() {
    BaseCanvas::OnCreate();
    // Set before InitView supplies the drops, so that the first automatic selection already
    // reaches the card.
    awardList->onSelectRenderHandler = {this, &MissionEventShowAwardView::OnSelectRender};
}

void MissionEventShowAwardView::InitView(const List<Ptr<DropVo>>& drops) {
    // An empty pool closes the view at once. The arrow below appears from the seventh drop on; six
    // still fit.
    if (drops.Empty()) return Destroy();
    awardList->SetDataProvider(drops);
    arrowObj->SetActive(drops.Count() > kPoolWithoutScrolling);
    // A second InitView may come while the first choice is still waiting for the list, so that
    // task is dropped.
    m_Choice.Stop();
    m_Choice = StartTask(DefultChoice());
}

// Rows can be selected once the list has finished its refresh, so this waits frame by frame.
// Selecting the first row then fills the card through OnSelectRender, and the player does not
// start with a blank one.
Task MissionEventShowAwardView::DefultChoice() {
    while (!awardList->hasDoneRefresh()) co_await Wait::EndOfFrame();
    const List<Ref<ARender>> rows = awardList->Rows();
    if (!rows.Empty()) awardList->refreshSelectedRender(rows[0]->GetNode());
}

void MissionEventShowAwardView::OnSelectRender(const Ref<Node>& item) {
    // A missing node, render or drop leaves the card unchanged. showGet is false, so the progress
    // line is hidden and no carousel is started.
    const auto render = item ? item->GetComponent<MissionEventAwardRender>() : nullptr;
    const Ptr<DropVo> drop = render ? render->data().As<DropVo>() : nullptr;
    if (drop) infoPanel->SetData(drop, false, false, {});
}

void MissionEventAwardRender::Describe(Type<MissionEventAwardRender>& type) {
    type.Field("quaIcons", &MissionEventAwardRender::quaIcons)
        .Field("icon", &MissionEventAwardRender::icon)
        .Field("effct", &MissionEventAwardRender::effct);
}

void MissionEventAwardRender::OnCreate() { m_UpdateSelectRender = true; }

void MissionEventAwardRender::OnSetData() {
    ARender::OnSetData();
    vo = m_pData.As<DropVo>();
    if (!vo) return;
    ShowIcon(icon, vo);
    effct->SetPicture(LookOf(quaIcons, *vo));
}

// As in the grade cell, the picture chosen by rarity is also the selection mark, shown while the
// row is selected.
void MissionEventAwardRender::OnSelect() { effct->GetNode()->SetActive(true); }

void MissionEventAwardRender::OnDisSelect() { effct->GetNode()->SetActive(false); }

// The pool slots.

void MissionEventShowAwardPoolPanel::Describe(Type<MissionEventShowAwardPoolPanel>& type) {
    type.Handler("RefreshShowAward", &MissionEventShowAwardPoolPanel::RefreshShowAward)
        .Handler("ShowSwitchEffct", &MissionEventShowAwardPoolPanel::ShowSwitchEffct);
}

void MissionEventShowAwardPoolPanel::OnCreate() {
    // The paths count from 1 and m_Slots from 0, so the node ending in 01 belongs to index 0. Each
    // pass adds one entry, which keeps the two in step.
    for (int slot = 1; slot <= kPoolSlots; ++slot) {
        const std::string path = fmt::format("UI_eff_explore_tanchu_wp_0{}/UI_eff_explore_tanchu_wp_02", slot);
        m_Slots.Add(TExtensionMethods::GetTImage(this, path + "/wuping_01/wuping_02"));
        // Lets a slot ask for a new icon: its OnEffct passes its index through this callback to
        // RefreshShowAward.
        if (const auto render = TExtensionMethods::GetTUI<MissionEventShowAwardRender>(this, path))
            render->callback = {this, &MissionEventShowAwardPoolPanel::RefreshShowAward};
    }
}

void MissionEventShowAwardPoolPanel::OnStart() {
    showList.Clear();
    if (const Ptr<MissionEventV0> row = ShownEventRow()) {
        // The slots draw on the row's Drop group, not on the explore groups of the carousel, and
        // keep just the rare drops.
        for (const Ptr<DropVo>& drop : MissionEventDropConfProxy::GetInstance()->GetDropVoListByType(row->Drop)) {
            if (drop->ShowType >= 1) showList.Add(drop);
        }
    }
    for (int slot = 0; slot < kPoolSlots; ++slot) RefreshShowAward(slot);
}

void MissionEventShowAwardPoolPanel::RefreshShowAward(int index) {
    // With no rare drops the slots keep the icons they have, and an index outside 0 to 2 is
    // ignored. Each slot draws on its own, so two may show the same drop.
    if (showList.Empty() || index < 0 || index >= kPoolSlots) return;
    // Every drop of the pool may come up, the last one too.
    ShowIcon(m_Slots.GetOr(index), showList[Random::Range(0, showList.Count())]);
}

void MissionEventShowAwardPoolPanel::ShowSwitchEffct(const Ref<Node>& effect) {
    if (!effect) return;
    // Switching a node on that is already on changes nothing, so it goes off first to make the
    // effect start again.
    effect->SetActive(false);
    effect->SetActive(true);
}

void MissionEventShowAwardRender::Describe(Type<MissionEventShowAwardRender>& type) {
    type.Field("index", &MissionEventShowAwardRender::index).Handler("OnEffct", &MissionEventShowAwardRender::OnEffct);
}

void MissionEventShowAwardRender::OnEffct() {
    // Does nothing until the pool panel has set the callback in its OnCreate.
    if (callback) callback(index);
}

} // namespace zen
