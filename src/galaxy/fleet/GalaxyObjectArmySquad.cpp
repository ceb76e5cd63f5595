// The squad of a galaxy fleet: which ship models stand in its places, loaded and laid out in formation, their trails
// in the fleet's colour, and the cargo pod or tail of a lone work ship.
#include "base/Log.h"
#include "core/DebugUtil.h"
#include "engine/render/Trail.h"
#include "engine/scene/Template.h"
#include "galaxy/fleet/BoatModeProxy.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "startup/ABLoader.h"

#include <map>

namespace zen {
namespace {

constexpr int kHauling = 21;
constexpr int kVariantBytes = 4;
constexpr int kUnitsPerVariant = 100;
constexpr int kWorkShip = 11;
constexpr int kMonsterWorkShip = 1411;
constexpr int kBankingModels = 3;
constexpr const char* kBoatBundle = "galaxy/bundle_galaxy_boats";

// Work ships get a fixed 0.2; by the formula their 11 would come to 1.2. Any other type grows with
// its number, so 3 gives 0.4.
float FormationScale(int largestType) { return largestType == kWorkShip ? 0.2f : float(largestType) / 10 + 0.1f; }

} // namespace

// Fills `vo` as well as returning the model. When the table has no row, the ID is still set and
// the model is -1, which is what lets BoatsOf name the unit it leaves out.
int GalaxyObjectArmyFight::getBoatTypeByIndex(int index, const List<uint8_t>& armyModel, int boatClass,
                                              BoatModeVO& vo) {
    // A record with fewer bytes than places reads the missing ones as 0; a byte that is neither 0 nor 1 makes no
    // sense of the place, which then flies variant 0.
    int variant = 0;
    for (int i = 0; i < kVariantBytes; ++i) {
        const int at = index + i;
        const uint8_t bit = at < armyModel.Count() ? armyModel[at] : 0;
        if (bit > 1) {
            variant = 0;
            break;
        }
        // The first byte is the highest bit: bytes 0, 1, 0, 1 make variant 5.
        variant = variant * 2 + bit;
    }
    // Class 2 in variant 5 is unit 502, and in variant 0 plain 2.
    vo.ID = boatClass + kUnitsPerVariant * variant;
    const Ptr<BoatModeVO> row = BoatModeProxy::GetInstance()->FindDataVO(vo.ID);
    vo.modle = row ? row->modle : -1;
    return vo.modle;
}

// Each set bit of `army_show` is one ship, in the order of the places. A place without a model is
// skipped, so the list can be shorter than the number of bits set.
List<Ptr<BoatModeVO>> GalaxyObjectArmyFight::BoatsOf(const ArmyShowInfo& info) {
    List<Ptr<BoatModeVO>> boats;
    for (int place = 0; place < kPlaces; ++place) {
        if ((info.army_show >> place & 1) == 0) continue;
        const auto vo = New<BoatModeVO>();
        // Place 3 reads bytes 12 to 15. Classes count from 1, each taking `kPlacesPerClass` places
        // in a row.
        if (getBoatTypeByIndex(place * kVariantBytes, info.army_model, place / kPlacesPerClass + 1, *vo) < 0) {
            Log::Warning("no ship model for unit {}", vo->ID);
            continue;
        }
        boats.Add(vo);
    }
    return boats;
}

// Worked out afresh from the record, not read from the slots, and left in place order. A fleet
// whose `army_show` is 0 gives an empty list here, although refreshSquad puts a work ship in its
// first slot.
List<Ptr<BoatModeVO>> GalaxyObjectArmyFight::currentBoats() const {
    const Ref<GalaxyObjectArmy> army = Army();
    return army && army->data() ? BoatsOf(*army->data()) : List<Ptr<BoatModeVO>>();
}

void GalaxyObjectArmyFight::refreshSquad(const ArmyShowInfo& info) {
    // A squad once laid out keeps its ships while it fights. The remembered values stay as they
    // are too, so the first record after the fight is compared with the ships still on show.
    if (info.status == kFighting && _lastArmyShow >= 0) return;
    // A lone work ship never counts as unchanged, because its model hangs on `ani_param`, which is
    // not compared. The counts must be found equal before std::equal, which reads as many bytes
    // from the second list as the first one has.
    if (info.army_show == _lastArmyShow && _lastArmyShow != 0 && !_lastArmyMode.Empty() &&
        _lastArmyMode.Count() == info.army_model.Count() &&
        std::equal(_lastArmyMode.begin(), _lastArmyMode.end(), info.army_model.begin()))
        return;
    _lastArmyMode = info.army_model;
    _lastArmyShow = info.army_show;
    List<Ptr<BoatModeVO>> boats;
    if (info.army_show == 0) {
        const int model = info.ani_param < 1 ? kWorkShip : kMonsterWorkShip;
        const auto single = New<BoatModeVO>();
        single->ID = model;
        single->modle = model;
        boats.Add(single);
    } else {
        boats = BoatsOf(info);
        // The variant weighs more than the class: unit 3 comes before 101. The slots are filled in
        // this order.
        boats.Sort([](const Ptr<BoatModeVO>& a, const Ptr<BoatModeVO>& b) { return a->ID < b->ID; });
    }

    struct Pose {
        int model;
        Vec3 position;
        Quat rotation;
    };
    // Poses of the ships that stood here, by slot, so that a ship of the same model takes over a
    // place in the formation instead of jumping. All slots are emptied before any is filled, since
    // a model may move to another slot and its pose would otherwise be overwritten.
    std::map<int, Pose> old;
    const List<Ref<GalaxyFightTarget>> slots = Slots();
    for (int i = 0; i < slots.Count(); ++i) {
        const Ref<GalaxyFightTarget>& slot = slots[i];
        recycleOldBoats(slot);
        const Ref<Node> node = slot->GetNode();
        // Only the slot's children were destroyed, so its own node still holds the pose. A
        // `boatType` of -1 marks a slot without a ship.
        if (slot->boatType != -1) old[i] = {slot->boatType, node->LocalPosition(), node->LocalRotation()};
        slot->boatType = -1;
    }
    for (int i = 0; i < slots.Count(); ++i) {
        const Ref<GalaxyFightTarget>& slot = slots[i];
        if (i >= boats.Count()) {
            slot->GetNode()->SetActive(false);
            continue;
        }
        addBoatToFightTarget(boats[i]->modle, boats[i]->ID, slot);
        for (auto pose = old.begin(); pose != old.end(); ++pose) {
            if (pose->second.model != boats[i]->modle) continue;
            slot->GetNode()->SetLocalPosition(pose->second.position);
            slot->GetNode()->SetLocalRotation(pose->second.rotation);
            // Each pose is handed out once; otherwise two ships of one model would end up in the
            // same spot.
            old.erase(pose);
            break;
        }
    }
    if (circle) circle->setBoatsNum(boats.Count());
}

void GalaxyObjectArmyFight::recycleOldBoats(const Ref<GalaxyFightTarget>& slot) { slot->GetNode()->DestroyChildren(); }

// The ship sits at the slot's origin without a turn of its own, as the slot's node carries the
// place in the formation. The slot's types are set only after the template has loaded, so a failed
// load leaves `boatType` at the -1 that refreshSquad gave it.
void GalaxyObjectArmyFight::addBoatToFightTarget(int model, int unit, const Ref<GalaxyFightTarget>& slot) {
    const Ptr<Template> boat = ABLoader::loadAsset<Template>(fmt::format("Boat{}", model), kBoatBundle);
    if (!boat) {
        DebugUtil::LogWarning(fmt::format("can't find Boat{}   in {}", model, kBoatBundle));
        return;
    }
    const Ref<Node> ship = boat->Instantiate(slot->GetNode());
    ship->SetLocalPosition({});
    ship->SetLocalRotation(Quat(1, 0, 0, 0));
    slot->boatType = model;
    slot->realBoatType = unit;
    ship->SetActive(true);
    slot->GetNode()->SetActive(true);
    // Whatever the template brought goes first, so that the model number alone decides: models up
    // to 3 get a fresh component, larger ones none.
    if (const Ref<BoatRotateWhenTurn> banking = ship->GetComponent<BoatRotateWhenTurn>()) banking->Remove();
    if (model <= kBankingModels) ship->AddComponent<BoatRotateWhenTurn>();
    if (const Ref<GalaxyObjectArmy> army = Army()) army->onNewShip(ship);
}

// The flag is set even when there is nothing to place. Ships are sorted by type, so the smallest
// take the first markers and the last one sets the scale of all.
void GalaxyObjectArmyFight::ReFormation() {
    m_bHasReFormation = true;
    const Ref<Node> markers = posDelegate();
    List<Ref<GalaxyFightTarget>> active =
        Slots().Where([](const Ref<GalaxyFightTarget>& slot) { return slot->GetNode()->ActiveSelf(); });
    if (active.Empty() || !markers) return;
    active.Sort([](const Ref<GalaxyFightTarget>& a, const Ref<GalaxyFightTarget>& b) {
        return a->orgBoatType() < b->orgBoatType();
    });
    markers->SetLocalScale(FormationScale(active.Last()->orgBoatType()));
    const List<Ref<GalaxyBoatPosDelegate>> marks = markers->GetComponentsInChildren<GalaxyBoatPosDelegate>(Search::All);
    // Ships beyond the last marker stay where they are.
    const int used = std::min(active.Count(), marks.Count());
    if (used == 0) return;
    Vec3 centre{};
    for (int j = 0; j < used; ++j) centre += marks[j]->GetNode()->LocalPosition();
    centre /= float(used);
    // Centred on the markers in use, so a small squad does not stand off to one side: two at x 0
    // and 4 move to -2 and 2. The unused ones shift along, which keeps the layout whole for a
    // later, larger squad.
    for (const Ref<GalaxyBoatPosDelegate>& mark : marks)
        mark->GetNode()->SetLocalPosition(mark->GetNode()->LocalPosition() - centre);
    // World positions carry the scale set above, so this has to come after both the scaling and
    // the centring.
    for (int j = 0; j < used; ++j) active[j]->GetNode()->SetPosition(marks[j]->GetNode()->Position());
}

void GalaxyObjectArmyFight::refreshTail() {
    const Ref<GalaxyObjectArmy> army = Army();
    if (!army || !army->data()) return;
    // Stored before the check below, so `trailColor` is current even when no trail is repainted.
    trailColor = GalaxyColor::GetTailColor(*army->data(), GalaxyCreator::S(), army->InInstance());
    // Each record that a fight's losses bring repaints a hundred fleets at once: a fleet whose colour stays and below
    // which no trail can have come since it last painted them has nothing to walk for.
    if (m_PaintedTrails == trailColor && m_TrailsMadeThen == Trail::Made()) return;
    for (const Ref<Trail>& trail : GetNode()->GetComponentsInChildren<Trail>(Search::All))
        trail->OwnMaterial()->SetColor("_TintColor", trailColor);
    m_PaintedTrails = trailColor;
    m_TrailsMadeThen = Trail::Made();
}

// Concerns the lone work ship only. It switches parts of the ship now in the slot, so it has to
// run again once refreshSquad has made a new one. Type 21 shows the container and hides the tail,
// any other type the reverse; a ship lacking either part is left alone.
void GalaxyObjectArmyFight::refreshNeedShowMineContainer(const ArmyShowInfo& info) {
    if (info.army_show != 0) return;
    if (const Ref<BoatContainer> cargo = GetNode()->GetComponentInChildren<BoatContainer>(Search::All))
        cargo->GetNode()->SetActive(info.type == kHauling);
    const Ref<BoatHead> head = GetNode()->GetComponentInChildren<BoatHead>(Search::All);
    if (const Ref<Node> tail = head ? head->GetNode()->Find("tail") : Ref<Node>())
        tail->SetActive(info.type != kHauling);
}

} // namespace zen
