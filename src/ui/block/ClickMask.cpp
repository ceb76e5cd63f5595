/*
 * Each frame, lines its own camera up with the one that shows the target, so that the dark strips
 * of FollowRect frame it on screen, and switches a separate blocker for the views. The target and
 * its rectangle are read from FollowRect.
 */
#include "ui/block/ClickMask.h"

#include "engine/input/Input.h"
#include "engine/render/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Widget.h"
#include "ui/block/FollowRect.h"
#include "ui/camera/UICamera.h"

namespace zen {

void ClickMask::Describe(Type<ClickMask>& type) { type.Field("_blockAllUIPrefab", &ClickMask::_blockAllUIPrefab); }

Ref<Node> ClickMask::FollowTarget() { return g_pInstance ? g_pInstance->_follow->target : nullptr; }

Rect ClickMask::GetRect() const { return _follow->getLastRect(); }

bool ClickMask::IsHitMask() const {
    const Ray ray = _myCamera->ScreenPointToRay(Input::PointerPosition());
    return Collider::RayCast(ray, Collider::kEndless, Layers::Mask("clickMask")).has_value();
}

void ClickMask::OnCreate() {
    g_pInstance = this;
    _myCamera = GetNode()->Find("Camera")->GetComponent<Camera>();
    _follow = GetComponent<FollowRect>();
}

void ClickMask::OnUpdate() {
    if (!_blockObj) _blockObj = _blockAllUIPrefab->Instantiate();
    const Ref<Node> target = _follow->target;
    const bool inView = target && target->GetComponent<Widget>();
    // With no target, or one without a Widget, the blocker is on.
    _blockObj->SetActive(!inView);
    if (!target) return;

    const Ref<Camera> targetCamera = inView ? UICamera::GetInstance()->camera() : Camera::Main();
    // Only x and y are copied; the depth stays at -1, away from the strips at 10.
    _myCamera->GetNode()->SetPosition({Vec2(targetCamera->GetNode()->Position()), -1});
    _myCamera->SetOrthographicSize(targetCamera->OrthographicSize());
}

void ClickMask::OnDestroy() {
    // The blocker was created without a parent, so it would outlive this node.
    if (_blockObj) _blockObj->Destroy();
}

} // namespace zen
