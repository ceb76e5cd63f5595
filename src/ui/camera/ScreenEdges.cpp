/*
 * Widens two side images to fill the strips outside the safe area, and keeps the height below that
 * area for BottomSize until it is destroyed.
 */
#include "ui/camera/ScreenEdges.h"

#include "engine/render/Screen.h"

namespace zen {

Ref<ScreenEdges> ScreenEdges::Create() {
    return Screen::SafeArea().Size() == Screen::Size() ? nullptr : Instantiate<ScreenEdges>("ui/ScreenEdges");
}

void ScreenEdges::OnStart() {
    constexpr float kOverlap = 10;

    const Rect safe = Screen::SafeArea();
    GetNode()->Find("Canvas/Image_Left")->SetWidth(safe.x + kOverlap);
    GetNode()->Find("Canvas/Image_Right")->SetWidth(Screen::Width() - safe.Max().x + kOverlap);
    g_BottomSize = safe.y;
}

} // namespace zen
