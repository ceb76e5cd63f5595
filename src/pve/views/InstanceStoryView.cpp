/*
 * Runs a story as a loop of text and choices. InitView fills the background, portrait and option
 * list, and TypeWhenListed types the opening once the rows exist. OnTyped then slides the options
 * in, OnOptionBtnClick sends them out and types the answer, and the end of that typing brings the
 * options back. The mask is up while text or options are in motion, and a tap on it skips ahead.
 * The background is a separate static object that OnDestroy must remove along with the view.
 */
#include "pve/views/InstanceStoryView.h"

#include "base/Strings.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "pve/model/InstanceEventService.h"
#include "pve/tables/InstanceEventProxy.h"
#include "pve/tables/StoryConfProxy.h"
#include "pve/views/StoryPortrait.h"
#include "ui/effects/AnimatorCall.h"
#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"

namespace zen {

void InstanceStoryView::Describe(Type<InstanceStoryView>& type) {
    type.Field("renderIntervalTime", &InstanceStoryView::renderIntervalTime)
        .Field("renderMoveTime", &InstanceStoryView::renderMoveTime)
        .Field("optionList", &InstanceStoryView::optionList)
        .Field("contentLb", &InstanceStoryView::contentLb)
        .Field("headRoot", &InstanceStoryView::headRoot)
        .Field("mask", &InstanceStoryView::mask)
        .Handler("OnMaskClick", &InstanceStoryView::OnMaskClick)
        .Handler("OnCloseBtnClick", &InstanceStoryView::OnCloseBtnClick);
}

Ref<InstanceStoryView> InstanceStoryView::Creat() {
    DestroyAllPopupViewsCommand().Excute();
    // Made before the view, so it is there for InitView to fill.
    bgEffctObj = Instantiate(kBackground);
    return Instantiate<InstanceStoryView>(kTemplate);
}

void InstanceStoryView::OnCreate() { _view = this; }

void InstanceStoryView::OnDestroy() {
    textTween.Kill();
    renderTween.Kill();
    // Cleared only when it still points here, so the end of an older screen does not unregister a
    // newer one.
    if (_view == Ref<InstanceStoryView>(this)) _view = {};
    if (bgEffctObj) bgEffctObj->Destroy();
    bgEffctObj = {};
    if (!storyVO) return;
    for (const int id : storyVO->EventID) {
        InstanceEventService::GetInstance()->OnEventResult(InstanceEventProxy::GetInstance()->GetDataVOByID(id), {}, 0);
    }
}

void InstanceStoryView::InitView(int id) {
    if (id == 0) return GetNode()->Destroy();
    InitView(StoryConfProxy::GetInstance()->GetDataVOByID(id));
}

void InstanceStoryView::InitView(const Ptr<StoryVO>& story) {
    if (!story) return GetNode()->Destroy();
    storyVO = story;
    if (bgEffctObj) {
        const Ref<Node> content = bgEffctObj->Find("content");
        // Removes the picture of an earlier story, which would otherwise stay beside the new one.
        if (content) content->DestroyChildren();
        StoryPortrait::PlaceAsset(content, "InstanceStoryBG_" + std::to_string(story->ResID), "instancestory/bg");
    }
    controller = StoryPortrait::Place(headRoot, story->HeadID);
    // Only x starts off its place; y is already final, and ShowOptions later slides x to the
    // story's position.
    if (headRoot) headRoot->SetAnchoredPosition({kHeadStartX, story->Positon().y});
    optionList->SetDataProvider(story->DialogList());
    StartTask(TypeWhenListed());
}

// OptionContents reads the list's rows, so nothing can be moved out of sight until the list has
// finished its refresh.
Task InstanceStoryView::TypeWhenListed() {
    while (!optionList->hasDoneRefresh()) co_await Wait::NextFrame();
    for (const Ref<Node>& content : OptionContents()) {
        const Vec3 at = content->LocalPosition();
        content->SetLocalPosition({kOptionOutX, at.y, at.z});
    }
    TypeText(storyVO->Content);
}

void InstanceStoryView::TypeText(const std::string& text) {
    if (controller) controller->Play();
    view_parts::Show(mask, true);
    contentLb->SetText("");
    textTween.Kill();
    const float seconds = storyVO->SingleTime * float(Utf16Length(text));
    textTween = Tween::TypeText(contentLb, text, seconds).OnComplete({this, &InstanceStoryView::OnTyped});
}

// Runs after the opening and after each answer alike, which is why the options return after every
// choice.
void InstanceStoryView::OnTyped() {
    if (controller) controller->Stop();
    ShowOptions();
}

// Rows without a "content" child are left out. OnOptionBtnClick compares a row index with places
// in this list, so the two agree only while each row has that child.
List<Ref<Node>> InstanceStoryView::OptionContents() const {
    List<Ref<Node>> contents;
    for (const Ref<ARender>& row : optionList->Rows()) {
        if (const Ref<Node> content = row->GetNode()->Find("content")) contents.Add(content);
    }
    return contents;
}

void InstanceStoryView::ShowOptions() {
    renderTween.Kill();
    renderTween = Tween::Sequence(this);
    int i = 0;
    for (const Ref<Node>& content : OptionContents()) {
        // Undoes what OnOptionBtnClick did to the chosen option, which was left enlarged,
        // transparent and still in its place.
        content->SetLocalScale(1);
        if (const auto group = content->GetComponent<FadeGroup>()) group->SetAlpha(1);
        const Vec3 at = content->LocalPosition();
        content->SetLocalPosition({kOptionOutX, at.y, at.z});
        // Starts are staggered. With the default 0.05 and 0.1, three options start at 0, 0.05 and
        // 0.1 seconds, and the last arrives at 0.2.
        renderTween.Insert(float(i++) * renderIntervalTime, Tween::MoveLocal(content, {0, at.y, at.z}, renderMoveTime));
    }
    if (headRoot) {
        const Vec2 rest = storyVO->Positon();
        // Moves x alone and reads y afresh at each step. After an answer the portrait is already
        // at rest, so this changes nothing visible.
        renderTween.Insert(
            0, Tween::To(headRoot, headRoot->AnchoredPosition().x, rest.x, renderMoveTime, [node = headRoot](float x) {
                node->SetAnchoredPosition({x, node->AnchoredPosition().y});
            }));
    }
    // The options can be chosen only once all of them have arrived.
    renderTween.SetEase(Ease::Linear).OnComplete({this, [this] { view_parts::Show(mask, false); }});
}

void InstanceStoryView::OnOptionBtnClick(const Ptr<StoryOptionContentData>& option, int index) {
    if (!option) return;
    // Covers the options at once, so a second choice cannot interrupt this one.
    view_parts::Show(mask, true);
    renderTween.Kill();
    renderTween = Tween::Sequence(this);
    const List<Ref<Node>> contents = OptionContents();
    for (int i = 0; i < contents.Count(); ++i) {
        const Ref<Node>& content = contents[i];
        if (i == index) {
            // The chosen option grows and fades for 0.2 seconds while the others wait one interval
            // and slide out. The answer is typed when the longest of these ends.
            renderTween.Insert(0, Tween::Scale(content, 1.5f, 0.2f));
            if (const auto group = content->GetComponent<FadeGroup>())
                renderTween.Insert(0, Tween::Fade(group, 0, 0.2f).SetEase(Ease::Linear));
            continue;
        }
        const Vec3 at = content->LocalPosition();
        renderTween.Insert(renderIntervalTime, Tween::MoveLocal(content, {kOptionOutX, at.y, at.z}, renderMoveTime));
    }
    const std::string answer = option->Content;
    renderTween.OnComplete({this, [this, answer] { TypeText(answer); }});
}

void InstanceStoryView::OnMaskClick() {
    // Text comes first: finishing it starts the slide of the options, which needs a further tap to
    // skip.
    if (textTween.IsActive()) return textTween.Complete();
    if (renderTween.IsActive()) renderTween.Complete();
}

void InstanceStoryView::OnCloseBtnClick() { GetNode()->Destroy(); }

} // namespace zen
