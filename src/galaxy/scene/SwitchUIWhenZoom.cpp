/*
 * Turns the camera's zoom into a level from 1 to 3 and shows the interface groups of that level.
 * Both the frame update and the session's zoom event lead to check, which waits out the settling
 * time and calls refresh only when the level differs from the last one. The second component here
 * has no frame update: it switches its whole node from the session's event and once at start.
 */
#include "galaxy/scene/SwitchUIWhenZoom.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/FadeGroup.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/GalaxySession.h"

namespace zen {
namespace {

constexpr float kSettle = 0.35f;
constexpr float kFade = 0.6f;
constexpr float kMiddleFrom = 0.5f;
constexpr int kFar = 3;

} // namespace

void SwitchUIWhenZoom::Describe(Type<SwitchUIWhenZoom>& type) {
    type.Field("cam", &SwitchUIWhenZoom::cam)
        .Field("zoomControler", &SwitchUIWhenZoom::zoomControler)
        .Field("showInNear", &SwitchUIWhenZoom::showInNear)
        .Field("showInMiddle", &SwitchUIWhenZoom::showInMiddle)
        .Field("showInFar", &SwitchUIWhenZoom::showInFar)
        .Field("graphic", &SwitchUIWhenZoom::graphic);
    type.Optional({"cam", "graphic", "zoomControler"});
}

void SwitchUIWhenZoom::OnEnable() {
    // A camera that is already set is kept, and then camControler isn't looked up either.
    if (!cam) {
        if (const Ref<Node> main = Scene::FindWithTag("MainCamera")) {
            cam = main->GetComponent<Camera>();
            camControler = main->GetComponent<CamControler>();
        }
    }
    if (!zoomControler) {
        Ref<Node> world = Scene::FindWithTag("World");
        if (!world) world = Scene::Find("ServerMap");
        if (world) zoomControler = world->GetComponent<ZoomControler>();
    }
    // Each enabling starts the settling time afresh, and OnStart does so once more.
    _startTime = Time::Now();
    if (const auto session = GalaxySession::GetInstance()) session->onZoonChange.Add({this, &SwitchUIWhenZoom::check});
}

void SwitchUIWhenZoom::OnDisable() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Remove({this, &SwitchUIWhenZoom::check});
}

void SwitchUIWhenZoom::OnStart() {
    _isServerMapScene = Scene::ActiveName() == "ServerMapScene";
    for (const auto* list : {&showInNear, &showInMiddle, &showInFar}) {
        for (const Ref<FadeGroup>& group : *list) {
            if (!group) continue;
            // Groups start clear and let taps through, so none can be seen or pressed before the
            // first refresh.
            group->SetAlpha(0);
            group->SetBlocksPointer(false);
        }
    }
    _startTime = Time::Now();
    if (graphic) graphic->SetActive(getCurrentLevel() < kFar);
}

void SwitchUIWhenZoom::OnUpdate() { check(); }

int SwitchUIWhenZoom::getCurrentLevel() const {
    const auto session = GalaxySession::GetInstance();
    if ((session && session->isNear()) || _isServerMapScene) {
        // A progress of exactly 0.5 is still level 1, and so is a missing zoomControler.
        return zoomControler && zoomControler->progress() > kMiddleFrom ? 2 : 1;
    }
    return kFar;
}

void SwitchUIWhenZoom::check() {
    if (Time::Now() - _startTime < kSettle) {
        // No real level is -1, so the first check after settling refreshes even if the level is
        // the same as before.
        _currentLevel = -1;
        return;
    }
    if (!cam) return;
    const int level = getCurrentLevel();
    // Without this test the fades would be killed and begun again each frame.
    if (level == _currentLevel) return;
    _currentLevel = level;
    refresh(false);
}

void SwitchUIWhenZoom::refresh(bool immediately) {
    // Old fades must end first, or they would go on driving the same groups towards the previous
    // level's alpha.
    for (const Tween& tween : _tweenList) tween.Kill();
    _tweenList.Clear();
    const int level = getCurrentLevel();
    const float seconds = immediately || level == kFar ? 0 : kFade;
    const List<Ref<FadeGroup>>& shown = level == 1 ? showInNear : level == 2 ? showInMiddle : showInFar;
    for (const auto* list : {&showInNear, &showInMiddle, &showInFar}) {
        for (const Ref<FadeGroup>& group : *list) {
            if (!group) continue;
            // A group may stand in more than one list. Asking whether the shown list holds it, not
            // which list is being walked, keeps a later pass from hiding it again.
            const float alpha = shown.Contains(group) ? 1 : 0;
            // A faded-out group lets taps through to what lies behind it.
            group->SetBlocksPointer(alpha > 0);
            // An exact comparison is enough, as seconds is either a plain 0 or kFade.
            if (seconds == 0) {
                group->SetAlpha(alpha);
            } else {
                _tweenList.Add(Tween::Fade(group, alpha, seconds));
            }
        }
    }
    if (graphic) graphic->SetActive(level < kFar);
}

void GalaxyActiveOnZoon::Describe(Type<GalaxyActiveOnZoon>& type) {
    type.Field("m_Active", &GalaxyActiveOnZoon::m_Active);
}

void GalaxyActiveOnZoon::OnCreate() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Add({this, &GalaxyActiveOnZoon::onZoom});
}

// The event tells only of later changes, so the present view is applied here.
void GalaxyActiveOnZoon::OnStart() { onZoom(); }

void GalaxyActiveOnZoon::OnDestroy() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Remove({this, &GalaxyActiveOnZoon::onZoom});
}

void GalaxyActiveOnZoon::onZoom() {
    const auto session = GalaxySession::GetInstance();
    // The node is on when both values agree: near with true, or far with false. Without a session
    // it stays as it is.
    if (session) GetNode()->SetActive(session->isNear() == m_Active);
}

} // namespace zen
