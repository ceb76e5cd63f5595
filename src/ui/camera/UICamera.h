#pragma once

#include "engine/render/Camera.h"

namespace zen {

/// The camera that draws a scene's views, and the test that the world's own input makes before it takes a touch.
class UICamera : public Component {
public:
    static Ref<UICamera> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    const Ref<Camera>& camera() const { return m_UICamera; }

    /// Whether the pointer is over a view, over a label that lies in the world, or over either.
    /// While input is blocked, all three say yes.
    static bool IsHitUI();
    static bool IsHitGlobalCanvas();
    static bool IsHitUIOrGlobalCanvas();

    /// A row made from a template of its own names no layer; it lies on that of what holds it.
    static int LayerOf(const Node& node);

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Ref<UICamera> g_Instance;

    Ref<Camera> m_UICamera;
    Rect m_SafeViewport;
};

} // namespace zen
