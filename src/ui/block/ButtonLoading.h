#pragma once

#include "core/Callback.h"
#include "engine/ui/Control.h"

namespace zen {

/// A spinner that stays until a request is answered, or the connection is gone:
///
///     ButtonLoading::Show(service->ReqBuild(id), m_BuildButton);
///
/// On a control it stands in for the control's face: the label and icon below it are hidden while it spins, since
/// text is drawn above the pictures of its canvas and would show through the spinner. The control keeps its colours
/// meanwhile, not the grey of a disabled one.
class ButtonLoading : public Component {
public:
    static constexpr char kTemplate[] = "ui/ButtonLoading";

    /// Also disables the control meanwhile; with `bDontChangeInteractable` it stays so. Does nothing at all for the
    /// transaction 0, which means that nothing was sent.
    static void Show(uint32_t uTransDex, const Ref<Control>& pSelectable, bool bDontChangeInteractable = false,
                     const Callback<>& hCallBack = {});
    /// On any node. For the transaction 0 it spins until it is destroyed.
    static Ref<ButtonLoading> Show(uint32_t uTransDex, const Ref<Node>& pTargetGraphic, const Callback<>& hCallBack);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    uint32_t m_TransDex = 0;
    Ref<Control> m_TargetGraphic;
    Callback<> m_CallBack;
    bool m_bDontChangeInteractable = false;
    List<Ref<Node>> m_HiddenFace;
    Ref<Control> m_Control;
    Control::Look m_ControlLook = Control::Look::Shade;
};

} // namespace zen
