#pragma once

#include "base/Multicast.h"
#include "engine/ui/Control.h"

namespace zen {

class ToggleGroup;

/// A check box, a switch, or in a `ToggleGroup` a radio button.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return m_On; }
    void SetOn(bool on);

    /// By default the group on the parent node, if there is one.
    Ref<ToggleGroup> Group() const;
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(const PointerEvent& event) override;

    /// At once on every real change, also one made by code. In a group, the one going off is told first.
    Multicast<void(bool)> onChange;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Store(bool on);
    void Join();
    void Leave();

    bool m_On = false;
    Ref<Node> m_Mark; ///< Active exactly while the toggle is on.
    Ref<ToggleGroup> m_Group;
    Ref<ToggleGroup> m_Joined;
};

/// Lets at most one of its enabled toggles be on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    Ref<Toggle> Chosen() const;
    /// Whether the toggle that is on may be switched off, leaving none.
    bool AllowsNone() const { return m_AllowsNone; }
    void SetAllowsNone(bool allowsNone) { m_AllowsNone = allowsNone; }

private:
    friend class Toggle;

    List<Ref<Toggle>> m_Toggles;
    bool m_AllowsNone = false;
};

} // namespace zen
