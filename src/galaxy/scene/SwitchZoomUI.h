#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The button that takes the galaxy camera back to the far view, shown in the near view only. Full-screen views hide
/// it while they are open.
class SwitchZoomUI : public Component {
public:
    static void Describe(Type<SwitchZoomUI>& type);

    static Ref<SwitchZoomUI> instance() { return g_Instance; }
    static bool isShow();
    static void HideBtn();
    /// Only in the near view.
    static void ShowBtn();

    void onZoomOut();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void onZoomChange();

    static inline Ref<SwitchZoomUI> g_Instance;
    Ref<Node> canvasGroup;
};

} // namespace zen
