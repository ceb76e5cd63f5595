#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

enum class ControlState { Normal, Highlighted, Pressed, Disabled };

/// The base of what the player operates: buttons, toggles, sliders, input fields. Its node's whole rectangle takes
/// the pointer, with or without an image.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    /// How the state shows on the node and everything below it.
    enum class Look {
        Shade, ///< lighter under the mouse, darker while pressed, grey and dim when not interactable
        Plain, ///< as `Shade`, but unchanged when not interactable: for tabs, which show the chosen one that way
        None,
    };

    static void Describe(Type<Control>& type);

    /// Its own switch.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Whether it answers now: it is enabled and interactable, and no fade group above forbids it.
    bool CanInteract() const;

    ControlState State() const { return m_State; }
    Look GetLook() const { return m_Look; }
    void SetLook(Look look);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    /// Also called on enabling, with `instant` set. Overrides must call these three.
    virtual void OnStateChanged(ControlState state, bool instant);
    void OnEnable() override;
    void OnDisable() override;

private:
    ControlState CurrentState() const;
    void RefreshState();

    bool m_Interactable = true;
    Look m_Look = Look::Shade;
    Ptr<Picture> m_DisabledPicture; ///< Shown by the node's image while not interactable.
    ControlState m_State = ControlState::Normal;
    bool m_Held = false;
    bool m_Hovered = false;
};

} // namespace zen
