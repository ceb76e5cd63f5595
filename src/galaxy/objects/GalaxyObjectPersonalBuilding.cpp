#include "galaxy/objects/GalaxyObjectPersonalBuilding.h"

#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fight/GalaxyObjectBuildingFight.h"
#include "galaxy/interface/GalaxyPersonalBuildingView.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"

#include <algorithm>

namespace zen {
namespace {

constexpr int kComplete = 1;
constexpr float kTickEvery = 0.1f;

template <class T>
Ref<T> Part(const Node& node, std::string_view path) {
    const Ref<Node> found = node.Find(path);
    return found ? found->GetComponent<T>() : Ref<T>();
}

float Fraction(double part, double whole) { return whole <= 0 ? 0 : float(std::clamp(part / whole, 0.0, 1.0)); }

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
    const Node& node = *GetNode();
    m_pView = node.Find("Panel");
    m_pSmallIconImage = Part<Image>(node, "Panel/Image_SmallIcon");
    m_pMSlider = Part<Slider>(node, "Panel/Panel_M/Slider");
    m_pMSliderImage = Part<Image>(node, "Panel/Panel_M/Slider/Fill Area/Fill/Image");
    m_pMBuildingSlider = Part<Slider>(node, "Panel/Panel_M/Slider_Building");
    m_pMBuildingSliderImage = Part<Image>(node, "Panel/Panel_M/Slider_Building/Fill Area/Fill/Image");
    m_pNSlider = Part<Slider>(node, "Panel/Panel_N/Slider");
    m_pNSliderImage = Part<Image>(node, "Panel/Panel_N/Slider/Fill Area/Fill/Image");
    m_pNBuildingSlider = Part<Slider>(node, "Panel/Panel_N/Slider_Building");
    m_pNBuildingSliderImage = Part<Image>(node, "Panel/Panel_N/Slider_Building/Fill Area/Fill/Image");
    m_pUnionIcon = Part<UnionIcon>(node, "Panel/Panel_N/UnionIcon");
    m_pNText = Part<Label>(node, "Panel/Panel_N/Text");
    m_pSpaceBuildingRangeUtil = node.GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All);
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectPersonalBuilding::OnEnable() {
    GalaxyObjectBase::OnEnable();
    CallEvery(0, kTickEvery, &GalaxyObjectPersonalBuilding::tick);
}

void GalaxyObjectPersonalBuilding::OnDisable() { CancelCall(&GalaxyObjectPersonalBuilding::tick); }

void GalaxyObjectPersonalBuilding::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    if (Input::WasPointerReleased()) _draging = false;
}

void GalaxyObjectPersonalBuilding::refreshView() {
    _needRefresh = false;
    const Ptr<MapBuildNode> building = buildInfo();
    if (!building) return;
    const Position at = building->position ? *building->position : Position{};
    GetNode()->SetPosition({at.x, 0, at.y});
    const int relation = GalaxyColor::GetType(building->id, building->union_id, 0);
    if (m_pSmallIconImage && relation < m_BuildingSprites.Count())
        m_pSmallIconImage->SetPicture(m_BuildingSprites[relation]);
    const Color fill = GalaxyColor::GetIconColor(building->id, building->union_id, at);
    for (const Ref<Image>& image : {m_pMSliderImage, m_pMBuildingSliderImage, m_pNSliderImage, m_pNBuildingSliderImage})
        if (image) image->SetColor(fill);
    if (m_pUnionIcon) m_pUnionIcon->SetData(building->union_id);
    if (m_pNText) {
        m_pNText->SetText(building->unionname.empty() ? building->name : building->name + "\n" + building->unionname);
        m_pNText->SetColor(GalaxyColor::GetColor(building->id, building->union_id, at, 0));
    }
    for (const Ref<Slider>& bar : {m_pMBuildingSlider, m_pNBuildingSlider})
        if (bar) bar->GetNode()->SetActive(building->status != kComplete);
    if (const auto fight = GetComponent<GalaxyObjectBuildingFight>()) fight->onBuildingChange();
    if (const Ref<SpaceBuildingRangeUtil>& ranges = m_pSpaceBuildingRangeUtil) {
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id);
        ranges->CoverRange = row->CoverRange;
        ranges->AttackRange = row->AttackRange;
        ranges->TrapRange = row->TrapRange;
        ranges->ProtectRange = row->ProtectRange;
        ranges->UpdateMesh();
    }
    if (const auto effect = GetComponent<GalaxyBuildingEffect>()) effect->SetStatus(building->status);
}

void GalaxyObjectPersonalBuilding::tick() {
    const Ptr<MapBuildNode>& building = buildInfo();
    if (!building) return;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt32();
    const double grown = building->speed * 0.1 * double(now - int64_t(building->begin_time));
    if (building->status != kComplete) {
        const float progress = Fraction(grown + building->hp, building->max_hp);
        for (const Ref<Slider>& bar : {m_pMBuildingSlider, m_pNBuildingSlider})
            if (bar) bar->SetFraction(progress);
    }
    const float health = Fraction(grown + building->hp - building->hurt, building->max_hp);
    for (const Ref<Slider>& bar : {m_pMSlider, m_pNSlider})
        if (bar) bar->SetFraction(health);
}

void GalaxyObjectPersonalBuilding::onClick() {
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    if (!buildInfo() || _draging || (camera && camera->zooming())) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    GalaxyPersonalBuildingView::Create(buildInfo(), GetNode()->Position());
}

} // namespace zen
