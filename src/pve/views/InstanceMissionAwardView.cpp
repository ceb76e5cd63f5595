/*
 * Shows awards in two ways. The list view steps through `awardList` with `showIndex`: `ShowNext`
 * makes a row and raises it while the one before fades, and the end of that rise calls `ShowNext`
 * again, until no row comes back and `Hide` closes the view. The core view shows a single award,
 * its effect first and its info panel after. Both are started by their `InitView`.
 */
#include "pve/views/InstanceMissionAwardView.h"

#include "base/Log.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "pve/views/StoryPortrait.h"
#include "ui/list/ARender.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr float kSlideIn = 0.5f;
constexpr float kRowWait = 1;
constexpr float kRowRise = 0.5f;
constexpr float kOldRowDelay = 0.9f;
constexpr float kOldRowFade = 0.5f;
constexpr float kOldRowRise = 0.4f;
constexpr float kOldRowTop = 15;
constexpr float kLeaveWait = 1;
constexpr float kLeave = 0.25f;
constexpr float kLeaveTop = 70;

// Drives y alone; x is read afresh at each step, so a change made to it meanwhile isn't undone.
Tween MoveY(const Ref<Node>& node, float y, float seconds) {
    return Tween::To(node, node->AnchoredPosition().y, y, seconds, [node](float at) {
        node->SetAnchoredPosition({node->AnchoredPosition().x, at});
    });
}

} // namespace

void InstanceMissionAwardView::Describe(Type<InstanceMissionAwardView>& type) {
    type.Field("renderObj", &InstanceMissionAwardView::renderObj)
        .Field("contentPanel", &InstanceMissionAwardView::contentPanel)
        .Field("renderRoot", &InstanceMissionAwardView::renderRoot);
}

void InstanceMissionAwardView::OnCreate() { BaseCanvas::OnCreate(); }

void InstanceMissionAwardView::InitView(const List<Ptr<AwardVO>>& awards) {
    awardList = awards;
    // The first row is in place and opaque before the panel slides in. It leaves `showIndex` at 1,
    // so `ShowNext` begins with the second award; an empty list closes the view here.
    const Ref<Node> first = MakeRow();
    if (!first) return Destroy();
    first->SetLocalPosition(Vec3(0));
    if (const auto group = first->GetComponent<FadeGroup>()) group->SetAlpha(1);
    Show();
}

Ref<Node> InstanceMissionAwardView::MakeRow() {
    // An empty result means the awards have run out or a part of the template is missing; callers
    // treat both as the end.
    if (showIndex < 0 || showIndex >= awardList.Count() || !renderObj || !renderRoot) return {};
    const Ref<Node> row = renderObj->Instantiate(renderRoot);
    if (const auto render = row->GetComponent<ARender>()) render->SetData(awardList[showIndex]);
    row->SetLocalScale(1);
    ++showIndex;
    return row;
}

void InstanceMissionAwardView::Show() {
    MoveY(contentPanel->GetNode(), 0, kSlideIn)
        .SetEase(Ease::InCubic)
        .OnComplete({this, &InstanceMissionAwardView::ShowNext});
}

void InstanceMissionAwardView::ShowNext() {
    try {
        const Ref<Node> row = MakeRow();
        if (!row) {
            StartTask(Hide());
            return;
        }
        row->SetLocalPosition({0, -kRowDrop, 0});
        const auto group = row->GetComponent<FadeGroup>();
        // `MakeRow` has already moved the index on, so `showIndex - 2` is the row before the new
        // one: after the second row the index is 2 and child 0 gives way. This relies on
        // `renderRoot` holding only the rows, in the order they were made.
        if (showIndex >= 2 && renderRoot->ChildCount() >= 2) {
            const Ref<Node> shown = renderRoot->Children()[showIndex - 2];
            if (const auto old = shown->GetComponent<FadeGroup>()) {
                // Updates of the old row's fade also bring the new row to full alpha if it isn't
                // there yet.
                Tween::Fade(old, 0, kOldRowFade).SetDelay(kOldRowDelay).OnUpdate({this, [group] {
                                                                                      if (group && group->Alpha() < 1)
                                                                                          group->SetAlpha(1);
                                                                                  }});
            }
            MoveY(shown, kOldRowTop, kOldRowRise).SetDelay(kOldRowDelay).SetEase(Ease::InCubic);
        }
        // The old row starts to leave at 0.9 seconds, just ahead of this rise at 1 second.
        MoveY(row, 0, kRowRise).SetDelay(kRowWait).OnComplete({this, &InstanceMissionAwardView::ShowNext});
    } catch (const std::exception& error) {
        Log::Error("ShowNext ERROR====>{}", error.what());
    }
}

Task InstanceMissionAwardView::Hide() {
    co_await Wait::Seconds(kLeaveWait);
    try {
        Tween::Fade(contentPanel, 0, kLeave).SetEase(Ease::Linear);
        MoveY(contentPanel->GetNode(), kLeaveTop, kLeave)
            .SetEase(Ease::Linear)
            .OnComplete({this, &InstanceMissionAwardView::DestroyCanvas});
    } catch (const std::exception& error) {
        Log::Error("Hide ERROR====>{}", error.what());
    }
}

void InstanceCoreAwardView::Describe(Type<InstanceCoreAwardView>& type) {
    type.Field("nameLb", &InstanceCoreAwardView::nameLb)
        .Field("desLb", &InstanceCoreAwardView::desLb)
        .Field("effctRoot", &InstanceCoreAwardView::effctRoot)
        .Field("infoPanel", &InstanceCoreAwardView::infoPanel);
}

void InstanceCoreAwardView::InitView(const Ptr<AwardVO>& award) {
    awardData = award;
    StartTask(Reveal());
}

Task InstanceCoreAwardView::Reveal() {
    co_await Wait::Seconds(kEffectDelay);
    if (awardData) {
        // An award with id 7 places `InstanceCoreEffct_7`.
        StoryPortrait::PlaceAsset(effctRoot, "InstanceCoreEffct_" + std::to_string(awardData->AwardInfo->id),
                                  "instancestory/coreeffct");
    }
    co_await Wait::Seconds(kInfoDelay);
    // The panel opens even without an award; only the texts depend on one.
    view_parts::Show(infoPanel, true);
    if (awardData) nameLb->SetText(awardData->Text());
    if (awardData) desLb->SetText(awardData->Desc());
}

} // namespace zen
