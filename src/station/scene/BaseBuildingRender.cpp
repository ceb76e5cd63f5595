/*
 * Fills a list row from a building table row, given directly or reached through a player's
 * building. Each of the three widgets may be missing, so one class serves several layouts.
 */
#include "station/scene/BaseBuildingRender.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "station/model/AdvancedBuildingVO.h"
#include "ui/text/TText.h"

namespace zen {

void BaseBuildingRender::Describe(Type<BaseBuildingRender>& type) {
    type.Field("m_BuildingIcon", &BaseBuildingRender::m_BuildingIcon)
        .Field("m_BuildingName", &BaseBuildingRender::m_BuildingName)
        .Field("m_BuildingLevel", &BaseBuildingRender::m_BuildingLevel);
}

void BaseBuildingRender::OnSetData() {
    ARender::OnSetData();
    Ptr<BuildingVO> row = m_pData.As<BuildingVO>();
    if (!row) {
        if (const auto building = m_pData.As<AdvancedBuildingVO>()) row = building->BuildingVO();
    }
    // Also reached when a player's building has no table row.
    if (!row) {
        Recycle();
        return;
    }
    if (m_BuildingIcon) m_BuildingIcon->SetPicture(TResources::LoadSprite(row->Icon(), "png"));
    // With a level widget the short name leaves room for the level beside it; without one the full
    // name is used.
    if (m_BuildingName) m_BuildingName->SetText(m_BuildingLevel ? row->ShortName : row->Name);
    if (m_BuildingLevel) m_BuildingLevel->SetText(LM::GetText("com@Lv", row->Level));
}

} // namespace zen
