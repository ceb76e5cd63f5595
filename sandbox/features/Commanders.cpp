/*
 * Fills the space around the first player's home with computer-run commanders, who are ordinary
 * players of the world with stations, docked ships and fleets. Settle creates them once per world
 * and saves their ids by row of kCommanders, through which CommanderNumber finds them again.
 * Nothing here runs on a tick: AddCommandersTo brings a commander up to date when somebody looks
 * at the galaxy, first replacing lost fleets, then placing the patrol by the clock, then
 * refreshing what the map shows.
 */
#include "sandbox/features/Commanders.h"

#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Fights.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/StarCloud.h"

namespace zen::sandbox {
namespace {

using namespace FleetStatus;

/// The stock plan that the commanders fly.
constexpr int kPlan = 1;
/// A guard or patrol that was beaten is back after this long.
constexpr int kRefitSeconds = 1'800;
/// A patrol goes out and back, one leg every ten minutes.
constexpr int kPatrolSeconds = 600;
// The instance ids of the two fleets. Refit looks for them to see what is missing, and the map
// code picks out the patrol by its id.
constexpr int kGuardInst = 1;
constexpr int kPatrolInst = 2;
/// Where the guard stands, off the station.
constexpr float kGuardDx = 60;
constexpr float kGuardDy = -230;

struct Commander {
    const char* name;
    int level;
    /// Which of the galaxies about the first player's to look: 0 is that galaxy itself.
    int galaxy;
    float x, y;
    // Ship counts. Settle asks for the sum of the three, and FormFleet then takes guards and
    // patrol out of the dock: of 10 + 6 + 4 = 20 ships, 10 stay docked.
    int docked;
    int guards;
    int patrol;
    /// Leads the alliance open to all.
    bool leader;
};

// The position of a row matters: it selects the fleet names below and is part of the key under
// which the commander's id is saved. Reordering rows would tie existing commanders to the wrong
// figures.
constexpr Commander kCommanders[] = {
    {"Varo Teslin", 9, 1, 300, -200, 10, 6, 4, false},
    {"Sera Quill", 11, 2, -320, -160, 16, 8, 5, false},
    {"Dax Morrow", 7, 3, 200, -300, 6, 4, 3, false},
    {"Ilsa Rourke", 10, 1, -320, -240, 12, 0, 4, true},
};
constexpr const char* kGuardNames[] = {"Iron Pickets", "Quill Lancers", "Morrow Wardens", "Rourke Sentinels"};
constexpr const char* kPatrolNames[] = {"Teslin Rangers", "Quill Outriders", "Morrow Scouts", "Rourke Couriers"};

/// The galaxy and those it joins on the star cloud.
std::vector<int> GalaxiesAbout(int s) {
    // The galaxy itself comes first, so index 0 of Commander::galaxy means home and 1 upwards its
    // neighbours.
    std::vector<int> galaxies{s};
    if (const CloudNode* node = CloudNodeOf(s)) {
        for (const int next : node->neighbours) {
            const CloudNode* other = CloudNodeOf(next);
            // Neighbours that lie in a zone are passed over, which moves later ones up in the
            // numbering.
            if (other && !other->inZone) galaxies.push_back(next);
        }
    }
    return galaxies;
}

List<Ptr<ArmyInfo>>& Fleets(const Player& commander) { return commander.Data().army_info->out_army_list; }

/// Takes ships from the commander's dock into a fleet that stands outside the station.
void FormFleet(Player& commander, int inst, const char* name, int ships, float dx, float dy) {
    List<Ptr<ArmyDesc>>& dock = commander.Data().army_info->army;
    const Ptr<ArmyDesc> source = dock.FindBy(&ArmyDesc::soldier_type, kPlan);
    // Forms nothing, and reports nothing, if the dock can't supply the whole fleet. A count of 0
    // stands for a commander without that fleet.
    if (!source || ships <= 0 || source->full_soldier < ships) return;
    // The ships and their hull move from the dock to the fleet, so the commander's total stays the
    // same.
    source->soldier_num -= ships;
    source->full_soldier -= ships;
    source->total_hp -= source->per_hp * ships;
    const Position& station = *commander.Base().position;
    // The offsets are relative to the station and stay within its galaxy.
    const auto spot = Share(Position{.k = station.k, .s = station.s, .x = station.x + dx, .y = station.y + dy});
    const auto fleet =
        Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.id = commander.Uin(),
                                                       .name = name,
                                                       .type = FleetOrder::kMove,
                                                       .from = spot,
                                                       .target = New<Position>(*spot),
                                                       .inst_id = inst,
                                                       .index = fmt::format("{}_{}", commander.Uin(), inst),
                                                       .status = kHalted,
                                                       .union_id = commander.Data().union_user_info->union_id,
                                                       .fleet_name = name,
                                                       .base_k = commander.Base().base_k}),
                       .army_desc = {Share(ArmyDesc{.soldier_type = kPlan,
                                                    .soldier_num = ships,
                                                    .total_hp = source->per_hp * ships,
                                                    .full_soldier = ships,
                                                    .per_hp = source->per_hp})},
                       .create_time = commander.Now()});
    Fleets(commander).Add(fleet);
}

/// Dock ships are built anew for a fleet that is to be formed again.
void Refit(Player& commander, size_t which) {
    const Commander& c = kCommanders[which];
    // The saved time at which lost fleets return, with 0 for no wait running. Both fleets share
    // it, so a patrol lost while the guard is awaited comes back together with the guard.
    int64_t& due = commander.Saved().Number("commanders.refit");
    const bool guardMissing = c.guards > 0 && !FindFleet(commander, kGuardInst);
    const bool patrolMissing = c.patrol > 0 && !FindFleet(commander, kPatrolInst);
    if (!guardMissing && !patrolMissing) return;
    // The wait starts when the loss is first seen on a map, not when the fleet was beaten: seen at
    // 1000, the fleet returns with the first look at 2800 or later.
    if (due == 0) due = commander.Now() + kRefitSeconds;
    if (commander.Now() < due) return;
    due = 0;
    const int ships = (guardMissing ? c.guards : 0) + (patrolMissing ? c.patrol : 0);
    // Must come before FormFleet, which needs the ships in the dock. Only missing fleets are
    // counted: with a guard of 6 lost and the patrol still flying, 6 ships are asked for.
    commander.GetWorld().Seed("ships", SeedArgs({std::to_string(kPlan), std::to_string(ships), std::to_string(ships)}),
                              commander.Uin());
    if (guardMissing) FormFleet(commander, kGuardInst, kGuardNames[which], c.guards, kGuardDx, kGuardDy);
    if (patrolMissing) FormFleet(commander, kPatrolInst, kPatrolNames[which], c.patrol, -60, 40);
}

// Does its work once per world; the saved flag makes later calls return at once. The commanders
// therefore stay around the first player who looked, whoever looks later.
void Settle(const Player& player) {
    World& world = player.GetWorld();
    int64_t& made = world.Saved().Number("commanders.made");
    if (made != 0) return;
    made = 1;
    const std::vector<int> galaxies = GalaxiesAbout(player.Base().position->s);
    for (size_t i = 0; i < std::size(kCommanders); ++i) {
        const Commander& c = kCommanders[i];
        // A home with few neighbours gets fewer commanders: with two, the list has 3 entries and a
        // row with galaxy 3 is left out. No id is saved for it, so CommanderNumber finds nobody
        // there.
        if (static_cast<size_t>(c.galaxy) >= galaxies.size()) continue;
        Player commander = world.CreatePlayer();
        DBBaseInfo& base = commander.Base();
        base.user_name = c.name;
        base.level = c.level;
        // Level 9 gives 20,000 + 54,000 = 74,000.
        base.score = 20'000 + 6'000 * c.level;
        base.position = Share(Position{.k = World::kHomeServer, .s = galaxies[c.galaxy], .x = c.x, .y = c.y});
        world.Saved().Text(fmt::format("commanders.{}", i)) = std::to_string(commander.Uin());
        if (c.leader) {
            DBUnionData open{.union_name = "Frontier Compact",
                             .union_nick = "FRC",
                             .union_exp = 4200,
                             .desc = "Open to every commander of the frontier.",
                             .word = 1,
                             .union_k = World::kHomeServer,
                             .union_score = 48'000};
            open.union_icon_info = Share(UnionIconInfo{
                .color_1 = 0x9BE15D, .color_2 = 0x1F6F8B, .color_3 = 0x0B2545, .icon_1 = 3, .icon_2 = 2005});
            FoundAlliance(world, std::move(open), commander);
        }
        const int ships = c.docked + c.guards + c.patrol;
        world.Seed("ships", SeedArgs({std::to_string(kPlan), std::to_string(ships), std::to_string(ships)}),
                   commander.Uin());
        FormFleet(commander, kGuardInst, kGuardNames[i], c.guards, kGuardDx, kGuardDy);
        FormFleet(commander, kPatrolInst, kPatrolNames[i], c.patrol, -60, 40);
    }
}

// Gives nothing for a row that has not settled, so callers have to check the result.
std::optional<Player> CommanderNumber(World& world, size_t which) {
    const std::string& uin = world.Saved().Text(fmt::format("commanders.{}", which));
    return uin.empty() ? std::nullopt : world.FindPlayer(std::stoi(uin));
}

/// The patrol flies out from the station and back, on the clock, while it is not fighting.
void Patrol(Player& commander, ArmyInfo& fleet) {
    ArmyShowInfo& show = *fleet.show_info;
    // During a fight the route is left as it stands, and the patrol is not moved by the clock.
    if (show.fight_area != 0) return;
    const Position& station = *commander.Base().position;
    const auto at = [&](float dx, float dy) {
        return Share(Position{.k = station.k, .s = station.s, .x = station.x + dx, .y = station.y + dy});
    };
    const auto now = static_cast<int32_t>(commander.Now());
    // The route follows from the clock alone, so nothing has to be saved between looks. At 1500
    // the leg began at 1200, and 1200 / 600 = 2 is even: 300 seconds on the way out. At 1900 it
    // began at 1800, and 3 is odd: on the way back.
    const int32_t leg = now - now % kPatrolSeconds;
    const bool out = leg / kPatrolSeconds % 2 == 0;
    // The near end is the spot where FormFleet places a new patrol; the two pairs of numbers have
    // to change together.
    show.from = out ? at(-60, 40) : at(-360, 220);
    show.target = out ? at(-360, 220) : at(-60, 40);
    show.begin_time = leg;
    show.total_time = kPatrolSeconds;
    show.status = kMarching;
}

// Derives the shown figures from the ships that are left, so losses appear at the next look. Both
// hp and total_hp get the present hull, and each ship counts 10 towards the power: 6 ships show
// 60.
void ShowFleet(const Player& commander, ArmyInfo& fleet) {
    ArmyShowInfo& show = *fleet.show_info;
    ShowFleetModels(show, fleet.army_desc, [&](int plan) { return UnitOfPlan(commander, plan); });
    const uint64_t hull = HullOf(fleet.army_desc);
    show.hp = static_cast<int64_t>(hull);
    show.total_hp = static_cast<int64_t>(hull);
    // Kept at 1 or more even when no hull is left.
    show.begin_hp = std::max<uint64_t>(hull, 1);
    show.power = 10LL * ShipsOf(fleet.army_desc);
    show.union_id = commander.Data().union_user_info->union_id;
}

// Gives an empty tag when no alliance has that id.
std::string AllianceTag(World& world, int id) {
    const Ptr<DBUnionData> alliance = Alliances(world).FindBy(&DBUnionData::union_id, id);
    return alliance ? alliance->union_nick : std::string();
}

} // namespace

// Server and galaxy must be equal, while x and y may each be off by less than 1, as they are
// floats.
std::optional<Player> CommanderAt(const Player& player, const Position& place) {
    for (size_t i = 0; i < std::size(kCommanders); ++i) {
        const std::optional<Player> commander = CommanderNumber(player.GetWorld(), i);
        const Ptr<Position> station = commander ? commander->Base().position : nullptr;
        if (station && station->k == place.k && station->s == place.s && std::abs(station->x - place.x) < 1 &&
            std::abs(station->y - place.y) < 1)
            return commander;
    }
    return std::nullopt;
}

// Needs the owner to have a position. The hull is shown as full and at least 1, and the power
// counts docked ships alone: 10 in the dock give 100, whatever is out flying.
Ptr<MapCityNode> StationOnMap(const Player& owner, uint64_t fightArea, const std::string& fightArmy) {
    const DBBaseInfo& base = owner.Base();
    const int alliance = owner.Data().union_user_info->union_id;
    return Share(MapCityNode{.position = New<Position>(*base.position),
                             .id = owner.Uin(),
                             .name = base.user_name,
                             .unionname = AllianceTag(owner.GetWorld(), alliance),
                             .level = base.level,
                             .base_k = base.base_k,
                             .union_id = alliance,
                             .hp = static_cast<uint64_t>(std::max(base.hp, 1)),
                             .hp_max = static_cast<uint64_t>(std::max(base.hp, 1)),
                             .fight_area = static_cast<int64_t>(fightArea),
                             .fight_army = fightArmy,
                             .fight_power = 10LL * ShipsOf(owner.Data().army_info->army)});
}

void AddCommandersTo(const Player& player, int s, CmdRspMapInfo& rsp) {
    World& world = player.GetWorld();
    Settle(player);
    for (size_t i = 0; i < std::size(kCommanders); ++i) {
        std::optional<Player> commander = CommanderNumber(world, i);
        // A commander who asks for the map does not get his own station and fleets from here.
        if (!commander || commander->Uin() == player.Uin()) continue;
        const Ptr<Position>& station = commander->Base().position;
        if (!station || station->s != s) continue;
        // Comes before the loop over the fleets, so that those formed again appear in this same
        // reply.
        Refit(*commander, i);
        rsp.mapcitynode_list.Add(StationOnMap(*commander, FightAreaAtStation(player, commander->Uin()), {}));
        for (const Ptr<ArmyInfo>& fleet : Fleets(*commander)) {
            // A fleet without ships is left off the map.
            if (!fleet->show_info || fleet->army_desc.Empty()) continue;
            // Sets the route before the fleet's record goes into the reply.
            if (fleet->show_info->inst_id == kPatrolInst) Patrol(*commander, *fleet);
            ShowFleet(*commander, *fleet);
            rsp.mapmonsternode_list.Add(fleet->show_info);
        }
    }
}
void AddCommanders(Rulebook& rules) {
    // They settle in when a map is first looked at; a journey that needs them before that, in the alliance list say,
    // can have them at once.
    rules.Seed("commanders", [](Player& player) { Settle(player); });
}

} // namespace zen::sandbox
