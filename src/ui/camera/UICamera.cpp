/*
 * Holds the one interface camera, fits its viewport to the safe area's width, and tests which
 * layers lie under the pointer.
 */
#include "ui/camera/UICamera.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/ui/HitTest.h"

namespace zen {
namespace {

bool IsPointerOver(uint32_t layers) {
    return HitTest::All(Input::PointerPosition()).Any([layers](const Ref<Node>& hit) {
        // The shift binds before the `&`: this reads the mask's bit for the hit's layer.
        return layers >> UICamera::LayerOf(*hit) & 1;
    });
}

} // namespace

int UICamera::LayerOf(const Node& node) {
    // Climbs until a node names a layer; a root on the default layer returns that.
    return node.Layer() == Layers::kDefault && node.Parent() ? LayerOf(*node.Parent()) : node.Layer();
}

bool UICamera::IsHitUI() { return IsPointerOver(Layers::Mask("UI|BlockUI")); }

bool UICamera::IsHitGlobalCanvas() { return IsPointerOver(Layers::Mask("GlobalCanvas|BlockUI")); }

bool UICamera::IsHitUIOrGlobalCanvas() { return IsPointerOver(Layers::Mask("UI|GlobalCanvas|BlockUI")); }

void UICamera::OnCreate() {
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    m_UICamera = GetComponent<Camera>();
    OnUpdate();
}

// Views keep clear of notches at the sides. A window can change its size, so this follows it.
void UICamera::OnUpdate() {
    const Rect safe = Screen::SafeArea();
    // With a screen 2000 wide and a safe area from 100 to 1900, this is {0.05, 0, 0.9, 1}; the
    // height stays whole.
    const Rect viewport{safe.x / Screen::Width(), 0, safe.width / Screen::Width(), 1};
    if (std::exchange(m_SafeViewport, viewport) != viewport) m_UICamera->SetViewport(viewport);
}

} // namespace zen
