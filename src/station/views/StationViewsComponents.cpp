/*
 * Registers the component classes of the station's screens, among them buildings, defence, prison,
 * resources, slots, modules and research. RegisterStationViewsComponents does nothing but pass
 * them to RegisterComponents in groups, mostly a view beside the rows and panels that go with it.
 * Helpers such as JobButtons are absent because they are plain structs and not components.
 */
#include "station/research/views/ResearchInfoView.h"
#include "station/research/views/ResearchRender.h"
#include "station/research/views/ResearchView.h"
#include "station/slots/views/CoreHandleBookPanel.h"
#include "station/slots/views/ModulePanel.h"
#include "station/slots/views/ModuleUpgradeView.h"
#include "station/slots/views/SlotBuildingView.h"
#include "station/slots/views/SlotChooserAlerts.h"
#include "station/views/BuildingAwardPanel.h"
#include "station/views/BuildingDetailView.h"
#include "station/views/BuildingIncrementPanel.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingRender.h"
#include "station/views/BuildingUpgradeView.h"
#include "station/views/DefenseBuildingView.h"
#include "station/views/PrisonView.h"
#include "station/views/ResourceInfoView.h"

namespace zen {

void RegisterStationViewsComponents() {
    RegisterComponents<BuildingUpgradeView, BuildingUpgradeRender, BuildingIncrementPanel, BuildingIncrementRender>();
    RegisterComponents<BuildingAwardPanel, BuildingAwardRender, BuildingDetailView, BuildingDetailRender>();
    RegisterComponents<BuildingMainView, BuildingInfoPanel, BuildingRender, StationRender>();
    // The row classes are listed as well as their views, since each of them has a Describe of its
    // own that names its fields.
    RegisterComponents<DefenseBuildingView, DefenseBuildingRender, PrisonView, PrisonRender>();
    // These two share a header but do not use each other: the panel derives straight from
    // Component and the view from BaseCanvas.
    RegisterComponents<ResourceInfoView, ResourcePanel>();
    RegisterComponents<SlotBuildingView, BuildingSlotPanel, CorePanel, SlotPanel, SlotBuildingCoreInfoView>();
    RegisterComponents<SlotChooserAlert, ChangeCoreSlotAlert, ChangeSlotBuldingModAlert, ChooserRender,
                       ChangeCoreRender, ChangeSlotRender>();
    RegisterComponents<ModulePanel, ModuleRender, ModuleUpgradeView, CoreHandleBookPanel, CoreHandBookRender,
                       CoreSkillRender>();
    RegisterComponents<ResearchView, ResearchTypeButton, ResearchRenderPosDelegate, ResearchRender, ResearchInfoView>();
}

} // namespace zen
