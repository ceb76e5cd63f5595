/*
 * Types out the lines of a lesson step and moves on by taps, which OnUpdate polls each frame. The
 * progress lies in three fields: DoTextFinish for the line being typed, descArr for the lines
 * still to come and isInclose for the closing animation. The caller sets tuto and step after
 * create, and they must be in place before OnStart and OnUpdate read them. OnCreate hides the menu
 * and side panel and OnDestroy brings them back, whichever way the dialogue ends.
 */
#include "tutorial/views/TutoView.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/scene/ATuto.h"
#include "tutorial/tables/TutoConfProxy.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSlots.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

/// The handler by which a lesson lets itself be skipped.
constexpr char kSkipHandler[] = "closeThisTuto";

// A lesson opts in by registering a handler of this name; without a script the answer is false.
bool Skippable(const Ref<ATuto>& script) { return script && script->GetType().FindHandler(kSkipHandler); }

} // namespace

void TutoView::Describe(Type<TutoView>& type) {
    type.Field("DoTextTime", &TutoView::DoTextTime)
        .Field("DescText", &TutoView::DescText)
        .Field("m_SkipButton", &TutoView::m_SkipButton)
        .Field("m_Panel", &TutoView::m_Panel)
        .Field("m_Target", &TutoView::m_Target)
        .Handler("OnSkipClick", &TutoView::OnSkipClick);
}

Ref<TutoView> TutoView::create(const Ptr<SubTutoVO>& row) {
    const Ref<TutoView> view = Instantiate<TutoView>(kTemplate);
    view->subTutoVO = row;
    // The lines go into the view's own list, since ShowNextLine removes them as it goes and the
    // row has to keep its lines.
    if (row) view->descArr.AddRange(row->descArr);
    return view;
}

void TutoView::OnCreate() {
    g_Instance = this;
    MainMenuView::Hide();
    QuickHintView::Hide();
    TutoSession::GetInstance()->CustomAnalytics("");
}

void TutoView::OnStart() {
    if (const auto views = ViewManager::Existing()) {
        views->ShowBaseCanvas(GetNode(), GetComponent<Canvas>(), CanvasType::Ignore);
    }
    m_SkipButton->SetActive(Skippable(tuto));
    ShowNextLine();
    if (SoundManager::HasInstance()) SoundManager::PlaySound(&SoundSlots::m_Side_Menu_in);
    // A missing row, or one marked SpecialDesc, leaves the open windows as they are.
    if (subTutoVO && !subTutoVO->SpecialDesc) {
        CancelCalls();
        CallLater(kCloseViewsDelay, [] { DestroyAllPopupViewsCommand().Excute(); });
    }
}

void TutoView::ShowNextLine() {
    DoTextFinish = false;
    currentStr = descArr.Empty() ? std::string() : descArr[0];
    if (!descArr.Empty()) descArr.RemoveAt(0);
    DescText->SetText("");
    ter = Tween::TypeText(DescText, currentStr, DoTextTime).OnComplete({this, [this] {
                                                                            DoTextFinish = true;
                                                                            currentStr.clear();
                                                                        }});
}

bool TutoView::OwnerGone() const {
    // A dialogue opened for step 2 goes as soon as the lesson reports step 3. The null test has to
    // come first, as the others call into the script.
    return !tuto || !tuto->Enabled() || tuto->destroyed() || tuto->currentStep() != step;
}

void TutoView::OnUpdate() {
    // A frame with a release handles the tap alone; the owner is checked again on the next frame
    // without one.
    if (!Input::WasPointerReleased()) {
        if (OwnerGone()) GetNode()->Destroy();
        return;
    }
    // Two lines tapped through quickly take four taps: complete the first, start the second,
    // complete it, close. A line that has finished typing by itself saves one.
    if (!DoTextFinish) {
        ter.Complete();
        currentStr.clear();
        DoTextFinish = true;
    } else if (!descArr.Empty()) {
        ShowNextLine();
    } else if (!isInclose) {
        Close();
    }
}

void TutoView::Close() {
    isInclose = true;
    Tween::Scale(m_Panel, m_Target->LocalScale(), kCloseTime);
    // Both tweens last equally long, and only this one destroys the node, so that happens once.
    Tween::MoveLocal(m_Panel, m_Target->LocalPosition(), kCloseTime).OnComplete({this, [this] {
                                                                                     GetNode()->Destroy();
                                                                                 }});
}

void TutoView::OnSkipClick() {
    // Tested again because the lesson may have gone since OnStart showed the button.
    if (Skippable(tuto)) tuto->GetNode()->SendMessage(kSkipHandler);
}

void TutoView::OnDestroy() {
    MainMenuView::Show();
    QuickHintView::Show();
    // A newer dialogue may have taken the slot already and must keep it.
    if (g_Instance == this) g_Instance = {};
    if (const auto views = ViewManager::Existing()) views->DestroyBaseCanvas(GetNode());
}

} // namespace zen
