/*
 * Places a flash on a target and times its end, and also ends the screen block of the first
 * lesson. OnStart chooses between two homes for the flash: a child of an interface target, or a
 * world canvas. On the canvas OnUpdate has to move it after the target each frame.
 */
#include "tutorial/scene/TutoEffect.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/scene/ATuto.h"
#include "tutorial/scene/TutoCanvas.h"
#include "ui/motion/FaceCamera.h"

namespace zen {
namespace {

/// On a galaxy map the flash's face-the-camera part gives it the size of the map's labels.
constexpr float kGalaxyScale = 1;
constexpr float kOtherScale = 0.03f;
/// Above the target, in world units.
constexpr Vec3 kLift{0, 20, 0};
/// The first lesson keeps the block up to this step.
constexpr int kLastBlockedStep = 2;

bool InGalaxy() {
    const std::string& scene = Scene::ActiveName();
    return scene == LevelNameEnum::_GalaxyScene || scene == LevelNameEnum::_GalaxySceneMini;
}

} // namespace

void TutoEffect::OnStart() {
    _indicator = Instantiate(kTemplate);
    const Ref<Node> world = GetNode()->Root()->GetComponent<Canvas>() ? Ref<Node>() : TutoCanvas::ForWorld();
    if (world) {
        _indicator->SetParent(world, Keep::Local);
        inGlobalCanvas = true;
        _indicator->SetAsLastSibling();
        _indicator->SetLocalScale(InGalaxy() ? kGalaxyScale : kOtherScale);
    } else {
        _indicator->SetParent(GetNode(), Keep::Local);
        _indicator->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _indicator->SetAnchoredPosition({});
        _indicator->SetAsLastSibling();
        inGlobalCanvas = false;
        // As a child of an interface target the flash has to keep the target's plane, so nothing
        // may turn it to the camera.
        for (const Ref<FaceCamera>& face : _indicator->GetComponentsInChildren<FaceCamera>(Search::All)) {
            face->SetEnabled(false);
        }
    }
    // Hidden until the first OnUpdate has set its place.
    _indicator->SetActive(false);
    // The component stays after hiding, and ATuto::EffObj skips a target that has one, so the same
    // target does not flash again.
    CallLater(kShowFor, [this] { NeedHide = true; });
}

void TutoEffect::OnUpdate() {
    if (!_indicator) return;
    if (inGlobalCanvas) {
        _indicator->SetPosition(GetNode()->Position() + kLift);
        TutoCanvas::Face(_indicator);
    }
    _indicator->SetActive(!NeedHide);
}

void TutoEffect::OnDestroy() {
    // On a world canvas the flash is no child of the target and would outlast it.
    if (_indicator) _indicator->Destroy();
}

void TutoBlockView::OnUpdate() {
    const Ref<Node> first = Scene::Find(tuto1str);
    const Ref<ATuto> script = first ? first->GetComponent<ATuto>() : Ref<ATuto>();
    if (!script || script->currentStep() > kLastBlockedStep) GetNode()->Destroy();
}

} // namespace zen
