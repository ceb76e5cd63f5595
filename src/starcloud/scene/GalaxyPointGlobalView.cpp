/*
 * Passes the label's clicks and drags to the GalaxyPoint that its NewUIDelegate targets, and shows
 * a hint panel once, remembered in the preferences.
 */
#include "starcloud/scene/GalaxyPointGlobalView.h"

#include "engine/assets/Preferences.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "ui/camera/NewGlobalCanvas.h"

namespace zen {

void GalaxyPointGlobalView::Describe(Type<GalaxyPointGlobalView>& type) {
    type.Handler("onClick", &GalaxyPointGlobalView::onClick).Handler("onDrag", &GalaxyPointGlobalView::onDrag);
}

void GalaxyPointGlobalView::OnCreate() { MyLocation = GetNode()->Find("Panel_Scale/Image_Home/Panel"); }

void GalaxyPointGlobalView::OnStart() {
    // The label canvas already scales with the screen, so the label keeps its own size.
    if (Preferences::GetInt(kHintShownPreference, 0) == 1) return;
    if (MyLocation) MyLocation->SetActive(true);
    // Written even if the panel was not found, so the first label to start uses up the hint for
    // later ones.
    Preferences::SetInt(kHintShownPreference, 1);
}

// Looked up afresh for each event; without an anchor or a target the result is empty and the event
// is dropped.
Ref<GalaxyPoint> GalaxyPointGlobalView::Point() const {
    const auto anchor = GetNode()->GetComponent<NewUIDelegate>();
    return anchor && anchor->targetTrans ? anchor->targetTrans->GetComponent<GalaxyPoint>() : Ref<GalaxyPoint>();
}

void GalaxyPointGlobalView::onClick() {
    if (const auto point = Point()) point->onClick();
}

void GalaxyPointGlobalView::onDrag() {
    if (const auto point = Point()) point->onBeginDrag();
}

} // namespace zen
