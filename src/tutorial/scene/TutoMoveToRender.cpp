/*
 * Glides a scroll view to a chosen row: SetcurrentRenderDex stores a target position and OnUpdate
 * moves the content towards it frame by frame until it arrives.
 */
#include "tutorial/scene/TutoMoveToRender.h"

#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"
#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

/// How much of the way the list closes each second.
constexpr float kDampRate = 10;
/// Near enough to stop, in interface units.
constexpr float kArrived = 1;

} // namespace

void TutoMoveToRender::Describe(Type<TutoMoveToRender>& type) {
    type.Field("_scrollRect", &TutoMoveToRender::_scrollRect).Field("list", &TutoMoveToRender::list);
}

void TutoMoveToRender::SetcurrentRenderDex(int index) {
    if (!list || !_scrollRect || !list->hasData()) return;
    const List<Ref<ARender>> rows = list->Rows();
    // std::clamp needs its upper bound at or above its lower one, so an empty list must leave
    // first; with 10 rows, index 15 becomes 9.
    if (rows.Empty()) return;
    const int at = std::clamp(index, 0, rows.Count() - 1);
    _scrollRect->StopMovement();
    _targetPos = Vec2(_scrollRect->CentredOn(*rows[at]->GetNode()));
    _needDamp = true;
    _currentRenderDex = at;
}

void TutoMoveToRender::OnUpdate() {
    if (!_needDamp || !_scrollRect || !_scrollRect->Content()) return;
    const Ref<Node>& content = _scrollRect->Content();
    const Vec3 now = content->LocalPosition();
    // At 1/60 s a sixth of the remaining way is covered; from 0.1 s up the cap of 1 lands on the
    // target instead of overshooting.
    const float step = std::min(1.f, kDampRate * Time::Delta());
    content->SetLocalPosition({std::lerp(now.x, _targetPos.x, step), std::lerp(now.y, _targetPos.y, step), now.z});
    const Vec3 moved = content->LocalPosition();
    if (std::abs(moved.x - _targetPos.x) < kArrived && std::abs(moved.y - _targetPos.y) < kArrived) {
        content->SetLocalPosition({_targetPos.x, _targetPos.y, now.z});
        _needDamp = false;
    }
}

} // namespace zen
