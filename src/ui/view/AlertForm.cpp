/*
 * Fills in an alert's message and buttons, and later handles the click on one of them. The
 * template holds Button_OK for a lone button, and Button_Yes and Button_Cancel for a pair. Both
 * halves choose by hasCancelBtn, so a yes is reported under the button that was shown.
 */
#include "ui/view/AlertForm.h"

#include "core/CP.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {
constexpr std::string_view kButtons = "Panel/Panel/Panel_Button";
}

void AlertForm::Present(const Node& alert, std::string_view captionPath) const {
    const auto present = [&](std::string_view name, bool shown, const std::string& caption, std::string_view key) {
        const Ref<Node> button = alert.Find(kButtons)->Find(name);
        const auto text = button->Find(captionPath)->GetComponent<Label>();
        caption.empty() ? text->SetKey(key) : text->SetText(caption);
        button->SetActive(shown);
    };
    alert.Find("Panel/Panel/Text")->GetComponent<Label>()->SetText(desc);
    // OK and Yes can share okLabel, since just one of them is shown.
    present("Button_OK", !hasCancelBtn, okLabel, "com@yes");
    present("Button_Yes", hasCancelBtn, okLabel, "com@yes");
    present("Button_Cancel", hasCancelBtn, cancelLabel, "com@no");
}

void AlertForm::Answer(bool yes, std::string_view templateName, const std::string& tag) const {
    const std::string_view button = !yes ? "Button_Cancel" : hasCancelBtn ? "Button_Yes" : "Button_OK";
    // A yes in a one-button Alert is recorded as "Alert/Panel/Panel/Panel_Button/Button_OK".
    CP::Record(fmt::format("{}/{}/{}", templateName, kButtons, button), tag, "");
    // The alert must close even if the action fails, or the player could never leave it.
    Guard(templateName, [&] { (yes ? okAct : cancelAct).CallIfSet(param); });
}

} // namespace zen
