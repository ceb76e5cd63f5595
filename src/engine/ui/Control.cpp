/*
 * Tracks whether a pointer holds or hovers over a control and derives one state from that. Pointer
 * events and SetInteractable change the flags, then RefreshState compares the result with m_State
 * and calls OnStateChanged only on a difference. Enabling reports the state even without one.
 */
#include "engine/ui/Control.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"

namespace zen {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::m_Interactable)
        .Field("look", &Control::m_Look)
        .Field("disabledPicture", &Control::m_DisabledPicture);
}

void Control::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    RefreshState();
}

bool Control::CanInteract() const {
    return m_Interactable && IsActiveAndEnabled() && FadeGroup::AllowsInteraction(*GetNode());
}

void Control::SetLook(Look look) {
    m_Look = look;
    GetNode()->Touch();
}

void Control::OnPointerDown(const PointerEvent&) {
    m_Held = CanInteract();
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&) {
    m_Held = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent& event) {
    // Touch fingers do not highlight; only the mouse can hover.
    m_Hovered = event.finger == Input::kMouseFinger && FadeGroup::AllowsInteraction(*GetNode());
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&) {
    m_Hovered = false;
    RefreshState();
}

ControlState Control::CurrentState() const {
    // The order is the priority: a control switched off while held reads as Disabled, not Pressed.
    if (!m_Interactable) return ControlState::Disabled;
    if (m_Held) return ControlState::Pressed;
    return m_Hovered ? ControlState::Highlighted : ControlState::Normal;
}

void Control::RefreshState() {
    // m_State is updated even while the control is inactive or disabled; only the call is left
    // out, and OnEnable makes up for it.
    if (std::exchange(m_State, CurrentState()) != CurrentState() && IsActiveAndEnabled()) {
        OnStateChanged(m_State, false);
    }
}

void Control::OnStateChanged(ControlState state, bool) {
    GetNode()->Touch();
    const Ref<Image> image = m_DisabledPicture ? GetNode()->GetComponent<Image>() : nullptr;
    if (image) image->SetOverridePicture(state == ControlState::Disabled ? m_DisabledPicture : nullptr);
}

void Control::OnEnable() {
    m_State = CurrentState();
    OnStateChanged(m_State, true);
}

void Control::OnDisable() {
    m_Held = false;
    m_Hovered = false;
    GetNode()->Touch();
}

} // namespace zen
