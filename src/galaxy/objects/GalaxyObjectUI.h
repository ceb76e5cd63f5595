#pragma once

#include "engine/ui/Control.h"

namespace zen {

/// On a part of a map object's label: a tap there goes to the map object, as a tap on the object would. Where labels
/// overlap, the label drawn nearest the finger wins. The labels live on the galaxy's overlay canvas, of which only
/// such parts take the pointer.
class GalaxyObjectUI : public Control, public ClickHandler {
public:
    /// Hands the tap under the pointer to the map object of the nearest label there.
    void onClick();
    /// The map object whose label this is: the nearest station, building, resource node or fleet above it.
    const Ref<Node>& target() const { return m_Target; }

    void OnPointerClick(const PointerEvent&) override { onClick(); }

protected:
    void OnCreate() override;

private:
    Ref<Node> m_Target;
};

} // namespace zen
