/*
 * Keeps a single pop-up for galaxy details and passes the chosen galaxy to the panel inside it.
 * Callers take it from create and then call initView, which fills the panel at once and starts the
 * opening effect after a short delay.
 */
#include "starcloud/views/GalaxyPointDetailPanelView.h"

#include "engine/scene/Scene.h"
#include "starcloud/views/GalaxyPointDetailPanel.h"
#include "ui/effects/UIEffect.h"

namespace zen {
namespace {

constexpr float kOpenDelay = 0.1f;

} // namespace

void GalaxyPointDetailPanelView::Describe(Type<GalaxyPointDetailPanelView>&) {}

Ref<GalaxyPointDetailPanelView> GalaxyPointDetailPanelView::create() {
    // Searches the scene by the node name of an instance, not through g_pInstance.
    if (const Ref<Node> open = Scene::Find("GalaxyPointDetailPanelView(Clone)"))
        if (const auto view = open->GetComponent<GalaxyPointDetailPanelView>()) return view;
    return Instantiate<GalaxyPointDetailPanelView>(kTemplate);
}

void GalaxyPointDetailPanelView::OnCreate() {
    BaseCanvas::OnCreate();
    g_pInstance = Ref<GalaxyPointDetailPanelView>(this);
}

void GalaxyPointDetailPanelView::OnDestroy() {
    // Clears the pointer only if it still names this pop-up, so a newer one that has registered
    // itself is kept.
    if (g_pInstance == this) g_pInstance = {};
    BaseCanvas::OnDestroy();
}

void GalaxyPointDetailPanelView::initView(const Ptr<GalaxyPointData>& data) {
    if (const Ref<Node> panel = GetNode()->Find("GalaxyPointDetailPanel"))
        if (const auto component = panel->GetComponent<GalaxyPointDetailPanel>()) component->Setgpd(data);
    Reschedule(kOpenDelay, &GalaxyPointDetailPanelView::openPanel);
}

void GalaxyPointDetailPanelView::openPanel() {
    const Ref<Node> bg = GetNode()->Find("GalaxyPointDetailPanel/bg");
    const Ref<UIEffect> effect = bg ? bg->GetComponent<UIEffect>() : Ref<UIEffect>();
    // An effect that is already shown is not played again when another galaxy is chosen.
    if (effect && !effect->isShow) effect->show();
}

} // namespace zen
