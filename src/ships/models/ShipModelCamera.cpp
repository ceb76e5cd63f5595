/*
 * Loads hulls, weapons, docks and fleet formations for display and aims the model camera at them.
 * Each load first clears what was shown, then spawns the new models and, for a hull or a dock,
 * applies a preset of offset, distance and limit to ShipModelCameraMove. Hulls hang under the
 * ShipModelGameObject holder and docks under the camera, unless a window's area has lent its stage
 * and camera space through MoveModelsInto; GiveBack undoes that. Weapons depend on the hull being
 * there, because their slots are found by scanning its tagged anchors. OnLateUpdate keeps the
 * camera's visibility current and plays the flight that Move sets up.
 */
#include "ships/models/ShipModelCamera.h"

#include "core/SplitToList.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "login/LoginService.h"
#include "ships/models/ShipModelCameraMove.h"
#include "ships/models/ShipModelGameObject.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "startup/ABLoader.h"
#include "station/scene/StationMath.h"
#include "ui/camera/UICamera.h"
#include "ui/camera/UIViewport.h"

namespace zen {
namespace {

// Both gold ranges share the golden presets: 1503 to 1505 and 1303 to 1305 use entries 0 to 2,
// while 1506 uses entry 3 and an offset of its own.
constexpr int kGoldFirst = 1503;
constexpr int kGoldLast = 1506;
constexpr int kOldGoldFirst = 1303;
constexpr int kOldGoldLast = 1305;
constexpr int kCivilHull = 11;
constexpr int kCivilPreset = 6;
constexpr int kWarshipTypes = 6;
constexpr Vec2 kLastGoldOffset{15, -3};
constexpr int kLastGoldPreset = 3;

// The children of the camera that a clear leaves in place.
bool StaysOnCamera(const Node& child) {
    const std::string& name = child.Name();
    return name == "posDelegate" || name == "G_Directional light" || name == "Directional light (1)";
}

} // namespace

void ShipModelCamera::Describe(Type<ShipModelCamera>& type) {
    type.Field("NormalLight", &ShipModelCamera::NormalLight)
        .Field("GoldLight", &ShipModelCamera::GoldLight)
        .Field("m_Formation", &ShipModelCamera::m_Formation)
        .Field("distanceList", &ShipModelCamera::distanceList)
        .Field("offsetList", &ShipModelCamera::offsetList)
        .Field("distanceLimitList", &ShipModelCamera::distanceLimitList)
        .Field("GoldenDistanceList", &ShipModelCamera::GoldenDistanceList)
        .Field("GoldenDistanceLimitList", &ShipModelCamera::GoldenDistanceLimitList)
        .Field("MPdistanceList", &ShipModelCamera::MPdistanceList)
        .Field("MPdistanceLimitList", &ShipModelCamera::MPdistanceLimitList)
        .Field("MPoffsetList", &ShipModelCamera::MPoffsetList)
        .Field("devPos0", &ShipModelCamera::devPos0)
        .Field("devPos1", &ShipModelCamera::devPos1)
        .Field("devPos2", &ShipModelCamera::devPos2)
        .Field("devPos3", &ShipModelCamera::devPos3)
        .Field("m_Speed", &ShipModelCamera::m_Speed);
}

// The starting rotation is kept because each hull or dock load turns the camera back to it,
// undoing what the last viewing left.
void ShipModelCamera::OnCreate() {
    g_Instance = this;
    m_ModelCamera = GetComponent<Camera>();
    oRatation = GetNode()->Rotation();
}

void ShipModelCamera::OnStart() {
    if (const auto viewport = Viewport(); viewport && UICamera::HasInstance())
        viewport->SetSourceCamera(UICamera::GetInstance()->camera());
}

void ShipModelCamera::OnDestroy() {
    // A newer viewer may have taken the place already, and must not be cleared by the old one.
    if (g_Instance == this) g_Instance = {};
}

Ref<ShipModelCameraMove> ShipModelCamera::CameraMove() const { return GetComponent<ShipModelCameraMove>(); }

Ref<UIViewport> ShipModelCamera::Viewport() const { return GetComponent<UIViewport>(); }

void ShipModelCamera::show() {
    m_Shown = true;
    ShowCamera();
}

// Clearing also forgets the current ship, so the same hull is loaded afresh after the next show.
void ShipModelCamera::hide() {
    destroyAllMod();
    m_Shown = false;
    ShowCamera();
}

// The camera draws after the interface, so it draws only into a window's area: without one, a model loaded for a
// panel that has no room for it would lie over the whole screen.
void ShipModelCamera::ShowCamera() {
    if (!m_ModelCamera) return;
    const Ref<UIViewport> viewport = Viewport();
    // Without a viewport component m_Shown alone decides.
    m_ModelCamera->SetEnabled(m_Shown && (!viewport || viewport->topLeft()));
}

bool ShipModelCamera::IsGoldHull(int shipID) {
    return (shipID >= kGoldFirst && shipID <= kGoldLast) || (shipID >= kOldGoldFirst && shipID <= kOldGoldLast);
}

// Doubles with each size: 1, 2, 4, 8 and 16 for sizes 1 to 5. Another size keeps the scale at 1.
float ShipModelCamera::WeaponScale(int size) {
    constexpr int kLargest = 5;
    return size >= 1 && size <= kLargest ? float(1 << (size - 1)) : 1.0f;
}

// Gives an empty reference if the asset does not load, so callers test the result. Without a
// parent the instance takes the viewer's layer, and the caller must attach it and set the layer
// again.
Ref<Node> ShipModelCamera::Spawn(const std::string& asset, const Ref<Node>& parent) const {
    const Ptr<Template> model = ABLoader::loadAsset<Template>(asset, kBundle);
    if (!model) return {};
    const Ref<Node> instance = model->Instantiate(parent);
    instance->SetLayerOfTree(parent ? parent->Layer() : GetNode()->Layer());
    return instance;
}

// Shows a hull, with the plan's weapons if a plan is given; the three offsets shift the hull from
// the place its model has. Asking again for the same hull leaves it and the camera's preset alone.
void ShipModelCamera::loadModel(int shipID, const Ptr<WarShipPlanningInfo>& ShipPlanInfo, float Xdev, float Ydev,
                                float Zdev) {
    if (m_ModelCamera) m_ModelCamera->SetOrthographic(false);
    if (shipID == currentShipID_) {
        // The hull stays; another plan of it brings its own weapons.
        if (ShipPlanInfo && FittedWeapons(*ShipPlanInfo) != m_ShownWeapons) ShowWeapons(*ShipPlanInfo);
        return;
    }
    destroyAllMod();
    // Has to follow destroyAllMod, which sets the id back to 0.
    currentShipID_ = shipID;
    GetNode()->SetRotation(oRatation);
    const Ref<ShipModelGameObject> holder = ShipModelGameObject::GetInstance();
    if (!holder) return;
    // The hull keeps the place that its model gives it, counted from the holder.
    if (const Ref<Node> hull = Spawn(fmt::format("ShipModel_{}", shipID), m_Stage ? m_Stage : holder->GetNode()))
        hull->SetLocalPosition(hull->LocalPosition() + Vec3(Xdev, Ydev, Zdev));
    const bool gold = IsGoldHull(shipID);
    holder->changeLight(gold);
    changeLight(gold);
    m_Target = holder->GetNode();
    if (const auto move = CameraMove()) move->SetTarget(m_Target);
    ApplyPreset(HullPreset(shipID));
    // The scan finds anchors in the scene, so it comes after the hull is spawned, and before
    // ShowWeapons, which looks its slots up in the result.
    CollectAnchors();
    if (ShipPlanInfo) ShowWeapons(*ShipPlanInfo);
}

// Picks the camera's starting values. Hull 1505 takes golden entry 2 and offset 2, hull 1304 entry
// 1 of both. Another hull goes by its class: class 4 gives entry 3, class 11 entry 6, and an
// unknown class or a hull without a row entry 0. The plain lists therefore need seven entries and
// the golden ones four.
ShipModelCamera::Preset ShipModelCamera::HullPreset(int shipID) const {
    const auto gold = [this](int index, Vec2 offset) {
        return Preset{offset, GoldenDistanceList[index], GoldenDistanceLimitList[index]};
    };
    // The upper bound is exclusive, leaving kGoldLast to its own case below.
    if (shipID >= kGoldFirst && shipID < kGoldLast) return gold(shipID - kGoldFirst, offsetList[shipID - kGoldFirst]);
    if (shipID >= kOldGoldFirst && shipID <= kOldGoldLast)
        return gold(shipID - kOldGoldFirst, offsetList[shipID - kOldGoldFirst]);
    if (shipID == kGoldLast) return gold(kLastGoldPreset, kLastGoldOffset);
    const Ptr<DesignBaseShipVO> hull = ShipDesignProxy::GetInstance()->getDesignBaseShipVOByShip_id(shipID);
    const int type = hull ? hull->id : 0;
    const int index = type >= 1 && type <= kWarshipTypes ? type - 1 : type == kCivilHull ? kCivilPreset : 0;
    return {offsetList[index], distanceList[index], distanceLimitList[index]};
}

void ShipModelCamera::ApplyPreset(const Preset& preset) {
    const auto move = CameraMove();
    if (!move) return;
    move->SetOffset(preset.offset);
    move->SetDistance(preset.distance);
    move->SetDistanceLimit(preset.limit);
}

// Maps slot numbers to anchors by name: the piece after the first bar is the number, so "gun|3"
// becomes slot 3. Names without a bar are passed over, and if two anchors claim a slot the later
// one found wins.
void ShipModelCamera::CollectAnchors() {
    m_WeaponAnchorList = Scene::FindAllWithTag(kWeaponAnchorTag);
    WeaponAnchorDic.clear();
    for (const Ref<Node>& anchor : m_WeaponAnchorList) {
        const List<std::string> pieces = SplitToList::Split<std::string>(anchor->Name(), '|');
        if (pieces.Count() < 2) continue;
        WeaponAnchorDic[SplitToList::Convert<int>(pieces[1])] = anchor;
    }
}

// Joins the sections' lists in order, with the entries for empty slots kept. A weapon moved to
// another slot thus gives a different list, and loadModel notices it.
List<int> ShipModelCamera::FittedWeapons(const WarShipPlanningInfo& plan) {
    List<int> weapons;
    for (const Ptr<ModuleInfo>& module : plan.module_list) weapons.AddRange(module->weapon_list);
    return weapons;
}

void ShipModelCamera::ShowWeapons(const WarShipPlanningInfo& plan) {
    // Recorded before the check below, so a hull that shows no weapons is also remembered and not
    // processed again for the same list.
    m_ShownWeapons = FittedWeapons(plan);
    const auto proxy = ShipDesignProxy::GetInstance();
    const Ptr<DesignInitialShipVO> ship = proxy->GetDesignInitialShipVOByID(plan.start_ship_id);
    if (!ship || !ship->IsShowWeapon) return;
    int slot = 0;
    for (const Ptr<ModuleInfo>& module : plan.module_list) {
        for (const int weaponID : module->weapon_list) {
            // Slots count from 1 through all sections, and empty ones count too. With two entries
            // in the first section, the second section starts at slot 3.
            ++slot;
            // An id below 1 is an empty slot. That, or an id without a row, ends in loadWeapon
            // with resource 0, which clears whatever the slot held.
            const Ptr<DesignWeaponVO> weapon = weaponID >= 1 ? proxy->getDesignWeaponVOByid(weaponID) : nullptr;
            if (weapon) {
                loadWeapon(slot, weapon->ModResID, weapon->size);
            } else {
                loadWeapon(slot, 0, 0);
            }
        }
    }
}

const Ref<Node>& ShipModelCamera::WeaponAnchor(int pos) const {
    // Lets the function return a reference even when the slot has no anchor.
    static const Ref<Node> kNone;
    const auto found = WeaponAnchorDic.find(pos);
    return found == WeaponAnchorDic.end() ? kNone : found->second;
}

// Puts a weapon model on a slot's anchor, replacing the one there; a resource below 1 only empties
// the slot.
void ShipModelCamera::loadWeapon(int pos, int WMRes, int Wsize) {
    if (WMRes < 1) return DestroyWeapon(pos);
    const Ref<Node>& anchor = WeaponAnchor(pos);
    if (!anchor) return;
    const Ref<Node> weapon = Spawn(fmt::format("Weapon_{}", WMRes));
    if (!weapon) return;
    // The old weapon goes once the new one exists, so a failed load leaves the slot as it was. It
    // must also go before the new one is attached, because DestroyWeapon removes every child of
    // the anchor.
    DestroyWeapon(pos);
    weapon->SetParent(anchor, Keep::Local);
    weapon->SetLayerOfTree(anchor->Layer());
    weapon->SetLocalPosition({});
    // A weapon is sized and held upright in the space the models share, not in the world: an interface that lends
    // them a stage scales and turns it, and a world size taken from that would fill the screen.
    const Ref<Node> space = ModelSpace(*anchor);
    // The division leaves the anchor's scale within the model space. An anchor of scale 2 under a
    // stage of scale 100 has world scale 200, and 200 / 100 is 2. A size 3 weapon then gets 4 / 2
    // = 2 locally and measures 4 in that space.
    const Vec3 anchorScale = anchor->WorldScale() / (space ? space->WorldScale() : Vec3(1));
    weapon->SetLocalScale(Vec3(WeaponScale(Wsize)) / anchorScale);
    // Cancels the anchor's rotation and puts the space's in its place, so the weapon stands as the
    // space does, however the anchor is tilted.
    weapon->SetLocalRotation(glm::inverse(anchor->Rotation()) * (space ? space->Rotation() : Quat()));
}

// Climbs from the node until a parent is the borrowed stage or the holder, and returns that
// parent. If neither lies above it the result is empty, and loadWeapon then measures against the
// world.
Ref<Node> ShipModelCamera::ModelSpace(const Node& node) const {
    const auto holder = ShipModelGameObject::GetInstance();
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        const Ref<Node>& parent = at->Parent();
        if (parent && ((m_Stage && parent == m_Stage) || (holder && parent == holder->GetNode()))) return parent;
    }
    return {};
}

void ShipModelCamera::DestroyWeapon(int pos) {
    if (const Ref<Node>& anchor = WeaponAnchor(pos)) anchor->DestroyChildren();
}

Ref<Node> ShipModelCamera::FormationPlace(int index) const { return m_Formation->Find(fmt::format("p{}", index)); }

// Removes the models from every place they can be: the camera, the borrowed nodes, the formation
// and the holder. Resetting the id and the weapon list matters as much, since otherwise loadModel
// would take its shortcut for a hull that is gone.
void ShipModelCamera::destroyAllMod() {
    currentShipID_ = 0;
    m_ShownWeapons.Clear();
    for (const Ptr<Node>& child : GetNode()->Children())
        if (!StaysOnCamera(*child)) child->Destroy();
    // Models that a window's area has borrowed go too.
    if (m_Stage) m_Stage->DestroyChildren();
    if (m_CameraSpace) m_CameraSpace->DestroyChildren();
    for (int index = 0; index < kFormationPlaces; ++index)
        if (const Ref<Node> place = FormationPlace(index)) place->DestroyChildren();
    if (const auto holder = ShipModelGameObject::GetInstance()) holder->destroyAllMod();
}

// Shows the dock for the station's level in an orthographic view; loadModel switches back to
// perspective.
void ShipModelCamera::LoadMotherPortMod() {
    if (m_ModelCamera) m_ModelCamera->SetOrthographic(true);
    destroyAllMod();
    GetNode()->SetRotation(oRatation);
    // A level beyond the docks that were made shows the nearest one.
    int level = LoginService::GetInstance()->BaseInfo()->level;
    // The check for an empty list is needed because std::clamp is undefined when its upper bound,
    // here 0, is below the lower one.
    if (!MPdistanceList.Empty()) level = std::clamp(level, 1, MPdistanceList.Count());
    const Ref<Node> dock = Spawn(fmt::format("MotherPortMod_{}", level));
    const auto holder = ShipModelGameObject::GetInstance();
    if (const auto move = CameraMove()) move->SetTarget(holder ? holder->GetNode() : Ref<Node>());
    // Docks are made for the station's levels; another level keeps the camera where it is.
    if (MPdistanceList.HasIndex(level - 1)) {
        // The lists start at 0 and the levels at 1, so level 3 reads entry 2.
        ApplyPreset({MPoffsetList[level - 1], MPdistanceList[level - 1], MPdistanceLimitList[level - 1]});
    }
    if (dock) {
        // The dock belongs to the camera's space and not to the holder, so it keeps its place in
        // the view. Spawn gave it the viewer's layer, hence the new layer after the move.
        dock->SetParent(m_CameraSpace ? m_CameraSpace : GetNode(), Keep::Local);
        dock->SetLayerOfTree(dock->Parent()->Layer());
    }
    if (holder) holder->changeLight(false);
    changeLight(false);
}

// Fills the formation places in list order. A list longer than kFormationPlaces shows no ships at
// all. The formation's position goes by the count: 3 ships use devPos0, 4 use devPos1, 10 use
// devPos2 and 11 use devPos3.
void ShipModelCamera::loadLittleShip(const List<int>& shipIDList) {
    constexpr int kSmall = 3;
    constexpr int kMedium = 6;
    constexpr int kLarge = 10;
    destroyAllMod();
    const int count = shipIDList.Count();
    if (count <= kFormationPlaces) {
        for (int index = 0; index < count; ++index) {
            const Ref<Node> place = FormationPlace(index);
            if (!place) continue;
            if (const Ref<Node> ship = Spawn(fmt::format("FleetShip_{}", shipIDList[index]), place)) ResetLocal(*ship);
        }
    }
    m_Formation->SetLocalPosition(count <= kSmall    ? devPos0
                                  : count <= kMedium ? devPos1
                                  : count <= kLarge  ? devPos2
                                                     : devPos3);
}

// Scales and places the formation by the active ships in it; with none active it stays as it is.
void ShipModelCamera::ReFormation() {
    constexpr int kCivilBoat = 11;
    constexpr float kBase = 6;
    constexpr float kPerEmptyPlace = 1.5f;
    List<Ref<GalaxyFightTarget>> ships = GetNode()->GetComponentsInChildren<GalaxyFightTarget>(Search::All);
    ships = ships.Where([](const Ref<GalaxyFightTarget>& ship) { return ship->GetNode()->IsActive(); });
    if (ships.Empty()) return;
    ships.Sort(
        [](const Ref<GalaxyFightTarget>& a, const Ref<GalaxyFightTarget>& b) { return a->CompareTo(b.Get()) < 0; });
    // The last ship in CompareTo's order sets the scale for all: boat type 3 gives 2, and type 11
    // is set to 1 instead of 6.
    const int boat = ships.Last()->boatType;
    const float scale = boat == kCivilBoat ? 1.0f : float(boat) * 0.5f + 0.5f;
    const auto places = float(kFormationPlaces - ships.Count());
    m_Formation->SetLocalScale(scale);
    // Both terms grow with the scale. At scale 2 with two empty places, z is -(2 * 6 + 2 * 2 *
    // 1.5) = -18.
    m_Formation->SetLocalPosition({0, 0, -(scale * kBase + scale * places * kPerEmptyPlace)});
}

// Starts a flight to a position given relative to the target. The offset is turned with the goal's
// rotation, so the model sits equally off centre on arrival. If the camera's position is already
// near enough, no flight starts and one under way stops.
void ShipModelCamera::Move(const Vec3& pPosition, const Quat& pRotation) {
    const Vec3 target = m_Target ? m_Target->Position() : Vec3();
    const Vec3 goal = pPosition + pRotation * Vec3(-m_Offset.x, -m_Offset.y, 0) + target;
    const Vec3 from = GetNode()->Position();
    if (glm::dot(from - goal, from - goal) <= kNearEnough) {
        m_bIsPlaying = false;
        return;
    }
    m_pFromRotation = GetNode()->Rotation();
    m_pFromPosition = from;
    m_pToRotation = pRotation;
    m_pToPosition = goal;
    const Quat middle = BlendRotation(m_pFromRotation, pRotation, 0.5f);
    // The middle control point lies behind the target at the halfway rotation, which bends the
    // path round the model. Its reach is the mean of both ends' distances from the origin: 10 and
    // 20 give 15.
    const float reach = (glm::length(from) + glm::length(goal)) * 0.5f;
    m_pBezier = {.p0 = from, .p1 = middle * Vec3(-m_Offset.x, -m_Offset.y, -reach) + target, .p2 = {}, .p3 = goal};
    m_fStartTime = Time::Now();
    m_bIsPlaying = true;
}

void ShipModelCamera::OnLateUpdate() {
    constexpr float kQuarterTurn = 1.5707964f;
    // Areas set and clear the viewport's markers without telling the viewer, so visibility is
    // worked out again each frame.
    ShowCamera();
    if (!m_bIsPlaying) return;
    const float t = float(Time::Now() - m_fStartTime) * m_Speed * kFlightPace;
    // Eases out: the flight starts fast and slows towards the goal. Halfway through the time, e is
    // already about 0.71.
    const float e = std::sin(t * kQuarterTurn);
    GetNode()->SetRotation(BlendRotation(m_pFromRotation, m_pToRotation, e));
    GetNode()->SetPosition(m_pBezier.GetPointAtTime(e));
    if (t >= 1) m_bIsPlaying = false;
}

namespace {

// Moves the children that the test does not hold back. Their local placement is kept, so they take
// on the scale and rotation of the new parent, and the layer changes with it.
void Lend(const Node& from, const Ref<Node>& to, bool (*stays)(const Node&)) {
    for (const Ptr<Node>& child : from.Children()) {
        if (stays(*child)) continue;
        child->SetParent(to, Keep::Local);
        child->SetLayerOfTree(to->Layer());
    }
}

} // namespace

// The area calls this every frame. Models lent earlier are no longer under the holder or the
// camera, so a repeated call moves just the new ones. The nodes are remembered so that later loads
// and clears can reach them directly.
void ShipModelCamera::MoveModelsInto(const Ref<Node>& stage, const Ref<Node>& cameraSpace) {
    m_Stage = stage;
    m_CameraSpace = cameraSpace;
    if (const auto holder = ShipModelGameObject::GetInstance(); holder && stage)
        Lend(*holder->GetNode(), stage, &ShipModelGameObject::IsLight);
    if (cameraSpace) Lend(*GetNode(), cameraSpace, &StaysOnCamera);
}

void ShipModelCamera::GiveBack(const Ref<Node>& stage, const Ref<Node>& cameraSpace) {
    // Nothing is held back on the return, because lights and fixed camera children were never
    // lent.
    const auto nothing = [](const Node&) { return false; };
    if (const auto holder = ShipModelGameObject::GetInstance(); holder && stage)
        Lend(*stage, holder->GetNode(), nothing);
    if (cameraSpace) Lend(*cameraSpace, GetNode(), nothing);
    // Another area may have lent its nodes meanwhile; only the caller's own are forgotten.
    if (m_Stage == stage) m_Stage = {};
    if (m_CameraSpace == cameraSpace) m_CameraSpace = {};
}

// Exactly one of the two lights is active after the call. The holder is switched separately, so
// loaders call its changeLight with the same value.
void ShipModelCamera::changeLight(bool isGold) {
    GoldLight->SetActive(isGold);
    NormalLight->SetActive(!isGold);
}

} // namespace zen
