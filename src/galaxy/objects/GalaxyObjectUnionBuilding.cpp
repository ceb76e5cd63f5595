/*
 * Shows an alliance building on the galaxy map, with its model, label, bars and colours, and in a
 * second class as a flat sprite. refreshView rebuilds the picture from the building record and its
 * table row, while a repeating tick only moves what changes with server time: construction, shield
 * and damage stage. Both share `m_DamageString`, which selects the model, so LoadModel must run
 * after it is set. Records and rows may be absent, and drawing then stops early.
 */
#include "galaxy/objects/GalaxyObjectUnionBuilding.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/CP.h"
#include "core/LM.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fight/GalaxyObjectBuildingFight.h"
#include "galaxy/interface/GalaxyUnionBuildingView.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "startup/ABLoader.h"
#include "ui/view/PartHelpers.h"

#include <algorithm>

namespace zen {
namespace {

// Buildings whose table row has this `Type` are kept off the map.
constexpr int kHiddenKind = 100;
constexpr int kFighting = 4;
/// The base model of this picture sits lower than its place.
constexpr int kSunkenModel = 101;
constexpr float kSunkenDepth = -15;
// Seconds that must pass between two shield flashes, so rapid hits do not restart the effect each
// time.
constexpr double kFlashGap = 0.95;

struct ColorPair {
    Color label;
    Color icon;
};
constexpr ColorPair kFriendPair{GalaxyColor::friendColor, GalaxyColor::friendIconColor};
constexpr ColorPair kEnemyPair{GalaxyColor::enemeyColor, GalaxyColor::enemeyIconColor};
constexpr ColorPair kNeutralPair{GalaxyColor::neutralColor, GalaxyColor::neutralIconColor};

// The first rule that fits wins. Without a city status, an enemy server's building is neutral
// until `avoid_end_time` and enemy from then on, and others are coloured by alliance. With one,
// the player's own alliance is friendly, then another server's building is neutral, then the
// instance rule may apply, and what is left is enemy.
ColorPair ColoursOf(const MapUnionBuildNode& building, bool instanceRule) {
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const int server = building.position ? building.position->k : 0;
    if (building.city_status.Empty()) {
        if (pvp->IsEnemyServer(server))
            return login->ServerTimeUInt32() < building.avoid_end_time ? kNeutralPair : kEnemyPair;
        const Position at = building.position ? *building.position : Position{};
        return {GalaxyColor::GetColor(0, building.union_id, at, 0),
                GalaxyColor::GetIconColor(0, building.union_id, at)};
    }
    const int holder = building.city_status[0] ? building.city_status[0]->type : 0;
    if (holder == login->UnionID()) return kFriendPair;
    if (server != login->BaseK()) return kNeutralPair;
    // In an instance a building without a holder is the player's side and a held one is neutral.
    // The flat view passes false and so shows such buildings as enemy.
    if (instanceRule && GalaxyCreator::InInstanceGalaxy()) return holder >= 1 ? kNeutralPair : kFriendPair;
    return kEnemyPair;
}

void SetFraction(const Ref<Slider>& slider, float value) {
    if (slider) slider->SetFraction(value);
}

} // namespace

void GalaxyObjectUnionBuilding::Describe(Type<GalaxyObjectUnionBuilding>& type) {
    type.Field("m_BuildingSprites", &GalaxyObjectUnionBuilding::m_BuildingSprites)
        .Handler("onBeginDrag", &GalaxyObjectUnionBuilding::onBeginDrag)
        .Handler("onMouseDown", &GalaxyObjectUnionBuilding::onMouseDown);
}

const Ptr<MapUnionBuildNode>& GalaxyObjectUnionBuilding::buildInfo() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const Ptr<MapUnionBuildNode> kNone;
    return _data ? _data->unionBuildNode() : kNone;
}

// Gives the place in `m_BuildingSprites`; kinds not listed share entry 0. Callers still compare
// the result with the array's size, and a short array leaves the old picture.
int GalaxyObjectUnionBuilding::GetSmallIconIndex(const SpaceBuildingVO& row) const {
    switch (row.Type) {
    case 2: return 1;
    case 3: return 2;
    case 101: return 3;
    case 102: return 4;
    default: return 0;
    }
}

// Keyed by the row's `ResID`, that is by model, not by building id, so buildings that share a
// model share a shield size.
float GalaxyObjectUnionBuilding::shieldScaleFor(int resID) {
    switch (resID) {
    case 101: return 8;
    case 301:
    case 401: return 1;
    case 302: return 5;
    default: return 3;
    }
}

float GalaxyObjectUnionBuilding::shieldScale() const {
    if (!buildInfo()) return 3;
    const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(buildInfo()->build_id);
    return row ? shieldScaleFor(row->ResID) : 3;
}

void GalaxyObjectUnionBuilding::OnStart() {
    // The parts are looked up before the base class starts, because the label hangs below this
    // node only until the object starts.
    m_pGraphicTrans = GetNode()->Find("graphic");
    FindPanelParts(GetNode());
    m_sheildBar = view_parts::Part<Slider>(m_pView, "Panel_M/sheildBar");
    n_sheildBar = view_parts::Part<Slider>(m_pView, "Panel_N/sheildBar");
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectUnionBuilding::OnEnable() {
    GalaxyObjectBase::OnEnable();
    // The first tick comes without delay, so a building enabled again catches up with the time
    // that passed meanwhile.
    CallEvery(0, kTickEvery, &GalaxyObjectUnionBuilding::tick);
    const auto unions = UnionCreateAndJoinService::GetInstance();
    unions->Listen(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &GalaxyObjectUnionBuilding::onUnionChange});
    unions->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &GalaxyObjectUnionBuilding::onUnionChange});
}

void GalaxyObjectUnionBuilding::OnDisable() {
    CancelCall(&GalaxyObjectUnionBuilding::tick);
    // Asks for the existing service only, as there may be none left to unsubscribe from when the
    // scene is torn down.
    if (const auto unions = UnionCreateAndJoinService::Existing()) {
        unions->RemoveEventListener(UnionCreateAndJoinService::ON_CREATE_UNION,
                                    {this, &GalaxyObjectUnionBuilding::onUnionChange});
        unions->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                    {this, &GalaxyObjectUnionBuilding::onUnionChange});
    }
}

void GalaxyObjectUnionBuilding::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    // Cleared on any release, also one away from the building; otherwise onClick would go on
    // ignoring taps after a drag.
    if (Input::WasPointerReleased()) _draging = false;
}

// Colours depend on the player's alliance. The change only sets the flag, so several events in a
// row need just one redraw.
void GalaxyObjectUnionBuilding::onUnionChange() { _needRefresh = true; }

void GalaxyObjectUnionBuilding::showShieldBars(bool shown) {
    view_parts::Show(m_sheildBar, shown);
    view_parts::Show(n_sheildBar, shown);
}

void GalaxyObjectUnionBuilding::refreshView() {
    _needRefresh = false;
    const Ptr<MapUnionBuildNode> building = buildInfo();
    if (!building) return;
    const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id);
    if (!row) return; // a building kind this client does not know yet is not drawn
    if (m_pView) m_pView->SetActive(row->Type != kHiddenKind);
    // A hidden kind stops here, before any model is loaded or position set.
    if (row->Type == kHiddenKind) return;

    const ColorPair colours = ColoursOf(*building, true);
    if (m_pSmallIconImage) {
        const int index = GetSmallIconIndex(*row);
        if (index < m_BuildingSprites.Count()) m_pSmallIconImage->SetPicture(m_BuildingSprites[index]);
        m_pSmallIconImage->SetColor(colours.icon);
    }
    SetBarFills(colours.icon);
    if (m_pUnionIcon) m_pUnionIcon->SetData(building->union_id);
    if (m_pNText) {
        // A building of no alliance (an instance's own) is named after its kind rather than an empty tag.
        if (!building->unionnick.empty()) {
            m_pNText->SetText(LM::GetText("com@NameLable", building->unionnick, building->unionname));
        } else {
            m_pNText->SetText(building->unionname.empty() ? row->FullName : building->unionname);
        }
        m_pNText->SetColor(colours.label);
    }
    // A building that is complete or under attack shows its shield; in any other state the
    // construction bars take that place.
    const bool standing = building->status == kComplete || building->status == kFighting;
    showBuildingBars(!standing);
    showShieldBars(standing);
    if (const auto fight = GetComponent<GalaxyObjectBuildingFight>()) fight->onBuildingChange();
    // Taken from the stored `hp` alone, and needed before LoadModel, which builds the model's name
    // from it. The tick at the end adds the growth since then and loads again if that reaches
    // another stage.
    m_DamageString = GalaxyBuildingEffect::GetDamageString(int64_t(building->hp), building->max_hp, building->status);
    LoadModel();
    setRanges(*row);
    if (building->position) GetNode()->SetPosition({building->position->x, 0, building->position->y});
    if (const auto effect = GetComponent<GalaxyBuildingEffect>()) effect->SetStatus(building->status);
    // Fills the bars at once instead of leaving old values until the next scheduled tick.
    tick();
}

// Replaces the model below the "graphic" node. The old children go first, so a `ResID` of 0 or a
// failed load leaves the place empty rather than showing an outdated model.
void GalaxyObjectUnionBuilding::LoadModel() {
    if (!m_pGraphicTrans || !buildInfo()) return;
    for (const Ptr<Node>& old : m_pGraphicTrans->Children()) old->Destroy();
    const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(buildInfo()->build_id);
    if (row->ResID == 0) return;
    const auto load = [](const std::string& name) {
        // The asset keeps its case while the bundle name is lowered: "Base_x" is sought in
        // "galaxy/bundle_sbs_base_x".
        return ABLoader::loadAsset<Template>(name, "galaxy/bundle_sbs_" + ToLower(name));
    };
    std::string name = row->Graphic();
    Ptr<Template> model;
    if (!m_DamageString.empty()) model = load(name + "_" + m_DamageString);
    // Not every damage stage needs a model of its own; the plain one stands in.
    if (!model) model = load(name);
    if (!model) {
        Log::Error("can't find {} in galaxy/bundle_sbs_{}", name, ToLower(name));
        return;
    }
    const Ref<Node> shown = model->Instantiate(m_pGraphicTrans);
    shown->SetActive(true);
    shown->SetLocalPosition(row->ResID == kSunkenModel ? Vec3(0, kSunkenDepth, 0) : Vec3(0));
    // The model has just been replaced, so the building's status has to be applied to the new one.
    GalaxyBuildingEffect::SetStatus(*GetNode(), buildInfo()->status);
}

void GalaxyObjectUnionBuilding::tick() {
    const Ptr<MapUnionBuildNode>& building = buildInfo();
    if (!building) return;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt32();
    // GrowBars gives the strength gained so far, which the record's `hp` does not yet contain; the
    // damage stage is judged by the sum.
    const double grown = GrowBars(*building, now);
    const std::string damage =
        GalaxyBuildingEffect::GetDamageString(int64_t(grown + building->hp), building->max_hp, building->status);
    // Loading is costly, so the model changes only when the stage does and not on each tick.
    if (damage != m_DamageString) {
        m_DamageString = damage;
        LoadModel();
    }
    if (building->status == kFighting || building->status == kComplete) {
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id);
        const int regain = row ? row->ShieldRegain : 0;
        // `ShieldRegain` counts per minute. With 90 seconds gone and a regain of 40, 90 * 40 / 60
        // restores 60; a stored shield of 500 becomes 560, which is 0.7 of a maximum of 800. A
        // `begin_time` ahead of the server clock restores nothing.
        const int64_t restored = std::max<int64_t>(0, now - int64_t(building->begin_time)) * regain / 60;
        const int64_t shield = std::min<int64_t>(building->shiled + restored, building->max_shiled);
        const float cover =
            building->max_shiled > 0 ? float(shield >= 1 ? shield : 0) / float(building->max_shiled) : 0;
        SetFraction(m_sheildBar, cover);
        SetFraction(n_sheildBar, cover);
    }
}

// Flashes the shield if there is enough of it to see, judged by the stored value without the
// regain that tick adds. Out of 1000, a shield of 9 stays dark and one of 10 flashes.
void GalaxyObjectUnionBuilding::onHit() {
    const Ptr<MapUnionBuildNode>& building = buildInfo();
    const double now = Time::Real();
    if (now - _lastHitTime < kFlashGap || !building || building->shiled < 1) return;
    if (building->max_shiled <= 0 || double(building->shiled) / building->max_shiled < 0.01) return;
    // Set only when a flash really happens, so hits that were turned away do not prolong the wait.
    _lastHitTime = now;
    GalaxyBuildingEffect::FlashShield(GetNode(), shieldScale());
}

void GalaxyObjectUnionBuilding::onClick() {
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    // A release that ends a drag, or a tap while the camera zooms, must not open the view.
    if (!buildInfo() || _draging || (camera && camera->zooming())) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    CP::Record("GalaxyObjectUnionBuilding", "", "");
    GalaxyUnionBuildingView::Create(buildInfo(), GetNode()->Position());
}

// The flat view's pictures follow other kinds: 4 and 5 take the places that 101 and 102 have in
// the base class, and those two fall back to entry 0 here.
int GalaxyObjectUnionBuildingMini::GetSmallIconIndex(const SpaceBuildingVO& row) const {
    switch (row.Type) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

void GalaxyObjectUnionBuildingMini::OnStart() {
    m_Graphic = GetNode()->Find("graphic");
    m_Collider = GetNode()->Find("collider");
    GalaxyObjectUnionBuilding::OnStart();
}

void GalaxyObjectUnionBuildingMini::refreshView() {
    _needRefresh = false;
    const Ptr<MapUnionBuildNode> building = buildInfo();
    if (!building) return;
    // Placed before the table row is looked up, so the node stands at its position even when the
    // kind is unknown or hidden.
    if (building->position) GetNode()->SetPosition({building->position->x, 0, building->position->y});
    const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id);
    if (!row) return;
    const bool shown = row->Type != kHiddenKind;
    // The collider goes with the picture, so a hidden building leaves no invisible spot that takes
    // taps.
    if (m_Collider) m_Collider->SetActive(shown);
    if (m_Graphic) m_Graphic->SetActive(shown);
    if (!shown) return;
    const ColorPair colours = ColoursOf(*building, false);
    if (const auto sprite = m_Graphic ? m_Graphic->GetComponent<Sprite>() : Ref<Sprite>()) {
        const int index = GetSmallIconIndex(*row);
        if (index < m_BuildingSprites.Count()) sprite->SetPicture(m_BuildingSprites[index]);
        sprite->SetColor(colours.icon);
    }
    setRanges(*row);
}

} // namespace zen
