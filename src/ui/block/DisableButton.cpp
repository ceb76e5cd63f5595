/*
 * Switches a button off under a spinner, then back on when the time is up or on request.
 */
#include "ui/block/DisableButton.h"

#include "ui/block/ButtonLoading.h"

namespace zen {

Ref<DisableButton> DisableButton::Show(const Ref<Node>& pTargetGraphic) {
    return pTargetGraphic->GetOrAddComponent<DisableButton>();
}

void DisableButton::forceClose() {
    if (const auto button = GetComponent<Button>()) button->SetInteractable(true);
    Remove();
}

void DisableButton::OnStart() {
    _startTime = Time::Now();
    const auto button = GetComponent<Button>();
    if (!button) return Remove();
    button->SetInteractable(false);
    // Made straight from the template, the spinner keeps transaction 0 and never ends by itself;
    // OnDestroy removes it.
    _loading = Instantiate(ButtonLoading::kTemplate, GetNode());
}

void DisableButton::OnUpdate() {
    if (time <= Time::Now() - _startTime) forceClose();
}

void DisableButton::OnDestroy() {
    if (_loading) _loading->Destroy();
}

} // namespace zen
