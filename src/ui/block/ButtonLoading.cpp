#include "ui/block/ButtonLoading.h"

#include "engine/ui/Image.h"
#include "net/SocketWrapper.h"

namespace zen {

void ButtonLoading::Show(uint32_t uTransDex, const Ref<Control>& pSelectable, bool bDontChangeInteractable,
                         const Callback<>& hCallBack) {
    if (uTransDex == 0) return;
    const auto spinner = Show(uTransDex, pSelectable->GetNode(), hCallBack);
    spinner->m_TargetGraphic = pSelectable;
    spinner->m_bDontChangeInteractable = bDontChangeInteractable;
    pSelectable->SetInteractable(false);
}

Ref<ButtonLoading> ButtonLoading::Show(uint32_t uTransDex, const Ref<Node>& pTargetGraphic,
                                       const Callback<>& hCallBack) {
    if (const auto existing = pTargetGraphic->GetComponent<ButtonLoading>()) return existing;
    const auto spinner = Instantiate<ButtonLoading>(kTemplate, pTargetGraphic);
    spinner->m_TransDex = uTransDex;
    spinner->m_CallBack = hCallBack;
    return spinner;
}

void ButtonLoading::OnStart() {
    const Ref<Node> target = GetNode()->Parent();
    const Ref<Control> control = target ? target->GetComponent<Control>() : nullptr;
    if (!control) return;
    // The control keeps its own colours while it waits, so the action stays recognisable: only its face gives way
    // to the spinner, which turns on the control's own background instead of a dark plate.
    m_Control = control;
    m_ControlLook = control->GetLook();
    if (m_ControlLook == Control::Look::Shade) control->SetLook(Control::Look::Plain);
    if (const auto plate = GetComponent<Image>()) plate->SetEnabled(false);
    for (const Ptr<Node>& part : target->Children()) {
        if (part == GetNode() || !part->ActiveSelf()) continue;
        part->SetActive(false);
        m_HiddenFace.Add(part);
    }
}

void ButtonLoading::OnDestroy() {
    m_CallBack = nullptr;
    if (m_Control) m_Control->SetLook(m_ControlLook);
    for (const Ref<Node>& part : m_HiddenFace) {
        if (part) part->SetActive(true);
    }
}

void ButtonLoading::OnUpdate() {
    if (m_TransDex == 0 || SocketWrapper::GetInTrans(m_TransDex)) return;
    if (m_TargetGraphic && !m_bDontChangeInteractable) m_TargetGraphic->SetInteractable(true);
    const Callback<> callback = std::exchange(m_CallBack, nullptr);
    GetNode()->Destroy();
    callback.CallIfSet();
}

// A reply often closes or hides the button that asked; the caller still wants to hear of it.
void ButtonLoading::OnDisable() {
    if (m_CallBack) OnUpdate();
}

} // namespace zen
