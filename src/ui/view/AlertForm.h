#pragma once

#include "core/Callback.h"
#include "engine/scene/Node.h"

namespace zen {

/// What an alert says and does; the part that Alert and IconAlert share.
struct AlertForm {
    /// Fills in the message and the buttons. `captionPath` leads from a button to its text.
    void Present(const Node& alert, std::string_view captionPath) const;
    /// Whether closing by the back key would skip an action that the caller relies on.
    bool NeedsAnswer() const { return hasCancelBtn ? bool(cancelAct) : bool(okAct); }
    /// Reports the click under the template's name, and calls the button's action.
    void Answer(bool yes, std::string_view templateName, const std::string& tag) const;

    std::string desc;
    Callback<Value> okAct;
    Callback<Value> cancelAct;
    Value param;
    std::string okLabel;
    std::string cancelLabel;
    bool hasCancelBtn = true;
};

} // namespace zen
