/*
 * Shows one body of a galaxy layout, such as a sun, a planet or a story core, and keeps its model,
 * orbit rings, sky colour, label, storm and touch response in step with the map services. The
 * layout rows arrive through `setData`; `refreshView` then picks a template, hangs it under the
 * node as "star" and runs the steps that measure and mark it. Events listened to while the body is
 * enabled lead to smaller refreshes, several of them put off through `Reschedule`. The row `_svo`,
 * the system record `m_MapSysInfo` and the instance record `m_PvePlanet` are shared by these
 * steps, so a step that reads a record relies on an earlier one having stored it.
 */
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/objects/GalaxyObjectStarShared.h"

#include "alliance/scene/SpaceBuildingRangeUtil.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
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
#include "galaxy/interface/GalaxySourceView.h"
#include "galaxy/interface/GalaxyStarView.h"
#include "galaxy/objects/GalaxyCircle.h"
#include "galaxy/objects/GalaxySolarStormEffect.h"
#include "galaxy/objects/OutLineScale.h"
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
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/SetStarWithServerBoom.h"
#include "startup/ABLoader.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/tables/TutoSunABProxy.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/sky/ChangSkyBoxColor.h"
#include "ui/text/TText.h"

#include <glm/gtc/noise.hpp>

namespace zen {
using namespace galaxy_star;
namespace {

/// The story core whose touch opens the star menu rather than the resource menu.
constexpr int kStarMenuCore = 9;
// Values of a sun row's `subType`. `chooseModel` picks the model list by them and `applySky` the
// sky. Any other value yields no model, and `refreshView` then stops right after placing the node.
enum SunKind { kColoured = 1, kBlackHole = 2, kPulsar = 3, kInstanceSun = 4 };

/// The largest coloured sun that has a model.
constexpr float kLargestSun = 150;
/// The instance planet that has burnt out shows this model.
constexpr int kBurntPlanet = 4;
// A status of the instance planet's record. It has the same number as `kBurntPlanet`, but that one
// is an index into `starGraphics`, so the two must not be swapped.
constexpr int kBurntStatus = 4;
/// The instance galaxy whose sun carries a special model over it.
constexpr int kSpecialInstanceGalaxy = 12609;
// Brings world coordinates down before the noise is sampled. Perlin noise is 0 at whole-number
// points, so unscaled whole coordinates would all pick the same model; scaled, x = 250 is sampled
// at 0.25.
constexpr float kNoiseScale = 0.001f;
// Replaces the chosen model of a body while `TestStar` is not 0.
constexpr const char* kTestModel = "star_01";
// Stands in when the chosen list entry is empty.
constexpr const char* kFallbackSun = "Sun_4_160";
// The instance record's status that marks a planet's name as explored without asking
// `DetectService`.
constexpr int kExploredPlanet = 2;
/// How far below the body's edge its label sits, in the near and the far view.
constexpr float kNearLabelGap = 12;
constexpr float kFarLabelGap = 15;
/// How fast a far label catches up with the body when the camera moves.
constexpr float kLabelFollow = 30;

// Asked for both the sky and the storm, so the two follow the same rule about what lies within the
// player's radar.
bool InRadar(const Ptr<MapSysInfo>& system) { return RadarService::GetInstance()->IsInRadar(system); }

} // namespace

// Ties the members to the names under which they are looked up from outside, so renaming a string
// here breaks whatever refers to it, even though the code still compiles.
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
    // These may stay unset. `nameTxt`, `PressTxt` and `PressObj` are therefore tested before use
    // in the label code, and new code that touches them must do the same.
    type.Optional({"PressObj", "PressTxt", "TimeTextObj", "m_SaFenText", "m_TimeText", "nameTxt"});
}

// Only stores the rows; nothing is drawn until `refreshView` runs.
void GalaxyObjectStar::setData(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& galaxy) {
    _svo = star;
    _gvo = galaxy;
    Reschedule(kLaterRefresh, &GalaxyObjectStar::setserverboom);
}

void GalaxyObjectStar::setserverboom() {
    if (const Ref<SetStarWithServerBoom> boom = GetComponent<SetStarWithServerBoom>()) boom->SetData();
}

// Gives the body's map position. The layout's z becomes the position's y, because the map is a
// plane seen from above. Without a row the result is a default position, not null, so callers can
// use it without a test.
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

// Looks at where the player's home is, not at which galaxy is shown. `applySky` uses it to give a
// coloured sun its own sky even outside the radar.
bool GalaxyObjectStar::isTutoGalaxy() {
    const auto home = LoginService::GetInstance()->UserPosition();
    return home && HexNameAndIndexUtil::getNameByIndex(home->s) == "-1_-1";
}

// False as long as `nodp` is empty, which is why `OnEnable` fills `nodp` before it asks.
bool GalaxyObjectStar::inInstanceGalaxy() const { return nodp && nodp->isInstanceNode(GalaxyCreator::S()); }

// The marks, the sky component and the node proxy are fetched before the base class starts, so
// whatever that start sets going finds them filled.
void GalaxyObjectStar::OnStart() {
    initUI();
    m_ChangSkyBoxColor = GetComponent<ChangSkyBoxColor>();
    if (!nodp) nodp = NodeProxy::getProxyByK(NodeProxy::K());
    GalaxyObjectBase::OnStart();
}

// Each listener added here has its removal in `OnDisable`; a new one needs both halves, or the
// body would still be called while disabled.
void GalaxyObjectStar::OnEnable() {
    if (!nodp) nodp = NodeProxy::getProxyByK(NodeProxy::K());
    InfluenceService::GetInstance()->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                            {this, &GalaxyObjectStar::onStarCloudChange});
    InstanceEventService::GetInstance()->Listen(InstanceEventService::PVE_STAR_CHANGE,
                                                {this, &GalaxyObjectStar::OnChangeStarMod});
    // Only in an instance galaxy can a mission's award open the radar. `OnDisable` removes this
    // listener without the same test, so the removal does not depend on which galaxy is shown by
    // then.
    if (inInstanceGalaxy()) {
        InstanceMissionService::GetInstance()->Listen(InstanceMissionService::OnMissionAward,
                                                      {this, &GalaxyObjectStar::OnInstanceMission});
    }
    const auto map = GalaxyService::GetInstance();
    map->Listen(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyObjectStar::onMapInfoChange});
    // Whatever fleets changed, the star looks again: it takes the event without having their list copied out.
    map->Listen(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(), {this, &GalaxyObjectStar::onArmyChange});
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_OUT_ARMY_CHANGE, {this, &GalaxyObjectStar::onArmyChange});
    GalaxyStoryService::GetInstance()->Listen(GalaxyStoryService::NOTICE_INSTANCE_SRC_CHANGE,
                                              {this, &GalaxyObjectStar::onMapInfoChange});
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_CHANGE, {this, &GalaxyObjectStar::OnDetectChanged});
}

// Also answers the story service's change of deposits. The resource mark is refreshed a little
// later, while the range mesh is rebuilt at once, after `CoverRange` has taken the current
// "star_range".
void GalaxyObjectStar::onMapInfoChange() {
    Reschedule(1, &GalaxyObjectStar::refreshIsSource);
    if (const auto ranges = GetNode()->GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All)) {
        ranges->CoverRange = ParamConfProxy::GetInstance()->GetParam<int>("star_range");
        ranges->UpdateMesh();
    }
}

// Services are fetched through `Existing` and tested, so one that is not there is passed over.
// This matters when the scene is torn down and services may go before the bodies do.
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
    // This listener is added in `getStarGraphic`, and only for suns, but its removal is asked for
    // whatever the body is.
    if (const auto radar = RadarService::Existing()) {
        radar->RemoveEventListener(RadarService::RSP_SCOUT_SUCCESS, {this, &GalaxyObjectStar::ScoutGalaxySuccess});
    }
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyObjectStar::onMapInfoChange});
        map->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                                 {this, &GalaxyObjectStar::onArmyChange});
    }
    if (const auto army = ArmyService::Existing()) {
        army->RemoveEventListener(ArmyService::ON_MY_OUT_ARMY_CHANGE, {this, &GalaxyObjectStar::onArmyChange});
    }
    if (const auto story = GalaxyStoryService::Existing()) {
        story->RemoveEventListener(GalaxyStoryService::NOTICE_INSTANCE_SRC_CHANGE,
                                   {this, &GalaxyObjectStar::onMapInfoChange});
    }
}

// The drag flag is cleared after the base update, so a click handled during that update on the
// frame of release still counts as part of the drag and `onClick` ignores it.
void GalaxyObjectStar::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    if (Input::WasPointerReleased()) _draging = false;
}

// Returns a list and an index into it. Except for coloured suns the index is not checked here: a
// row with `param` 0 gives -1, and `modelName` then picks by place. An empty choice means the row
// has no model. It runs twice for one refresh, so it must give the same answer both times.
GalaxyObjectStar::ModelChoice GalaxyObjectStar::chooseModel(const StarVO& layout) const {
    // A new player's tutorial galaxy may show its sun in the look that the remote configuration picks.
    StarVO row = layout;
    // The configured look is written to a copy, so the shared layout row keeps its own values for
    // everyone else who reads it.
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
            // The smallest band that holds the radius wins, limits included: 100 takes
            // `sunGraphicsType_1_4`, 105 and 110 take `1_3`, 120 takes `1_2` and 130 takes `1_1`.
            const List<std::string>* list = radius <= 100   ? &sunGraphicsType_1_4
                                            : radius <= 110 ? &sunGraphicsType_1_3
                                            : radius <= 125 ? &sunGraphicsType_1_2
                                                            : &sunGraphicsType_1_1;
            // Colours count from 1 and the list from 0, so colour 3 is entry 2. A colour without
            // an entry is reported through `Fail`, not replaced by a pick from the place, since
            // that would show a sun of the wrong colour.
            const int index = row.color - 1;
            if (index < 0 || index >= list->Count()) Fail("List index {} is out of range", index);
            if ((*list)[index].empty()) {
                Fail("没找到太阳- _svo.radius ： {} - _svo.color : {}", radius, row.color);
            }
            return {list, index};
        }
        case kBlackHole: return {&sunGraphicsType_2, 0};
        // Pulsars have two sizes: radius 109 takes the first model, 110 the second.
        case kPulsar: return {&sunGraphicsType_3, radius >= 110 ? 1 : 0};
        case kInstanceSun: return {&PveSunGraphics, row.param - 1};
        default: return {};
        }
    case kPlanet:
        // A burnt planet ignores its `param`. The test needs `m_PvePlanet`, so the record has to
        // be stored before the model is chosen.
        if (m_PvePlanet && m_PvePlanet->status == kBurntStatus) return {&starGraphics, kBurntPlanet};
        return {&starGraphics, row.param - 1};
    // Unlike a planet, a resource planet with no `param` takes the first model and not one picked
    // by its place.
    case kResourcePlanet: return {&starGraphics, row.param <= 0 ? 0 : row.param - 1};
    case kStoryStar: return {&sunGraphicsType_5, row.param - 1};
    case kPvPSun: return {&sunGraphicsType_6, row.param - 1};
    default: return {};
    }
}

// Turns the choice into a template name. An empty name means that there is nothing to draw.
std::string GalaxyObjectStar::modelName(const StarVO& row) const {
    const ModelChoice choice = chooseModel(row);
    if (!choice.list || choice.list->Empty()) return "";
    int index = choice.index;
    if (index < 0 || index >= choice.list->Count()) {
        // The same place always gets the same model.
        const float noise = (glm::perlin(glm::vec2(row.x * kNoiseScale, row.z * kNoiseScale)) + 1) / 2;
        // The noise, moved from -1..1 to 0..1, becomes a whole number and wraps round the list:
        // noise 0.25 gives 0.625, then 625, and in a list of 7 that is entry 2.
        index = int(noise * 1000) % choice.list->Count();
    }
    // Comes after the test for an empty choice, so a row without a model stays undrawn even while
    // testing.
    if (TestStar != 0) return kTestModel;
    const std::string& name = (*choice.list)[index];
    return name.empty() ? kFallbackSun : name;
}

// Makes the model, still without a parent, for `refreshView` to place. On the way it stores the
// system and planet records that later steps read. The result is empty if the row has no model or
// the template did not load.
Ref<Node> GalaxyObjectStar::getStarGraphic() {
    m_MapSysInfo = ShownSystem();
    if (IsSun(*_svo)) {
        RadarService::GetInstance()->Listen(RadarService::RSP_SCOUT_SUCCESS,
                                            {this, &GalaxyObjectStar::ScoutGalaxySuccess});
    }
    // Has to come before `modelName`, which shows the burnt model according to this record.
    if (_svo->type == kPlanet && inInstanceGalaxy()) {
        m_PvePlanet = InstanceEventService::GetInstance()->GetPvePlanetBySAndIndex(GalaxyCreator::S(), _svo->index);
    }
    const std::string name = modelName(*_svo);
    if (name.empty()) return {};
    // Models from `starGraphics` and the test model are loaded from "stars/"; all others come from
    // a bundle of their own. `Sun_4_160` is looked up under that exact name in
    // "galaxy/bundle_galaxy_planets_sun_4_160": only the bundle's name is in lower case.
    const bool builtIn = chooseModel(*_svo).list == &starGraphics || TestStar != 0;
    const Ptr<Template> model =
        builtIn ? Template::Load("stars/" + ToLower(name))
                : ABLoader::loadAsset<Template>(name, "galaxy/bundle_galaxy_planets_" + ToLower(name));
    return model ? model->Instantiate() : Ref<Node>();
}

// Rebuilds the body from its row. The new model is made before the old one is removed, so if there
// is no new model the old one stays on screen.
void GalaxyObjectStar::refreshView() {
    // Cleared ahead of the early exits, so a body without a row or a model does not leave the
    // request standing.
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
    // The next refresh finds the model to remove by this name under "graphic".
    model->SetName("star");
    model->SetTag("GalaxyStar");
    if (IsSun(*_svo) && inInstanceGalaxy() && GalaxyCreator::S() == kSpecialInstanceGalaxy &&
        !PveSpecialGraphics.Empty()) {
        // Only the first entry is used. It hangs under the model, so it goes when the model is
        // replaced.
        const std::string& special = PveSpecialGraphics[0];
        if (const auto extra = ABLoader::loadAsset<Template>(special, "galaxy/bundle_galaxy_pve_" + ToLower(special)))
            extra->Instantiate()->SetParent(model, Keep::World);
    }
    // Only these two types are scaled to their radius. Suns keep the size of their model; for a
    // coloured sun the radius has already decided which model that is.
    if ((_svo->type == kPlanet || _svo->type == kResourcePlanet) && _orgCollider) {
        // The body's touch sphere spans its radius in the world.
        const float half = _orgCollider->WorldBounds().Extents().x;
        // Scales by the ratio of wanted to measured half width. With radius 15, a half width of 10
        // and a scale of 2, the new scale is 15 / 10 * 2 = 3. A half width of 0 would divide by
        // zero, so the model then keeps its scale.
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
        // A story core takes touches only at the centre of the layout and while the current story
        // gives it a `coretype`; `onClick` reads the same field to choose the menu.
        const bool touchable = story && story->coretype != 0 && _svo->x == 0 && _svo->z == 0;
        const Ref<Node> look = GetNode()->Find("graphic");
        if (const auto collider = look ? look->GetComponentInChildren<GalaxyColliderControl>(Search::All) : nullptr) {
            collider->SetEnabled(touchable);
        }
    }
    if (IsSun(*_svo)) Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshBuff);
    OnRefreshDetect();
}

// Adds a second touch sphere on the first one's node, once, and resizes it on later calls. Both
// radii are in that node's own space, so the model's scale acts on both: a share of 1.5 turns
// radius 2 into 3.
void GalaxyObjectStar::refreshBiggerCollider() {
    if (!_orgCollider) return;
    if (!_biggerCollider) _biggerCollider = _orgCollider->GetNode()->AddComponent<SphereCollider>();
    const float share = ParamConfProxy::GetInstance()->GetParam<float>("starClickScale");
    _biggerCollider->SetRadius(share * _orgCollider->Radius());
}

// Both spheres must be switched together; with only the original one off, the added one would
// still catch touches.
void GalaxyObjectStar::setColliderEnable(bool enabled) {
    if (_orgCollider) _orgCollider->SetEnabled(enabled);
    if (_biggerCollider) _biggerCollider->SetEnabled(enabled);
}

// Forgets both spheres without destroying them, so the next refresh looks up the new model's
// sphere and gives it its own second one.
void GalaxyObjectStar::Set_orgCollider() {
    _orgCollider = {};
    _biggerCollider = {};
}

// Builds the rings anew each time. The old ones go first, or repeated refreshes would stack them;
// they also go when there is no prefab or layout to make new ones from.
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
            // The ring passes through the other body: two places that differ by 30 on one axis and
            // 40 on another give a radius of 50.
            circle->radius = glm::distance(row->position(), _svo->position());
        }
    }
}

// Runs for every body, but only suns change the sky. The camera is looked up once and kept.
void GalaxyObjectStar::setSkyBox() {
    if (!m_SkyBoxCamera) m_SkyBoxCamera = Scene::Find("SkyBoxCamera");
    if (!m_ChangSkyBoxColor || !m_SkyBoxCamera || !_svo) return;
    const Ptr<MapSysInfo> system = ShownSystem();
    // A PvP sun colours the sky without a radar test.
    if (_svo->type == kPvPSun) return m_ChangSkyBoxColor->changeColor(m_SkyBoxCamera, _svo->color - 1, true);
    if (!IsSun(*_svo)) return;
    applySky(_svo->subType, _svo->color, system);
}

// Outside the radar every kind of sun gets the same sky, so the sky gives no hint of what is
// there. Colours count from 1 in the row and from 0 in the sky, hence the `color - 1`.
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

// Used once a scout or a mission has opened the galaxy, so unlike `applySky` it does not ask the
// radar.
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

// Only a scout of type 0 counts. The system record is read again before the tests, so it is
// renewed even when no effect is played.
void GalaxyObjectStar::ScoutGalaxySuccess(const Ptr<CmdRspScout>& scout) {
    m_MapSysInfo = ShownSystem();
    if (!scout || scout->type != 0 || !m_SkyBoxCamera || !Scene::Find("UICamera") || !m_MapSysInfo) return;
    scoutEffect();
    if (IsSun(*_svo)) recolourSky(_svo->subType, _svo->color);
}

// Of all mission awards only the one that the galaxy's table row names as `OpenRadarMissionID` has
// an effect here.
void GalaxyObjectStar::OnInstanceMission(const Ptr<CmdRspPveMissionAward>& award) {
    if (!inInstanceGalaxy() || !_svo) return;
    const auto row = InstanceGalaxyProxy::GetInstance()->FindDataVO(GalaxyCreator::S());
    if (!award || !row || award->mission_id != row->OpenRadarMissionID || !Scene::Find("UICamera")) return;
    scoutEffect();
    if (IsSun(*_svo) && m_SkyBoxCamera) recolourSky(_svo->subType, _svo->color);
}

// Any change of the planet's record can alter the name, as an explored planet says so under it,
// but only burning out calls for another model.
void GalaxyObjectStar::OnChangeStarMod() {
    if (!_svo || _svo->type != kPlanet || !inInstanceGalaxy()) return;
    m_PvePlanet = InstanceEventService::GetInstance()->GetPvePlanetBySAndIndex(GalaxyCreator::S(), _svo->index);
    if (!m_PvePlanet) return;
    OnRefreshName();
    if (m_PvePlanet->status == kBurntStatus) {
        // `refreshView` keeps a sphere it already holds, so without this the new model would be
        // measured by the old one's sphere.
        Set_orgCollider();
        _needRefresh = true;
    }
}

void GalaxyObjectStar::onStarCloudChange() {
    refreshIsExplore();
    // While a countdown runs, the data it rests on may have changed; `OnRefreshName` decides
    // afresh whether it goes on.
    if (IsPressTime) Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshName);
    // `OnRefreshBuff` does not fetch the record itself, so it is renewed here first.
    m_MapSysInfo = ShownSystem();
    if (m_MapSysInfo && _svo && IsSun(*_svo)) Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshBuff);
}

// Chooses between the plain name and the countdown, then starts the task that keeps the label
// under the body.
void GalaxyObjectStar::OnRefreshName() {
    // Stopped first, so that two countdowns never write to the same text.
    _presscor.Stop();
    if (!_svo) return;
    n = _svo->name;
    // A body without a name of its own, or one in a PvP node, carries the galaxy's name.
    if (n.empty() || (nodp && nodp->isPvPNode(GalaxyCreator::S()))) n = _gvo ? _gvo->sysName : "";
    if (!nameTxt) return;
    m_MapSysInfo = ShownSystem();
    const bool pressing =
        IsSun(*_svo) && m_MapSysInfo && m_MapSysInfo->build_union > 0 && InfluenceService::IsInPressTime(*m_MapSysInfo);
    if (pressing) {
        _presscor = StartTask(pressCountdown());
        // During the countdown `PressTxt` carries the name above the time, so the ordinary label
        // is emptied to avoid showing it twice.
        nameTxt->SetText("");
        if (PressTxt) PressTxt->SetColor(pressColor);
        if (PressObj) PressObj->SetActive(true);
        IsPressTime = true;
    } else {
        // The service is asked about the position only once it exists and has its data; until then
        // the body counts as unexplored unless its instance record says otherwise.
        const bool explored = (m_PvePlanet && m_PvePlanet->status == kExploredPlanet) ||
                              (DetectService::HasInstance() && DetectService::GetInstance()->IsInit() &&
                               DetectService::GetInstance()->HasDonePosition(GetPosition()));
        nameTxt->SetText(explored ? n + "\n" + LM::GetText("com@exploredstar") : n);
        nameTxt->SetColor(explored ? exploredColor : unExploredColor);
        if (PressObj) PressObj->SetActive(false);
        IsPressTime = false;
    }
    // A first place for the label, from which the far view glides on: radius 40 puts it 20 units
    // towards negative z.
    nameTxt->GetNode()->SetPosition(GetNode()->Position() - Vec3(0, 0, _svo->radius / 2));
    _updateNameTxtCor.Stop();
    _updateNameTxtCor = StartTask(updateNameTxtPos());
}

// Writes the remaining time once a second. The record is read on each turn, so a new `col_time`
// shows within a second. With `col_time` 1000 and server time 940, 60 seconds are left.
Task GalaxyObjectStar::pressCountdown() {
    while (true) {
        const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
        if (!m_MapSysInfo || int64_t{m_MapSysInfo->col_time} <= now) {
            IsPressTime = false;
            if (PressObj) PressObj->SetActive(false);
            // The countdown took the sun's name away; once it is over the name comes back.
            Reschedule(0, &GalaxyObjectStar::OnRefreshName);
            // The name refresh is scheduled and not called directly, because it stops `_presscor`,
            // the very task that is running here.
            co_return;
        }
        if (PressTxt) PressTxt->SetText(n + "\n" + TimeUtil::GetTimeString(int64_t{m_MapSysInfo->col_time} - now));
        co_await Wait::Seconds(1);
    }
}

Task GalaxyObjectStar::updateNameTxtPos() {
    while (_svo && nameTxt) {
        // Waiting comes first in the loop, so the `continue` below still gives up the frame;
        // otherwise a missing main camera would hang the game.
        co_await Wait::EndOfFrame();
        const Ref<Camera> cam = Camera::Main();
        // The label is tested again because it may have gone during the wait.
        if (!cam || !nameTxt) continue;
        // Below the body as the screen shows it, whichever way the camera looks.
        const Vec3 down = -glm::normalize(cam->GetNode()->Up());
        const Ref<GalaxySession> session = GalaxySession::GetInstance();
        const bool near = session && session->isNear();
        // The gap is measured from the body's edge: with radius 50 the label aims 62 units below
        // the centre in the near view and 65 in the far view.
        const Vec3 target = GetNode()->Position() + down * ((near ? kNearLabelGap : kFarLabelGap) + _svo->radius);
        const Ref<Node> label = nameTxt->GetNode();
        // The near view sets the label at once; the far view covers a share of the way. At 60
        // frames a second that share is 30 / 60 = 0.5. The cap of 1 keeps frames longer than 1/30
        // second from overshooting.
        label->SetPosition(near ? target
                                : glm::mix(label->Position(), target, std::min(1.0f, Time::Delta() * kLabelFollow)));
        // Switched only while a countdown runs, or the far view would bring back the panel that
        // `OnRefreshName` has hidden.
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
    // Handed on even when there is no buff, so that a storm left from an earlier one is taken
    // down.
    showStorm(m_BuffStormObject, "Galaxy_Solar_Storm_Effect", buff);
}

// `storm` is the caller's own field: it is filled and emptied here, so the next call knows whether
// a storm stands. A storm shows only inside the radar, with a buff id other than 0 and before
// `end_time`; at exactly `end_time` it is already over.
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
        // A storm already showing is left alone, so repeated refreshes do not set its effect up
        // again.
        return;
    } else {
        storm->SetActive(true);
    }
    if (const auto effect = storm->GetComponent<GalaxySolarStormEffect>()) effect->SetData(_gvo, _svo, buff);
}

// Settles what a tap opens. The base class gets the tap first in any case; after that a drag or a
// zoom in progress ends it, and with Shift held the camera zooms to the body and no menu opens.
void GalaxyObjectStar::onClick() {
    CP::Record("GalaxyObjectStar", "", "");
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    if (_draging || (camera && camera->zooming()) || !_svo) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    // A story core is settled wholly in this branch: `coretype` 9 opens the star menu, another
    // value but 0 opens the resource menu if there is a deposit, and anything else opens nothing.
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
    // A deposit on the body comes before the body itself: the star menu opens only where there is
    // none.
    if (const Ptr<MapSouceNode> node = source()) {
        GalaxySourceView::Create(node, GetNode()->Position());
        return;
    }
    GalaxyStarView::Create(_svo, _gvo, GetNode()->Position());
}

// The marks of the body: resource, explore and detect.
void GalaxyObjectStar::initUI() {
    // Without a view all the marks stay empty, so code that uses them has to test them first.
    const Ref<Node> view = GlobalCanvasDelegate::ViewOf(GetNode());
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
    // The paths must match the node names in the view; one that is not found leaves its field
    // empty and raises no error here.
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

} // namespace zen
