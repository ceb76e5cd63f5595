/*
 * Shows the awards of a draw reply in a list that scales up, then scales down again and gives the
 * page back to the main panel. ShowAward hands the same reply to every cell, and a cell picks its
 * award by its own position. The cell derives a rank from the award's count, and the rank selects
 * its tint and effect. For a multiplied first award it starts with the base amount, and the end of
 * the strike animation reaches it through finishBack to bring up the total. The flag isCanHide
 * links showing and hiding: HideView does nothing until it is set.
 */
#include "events/views/mission/MissionEventGetAwardPanel.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/views/mission/MissionEventView.h"
#include "items/awards/AwardVO.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr float kShrunk = 0.1f;
/// Counts from here on are shown in the short form.
constexpr int64_t kShortFrom = 10'000;
constexpr float kShakeTime = 0.1f;
constexpr float kShakeStrength = 3;
constexpr int kShakeVibrato = 10;
constexpr float kRiseTime = 0.2f;
constexpr float kRise = 80;

constexpr Color kCriticalBlue = Color::FromBytes(35, 117, 214);
constexpr Color kCriticalViolet = Color::FromBytes(146, 0, 255);
constexpr Color kCriticalOrange = Color::FromBytes(216, 140, 27);

/// A scale that jitters about 1 with a falling strength, `vibrato` times a second's tenth.
Tween ShakeScale(const Ref<Node>& node, float seconds) {
    // The scale is read once, at the call, and is what the end of the shake restores, so the node
    // has to be at its normal scale when the shake starts.
    const Vec3 rest = node->LocalScale();
    return Tween::Progress(node, seconds,
                           [node, rest, step = -1](float t) mutable {
                               // Progress is cut into ten steps and a new offset is drawn once per
                               // step, not per frame: 0.34 and 0.38 both fall in step 3. `step`
                               // starts at -1 so that step 0 gets an offset too.
                               const int now = static_cast<int>(t * kShakeVibrato);
                               if (t >= 1) return node->SetLocalScale(rest);
                               if (now == step) return;
                               step = now;
                               // The offset per axis is at most 3 * (1 - t) * 0.1, so 0.3 at the
                               // start and 0.15 halfway. Z is left alone.
                               const float strength = kShakeStrength * (1 - t);
                               node->SetLocalScale(rest + Vec3(Random::Range(-strength, strength),
                                                               Random::Range(-strength, strength), 0) *
                                                              0.1f);
                           })
        .SetEase(Ease::OutBack);
}

} // namespace

void MissionEventGetAwardPanel::Describe(Type<MissionEventGetAwardPanel>& type) {
    type.Field("awardList", &MissionEventGetAwardPanel::awardList)
        .Field("list", &MissionEventGetAwardPanel::list)
        .Field("aniTime", &MissionEventGetAwardPanel::aniTime)
        .Handler("HideView", &MissionEventGetAwardPanel::HideView)
        .Handler("OnShowOver", &MissionEventGetAwardPanel::OnShowOver);
}

void MissionEventGetAwardPanel::ShowAward(const Ptr<CmdRspReachMarkTakePrize>& reply) {
    if (!reply) return;
    if (const Ref<MissionEventView>& view = MissionEventView::View(); view && view->desPanel())
        view->desPanel()->SetActive(false);
    // Locked before the list starts to grow, so a tap during the growth is ignored by HideView.
    isCanHide = false;
    data = reply;
    GetNode()->SetActive(true);
    List<Value> cells;
    // The cells carry the whole reply, not one award, because a cell also needs the multiplier;
    // the number of entries is what matters here.
    for (int i = 0; i < reply->award_info.Count(); ++i) cells.Add(reply);
    awardList->SetDataProvider(cells);
    const Vec3 scale = list->LocalScale();
    // X and y grow in separate tweens, and each writes its own axis and reads the other one back,
    // so neither undoes the other's work. They last equally long, so the x tween alone unlocks
    // hiding. OnShowOver sets the same flag, and whichever comes first takes effect.
    Tween::To(list, scale.x, 1.0f, aniTime,
              [node = list](float x) {
                  node->SetLocalScale({x, node->LocalScale().y, node->LocalScale().z});
              })
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { isCanHide = true; }});
    Tween::To(list, scale.y, 1.0f, aniTime, [node = list](float y) {
        node->SetLocalScale({node->LocalScale().x, y, node->LocalScale().z});
    }).SetEase(Ease::Linear);
}

// Clearing the flag at once makes a second tap during the shrinking do nothing, so the hand-back
// runs once per showing. The list is left at scale 0.1, from which the next ShowAward grows it.
void MissionEventGetAwardPanel::HideView() {
    if (!isCanHide) return;
    isCanHide = false;
    awardList->SetDataProvider(Ptr<List<Value>>());
    Tween::Scale(list, kShrunk, aniTime)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] {
                         GetNode()->SetActive(false);
                         // The main panel is looked up on the direct parent, so moving this node
                         // deeper in the tree would skip the call.
                         if (const auto panel = GetNode()->Parent()->GetComponent<MissionEventMainPanel>())
                             panel->ShowAwardPanel();
                         if (const Ref<MissionEventView>& view = MissionEventView::View(); view && view->desPanel())
                             view->desPanel()->SetActive(true);
                     }});
}

// A cell.

void MissionEventGetAwardRender::Describe(Type<MissionEventGetAwardRender>& type) {
    type.Field("icon", &MissionEventGetAwardRender::icon)
        .Field("bg", &MissionEventGetAwardRender::bg)
        .Field("numLb", &MissionEventGetAwardRender::numLb)
        .Field("nameLb", &MissionEventGetAwardRender::nameLb)
        .Field("criticalStrikeEffct", &MissionEventGetAwardRender::criticalStrikeEffct)
        .Field("criticalStrikeLb", &MissionEventGetAwardRender::criticalStrikeLb)
        .Field("criticalBg", &MissionEventGetAwardRender::criticalBg)
        .Field("criticalLine", &MissionEventGetAwardRender::criticalLine)
        .Field("numLbEffct", &MissionEventGetAwardRender::numLbEffct)
        .Field("rankEffct3", &MissionEventGetAwardRender::rankEffct3)
        .Field("rankEffct4", &MissionEventGetAwardRender::rankEffct4)
        .Field("rankEffct5", &MissionEventGetAwardRender::rankEffct5)
        .Field("quaColor_1", &MissionEventGetAwardRender::quaColor_1)
        .Field("quaColor_2", &MissionEventGetAwardRender::quaColor_2)
        .Field("quaColor_3", &MissionEventGetAwardRender::quaColor_3)
        .Field("quaColor_4", &MissionEventGetAwardRender::quaColor_4);
}

// 9999 is still written out in full, while 10000 already takes the short form.
std::string MissionEventGetAwardRender::GetAwardValue(int64_t value) {
    return "x" + (value < kShortFrom ? LM::GetFormat(value, 0) : ResourceUtil::GetShortFormated(value));
}

// Thresholds are tested from the highest down, so the first match is the largest raise. With
// Quality 2 and thresholds 10, 50 and 100, a count of 60 gives rank 4, and a count of 9 stays at
// 2.
int MissionEventGetAwardRender::GetRank(const Ptr<MissionEventGetAwardVO>& row, const AwardInfo& award) {
    if (!row) return 1;
    const int count = award.param;
    if (count >= row->DropGrade3) return row->Quality + 3;
    if (count >= row->DropGrade2) return row->Quality + 2;
    if (count >= row->DropGrade1) return row->Quality + 1;
    return row->Quality;
}

// The colour fields are numbered one below the rank they serve. Rank 1, and a rank raised above 5,
// fall back to white.
Color MissionEventGetAwardRender::GetQuatilyColorByQua(int rank) const {
    switch (rank) {
    case 2: return quaColor_1;
    case 3: return quaColor_2;
    case 4: return quaColor_3;
    case 5: return quaColor_4;
    default: return Color::White();
    }
}

Color MissionEventGetAwardRender::GetCriticalColorByRank(int rank) {
    switch (rank) {
    case 3: return kCriticalBlue;
    case 4: return kCriticalViolet;
    case 5: return kCriticalOrange;
    default: return Color::White();
    }
}

// The strike component sits on the effect node and knows nothing of the cell, so the cell
// registers itself here, before a strike can end.
void MissionEventGetAwardRender::OnCreate() {
    if (const auto strike = criticalStrikeEffct->GetComponent<MissionEventCriticalStrikeAnimation>())
        strike->finishBack = {this, &MissionEventGetAwardRender::OnCriticalStrikeFinish};
}

void MissionEventGetAwardRender::OnSetData() {
    ARender::OnSetData();
    prize = m_pData.As<CmdRspReachMarkTakePrize>();
    if (!prize) return;
    const int i = renderOrder();
    if (!prize->award_info.HasIndex(i)) return;
    const Ptr<AwardInfo>& award = prize->award_info[i];
    vo = New<AwardVO>(award);
    // Type and id are packed into one key to find the grade row. An award without a row gets rank
    // 1 from GetRank, hence a white background and no rank effect.
    const Ptr<MissionEventGetAwardVO> row = MissionEventGetAwardConfProxy::GetInstance()->FindDataVO(
        static_cast<int>(award->type) * MissionEventGetAwardVO::kTypeFactor + award->id);
    TResources::LoadSprite(icon, vo->Icon(), "png");
    numLb->SetText(GetAwardValue(award->param));
    nameLb->SetText(vo->Text());
    const int rank = GetRank(row, *award);
    bg->SetColor(GetQuatilyColorByQua(rank));
    // A multiplier belongs to the first award alone. The test for more than 1 also keeps the
    // division below away from zero.
    const bool critical = i == 0 && prize->multiple > 1;
    SetGameobjectActive(criticalStrikeEffct, critical);
    if (critical) {
        // The award's count already includes the multiplier: 300 with a multiplier of 3 shows x100
        // now and x300 after the strike. The rank above was taken from the full 300.
        numLb->SetText(GetAwardValue(award->param / prize->multiple));
        criticalBg->SetColor(GetCriticalColorByRank(rank));
        criticalLine->SetColor(GetCriticalColorByRank(rank));
        criticalStrikeLb->SetText("x" + std::to_string(prize->multiple));
    }
    SetRankEffct(rank);
}

// Setting all three nodes, not just the matching one, clears the effect of an award the cell
// showed before.
void MissionEventGetAwardRender::SetRankEffct(int rank) {
    SetGameobjectActive(rankEffct3, rank == 3);
    SetGameobjectActive(rankEffct4, rank == 4);
    SetGameobjectActive(rankEffct5, rank == 5);
}

void MissionEventGetAwardRender::SetGameobjectActive(const Ref<Node>& node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

// Pops the full amount over the cell in three stages: a shake of 0.1 seconds, a rise with a fade
// of 0.2 seconds, then the reset. The cell's own label keeps the base amount until the last stage.
void MissionEventGetAwardRender::OnCriticalStrikeFinish() {
    if (!vo || !numLbEffct) return;
    const std::string full = GetAwardValue(vo->AwardInfo->param);
    const Ref<Node> pop = numLbEffct->GetNode();
    pop->SetActive(true);
    numLbEffct->SetText(full);
    // The previous pop ended faded out, so the alpha has to be restored before the label can be
    // seen again.
    numLbEffct->SetAlpha(1);
    ShakeScale(pop, kShakeTime).OnComplete({this, [this, pop, full] {
                                                // The target height is absolute, not an amount added
                                                // to the current position, so it relies on the label
                                                // starting at 0.
                                                Tween::MoveAnchored(pop, {pop->AnchoredPosition().x, kRise}, kRiseTime);
                                                Tween::Fade(numLbEffct, 0, kRiseTime)
                                                    .OnComplete(
                                                        {this, [this, pop, full] {
                                                             // Back to height 0 and hidden, ready for the next
                                                             // strike. The total replaces the base amount only
                                                             // now, when the pop has faded.
                                                             pop->SetAnchoredPosition({pop->AnchoredPosition().x, 0});
                                                             pop->SetActive(false);
                                                             numLb->SetText(full);
                                                         }});
                                            }});
}

void MissionEventCriticalStrikeAnimation::Describe(Type<MissionEventCriticalStrikeAnimation>& type) {
    type.Handler("OnAniFinish", &MissionEventCriticalStrikeAnimation::OnAniFinish);
}

// The callback may be unset, in which case the end of the clip has no effect.
void MissionEventCriticalStrikeAnimation::OnAniFinish() {
    if (finishBack) finishBack();
}

void MissionEventGetWardAnimation::Describe(Type<MissionEventGetWardAnimation>& type) {
    type.Handler("OnAnimationFinish", &MissionEventGetWardAnimation::OnAnimationFinish);
}

// The view is looked up when the clip ends, since it may have been closed while the clip was
// playing.
void MissionEventGetWardAnimation::OnAnimationFinish() {
    if (const Ref<MissionEventView>& view = MissionEventView::View()) view->OnEffctFinish();
}

} // namespace zen
