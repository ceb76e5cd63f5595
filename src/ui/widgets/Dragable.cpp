/*
 * Turns pointer events into messages up the tree, where a DragTarget lends its image to the
 * dragged node and takes it home afterwards. The two meet through the static beginRender, which
 * must be set before the message goes out. A drop has to arrive before the end of the drag, since
 * onEndDrag reads the flag that OnDrop sets. Apart from that, DragThresholdUtil scales the
 * distance at which a drag begins.
 */
#include "ui/widgets/Dragable.h"

#include "engine/anim/Tween.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"

namespace zen {

void Dragable::OnBeginDrag(const PointerEvent&) {
    beginRender = this;
    dropOnSomething = false;
    Report("beginDrag", "onBeginDrag");
}

void Dragable::OnDrag(const PointerEvent& event) {
    beginRender = this;
    if (delegateImg) {
        Node& image = *delegateImg->GetNode();
        // The pointer is found in the image's own plane and turned back to world space; when there
        // is no such point, the image stays where it is.
        if (const auto offset = HitTest::ScreenToLocal(image, event.position))
            image.SetPosition(image.ToWorld({*offset, 0}));
    }
    GetNode()->SendMessageUpwards("onDraging");
}

void Dragable::OnDrop(const PointerEvent&) {
    // Dropping a node on itself does not count, so its image still flies home.
    if (beginRender && beginRender != this) beginRender->dropOnSomething = true;
    Report("onDrop", "onDragDrop");
}

void Dragable::Report(std::string_view logged, std::string_view message) {
    Log::Info("{}  {}", logged, GetNode()->Name());
    GetNode()->SendMessageUpwards(message);
}

void DragTarget::Describe(Type<DragTarget>& type) {
    type.Field("delegateImg", &DragTarget::delegateImg)
        .Handler("onBeginDrag", &DragTarget::onBeginDrag)
        .Handler("onEndDrag", &DragTarget::onEndDrag);
}

void DragTarget::OnStart() { delegateOrgLocalPos = delegateImg->GetNode()->LocalPosition(); }

void DragTarget::onBeginDrag() {
    // A flight home from the drag before may still be running; it would pull the image from the
    // pointer and hide it on arrival.
    Tween::KillAll(delegateImg->GetNode());
    Dragable::beginRender->data = "aa";
    Dragable::beginRender->delegateImg = delegateImg;
    delegateImg->SetEnabled(true);
}

void DragTarget::onEndDrag() {
    constexpr float kReturnTime = 0.5f;
    const auto hide = [image = delegateImg] { image->SetEnabled(false); };
    // After a drop on something the image vanishes at once, without the flight back.
    if (Dragable::beginRender->dropOnSomething) return hide();
    Tween::MoveLocal(delegateImg->GetNode(), delegateOrgLocalPos, kReturnTime).OnComplete(hide);
}

void DragThresholdUtil::Describe(Type<DragThresholdUtil>& type) {
    type.Field("m_PixelDragPreDpi", &DragThresholdUtil::m_PixelDragPreDpi);
}

void DragThresholdUtil::OnCreate() {
    // The first instance stays; a later one removes its own node.
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
}

void DragThresholdUtil::OnStart() {
    m_OriginalThreshold = EventRouter::DragThreshold();
    Scene::OnLoaded().Add({this, &DragThresholdUtil::Apply});
    Apply();
}

void DragThresholdUtil::Apply() {
    // Always computed from the original threshold, so repeated calls do not add up. With 10 pixels
    // and a base of 160, a 320 dpi screen gives 20; a 96 dpi screen gives 6, and the original 10
    // is kept.
    const int scaled = ToInt(Divide(m_OriginalThreshold * Screen::Dpi(), m_PixelDragPreDpi));
    EventRouter::SetDragThreshold(std::max(m_OriginalThreshold, scaled));
}

} // namespace zen
