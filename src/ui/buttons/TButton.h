#pragma once

#include "core/CP.h"
#include "engine/ui/Button.h"

namespace zen {

/// The game's button. It records each click as a checkpoint, and tells its node of each new state by the message
/// "OnSetStateTransition".
class TButton : public Button {
public:
    void OnPointerClick(const PointerEvent& event) override {
        CP::Record(GetNode());
        Button::OnPointerClick(event);
    }

protected:
    void OnStateChanged(ControlState state, bool instant) override {
        Button::OnStateChanged(state, instant);
        GetNode()->SendMessage("OnSetStateTransition", state);
    }
};

} // namespace zen
