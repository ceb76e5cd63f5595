/*
 * Chooses the mouse cursor from the pointer's state. Each update works out whether the pointer is
 * pressed, over a button or neither, and only a change of state enters the new one, which sets a
 * picture or starts the animation.
 */
#include "ui/helpers/SetCursor.h"

#include "core/DeviceInfo.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerRelay.h"
#include "ui/camera/UICamera.h"
#include "ui/view/ViewParts.h"

namespace zen {
namespace {

bool IsPointerOnButton() {
    const auto isInView = [](const Ref<Node>& node) { return UICamera::LayerOf(*node) == Layers::kInterface; };
    // Only the first hit on the interface layer counts; later ones are not examined.
    const Ref<Node> hit = HitTest::All(Input::PointerPosition()).Find(isInView);
    if (!hit) return false;
    // The parent is tested too, so that a picture or label directly below a button counts as the
    // button.
    return hit->GetComponent<Button>() || hit->GetComponent<FakeBtn>() || hit->GetComponent<PointerRelay>() ||
           (hit->Parent() && hit->Parent()->GetComponent<Button>());
}

} // namespace

void SetCursor::Describe(Type<SetCursor>& type) {
    type.Field("tex", &SetCursor::tex)
        .Field("overTxtList", &SetCursor::overTxtList)
        .Field("downTex", &SetCursor::downTex);
}

void SetCursor::OnStart() {
    if (instance || DeviceInfo::Platform() != RuntimePlatform::Linux) return GetNode()->Destroy();
    instance = this;
    GetNode()->KeepAcrossScenes();
    // `m_State` already starts as Normal, so the update would see no change and leave the cursor
    // unset.
    Enter(State::Normal);
}

void SetCursor::OnUpdate() {
    if (!Input::IsPointerMouse()) return;
    const State state = Input::IsPointerHeld() ? State::Down : IsPointerOnButton() ? State::Over : State::Normal;
    // Entering again each frame would restart the animation at its first picture.
    if (state != m_State) Enter(state);
}

void SetCursor::Enter(State state) {
    m_State = state;
    // A running animation would otherwise replace the new cursor at its next step.
    StopTasks();
    state == State::Over ? void(StartTask(AnimateOver()))
                         : Device::SetCursor((state == State::Down ? downTex : tex).Get());
}

Task SetCursor::AnimateOver() {
    constexpr float kFrameTime = 0.05f;
    // The loop runs until `Enter` stops it. An empty list ends it at once, since without a wait it
    // would spin forever.
    while (!overTxtList.Empty()) {
        for (const Ptr<Picture>& frame : overTxtList) {
            Device::SetCursor(frame.Get());
            co_await Wait::Seconds(kFrameTime);
        }
    }
}

} // namespace zen
