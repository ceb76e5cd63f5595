#include "galaxy/objects/GalaxyObjectStar.h"

#include "alliance/scene/SpaceBuildingRangeUtil.h"

#include "base/Log.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/MiningEffect.h"
#include "galaxy/interface/GalaxySourceView.h"
#include "galaxy/interface/GalaxyStarView.h"
#include "galaxy/objects/GalaxyCircle.h"
#include "galaxy/objects/GalaxySolarStormEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/model/GalaxyStoryService.h"
#include "map/model/PositionUtil.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "map/tables/GalaxyTables.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "pve/tables/StoryGalaxyConfProxy.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/SetStarWithServerBoom.h"
#include "startup/ABLoader.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/tables/TutoSunABProxy.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/helpers/OutLineScale.h"
#include "ui/sky/ChangSkyBoxColor.h"
#include "ui/text/TText.h"

#include <glm/gtc/noise.hpp>

namespace zen {
namespace {

enum Kind { kSun = 1, kPlanet = 2, kBelt = 3, kResourcePlanet = 4, kStoryStar = 5, kPvPSun = 6 };
/// The story core whose touch opens the star menu rather than the resource menu.
constexpr int kStarMenuCore = 9;
enum SunKind { kColoured = 1, kBlackHole = 2, kPulsar = 3, kInstanceSun = 4 };

constexpr float kLaterRefresh = 0.15f;
/// The mark of a waiting find is this part of the planet's radius.
constexpr float kDetectEffectScale = 0.125f;
/// The largest coloured sun that has a model.
constexpr float kLargestSun = 150;
/// The instance planet that has burnt out shows this model.
constexpr int kBurntPlanet = 4;
constexpr int kBurntStatus = 4;
/// The instance galaxy whose sun carries a special model over it.
constexpr int kSpecialInstanceGalaxy = 12609;
constexpr float kNoiseScale = 0.001f;
constexpr const char* kTestModel = "star_01";
constexpr const char* kFallbackSun = "Sun_4_160";
constexpr int kExploredPlanet = 2;
constexpr int kExploring = 7;
/// The galaxy buff whose end a sun counts down.
constexpr int kStormBuff = 1101;
/// How far below the body's edge its label sits, in the near and the far view.
constexpr float kNearLabelGap = 12;
constexpr float kFarLabelGap = 15;
/// How fast a far label catches up with the body when the camera moves.
constexpr float kLabelFollow = 30;

bool IsSun(const StarVO& row) { return row.type == kSun; }

Ptr<MapSysInfo> ShownSystem() {
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    return shown && InfluenceService::HasInstance() ? InfluenceService::GetInstance()->GetMapSysInfo(shown->name())
                                                    : nullptr;
}

bool InRadar(const Ptr<MapSysInfo>& system) { return RadarService::GetInstance()->IsInRadar(system); }

} // namespace

void GalaxyObjectStar::Describe(Type<GalaxyObjectStar>& type) {
    type.Field("starGraphics", &GalaxyObjectStar::starGraphics)
        .Field("sunGraphicsType_1_1", &GalaxyObjectStar::sunGraphicsType_1_1)
        .Field("sunGraphicsType_1_2", &GalaxyObjectStar::sunGraphicsType_1_2)
        .Field("sunGraphicsType_1_3", &GalaxyObjectStar::sunGraphicsType_1_3)
        .Field("sunGraphicsType_1_4", &GalaxyObjectStar::sunGraphicsType_1_4)
        .Field("sunGraphicsType_2", &GalaxyObjectStar::sunGraphicsType_2)
        .Field("sunGraphicsType_3", &GalaxyObjectStar::sunGraphicsType_3)
        .Field("sunGraphicsType_5", &GalaxyObjectStar::sunGraphicsType_5)
        .Field("sunGraphicsType_6", &GalaxyObjectStar::sunGraphicsType_6)
        .Field("PveSunGraphics", &GalaxyObjectStar::PveSunGraphics)
        .Field("PveSpecialGraphics", &GalaxyObjectStar::PveSpecialGraphics)
        .Field("TestStar", &GalaxyObjectStar::TestStar)
        .Field("ScoutGalaxyEff", &GalaxyObjectStar::ScoutGalaxyEff)
        .Field("m_CirclePrefab", &GalaxyObjectStar::m_CirclePrefab)
        .Field("nameTxt", &GalaxyObjectStar::nameTxt)
        .Field("PressTxt", &GalaxyObjectStar::PressTxt)
        .Field("PressObj", &GalaxyObjectStar::PressObj)
        .Field("exploredColor", &GalaxyObjectStar::exploredColor)
        .Field("unExploredColor", &GalaxyObjectStar::unExploredColor)
        .Field("pressColor", &GalaxyObjectStar::pressColor)
        .Field("TimeTextObj", &GalaxyObjectStar::TimeTextObj)
        .Field("m_TimeText", &GalaxyObjectStar::m_TimeText)
        .Field("m_SaFenText", &GalaxyObjectStar::m_SaFenText)
        .Field("farSprtieSource", &GalaxyObjectStar::farSprtieSource)
        .Field("farSprtieEnergy", &GalaxyObjectStar::farSprtieEnergy)
        .Field("farRuinSprite", &GalaxyObjectStar::farRuinSprite)
        .Field("miningEffectPrefab", &GalaxyObjectStar::miningEffectPrefab)
        .Field("exploreEffectPrefab", &GalaxyObjectStar::exploreEffectPrefab)
        .Handler("onBeginDrag", &GalaxyObjectStar::onBeginDrag)
        .Handler("onMouseDown", &GalaxyObjectStar::onMouseDown)
        .Handler("OnRefreshBuff", &GalaxyObjectStar::OnRefreshBuff)
        .Handler("OnRefreshName", &GalaxyObjectStar::OnRefreshName);
}

void GalaxyObjectStar::setData(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& galaxy) {
    _svo = star;
    _gvo = galaxy;
    Reschedule(kLaterRefresh, &GalaxyObjectStar::setserverboom);
}

void GalaxyObjectStar::setserverboom() {
    if (const Ref<SetStarWithServerBoom> boom = GetComponent<SetStarWithServerBoom>()) boom->SetData();
}

Ptr<Position> GalaxyObjectStar::GetPosition() const {
    auto position = New<Position>();
    if (!_svo) return position;
    position->k = _svo->k;
    // The shown galaxy's index: a zone's layout does not know which galaxy of this star cloud shows it.
    position->s = GalaxyCreator::S();
    position->x = _svo->x;
    position->y = _svo->z;
    return position;
}

bool GalaxyObjectStar::isTutoGalaxy() {
    const auto home = LoginService::GetInstance()->UserPosition();
    return home && HexNameAndIndexUtil::getNameByIndex(home->s) == "-1_-1";
}

bool GalaxyObjectStar::inInstanceGalaxy() const { return nodp && nodp->isInstanceNode(GalaxyCreator::S()); }

void GalaxyObjectStar::OnStart() {
    initUI();
    m_ChangSkyBoxColor = GetComponent<ChangSkyBoxColor>();
    if (!nodp) nodp = NodeProxy::getProxyByK(NodeProxy::K());
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectStar::OnEnable() {
    if (!nodp) nodp = NodeProxy::getProxyByK(NodeProxy::K());
    InfluenceService::GetInstance()->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                            {this, &GalaxyObjectStar::onStarCloudChange});
    InstanceEventService::GetInstance()->Listen(InstanceEventService::PVE_STAR_CHANGE,
                                                {this, &GalaxyObjectStar::OnChangeStarMod});
    if (inInstanceGalaxy()) {
        InstanceMissionService::GetInstance()->Listen(InstanceMissionService::OnMissionAward,
                                                      {this, &GalaxyObjectStar::OnInstanceMission});
    }
    const auto map = GalaxyService::GetInstance();
    map->Listen(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyObjectStar::onMapInfoChange});
    map->Listen(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, {this, &GalaxyObjectStar::onArmyChange});
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_OUT_ARMY_CHANGE, {this, &GalaxyObjectStar::onArmyChange});
    GalaxyStoryService::GetInstance()->Listen(GalaxyStoryService::NOTICE_INSTANCE_SRC_CHANGE,
                                              {this, &GalaxyObjectStar::onMapInfoChange});
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_CHANGE, {this, &GalaxyObjectStar::OnDetectChanged});
}

void GalaxyObjectStar::onMapInfoChange(TEvent&) {
    Reschedule(1, &GalaxyObjectStar::refreshIsSource);
    if (const auto ranges = GetNode()->GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All)) {
        ranges->CoverRange = ParamConfProxy::GetInstance()->GetParam<int>("star_range");
        ranges->UpdateMesh();
    }
}

void GalaxyObjectStar::OnDisable() {
    if (const auto detect = DetectService::Existing()) {
        detect->RemoveEventListener(DetectService::ON_DETECT_CHANGE, {this, &GalaxyObjectStar::OnDetectChanged});
    }
    if (const auto influence = InfluenceService::Existing()) {
        influence->RemoveEventListener(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                       {this, &GalaxyObjectStar::onStarCloudChange});
    }
    if (const auto events = InstanceEventService::Existing()) {
        events->RemoveEventListener(InstanceEventService::PVE_STAR_CHANGE, {this, &GalaxyObjectStar::OnChangeStarMod});
    }
    if (const auto missions = InstanceMissionService::Existing()) {
        missions->RemoveEventListener(InstanceMissionService::OnMissionAward,
                                      {this, &GalaxyObjectStar::OnInstanceMission});
    }
    if (const auto radar = RadarService::Existing()) {
        radar->RemoveEventListener(RadarService::RSP_SCOUT_SUCCESS, {this, &GalaxyObjectStar::ScoutGalaxySuccess});
    }
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyObjectStar::onMapInfoChange});
        map->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE, {this, &GalaxyObjectStar::onArmyChange});
    }
    if (const auto army = ArmyService::Existing()) {
        army->RemoveEventListener(ArmyService::ON_MY_OUT_ARMY_CHANGE, {this, &GalaxyObjectStar::onArmyChange});
    }
    if (const auto story = GalaxyStoryService::Existing()) {
        story->RemoveEventListener(GalaxyStoryService::NOTICE_INSTANCE_SRC_CHANGE,
                                   {this, &GalaxyObjectStar::onMapInfoChange});
    }
}

void GalaxyObjectStar::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    if (Input::WasPointerReleased()) _draging = false;
}

GalaxyObjectStar::ModelChoice GalaxyObjectStar::chooseModel(const StarVO& layout) const {
    // A new player's tutorial galaxy may show its sun in the look that the remote configuration picks.
    StarVO row = layout;
    if (row.type == kSun) {
        if (const Ptr<TutoSunABVO> look = TutoSunABProxy::NewPlayerLook()) {
            row.subType = look->SunType;
            row.color = look->SunColor;
            row.radius = static_cast<float>(look->SunSacle);
        }
    }
    const float radius = row.radius;
    switch (row.type) {
    case kSun:
        switch (row.subType) {
        case kColoured: {
            if (radius > kLargestSun) Fail("太阳尺寸错误 _svo.radius ： {}", radius);
            const List<std::string>* list = radius <= 100   ? &sunGraphicsType_1_4
                                            : radius <= 110 ? &sunGraphicsType_1_3
                                            : radius <= 125 ? &sunGraphicsType_1_2
                                                            : &sunGraphicsType_1_1;
            const int index = row.color - 1;
            if (index < 0 || index >= list->Count()) Fail("List index {} is out of range", index);
            if ((*list)[index].empty()) {
                Fail("没找到太阳- _svo.radius ： {} - _svo.color : {}", radius, row.color);
            }
            return {list, index};
        }
        case kBlackHole: return {&sunGraphicsType_2, 0};
        case kPulsar: return {&sunGraphicsType_3, radius >= 110 ? 1 : 0};
        case kInstanceSun: return {&PveSunGraphics, row.param - 1};
        default: return {};
        }
    case kPlanet:
        if (m_PvePlanet && m_PvePlanet->status == kBurntStatus) return {&starGraphics, kBurntPlanet};
        return {&starGraphics, row.param - 1};
    case kResourcePlanet: return {&starGraphics, row.param <= 0 ? 0 : row.param - 1};
    case kStoryStar: return {&sunGraphicsType_5, row.param - 1};
    case kPvPSun: return {&sunGraphicsType_6, row.param - 1};
    default: return {};
    }
}

std::string GalaxyObjectStar::modelName(const StarVO& row) const {
    const ModelChoice choice = chooseModel(row);
    if (!choice.list || choice.list->Empty()) return "";
    int index = choice.index;
    if (index < 0 || index >= choice.list->Count()) {
        // The same place always gets the same model.
        const float noise = (glm::perlin(glm::vec2(row.x * kNoiseScale, row.z * kNoiseScale)) + 1) / 2;
        index = int(noise * 1000) % choice.list->Count();
    }
    if (TestStar != 0) return kTestModel;
    const std::string& name = (*choice.list)[index];
    return name.empty() ? kFallbackSun : name;
}

Ref<Node> GalaxyObjectStar::getStarGraphic() {
    m_MapSysInfo = ShownSystem();
    if (IsSun(*_svo)) {
        RadarService::GetInstance()->Listen(RadarService::RSP_SCOUT_SUCCESS,
                                            {this, &GalaxyObjectStar::ScoutGalaxySuccess});
    }
    if (_svo->type == kPlanet && inInstanceGalaxy()) {
        m_PvePlanet = InstanceEventService::GetInstance()->GetPvePlanetBySAndIndex(GalaxyCreator::S(), _svo->index);
    }
    const std::string name = modelName(*_svo);
    if (name.empty()) return {};
    const bool builtIn = chooseModel(*_svo).list == &starGraphics || TestStar != 0;
    const Ptr<Template> model =
        builtIn ? Template::Load("stars/" + ToLower(name))
                : ABLoader::loadAsset<Template>(name, "galaxy/bundle_galaxy_planets_" + ToLower(name));
    return model ? model->Instantiate() : Ref<Node>();
}

void GalaxyObjectStar::refreshView() {
    _needRefresh = false;
    if (!_svo) return;
    GetNode()->SetPosition({_svo->x, kStarPlane, _svo->z});
    const Ref<Node> model = getStarGraphic();
    if (!model) return;
    if (!_orgCollider) _orgCollider = model->GetComponentInChildren<SphereCollider>(Search::All);
    setSkyBox();
    const Ref<Node> graphic = GetNode()->Find("graphic");
    if (graphic) {
        if (const Ref<Node> old = graphic->Find("star")) old->Destroy();
        model->SetParent(graphic, Keep::Local);
    } else {
        model->SetParent(GetNode(), Keep::Local);
    }
    model->SetLocalPosition(Vec3(0));
    model->SetName("star");
    model->SetTag("GalaxyStar");
    if (IsSun(*_svo) && inInstanceGalaxy() && GalaxyCreator::S() == kSpecialInstanceGalaxy &&
        !PveSpecialGraphics.Empty()) {
        const std::string& special = PveSpecialGraphics[0];
        if (const auto extra = ABLoader::loadAsset<Template>(special, "galaxy/bundle_galaxy_pve_" + ToLower(special)))
            extra->Instantiate()->SetParent(model, Keep::World);
    }
    if ((_svo->type == kPlanet || _svo->type == kResourcePlanet) && _orgCollider) {
        // The body's touch sphere spans its radius in the world.
        const float half = _orgCollider->WorldBounds().Extents().x;
        if (half > 0) model->SetLocalScale(Vec3(_svo->radius) / half * model->LocalScale().x);
        _scale = model->LocalScale().x;
        if (const auto outline = model->GetComponentInChildren<OutLineScale>(Search::All)) outline->setScale(_scale);
        refreshBiggerCollider();
    }
    createCircles();
    refreshIsSource();
    refreshIsExplore();
    if (const auto manager = RefreshGalaxyObjectManager::GetInstance()) {
        manager->addStarObject(GetNode(), PositionUtil::getStr(GetPosition()));
    }
    if (_svo->type == kStoryStar) {
        const Ptr<StoryGalaxyVO> story = StoryGalaxyConfProxy::GetInstance()->current();
        const bool touchable = story && story->coretype != 0 && _svo->x == 0 && _svo->z == 0;
        const Ref<Node> look = GetNode()->Find("graphic");
        if (const auto collider = look ? look->GetComponentInChildren<GalaxyColliderControl>(Search::All) : nullptr) {
            collider->SetEnabled(touchable);
        }
    }
    if (IsSun(*_svo)) Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshBuff);
    OnRefreshDetect();
}

void GalaxyObjectStar::refreshBiggerCollider() {
    if (!_orgCollider) return;
    if (!_biggerCollider) _biggerCollider = _orgCollider->GetNode()->AddComponent<SphereCollider>();
    const float share = ParamConfProxy::GetInstance()->GetParam<float>("starClickScale");
    _biggerCollider->SetRadius(share * _orgCollider->Radius());
}

void GalaxyObjectStar::setColliderEnable(bool enabled) {
    if (_orgCollider) _orgCollider->SetEnabled(enabled);
    if (_biggerCollider) _biggerCollider->SetEnabled(enabled);
}

void GalaxyObjectStar::Set_orgCollider() {
    _orgCollider = {};
    _biggerCollider = {};
}

void GalaxyObjectStar::createCircles() {
    for (const Ref<GalaxyCircle>& circle : GetNode()->GetComponentsInChildren<GalaxyCircle>(Search::All)) {
        circle->GetNode()->Destroy();
    }
    if (!m_CirclePrefab || !_gvo) return;
    for (const Ptr<StarVO>& row : _gvo->starList) {
        if (row->type == kBelt || row->type == 0) continue;
        // A sun rings everything that circles the centre, itself included; any other body rings its moons.
        const bool ringed = IsSun(*_svo) ? row->parent == 0 : row->parent == _svo->id;
        if (!ringed) continue;
        const Ref<Node> ring = m_CirclePrefab->Instantiate(GetNode());
        ring->SetLocalPosition(Vec3(0));
        if (const auto circle = ring->GetComponent<GalaxyCircle>()) {
            circle->radius = glm::distance(row->position(), _svo->position());
        }
    }
}

void GalaxyObjectStar::setSkyBox() {
    if (!m_SkyBoxCamera) m_SkyBoxCamera = Scene::Find("SkyBoxCamera");
    if (!m_ChangSkyBoxColor || !m_SkyBoxCamera || !_svo) return;
    const Ptr<MapSysInfo> system = ShownSystem();
    if (_svo->type == kPvPSun) return m_ChangSkyBoxColor->changeColor(m_SkyBoxCamera, _svo->color - 1, true);
    if (!IsSun(*_svo)) return;
    applySky(_svo->subType, _svo->color, system);
}

void GalaxyObjectStar::applySky(int subType, int color, const Ptr<MapSysInfo>& system) {
    const bool inRadar = InRadar(system);
    switch (subType) {
    case kColoured:
        if (inRadar || isTutoGalaxy()) return m_ChangSkyBoxColor->changeColor(m_SkyBoxCamera, color - 1, false);
        return m_ChangSkyBoxColor->ChangeColorOutRadar(m_SkyBoxCamera);
    case kBlackHole:
        return inRadar ? m_ChangSkyBoxColor->changeBlackHoleColor(m_SkyBoxCamera)
                       : m_ChangSkyBoxColor->ChangeColorOutRadar(m_SkyBoxCamera);
    case kPulsar:
        return inRadar ? m_ChangSkyBoxColor->changePulsarColor(m_SkyBoxCamera)
                       : m_ChangSkyBoxColor->ChangeColorOutRadar(m_SkyBoxCamera);
    case kInstanceSun:
        return inRadar ? m_ChangSkyBoxColor->changeColor(m_SkyBoxCamera, color - 1, false, true)
                       : m_ChangSkyBoxColor->ChangeColorOutRadar(m_SkyBoxCamera);
    default: return;
    }
}

void GalaxyObjectStar::recolourSky(int subType, int color) {
    if (!m_ChangSkyBoxColor || !m_SkyBoxCamera) return;
    if (subType == kColoured || subType == kInstanceSun)
        m_ChangSkyBoxColor->changeColor(m_SkyBoxCamera, color - 1, false);
    if (subType == kBlackHole) m_ChangSkyBoxColor->changeBlackHoleColor(m_SkyBoxCamera);
    if (subType == kPulsar) m_ChangSkyBoxColor->changePulsarColor(m_SkyBoxCamera);
}

void GalaxyObjectStar::scoutEffect() {
    if (const Ref<Node> ui = Scene::Find("UICamera"); ui && ScoutGalaxyEff) ScoutGalaxyEff->Instantiate(ui);
}

void GalaxyObjectStar::ScoutGalaxySuccess(TEvent& event) {
    m_MapSysInfo = ShownSystem();
    const auto scout = event.Data().As<CmdRspScout>();
    if (!scout || scout->type != 0 || !m_SkyBoxCamera || !Scene::Find("UICamera") || !m_MapSysInfo) return;
    scoutEffect();
    if (IsSun(*_svo)) recolourSky(_svo->subType, _svo->color);
}

void GalaxyObjectStar::OnInstanceMission(TEvent& event) {
    if (!inInstanceGalaxy() || !_svo) return;
    const auto award = event.Data().As<CmdRspPveMissionAward>();
    const auto row = InstanceGalaxyProxy::GetInstance()->FindDataVO(GalaxyCreator::S());
    if (!award || !row || award->mission_id != row->OpenRadarMissionID || !Scene::Find("UICamera")) return;
    scoutEffect();
    if (IsSun(*_svo) && m_SkyBoxCamera) recolourSky(_svo->subType, _svo->color);
}

void GalaxyObjectStar::OnChangeStarMod(TEvent&) {
    if (!_svo || _svo->type != kPlanet || !inInstanceGalaxy()) return;
    m_PvePlanet = InstanceEventService::GetInstance()->GetPvePlanetBySAndIndex(GalaxyCreator::S(), _svo->index);
    if (!m_PvePlanet) return;
    OnRefreshName();
    if (m_PvePlanet->status == kBurntStatus) {
        Set_orgCollider();
        _needRefresh = true;
    }
}

void GalaxyObjectStar::onStarCloudChange(TEvent&) {
    refreshIsExplore();
    if (IsPressTime) Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshName);
    m_MapSysInfo = ShownSystem();
    if (m_MapSysInfo && _svo && IsSun(*_svo)) Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshBuff);
}

void GalaxyObjectStar::OnRefreshName() {
    _presscor.Stop();
    if (!_svo) return;
    n = _svo->name;
    if (n.empty() || (nodp && nodp->isPvPNode(GalaxyCreator::S()))) n = _gvo ? _gvo->sysName : "";
    if (!nameTxt) return;
    m_MapSysInfo = ShownSystem();
    const bool pressing =
        IsSun(*_svo) && m_MapSysInfo && m_MapSysInfo->build_union > 0 && InfluenceService::IsInPressTime(*m_MapSysInfo);
    if (pressing) {
        _presscor = StartTask(pressCountdown());
        nameTxt->SetText("");
        if (PressTxt) PressTxt->SetColor(pressColor);
        if (PressObj) PressObj->SetActive(true);
        IsPressTime = true;
    } else {
        const bool explored = (m_PvePlanet && m_PvePlanet->status == kExploredPlanet) ||
                              (DetectService::HasInstance() && DetectService::GetInstance()->IsInit() &&
                               DetectService::GetInstance()->HasDonePosition(GetPosition()));
        nameTxt->SetText(explored ? n + "\n" + LM::GetText("com@exploredstar") : n);
        nameTxt->SetColor(explored ? exploredColor : unExploredColor);
        if (PressObj) PressObj->SetActive(false);
        IsPressTime = false;
    }
    nameTxt->GetNode()->SetPosition(GetNode()->Position() - Vec3(0, 0, _svo->radius / 2));
    _updateNameTxtCor.Stop();
    _updateNameTxtCor = StartTask(updateNameTxtPos());
}

Task GalaxyObjectStar::pressCountdown() {
    while (true) {
        const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
        if (!m_MapSysInfo || int64_t{m_MapSysInfo->col_time} <= now) {
            IsPressTime = false;
            if (PressObj) PressObj->SetActive(false);
            co_return;
        }
        if (PressTxt) PressTxt->SetText(n + "\n" + TimeUtil::GetTimeString(int64_t{m_MapSysInfo->col_time} - now));
        co_await Wait::Seconds(1);
    }
}

Task GalaxyObjectStar::updateNameTxtPos() {
    while (_svo && nameTxt) {
        co_await Wait::EndOfFrame();
        const Ref<Camera> cam = Camera::Main();
        if (!cam || !nameTxt) continue;
        // Below the body as the screen shows it, whichever way the camera looks.
        const Vec3 down = -glm::normalize(cam->GetNode()->Up());
        const Ref<GalaxySession> session = GalaxySession::GetInstance();
        const bool near = session && session->isNear();
        const Vec3 target = GetNode()->Position() + down * ((near ? kNearLabelGap : kFarLabelGap) + _svo->radius);
        const Ref<Node> label = nameTxt->GetNode();
        label->SetPosition(near ? target
                                : glm::mix(label->Position(), target, std::min(1.0f, Time::Delta() * kLabelFollow)));
        if (IsPressTime && PressObj) PressObj->SetActive(!near);
        nameTxt->SetEnabled(!near);
        if (m_TimeText) m_TimeText->SetEnabled(!near);
    }
}

void GalaxyObjectStar::OnRefreshBuff() {
    if (!_svo || !IsSun(*_svo)) return;
    const Ptr<SysBuffInfo> buff = m_PvePlanet    ? m_PvePlanet->buff_info
                                  : m_MapSysInfo ? m_MapSysInfo->buff_info
                                                 : nullptr;
    showStorm(m_BuffStormObject, "Galaxy_Solar_Storm_Effect", buff);
}

void GalaxyObjectStar::showStorm(Ref<Node>& storm, const std::string& name, const Ptr<SysBuffInfo>& buff) {
    const bool shows = buff && InRadar(m_MapSysInfo) && buff->buff_id != 0 &&
                       LoginService::GetInstance()->ServerTimeUInt32() < buff->end_time;
    if (!shows) {
        if (storm) storm->Destroy();
        storm = {};
        return;
    }
    if (!storm) {
        const auto look = ABLoader::loadAsset<Template>(name, "galaxy/galaxy_solar_storm_effect");
        if (!look) return;
        storm = look->Instantiate(GetNode());
    } else if (storm->ActiveSelf()) {
        return;
    } else {
        storm->SetActive(true);
    }
    if (const auto effect = storm->GetComponent<GalaxySolarStormEffect>()) effect->SetData(_gvo, _svo, buff);
}

void GalaxyObjectStar::onClick() {
    CP::Record("GalaxyObjectStar", "", "");
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    if (_draging || (camera && camera->zooming()) || !_svo) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    if (_svo->type == kStoryStar) {
        const Ptr<StoryGalaxyVO> story = StoryGalaxyConfProxy::GetInstance()->current();
        if (story && story->coretype == kStarMenuCore) {
            TutoSession::GetInstance()->CustomAnalytics("GalaxyObjectStar");
            GalaxyStarView::Create(_svo, _gvo, GetNode()->Position());
        } else if (const Ptr<MapSouceNode> node = story && story->coretype != 0 ? source() : nullptr) {
            GalaxySourceView::Create(node, GetNode()->Position());
        }
        return;
    }
    if (const Ptr<MapSouceNode> node = source()) {
        GalaxySourceView::Create(node, GetNode()->Position());
        return;
    }
    GalaxyStarView::Create(_svo, _gvo, GetNode()->Position());
}

// The marks of the body: resource, explore and detect.

void GalaxyObjectStar::initUI() {
    const auto label = GetComponent<GlobalCanvasDelegate>();
    const Ref<Node> view = label ? label->view() : GetNode()->Find("Panel");
    if (!view) return;
    const auto image = [&](std::string_view path) {
        const Ref<Node> found = view->Find(path);
        return found ? found->GetComponent<Image>() : Ref<Image>();
    };
    const auto text = [&](std::string_view path) {
        const Ref<Node> found = view->Find(path);
        return found ? found->GetComponent<TText>() : Ref<TText>();
    };
    const auto slider = [&](std::string_view path) {
        const Ref<Node> found = view->Find(path);
        return found ? found->GetComponent<Slider>() : Ref<Slider>();
    };
    m_pSmallIconImage = image("Image_SmallIcon");
    m_pCircle = image("circle");
    m_pMPanel = view->Find("Panel_M");
    m_pMIcon = image("Panel_M/Image");
    m_pMText = text("Panel_M/Text");
    m_pNPanel = view->Find("Panel_N");
    m_pNIcon = image("Panel_N/Image");
    m_pNText = text("Panel_N/Text");
    eventTrigger = view->Find("EventTrigger");
    m_bar = slider("Panel_M/ProgressBar");
    n_bar = slider("Panel_N/ProgressBar");
}

Ptr<MapSouceNode> GalaxyObjectStar::source() {
    if (!_svo || !_gvo) return nullptr;
    const Ptr<Position> here = GetPosition();
    if (_svo->type == kResourcePlanet) {
        for (const auto& [key, cell] : GalaxyService::GetInstance()->mapInfoDic()) {
            const Ptr<MapSouceNode>& node = cell ? cell->sourceInfo() : nullptr;
            if (node && node->position && node->position->x == _svo->x && node->position->y == _svo->z &&
                node->position->s == here->s && node->position->k == here->k)
                return node;
        }
    }
    const bool story = _svo->type == kStoryStar || (_svo->type == kResourcePlanet && isTutoGalaxy());
    const auto login = LoginService::GetInstance();
    const auto& instance = login->Home() ? login->Home()->instance_monster : nullptr;
    if (!story || !instance) return nullptr;
    const Ptr<InstanceSrcInfo> own = instance->source_info.Find([&](const Ptr<InstanceSrcInfo>& info) {
        return info->pos && info->pos->x == _svo->x && info->pos->y == _svo->z;
    });
    if (!own) return nullptr;
    _taskSource = Share(MapSouceNode{.position = own->pos,
                                     .type = own->type,
                                     .status = own->from_monster_id != 0 ? 4 : own->status,
                                     .id = own->getspeed > 0 ? login->UID() : 0,
                                     .leftnum = own->left_num,
                                     .begintime = own->begin_time,
                                     .getspeed = own->getspeed,
                                     .from_monster_id = own->from_monster_id});
    return _taskSource;
}

void GalaxyObjectStar::showSourceParts(bool shown) {
    for (const Ref<Node>& part : {m_pMPanel, m_pNPanel, eventTrigger}) {
        if (part) part->SetActive(shown);
    }
    for (const Ref<Image>& part : {m_pSmallIconImage, m_pCircle}) {
        if (part) part->GetNode()->SetActive(shown);
    }
}

void GalaxyObjectStar::refreshIsSource() {
    if (!_started) return;
    _soureCor.Stop();
    const Ptr<MapSouceNode> node = source();
    showSourceParts(bool(node));
    if (node) {
        const Ptr<GalaxySourceVO> row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
        if (!row) Log::Error("can't find MapSourceNode's type {}", node->type);
        if (row) {
            const std::string path = ResourceUtil::GetResourceFlatIconStr(static_cast<ResourceEnum>(row->resType));
            Ptr<Picture> picture = spriteDic.GetOr(path);
            if (!picture) {
                picture = TResources::LoadSprite(path, "png");
                if (picture) spriteDic.Set(path, picture);
            }
            for (const Ref<Image>& icon : {m_pMIcon, m_pNIcon}) {
                if (icon) icon->SetPicture(picture);
            }
            if (m_pSmallIconImage) {
                m_pSmallIconImage->SetPicture(row->isRuins        ? farRuinSprite
                                              : row->resType == 1 ? farSprtieEnergy
                                                                  : farSprtieSource);
            }
        }
        if (m_pCircle) m_pCircle->GetNode()->SetActive(node->id != 0);
        refreshIconColor();
        Reschedule(1, &GalaxyObjectStar::refreshIconColor);
        for (const Ref<TText>& text : {m_pMText, m_pNText}) {
            if (text) text->SetText(LM::GetFormat(node->leftnum));
        }
        _soureCor = StartTask(sourceCountdown());
    }
    if (miningEffect) miningEffect->Destroy();
    miningEffect = {};
    if (node && node->status == 1 && miningEffectPrefab) {
        miningEffect = miningEffectPrefab->Instantiate();
        miningEffect->SetParent(GetNode(), Keep::World);
        if (const auto beam = miningEffect->GetComponent<MiningEffect>()) {
            beam->radius = _svo->radius;
            beam->targetPos = GetNode()->Position();
        }
    }
}

void GalaxyObjectStar::paintSource(const Color& color) {
    for (const Ref<Image>& part : {m_pSmallIconImage, m_pCircle}) {
        if (part) part->SetColor(color);
    }
}

void GalaxyObjectStar::refreshIconColor() {
    const Ptr<MapSouceNode> node = source();
    if (!node) return;
    if (node->id == LoginService::GetInstance()->UID()) return paintSource(GalaxyColor::selfColor);
    const Ptr<ArmyShowInfo> fleet =
        GalaxyService::GetInstance()->getArmyInfoByIndex(fmt::format("{}_{}", node->id, node->armyinst));
    if (!fleet) return paintSource(Color::White());
    paintSource(fleet->ani_param > 0
                    ? GalaxyColor::monsterColor
                    : GalaxyColor::GetColor(fleet->id, fleet->union_id, node->position ? *node->position : Position{},
                                            fleet->base_k));
}

Task GalaxyObjectStar::sourceCountdown() {
    while (true) {
        if (const Ptr<MapSouceNode> node = source()) {
            const int32_t now = static_cast<int32_t>(LoginService::GetInstance()->ServerTimeUInt32());
            const int32_t mined = node->getspeed * (now - node->begintime);
            const int left =
                std::max(0, static_cast<int>(static_cast<float>(node->leftnum) + static_cast<float>(mined) / -3600.0f));
            for (const Ref<TText>& text : {m_pMText, m_pNText}) {
                if (text) text->SetText(LM::GetFormat(left));
            }
            for (const Ref<Slider>& bar : {m_bar, n_bar}) {
                if (bar) bar->GetNode()->SetActive(false);
            }
            const Ptr<GalaxySourceVO> row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
            if (row && row->isRuins) {
                // A ruin shows what it holds, and how far its gathering has come.
                for (const Ref<TText>& text : {m_pMText, m_pNText}) {
                    if (text) text->SetText(std::to_string(node->leftnum));
                }
                const float done = static_cast<float>(now - node->begintime) / static_cast<float>(node->getspeed);
                for (const Ref<Slider>& bar : {m_bar, n_bar}) {
                    if (!bar) continue;
                    bar->SetFraction(done);
                    bar->GetNode()->SetActive(node->status == 1);
                }
            }
        }
        co_await Wait::Seconds(1);
    }
}

bool GalaxyObjectStar::isExplore() const {
    if (!_svo) return false;
    const auto login = LoginService::GetInstance();
    const auto& army = login->Home() ? login->Home()->army_info : nullptr;
    if (army) {
        const bool exploring = army->out_army_list.Any([&](const Ptr<ArmyInfo>& fleet) {
            const auto& show = fleet->show_info;
            const auto& at = show ? show->refer_pos : nullptr;
            return show && show->status == kExploring && at && at->x == _svo->x && at->y == _svo->z &&
                   at->s == GalaxyCreator::S() && at->k == NodeProxy::K();
        });
        if (exploring) return true;
    }
    const Ptr<MapSysInfo> system = ShownSystem();
    if (!system || !_gvo) return false;
    const int position = _gvo->starList.FindIndex([&](const Ptr<StarVO>& row) { return row->id == _svo->id; });
    if (position < 0) return false;
    const int bit = (position + 1) % 32;
    return (static_cast<uint32_t>(system->explore_id) >> bit & 1u) != 0;
}

Ptr<ArmyShowInfo> GalaxyObjectStar::getExploreArmy() const {
    if (!_svo) return nullptr;
    for (const auto& [index, fleet] : GalaxyService::GetInstance()->CurrentGalaxyArmyDictionary()) {
        if (fleet && fleet->status == kExploring && fleet->refer_pos && fleet->refer_pos->x == _svo->x &&
            fleet->refer_pos->y == _svo->z)
            return fleet;
    }
    return nullptr;
}

void GalaxyObjectStar::refreshIsExplore() {
    if (!_svo) return;
    const bool explored = isExplore();
    if (exploreEffect && !explored) {
        exploreEffect->Destroy();
        exploreEffect = {};
    } else if (!exploreEffect && explored && exploreEffectPrefab) {
        exploreEffect = exploreEffectPrefab->Instantiate(GetNode());
        exploreEffect->SetLocalPosition(Vec3(0));
        // Particles grow with their node: the mark spans the body as its model does.
        if (_orgCollider) exploreEffect->SetLocalScale(exploreEffect->LocalScale() * _scale);
    }
    m_ExplorerArmy = getExploreArmy();
    if (exploreEffect && m_ExplorerArmy) {
        const Color color = GalaxyColor::GetColor(m_ExplorerArmy->id, m_ExplorerArmy->union_id, *GetPosition(), 0);
        if (const auto effect = exploreEffect->GetComponentInChildren<GalaxyExploreEffect>(Search::All))
            effect->ChangeEffectColor(color.r, color.g, color.b, 0.5f);
    }
    if (m_ExplorerArmy && m_ExplorerArmy->id == LoginService::GetInstance()->UID()) {
        if (TimeTextObj) TimeTextObj->SetActive(true);
        _exploreTimeCor.Stop();
        _exploreTimeCor = StartTask(exploreTimeCountdown());
    } else if (_exploreTimeCor.IsRunning()) {
        if (TimeTextObj) TimeTextObj->SetActive(false);
        _exploreTimeCor.Stop();
        _exploreTimeCor = {};
    }
    if (m_SaFenText) {
        const Ptr<SysBuffInfo> buff = m_MapSysInfo ? m_MapSysInfo->buff_info : nullptr;
        const bool storm = IsSun(*_svo) && buff && buff->buff_id == kStormBuff &&
                           int64_t{buff->end_time} > LoginService::GetInstance()->ServerTimeInt64();
        m_SaFenText->GetNode()->SetActive(storm);
        if (storm) {
            _SaFenCor.Stop();
            _SaFenCor = StartTask(saFenCountdown());
        }
    }
    updateSkyboxByExplore();
}

Task GalaxyObjectStar::exploreTimeCountdown() {
    while (true) {
        const int64_t left = m_ExplorerArmy ? ProgressUpdateManager::GetLeftTime(m_ExplorerArmy) : 0;
        if (left <= 0) {
            if (TimeTextObj) TimeTextObj->SetActive(false);
            _exploreTimeCor = {};
            co_return;
        }
        if (m_TimeText) m_TimeText->SetText("\n" + TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

Task GalaxyObjectStar::saFenCountdown() {
    while (true) {
        const Ptr<MapSysInfo> system = ShownSystem();
        const Ptr<SysBuffInfo> buff = system ? system->buff_info : nullptr;
        const int64_t left =
            buff ? int64_t{buff->end_time} - LoginService::GetInstance()->ServerTimeInt64() : int64_t{0};
        if (left <= 0) {
            if (m_SaFenText) m_SaFenText->GetNode()->SetActive(false);
            co_return;
        }
        if (m_SaFenText) m_SaFenText->SetText("\n" + TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void GalaxyObjectStar::updateSkyboxByExplore() {
    m_MapSysInfo = ShownSystem();
    if (!m_MapSysInfo || !_svo || !IsSun(*_svo)) return;
    if (!m_SkyBoxCamera) m_SkyBoxCamera = Scene::Find("SkyBoxCamera");
    if (!m_ChangSkyBoxColor || !m_SkyBoxCamera) return;
    applySky(_svo->subType, _svo->color, m_MapSysInfo);
}

void GalaxyObjectStar::OnDetectChanged() {
    RemoveDetectMarks();
    Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshDetect);
}

void GalaxyObjectStar::RemoveDetectMarks() {
    for (Ref<Node>* mark : {&m_DetectEffectObject, &m_DetectEffectNearObject}) {
        if (*mark) (*mark)->Destroy();
        *mark = {};
    }
}

void GalaxyObjectStar::OnRefreshDetect() {
    const auto detect = DetectService::Existing();
    const bool waiting = _svo && _gvo && detect && detect->IsInit() && detect->HasUndonePosition(GetPosition());
    if (waiting) {
        const auto mark = [this](Ref<Node>& object, const char* name) {
            if (object) return;
            const auto effect = ABLoader::loadAsset<Template>(name, "galaxy/galaxy_exploration_effect");
            if (effect) object = effect->Instantiate(GetNode());
        };
        const bool placed = !m_DetectEffectObject;
        mark(m_DetectEffectObject, "Galaxy_Exploration_Effect");
        mark(m_DetectEffectNearObject, "Galaxy_Exploration_Effect_Near");
        if (placed && m_DetectEffectObject)
            m_DetectEffectObject->SetLocalScale(Vec3(_svo->radius * kDetectEffectScale));
    } else {
        RemoveDetectMarks();
    }
    Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshName);
}

} // namespace zen
