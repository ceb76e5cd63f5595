/*
 * Shifts the whole list node along one axis, by an amount worked out from the wanted row's place
 * and size. It runs as a task because the list creates its rows late in the frame.
 */
#include "ui/list/MoveSimpleVListUtil.h"

#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void MoveSimpleVListUtil::Move(int nIndex, bool isVer, int nOffSetparam) {
    StartTask(MoveWhenReady(nIndex, isVer, nOffSetparam));
}

Task MoveSimpleVListUtil::MoveWhenReady(int nIndex, bool isVer, int nOffSetparam) {
    constexpr float kPatience = 1;
    constexpr float kVerticalOffset = 404;

    const auto list = GetComponent<SimpleVList>();
    if (list->getRenderNum() == 0) co_await Wait::Seconds(kPatience);
    nIndex = std::min(nIndex, list->getRenderNum());
    Log::Info("Move To : {}", nIndex);
    const auto row = list->getRender(nIndex);
    // Without a row at or after that position the list stays where it is.
    if (!row) co_return;

    const Vec2 place = row->GetNode()->LocalPosition();
    const Vec2 size = row->GetNode()->Size();
    Log::Info("PosVector2 {},{}", place.x, place.y);
    Log::Info("SizeVector2 {},{}", size.x, size.y);
    if (place == Vec2() || size == Vec2()) co_await Wait::Seconds(kPatience);

    const int axis = isVer ? 1 : 0;
    const float offset = isVer ? kVerticalOffset : static_cast<float>(nOffSetparam);
    Vec3 position = GetNode()->LocalPosition();
    // In a horizontal list 1000 wide with offset 0, a row 100 wide at x 300 gives 500 + 0 + 300 -
    // 50 = 750.
    position[axis] = GetNode()->Size()[axis] / 2 + offset + std::abs(place[axis]) - std::abs(size[axis] / 2);
    GetNode()->SetLocalPosition(position);
}

} // namespace zen
