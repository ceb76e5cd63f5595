/*
 * Finds the widgets of a building's map label by fixed paths and writes colours, bar fractions and
 * range figures into them. FindPanelParts has to run first, since the other methods work on the
 * references it stores. Bars come in pairs, one under Panel_M and one under Panel_N, and both of a
 * pair get the same value, so neither lags when the label switches panels.
 */
#include "galaxy/objects/GalaxyBuildingPanel.h"

#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/view/PartHelpers.h"

namespace zen {

using view_parts::Part;

void GalaxyBuildingPanel::FindPanelParts(const Ref<Node>& building) {
    // The label may already have moved onto the map's canvas; its delegate still knows it.
    m_pView = GlobalCanvasDelegate::ViewOf(building);
    m_pSmallIconImage = Part<Image>(m_pView, "Image_SmallIcon");
    m_pMSlider = Part<Slider>(m_pView, "Panel_M/Slider");
    m_pMSliderImage = Part<Image>(m_pView, "Panel_M/Slider/Fill Area/Fill/Image");
    m_pMBuildingSlider = Part<Slider>(m_pView, "Panel_M/Slider_Building");
    m_pMBuildingSliderImage = Part<Image>(m_pView, "Panel_M/Slider_Building/Fill Area/Fill/Image");
    m_pNSlider = Part<Slider>(m_pView, "Panel_N/Slider");
    m_pNSliderImage = Part<Image>(m_pView, "Panel_N/Slider/Fill Area/Fill/Image");
    m_pNBuildingSlider = Part<Slider>(m_pView, "Panel_N/Slider_Building");
    m_pNBuildingSliderImage = Part<Image>(m_pView, "Panel_N/Slider_Building/Fill Area/Fill/Image");
    m_pUnionIcon = Part<UnionIcon>(m_pView, "Panel_N/UnionIcon");
    m_pNText = Part<Label>(m_pView, "Panel_N/Text");
    // Searched under the building itself and not under m_pView: the label may hang on another
    // canvas while the range circles stay among the building's children.
    m_pSpaceBuildingRangeUtil = building->GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All);
}

void GalaxyBuildingPanel::SetBarFills(const Color& colour) const {
    for (const Ref<Image>& fill : {m_pMSliderImage, m_pMBuildingSliderImage, m_pNSliderImage, m_pNBuildingSliderImage})
        if (fill) fill->SetColor(colour);
}

void GalaxyBuildingPanel::showBuildingBars(bool shown) const {
    view_parts::Show(m_pMBuildingSlider, shown);
    view_parts::Show(m_pNBuildingSlider, shown);
}

void GalaxyBuildingPanel::setRanges(const SpaceBuildingVO& row) const {
    const Ref<SpaceBuildingRangeUtil>& ranges = m_pSpaceBuildingRangeUtil;
    if (!ranges) return;
    ranges->CoverRange = row.CoverRange;
    ranges->AttackRange = row.AttackRange;
    ranges->TrapRange = row.TrapRange;
    ranges->ProtectRange = row.ProtectRange;
    // The mesh is drawn from the four figures above, so this has to follow them.
    ranges->UpdateMesh();
}

// Expects a fraction already limited to 0..1. GrowBars gets it from Fraction, so 150 of 200 hit
// points sets both bars to 0.75.
void GalaxyBuildingPanel::SetPair(const Ref<Slider>& near, const Ref<Slider>& far, float value) {
    for (const Ref<Slider>& bar : {near, far})
        if (bar) bar->SetFraction(value);
}

} // namespace zen
