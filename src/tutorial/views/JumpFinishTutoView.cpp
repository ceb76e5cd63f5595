/*
 * Runs two welcome sequences made of sliding cards. In the first view, a tap hides the opening
 * card, moves the camera and schedules StepTwo, which lights the neighbours and shows the second
 * card; a tap after that opens the player's own galaxy point and closes the view. The second view
 * steps its index through a list of cards, with isRender shutting out taps between one card and
 * the next. Its OnDestroy records the lesson and sets the last pointer, so both happen however the
 * view is closed.
 */
#include "tutorial/views/JumpFinishTutoView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "starcloud/scene/GalaxyManager.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/StarCloudCamControl.h"
#include "tutorial/TutoManager.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSlots.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

void PlaySlideIn() {
    if (SoundManager::HasInstance()) SoundManager::PlaySound(&SoundSlots::m_Side_Menu_in);
}

Ref<UISlideUtil> PanelAt(const List<Ref<UISlideUtil>>& panels, int at) {
    // An index outside the list gives an empty reference, which callers take as having no card to
    // show or hide.
    return at >= 0 && at < panels.Count() ? panels[at] : Ref<UISlideUtil>();
}

void SlideIn(const Ref<UISlideUtil>& panel, const Callback<Value>& done = {}) {
    // The order matters: the panel is activated, put in its hidden state, and only then shown, so
    // the slide starts from hidden whatever state the panel was in.
    panel->GetNode()->SetActive(true);
    panel->HideImmediately();
    panel->Show(done);
}

/// An ownerless pointer, counted under the lesson.
Ref<TutoIndicator> PointAt(const Ref<Node>& target, int lesson, bool hideFinger) {
    const Ref<TutoIndicator> pointer = target->AddComponent<TutoIndicator>();
    pointer->ATutoId = lesson;
    pointer->step = 1;
    pointer->IsHideFinger = hideFinger;
    return pointer;
}

} // namespace

void JumpFinishTutoView::Describe(Type<JumpFinishTutoView>& type) {
    type.Field("StepObjList", &JumpFinishTutoView::StepObjList).Handler("OnBtnClick", &JumpFinishTutoView::OnBtnClick);
}

Ref<JumpFinishTutoView> JumpFinishTutoView::create() { return Instantiate<JumpFinishTutoView>(kTemplate); }

void JumpFinishTutoView::OnStart() {
    BaseCanvas::OnStart();
    index = 0;
    // The zoom control is looked for first on the object named "World" and then on the one tagged
    // so; the tagged object only fills in when the first search found none.
    if (const Ref<Node> named = Scene::Find(worldStr)) zcd = named->GetComponent<ZoomControlerDis>();
    worldObj = Scene::FindWithTag(worldStr);
    if (worldObj) {
        _GalaxyManager = worldObj->GetComponent<GalaxyManager>();
        _StarCloudCamControl = worldObj->GetComponent<StarCloudCamControl>();
        if (!zcd) zcd = worldObj->GetComponent<ZoomControlerDis>();
    }
    // The galaxies are read 0.5 s after the start, while StepTwo runs 0.8 s after a tap at the
    // earliest, so the neighbour list has been filled by the time it is used.
    CallLater(kReadGalaxies, &JumpFinishTutoView::ReadGalaxies);
    ShowPanel(0);
}

void JumpFinishTutoView::ReadGalaxies() {
    if (!_GalaxyManager) return;
    SelfGalaxyPoingObj = _GalaxyManager->getSelfGalaxyPoingObj();
    naberList = _GalaxyManager->getMyStarNeibours();
}

void JumpFinishTutoView::OnUpdate() {
    // Nothing happens until the first tap has sent the camera off. Then the first frame with
    // progress above 0.5 sends it once more, and clearing setCamAgain keeps later frames from
    // repeating that.
    if (!haveMoveToNear || !zcd || !setCamAgain || zcd->progress() <= kRecentreProgress) return;
    setCamAgain = false;
    if (_StarCloudCamControl) _StarCloudCamControl->MoveCamToSelfGalaxyPoint();
}

void JumpFinishTutoView::OnBtnClick() {
    // The index stays 0 until the view closes, so each tap before the second card comes through
    // here and schedules StepTwo again; FleshPoint lets just one of those calls take effect.
    if (index == 0) {
        HidePanel(0);
        if (_StarCloudCamControl) _StarCloudCamControl->MoveCamToSelfGalaxyPoint();
        haveMoveToNear = true;
        CallLater(kSecondCard, &JumpFinishTutoView::StepTwo);
    }
    // Taps stop here until StepTwo has shown the second card, so an early tap cannot skip it.
    if (!canPassStep2) return;
    if (index == 0) {
        HidePanel(1);
        if (SelfGalaxyPoingObj) {
            highLightObj(SelfGalaxyPoingObj, {}, 0, true);
            if (const auto point = SelfGalaxyPoingObj->GetComponent<GalaxyPoint>()) {
                // The flag is set before onClick so that the click handler already finds it.
                point->clickByTuto = true;
                point->onClick();
            }
        }
    }
    GetNode()->Destroy();
    ++index;
}

void JumpFinishTutoView::StepTwo() {
    if (FleshPoint) return;
    FleshPoint = true;
    for (const Ref<Node>& neighbour : naberList) {
        if (const auto point = neighbour ? neighbour->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>()) {
            point->HighLight();
        }
    }
    PlaySlideIn();
    // With the index still 0, this shows card 1, the one that OnBtnClick hides with HidePanel(1).
    ShowPanel(index + 1);
    canPassStep2 = true;
}

void JumpFinishTutoView::highLightObj(const Ref<Node>& target, Vec3 offset, float rotation, bool anniIsVertical) {
    if (!target || target->GetComponent<TutoIndicator>()) return;
    const Ref<TutoIndicator> pointer = target->AddComponent<TutoIndicator>();
    pointer->offset = offset;
    pointer->rota = rotation;
    pointer->AnniIsVertical = anniIsVertical;
}

void JumpFinishTutoView::ShowPanel(int at) {
    if (const Ref<UISlideUtil> panel = PanelAt(StepObjList, at)) SlideIn(panel);
}

void JumpFinishTutoView::HidePanel(int at) {
    if (const Ref<UISlideUtil> panel = PanelAt(StepObjList, at)) panel->Hide();
}

void JumpFinishTutoView::OnDestroy() {
    // The hold is released here and not in OnBtnClick, so that it ends even when the view is
    // destroyed without a tap.
    if (const auto manager = TutoManager::Existing()) manager->isHoldOn = false;
    if (_StarCloudCamControl) _StarCloudCamControl->CloseCoroutine();
    BaseCanvas::OnDestroy();
}

void JumpFinishTutoGalaxyView::Describe(Type<JumpFinishTutoGalaxyView>& type) {
    type.Field("StepObjList", &JumpFinishTutoGalaxyView::StepObjList)
        .Handler("OnBtnClick", &JumpFinishTutoGalaxyView::OnBtnClick);
}

Ref<JumpFinishTutoGalaxyView> JumpFinishTutoGalaxyView::create() {
    const Ref<JumpFinishTutoGalaxyView> view = Instantiate<JumpFinishTutoGalaxyView>(kTemplate);
    _view = view;
    // The lesson counts as current from creation, before OnStart; OnDestroy takes the same id out
    // again.
    TutoIndicator::currentTutoIDList().Add(view->TutoID);
    return view;
}

void JumpFinishTutoGalaxyView::OnStart() {
    // Drawn by the interface camera like every other view, so its order puts a lesson's dialogue above it.
    if (const auto views = ViewManager::Existing()) {
        views->ShowBaseCanvas(GetNode(), GetComponent<Canvas>(), CanvasType::Ignore);
    }
    target = Scene::Find(kBadgePath);
    target1 = Scene::Find(kStationButtonPath);
    // The pointer is kept only when this view added it, so OnDestroy does not remove one that was
    // already on the badge.
    if (target && !target->GetComponent<TutoIndicator>()) tutoIndicator = PointAt(target, TutoID, true);
    if (const Ref<UISlideUtil> first = PanelAt(StepObjList, 0)) SlideIn(first);
}

// With three cards, the first two taps raise the index to 1 and 2 and bring those cards. The third
// makes it 3, the card count, so the pending call is cancelled and the view goes.
void JumpFinishTutoGalaxyView::OnBtnClick() {
    if (isRender) return;
    isRender = true;
    if (const Ref<UISlideUtil> panel = PanelAt(StepObjList, index)) panel->Hide();
    // The call runs after the increment below, so NextPanel reads the index of the new card.
    CallLater(kNextCard, &JumpFinishTutoGalaxyView::NextPanel);
    ++index;
    if (index >= StepObjList.Count()) {
        CancelCalls();
        GetNode()->Destroy();
    }
}

void JumpFinishTutoGalaxyView::NextPanel() {
    PlaySlideIn();
    const Ref<UISlideUtil> panel = PanelAt(StepObjList, index);
    if (!panel) {
        // With no card there is no slide whose end could clear the flag, and taps would stay
        // ignored.
        isRender = false;
        return;
    }
    SlideIn(panel, {this, [this](const Value&) { isRender = false; }});
}

void JumpFinishTutoGalaxyView::OnDestroy() {
    TutoIndicator::currentTutoIDList().Remove(TutoID);
    if (_view == this) _view = {};
    if (tutoIndicator) tutoIndicator->Remove();
    // This pointer is not stored in the view: it belongs to the station button and stays there
    // after the view has gone.
    if (target1 && !target1->GetComponent<TutoIndicator>()) PointAt(target1, TutoID, false);
    TutoCheckBtnClick::RecordTuto(TutoID);
    if (const auto views = ViewManager::Existing()) views->DestroyBaseCanvas(GetNode());
}

} // namespace zen
