/*
 * Compares the class of a building's table row with seven class names and opens the screen that
 * belongs to the match. Each branch creates its view and passes on PreView, together with the
 * building where the screen takes one.
 */
#include "station/model/HandleSpecialBuildingCommand.h"

#include "heroes/views/DrawCardView.h"
#include "ships/design/ShipDesignChooseTypeView.h"
#include "ships/views/ShipBuildView.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/research/views/ResearchView.h"
#include "station/slots/views/SlotBuildingView.h"
#include "station/views/DefenseBuildingView.h"
#include "station/views/PrisonView.h"

namespace zen {

void HandleSpecialBuildingCommand::Excute(const Value& pParam) {
    const Ptr<SpecialBuildingCommandData> data = pParam.As<SpecialBuildingCommandData>();
    // A missing building, or one whose level has no row in the table, ends the command without a
    // screen, because the class can only be read from the row.
    if (!data || !data->AdvancedBuildingVO) return;
    const Ptr<BuildingVO> row = data->AdvancedBuildingVO->BuildingVO();
    if (!row) return;
    if (row->IsClass("shipyard")) {
        ShipBuildView::Create(data->AdvancedBuildingVO)->SetPreView(data->PreView, true);
        return;
    }
    if (row->IsClass("ship_design_center")) {
        ShipDesignChooseTypeView::create()->initView(data->AdvancedBuildingVO, data->PreView);
        return;
    }
    if (row->IsClass("research_center")) {
        // ResearchView is the one screen here that is not given the building.
        ResearchView::Create(0)->SetPreView(data->PreView, true);
        return;
    }
    if (row->IsClass("defense_system")) {
        DefenseBuildingView::create()->initView(data->AdvancedBuildingVO, data->PreView);
        return;
    }
    if (row->IsClass("navy_school")) {
        DrawCardView::create()->initView(DrawCardView::kRecruitTab, data->AdvancedBuildingVO, data->PreView);
        return;
    }
    if (row->IsClass("plus_module")) {
        SlotBuildingView::Create(SlotBuildingView::kSlotsTab, data->AdvancedBuildingVO)->InitView(data->PreView);
        return;
    }
    if (row->IsClass("prison")) PrisonView::create()->initView(data->AdvancedBuildingVO, data->PreView);
}

} // namespace zen
