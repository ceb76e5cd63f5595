/*
 * Passes pointer clicks on a control to the handlers in its multicast.
 */
#pragma once

#include "base/Multicast.h"
#include "engine/ui/Control.h"

namespace zen {

class Button : public Control, public ClickHandler {
public:
    static void Describe(Type<Button>& type) { type.Field("click", &Button::onClick); }

    void OnPointerClick(const PointerEvent&) override {
        // A click while it cannot interact is dropped, not queued.
        if (CanInteract()) onClick();
    }

    Multicast<void()> onClick;
};

} // namespace zen
