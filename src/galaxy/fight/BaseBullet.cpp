/*
 * Keeps the firing data that flying bullets build on, and returns overdue ones to the pool, or
 * just deactivates them without one.
 */
#include "galaxy/fight/BaseBullet.h"

#include "ui/pools/ObjectPool.h"

namespace zen {

void BaseBullet::fire(const Ref<Node>& start, const Ref<Node>& end, int shot) {
    startTrans = start;
    endTrans = end;
    index = shot;
    if (start) startPos = start->Position();
    if (end) endPos = end->Position();
    _startTime = float(Time::Real());
}

void BaseBullet::recycleSelf() {
    if (ObjectPool::HasInstance()) {
        ObjectPool::GetInstance()->recycleObject(GetNode(), true);
    } else {
        GetNode()->SetActive(false);
    }
}

void BaseBullet::OnLateUpdate() {
    if (float(Time::Real()) - _startTime <= kLongestLife) return;
    // Makes the elapsed time negative, so the bullet is recycled once until fire sets a new start.
    _startTime = std::numeric_limits<float>::max();
    recycleSelf();
}

} // namespace zen
