/*
 * Plays out a small battle near the player's station while storing nothing but a flag that it was
 * seeded. The clock gives the phase, the phase gives the losses so far, and those give each side's
 * ship mask, hull and status, worked out anew on every call. AddSkirmishTo puts the present state
 * into a map reply, and Report, run on ticks, pushes a notice at set seconds. Both use Record and
 * Outpost, so map and notices agree for the same second. The two Side constants are told apart by
 * address, so pass them by reference or pointer, never as copies.
 */
#include "sandbox/features/Skirmish.h"

#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

/// Once seeded, a patrol of another commander, with the guns of his outpost, and a pirate band trade shots for 100 s
/// out of every 120; now and then a ship is lost. Then they rest at full strength for 20 s, and it starts again. All of
/// it follows from the clock.
constexpr int kCycle = 120;
constexpr int kFightEnds = 100;
constexpr int kFighting = 4;
constexpr int kHalted = 2;
constexpr uint64_t kArea = 7001;
constexpr int kCommander = 3;
constexpr int kPirates = 103;
/// The commander's alliance, which holds the outpost too.
constexpr int kAlliance = 12000;
constexpr int kPlacesPerClass = 3;
constexpr uint64_t kHullPerShip = 1200;
constexpr uint64_t kPatrolShield = 2400;
/// The commander's outpost beside the patrol joins the fight, its guns on the pirates.
constexpr float kOutpostDx = -250;
constexpr float kOutpostDy = -20;
constexpr uint64_t kOutpostHull = 10000;
// Fixed for the whole cycle: the losses touch only the two fleets, so the outpost shows 8200 of
// 10000 even while they rest.
constexpr uint64_t kOutpostHullNow = 8200;
constexpr int kOutpostGuns = 0b11;
constexpr int kPatrolCaptain = 2;

// The index links a side's army record, its group in the fight area and the notices, so all of
// them must use the same text. The mask has one bit per ship, three places to a class, and dx is
// the offset from the middle of the fight.
struct Side {
    const char* index;
    int mask;
    float dx;
};
// Bits 0 to 2 are three ships of class 1 and bits 6 and 7 two of class 3, so the patrol starts
// with 5 ships and 6000 hull.
constexpr Side kPatrol{"3_2", 0b111 | 0b11 << 6, -70};
// Three ships of class 1 and, at bit 9, one of class 4: 4 ships and 4800 hull.
constexpr Side kBand{"0_103", 0b111 | 0b1 << 9, 70};

// The second of the cycle, the side that loses the ship, and its class counted from 1. A loss must
// come before kFightEnds to be seen in the mask.
struct Loss {
    int at;
    bool patrol;
    int shipClass;
};
// Each side keeps a ship to the end: the band is down to bit 0 from second 70, the patrol to bits
// 0 and 6 from second 85.
constexpr Loss kLosses[] = {{10, false, 1}, {25, true, 1},  {40, false, 1},
                            {55, true, 3},  {70, false, 4}, {85, true, 1}};

// Serves both as the name of the seed and as the key of the saved flag.
constexpr const char* kSeeded = "skirmish";

bool Seeded(const Player& player) { return player.Saved().Number(kSeeded) != 0; }

int Phase(const Player& player) { return static_cast<int>(player.Now() % kCycle); }

/// Takes the highest ship of that class out of the mask.
int Without(int mask, int shipClass) {
    // Class 3 covers places 8 down to 6, so the patrol's loss at second 55 clears bit 7 and leaves
    // bit 6.
    for (int place = shipClass * kPlacesPerClass - 1; place >= (shipClass - 1) * kPlacesPerClass; --place) {
        if ((mask >> place & 1) != 0) return mask & ~(1 << place);
    }
    // A class with no ship left gives the mask back unchanged.
    return mask;
}

// Replays the losses from the start of the cycle instead of remembering them. At phase 45 the band
// has lost bit 2 (second 10) and bit 1 (second 40), which leaves bits 0 and 9.
int MaskAt(const Side& side, int phase) {
    int mask = side.mask;
    if (phase >= kFightEnds) return mask;
    for (const Loss& loss : kLosses) {
        if (loss.at <= phase && loss.patrol == (&side == &kPatrol)) mask = Without(mask, loss.shipClass);
    }
    return mask;
}

// The fight is centred 300 right of the station and 220 below it in y, so the patrol stands at x +
// 230 and the band at x + 370. Each call makes a new Position, which a caller may alter.
Ptr<Position> Spot(const Position& station, float dx) {
    return Share(Position{.k = station.k, .s = station.s, .x = station.x + 300 + dx, .y = station.y - 220});
}

// Hull follows the ships left, 1200 for each, while begin_hp counts the full mask, so the
// difference is the damage so far. Start and target are the same spot, which keeps the fleet in
// place.
Ptr<ArmyShowInfo> Record(const Player& player, const Side& side, const Position& station) {
    const int phase = Phase(player);
    const int mask = MaskAt(side, phase);
    const bool patrol = &side == &kPatrol;
    const uint64_t ships = static_cast<uint64_t>(__builtin_popcount(mask));
    List<uint8_t> models;
    models.Resize(72);
    return Share(ArmyShowInfo{.id = patrol ? kCommander : 0,
                              .name = patrol ? "Kestrel Guard" : "galaxy@VoidRaiders",
                              .type = patrol ? 2 : 0,
                              .from = Spot(station, side.dx),
                              .target = Spot(station, side.dx),
                              .index = side.index,
                              .status = phase < kFightEnds ? kFighting : kHalted,
                              .ani_param = patrol ? 0 : kPirates,
                              .union_id = patrol ? kAlliance : 0,
                              .hp = static_cast<int64_t>(ships * kHullPerShip),
                              .fleet_name = patrol ? "Kestrel Guard" : "galaxy@VoidRaiders",
                              .power = patrol ? 18000 : 260,
                              .total_hp = static_cast<int64_t>(ships * kHullPerShip),
                              .fight_army = patrol ? kBand.index : kPatrol.index,
                              .fight_area = static_cast<int64_t>(kArea),
                              .army_show = mask,
                              .begin_hp = static_cast<uint64_t>(__builtin_popcount(side.mask)) * kHullPerShip,
                              .total_shiled = patrol ? kPatrolShield : 0,
                              .shiled = patrol ? kPatrolShield : 0,
                              .hero_pic_id = patrol ? kPatrolCaptain : 0,
                              .army_model = models});
}

Ptr<Position> OutpostSpot(const Position& station) {
    Ptr<Position> spot = Spot(station, kOutpostDx);
    spot->y += kOutpostDy;
    return spot;
}

// Outside the fight the outpost drops its link to the area and to the band, in step with the
// fleets' change of status.
Ptr<MapCityNode> Outpost(const Player& player, const Position& station) {
    const bool fighting = Phase(player) < kFightEnds;
    return Share(MapCityNode{.position = OutpostSpot(station),
                             .id = kCommander,
                             .name = "Kestrel Outpost",
                             .unionname = "KST",
                             .level = 3,
                             .base_k = station.k,
                             .union_id = kAlliance,
                             .hp = kOutpostHullNow,
                             .hp_max = kOutpostHull,
                             .fight_area = fighting ? static_cast<int64_t>(kArea) : 0,
                             .fight_army = fighting ? kBand.index : ""});
}

Ptr<MapFightAreaNode> Area(const Position& station) {
    // Unit ids less one: light ships fire cannon and beam, frigates missiles, cruisers cannon and missiles.
    const auto weapons = [] {
        return List<Ptr<FightArmyWeapon>>{Share(FightArmyWeapon{.index = 0, .weapon = 0b1001}),
                                          Share(FightArmyWeapon{.index = 2, .weapon = 0b100}),
                                          Share(FightArmyWeapon{.index = 3, .weapon = 0b110})};
    };
    // A group a side, each fighting the other.
    List<Ptr<FightArmyListBase>> groups;
    for (const Side* side : {&kPatrol, &kBand}) {
        auto group = New<FightArmyListBase>();
        group->army_base_list.Add(Share(FightArmyInfo{.army_base = side->index, .weapon_list = weapons()}));
        // These are positions in the group list: the patrol is group 0 and points at 1, the band
        // is group 1 and points at 0. Changing the loop's order would break this.
        group->fight_index.Add(side == &kPatrol ? 1 : 0);
        groups.Add(group);
    }
    // The area carries the same kArea that the fleets and the outpost name as their fight, which
    // ties them together.
    return Share(MapFightAreaNode{
        .inst = kArea,
        .pos = Spot(station, 0),
        .army_list = groups,
        .build_list = {Share(FightBuildListBase{.build_base_list = OutpostSpot(station), .weapon = kOutpostGuns})}});
}

/// Each loss, and the end of the fight, is told to the player as a fight notice.
void Report(Player& player) {
    const Ptr<Position>& station = player.Base().position;
    if (!station || !Seeded(player)) return;
    const int phase = Phase(player);
    const Loss* loss = nullptr;
    for (const Loss& each : kLosses) {
        // Matches the exact second, so a notice needs a tick within it. The masks do not depend on
        // ticks and stay right either way.
        if (each.at == phase) loss = &each;
    }
    // Phase 0 is told as well, since the fleets go from resting back to fighting there.
    if (!loss && phase != kFightEnds && phase != 0) return;
    auto result = Share(FightResult{.fight_area = kArea});
    // MaskAt already counts a loss in its own second, so the record shows the fleet without the
    // ship that lose_info names.
    for (const Side* side : {&kPatrol, &kBand}) {
        auto entry = Share(FightArmyResult{.show_info = Record(player, *side, *station)});
        if (loss && loss->patrol == (side == &kPatrol))
            entry->lose_info.Add(Share(FightArmyLose{.type = loss->shipClass, .num = 1, .lose = 1}));
        result->army_result.Add(entry);
    }
    result->target_info.Add(Share(FightTargetInfo{
        .attack_node = Share(FightNode{.army_index = kPatrol.index}),
        .defence_node = Share(FightNode{.pos = Spot(*station, kBand.dx), .monster_index = kBand.index})}));
    result->map_city_node.Add(Outpost(player, *station));
    player.Push(CmdRspNoticeFight{.fight_result = result});
}

} // namespace

void AddSkirmishTo(const Player& player, const Position& station, CmdRspMapInfo& rsp) {
    if (!Seeded(player)) return;
    for (const Side* side : {&kPatrol, &kBand}) rsp.mapmonsternode_list.Add(Record(player, *side, station));
    rsp.map_fight_list.Add(Area(station));
    rsp.mapcitynode_list.Add(Outpost(player, station));
}

void AddSkirmish(Rulebook& rules) {
    rules.OnTick(Report);
    // The flag is all that seeding sets; the next tick or map reply picks the battle up at
    // whatever phase the clock has.
    rules.Seed(kSeeded, [](Player& player) { player.Saved().Number(kSeeded) = 1; });
}

} // namespace zen::sandbox
