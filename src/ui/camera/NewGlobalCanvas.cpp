/*
 * Places nodes of a screen canvas over world objects, and has the labels arranged in each late
 * update of the canvas.
 */
#include "ui/camera/NewGlobalCanvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/camera/WorldLabel.h"

namespace zen {

void NewUIDelegate::Describe(Type<NewUIDelegate>& type) {
    type.Field("targetTrans", &NewUIDelegate::targetTrans)
        .Field("updateWhenMouseDown", &NewUIDelegate::updateWhenMouseDown);
    type.Optional({"targetTrans"});
}

void NewGlobalCanvas::OnLateUpdate() { WorldLabel::ArrangeAll(); }

void NewUIDelegate::OnStart() {
    targetCam = Camera::Main();
    OnLateUpdate();
}

void NewUIDelegate::OnLateUpdate() {
    if (!targetCam || !targetTrans || (!updateWhenMouseDown && !targetCam->Enabled())) return;
    const Vec2 fraction = Vec2(targetCam->WorldToScreenPoint(targetTrans->Position())) / Screen::Size();
    // Anchored positions count from the canvas's middle here: on a canvas of 1280 by 720, the
    // fraction (0.75, 0.5) gives (320, 0).
    GetNode()->SetAnchoredPosition((fraction - 0.5f) * GetComponentInParent<Canvas>()->GetNode()->Size());
}

} // namespace zen
