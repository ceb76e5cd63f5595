#include "ui/block/ButtonLoading.h"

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
    if (!target || !target->GetComponent<Control>()) return;
    for (const Ptr<Node>& part : target->Children()) {
        if (part == GetNode() || !part->ActiveSelf()) continue;
        part->SetActive(false);
        m_HiddenFace.Add(part);
    }
}

void ButtonLoading::OnDestroy() {
    m_CallBack = nullptr;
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
