/*
 * Shows one player's building on the galaxy map and opens its menu on a tap. refreshView paints
 * what changes with a new record: place, icon, label, colours, ranges and effect. Between records
 * a repeating call passes the same record and the current server time to GrowBars, so the bars
 * move without a full refresh. That call lives from enable to disable.
 */
#include "galaxy/objects/GalaxyObjectPersonalBuilding.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fight/GalaxyObjectBuildingFight.h"
#include "galaxy/interface/GalaxyPersonalBuildingView.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"

namespace zen {
namespace {

constexpr float kTickEvery = 0.1f;

} // namespace

void GalaxyObjectPersonalBuilding::Describe(Type<GalaxyObjectPersonalBuilding>& type) {
    type.Field("m_BuildingSprites", &GalaxyObjectPersonalBuilding::m_BuildingSprites)
        .Handler("onBeginDrag", &GalaxyObjectPersonalBuilding::onBeginDrag)
        .Handler("onMouseDown", &GalaxyObjectPersonalBuilding::onMouseDown);
}

const Ptr<MapBuildNode>& GalaxyObjectPersonalBuilding::buildInfo() const {
    static const Ptr<MapBuildNode> kNone;
    return _data ? _data->personalBuildNode() : kNone;
}

void GalaxyObjectPersonalBuilding::OnStart() {
    // The parts are looked up before the base starts, so that a refresh can find them.
    FindPanelParts(GetNode());
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectPersonalBuilding::OnEnable() {
    GalaxyObjectBase::OnEnable();
    // Paired with the CancelCall in OnDisable; without it, a disabled object would still have its
    // call scheduled.
    CallEvery(0, kTickEvery, &GalaxyObjectPersonalBuilding::tick);
}

void GalaxyObjectPersonalBuilding::OnDisable() { CancelCall(&GalaxyObjectPersonalBuilding::tick); }

void GalaxyObjectPersonalBuilding::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    if (Input::WasPointerReleased()) _draging = false;
}

void GalaxyObjectPersonalBuilding::refreshView() {
    _needRefresh = false;
    // Held by value, so all the steps below describe the same record even if _data changes
    // meanwhile.
    const Ptr<MapBuildNode> building = buildInfo();
    if (!building) return;
    const Position at = building->position ? *building->position : Position{};
    GetNode()->SetPosition({at.x, 0, at.y});
    const int relation = GalaxyColor::GetType(building->id, building->union_id, 0);
    // The relation code is the index into the list. A code past its end leaves the old picture:
    // with three pictures, code 3 changes nothing.
    if (m_pSmallIconImage && relation < m_BuildingSprites.Count())
        m_pSmallIconImage->SetPicture(m_BuildingSprites[relation]);
    SetBarFills(GalaxyColor::GetIconColor(building->id, building->union_id, at));
    if (m_pUnionIcon) m_pUnionIcon->SetData(building->union_id);
    if (m_pNText) {
        // The alliance goes on a second line, and a building without one gets no trailing line
        // break.
        m_pNText->SetText(building->unionname.empty() ? building->name : building->name + "\n" + building->unionname);
        m_pNText->SetColor(GalaxyColor::GetColor(building->id, building->union_id, at, 0));
    }
    showBuildingBars(building->status != kComplete);
    if (const auto fight = GetComponent<GalaxyObjectBuildingFight>()) fight->onBuildingChange();
    // The table is searched only if there is a range display to feed; a building id without a row
    // leaves the circles as they were.
    if (m_pSpaceBuildingRangeUtil) {
        if (const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id))
            setRanges(*row);
    }
    if (const auto effect = GetComponent<GalaxyBuildingEffect>()) effect->SetStatus(building->status);
}

void GalaxyObjectPersonalBuilding::tick() {
    const Ptr<MapBuildNode>& building = buildInfo();
    if (!building) return;
    // Passing the server's clock, not the device's, keeps the growth in step with the times in the
    // record.
    GrowBars(*building, LoginService::GetInstance()->ServerTimeInt32());
}

void GalaxyObjectPersonalBuilding::onClick() {
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    if (!buildInfo() || _draging || (camera && camera->zooming())) return;
    // With Shift held, a tap moves the camera and leaves the menu closed.
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    GalaxyPersonalBuildingView::Create(buildInfo(), GetNode()->Position());
}

} // namespace zen
