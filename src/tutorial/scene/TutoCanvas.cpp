/*
 * Keeps one canvas and one camera for tutorial marks on world objects. Marks find their parent
 * through ForWorld, which makes the canvas on first need if no global canvas exists. In its late
 * update the camera copies the main camera and is switched on or off by what the canvas holds.
 */
#include "tutorial/scene/TutoCanvas.h"

#include "engine/scene/Template.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {

Ref<TutoCanvas> TutoCanvas::Ensure() {
    if (!instance) Instantiate<TutoCanvas>(kTemplate);
    // OnCreate sets instance while Instantiate runs, so it can be returned right away.
    return instance;
}

Ref<Node> TutoCanvas::ForWorld() {
    if (GlobalCanvas::HasInstance()) return GlobalCanvas::GetInstance()->GetNode();
    const Ref<TutoCanvas> canvas = Ensure();
    return canvas ? canvas->GetNode() : Ref<Node>();
}

void TutoCanvas::Face(const Ref<Node>& mark) {
    if (!mark || !instance || mark->Parent() != instance->GetNode() || !TutoCamera::instance) return;
    if (const Ref<Camera>& camera = TutoCamera::instance->camForWorld) mark->SetRotation(camera->GetNode()->Rotation());
}

bool TutoCanvas::HoldsAnything() const {
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        if (!GetNode()->Child(i)->GetComponent<TutoCamera>()) return true;
    }
    return false;
}

void TutoCanvas::OnCreate() {
    if (instance && instance != this) return GetNode()->Destroy();
    instance = this;
    GetNode()->KeepAcrossScenes();
}

void TutoCanvas::OnDestroy() {
    // A rejected second canvas also gets here and must not clear the first one's entry.
    if (instance == this) instance = {};
}

void TutoCamera::Describe(Type<TutoCamera>& type) { type.Field("camForWorld", &TutoCamera::camForWorld); }

void TutoCamera::OnCreate() {
    if (instance && instance != this) return GetNode()->Destroy();
    instance = this;
    // Under a parent it lives as long as that parent, so only a root needs keeping.
    if (!GetNode()->Parent()) GetNode()->KeepAcrossScenes();
}

void TutoCamera::OnLateUpdate() {
    if (!mainCam) mainCam = Camera::Main();
    const bool needed = TutoCanvas::instance && TutoCanvas::instance->HoldsAnything();
    camForWorld->SetEnabled(needed && mainCam && !GlobalCanvas::HasInstance());
    if (!mainCam) return;
    camForWorld->SetFieldOfView(mainCam->FieldOfView());
    camForWorld->GetNode()->SetPosition(mainCam->GetNode()->Position());
    camForWorld->GetNode()->SetRotation(mainCam->GetNode()->Rotation());
}

void TutoCamera::OnDestroy() {
    if (instance == this) instance = {};
}

} // namespace zen
