/*
 * Keeps a two-state control, its mark node and its `onChange` listeners in step, and lets toggles
 * of one group switch each other off. An enabled toggle is listed in the group it has joined;
 * `SetOn` goes through that list, stores false in the others, then true in itself. Disabling takes
 * a toggle off the list, so switching it then affects no other.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace zen {

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("on", &Toggle::m_On)
        .Field("mark", &Toggle::m_Mark)
        .Field("group", &Toggle::m_Group)
        .Field("change", &Toggle::onChange);
    type.Optional({"group", "mark"});
}

Ref<ToggleGroup> Toggle::Group() const {
    if (m_Group || !GetNode()->Parent()) return m_Group;
    return GetNode()->Parent()->GetComponent<ToggleGroup>();
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    m_Group = group;
    if (IsActiveAndEnabled()) Join();
}

void Toggle::SetOn(bool on) {
    if (on == m_On) return;
    // Without a set `m_Group` the group follows the parent node, which may have changed since the
    // last `Join`.
    if (IsActiveAndEnabled()) Join();
    if (m_Joined && !on && !m_Joined->AllowsNone()) return;
    if (m_Joined && on) {
        for (const Ref<Toggle>& other : m_Joined->m_Toggles) {
            if (other && other.Get() != this) other->Store(false);
        }
    }
    Store(on);
}

void Toggle::Store(bool on) {
    // Storing the same value ends here, so listeners hear of real changes alone; when they run,
    // `m_On` is already new.
    if (std::exchange(m_On, on) == on) return;
    if (m_Mark) m_Mark->SetActive(on);
    onChange(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (CanInteract()) SetOn(!m_On);
}

void Toggle::Join() {
    if (m_Joined == Group()) return;
    Leave();
    m_Joined = Group();
    if (m_Joined) m_Joined->m_Toggles.Add(this);
}

void Toggle::Leave() {
    if (m_Joined) m_Joined->m_Toggles.Remove(this);
    m_Joined = {};
}

void Toggle::OnEnable() {
    Control::OnEnable();
    if (m_Mark) m_Mark->SetActive(m_On);
    Join();
}

void Toggle::OnDisable() {
    Control::OnDisable();
    Leave();
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowsNone", &ToggleGroup::m_AllowsNone); }

Ref<Toggle> ToggleGroup::Chosen() const {
    return m_Toggles.Find([](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

} // namespace zen
