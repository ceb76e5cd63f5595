/*
 * Runs the buildings that alliances and players raise on the galaxy map. A fleet order enters
 * through OrderBuildingWork and goes to AllianceWork or OwnWork, which check it, take payment and
 * call StartWork. The building then keeps its starting hit points until FinishWork, run on ticks,
 * finds the time up and makes it whole. Alliance buildings live in the alliance's shared record,
 * and changes to them go to the members through Announce; a player's own are told to that player
 * alone. Type, rank, price and full strength are read from the `spacebuild_c` table by building
 * id.
 */
#include "sandbox/features/MapBuildings.h"

#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"

#include <cmath>

namespace zen::sandbox {
namespace {

constexpr int kBuildAlliance = 17;
constexpr int kUpgradeAlliance = 18;
constexpr int kRepairAlliance = 19;
constexpr int kBuildOwn = 14;
constexpr int kUpgradeOwn = 15;
constexpr int kRepairOwn = 16;
constexpr int kHelpBuildOther = 20;

// FinishWork relies on this order: it leaves alone kComplete and any status above kRepairing, so a
// new kind of timed work needs its check changed too.
constexpr int kRising = 0;
constexpr int kComplete = 1;
constexpr int kUpgrading = 2;
constexpr int kRepairing = 3;
/// How long a phase of building work takes, whatever its size.
constexpr int kWorkSeconds = 600;
constexpr int kUnionMineral = 128;

/// A resource flag of the table as the award id that prices take.
Cost Price(int flag, int amount) {
    // Flags are powers of two while award ids run 1 to 4, so flag 4 with amount 500 becomes 500 of
    // resource 3. An unlisted flag, kUnionMineral among them, gives an empty cost.
    switch (flag) {
    case 1: return Cost::OfResource(1, amount);
    case 2: return Cost::OfResource(2, amount);
    case 4: return Cost::OfResource(3, amount);
    case 8: return Cost::OfResource(4, amount);
    default: return {};
    }
}

// Coordinates are compared exactly, with no tolerance, so an order must name the very position
// that was stored. A building without a position matches no place.
bool SamePlace(const Ptr<Position>& a, const Position& b) {
    return a && a->k == b.k && a->s == b.s && a->x == b.x && a->y == b.y;
}

// Null means either that the player has no alliance or that its id is not among the world's
// alliances; callers check for it. Otherwise the result is the alliance's own record, so payments
// and new buildings made through it are seen by the other members.
Ptr<DBUnionData> AllianceOf(const Player& player) {
    const int id = player.Data().union_user_info->union_id;
    if (id <= 0) return nullptr;
    return Alliances(player.GetWorld()).FindBy(&DBUnionData::union_id, id);
}

// Someone missing from the member list ranks 0, which fails any building that needs a rank above
// that.
int RankOf(const Player& player, const DBUnionData& alliance) {
    const Ptr<DBUnionUser> me = alliance.user_list.FindBy(&DBUnionUser::user_id, player.Uin());
    return me ? me->user_level : 0;
}

// The row must be the one for the building's current id, since level and the two maximums come
// from it and the rest from the building.
MapUnionBuildNode NodeOf(const ExBuildingInfo& building, const DBUnionData& alliance, const Row& row) {
    return {.position = building.pos,
            .union_id = alliance.union_id,
            .unionnick = alliance.union_nick,
            .unionname = alliance.union_name,
            .level = row["sb_rank"].Int(),
            .status = building.status,
            .hp = building.hp,
            .max_hp = row["sb_hp"].Int(),
            .begin_time = building.begin_time,
            .speed = building.speed,
            .build_id = building.bulid_id,
            .shiled = building.shiled,
            .max_shiled = row["sb_shield"].Int()};
}

/// The alliance as it now stands goes to every member: their next login, and a notice of what changed.
void Announce(Player& player, DBUnionData& alliance, const List<Ptr<ExBuildingInfo>>& changed) {
    World& world = player.GetWorld();
    // The notice takes the resources as they are now, so payment and changes to buildings must be
    // finished before this is called.
    CmdRspNoticeCityStatusChange notice{.source_change_info = ResourcesOf(alliance)};
    CmdRspMapInfo map;
    const Table& table = Table::Named("spacebuild_c");
    for (const Ptr<ExBuildingInfo>& building : changed) {
        notice.build_list.Add(Clone(*building));
        map.union_build_list.Add(Share(NodeOf(*building, alliance, table.At(building->bulid_id))));
    }
    for (const Ptr<DBUnionUser>& member : alliance.user_list) {
        if (std::optional<Player> other = world.FindPlayer(member->user_id)) {
            // Each member gets a separate copy, so later changes to the live record do not reach
            // the login data until the next announcement.
            other->Login().union_data = Clone(alliance);
            other->Push(notice);
            other->Push(map);
        }
    }
}

/// Starts a phase of work: hit points grow from `from` to the row's full amount over the work time.
void StartWork(ExBuildingInfo& building, int status, const Row& row, int from, uint32_t now) {
    // For a row of 6000 hit points, work from 0 gives 6000 * 10 / 600 = 100 per ten seconds, and
    // from 4500 it gives 25. Division rounds down and the least speed is 1, so the shown growth
    // may miss the full amount; FinishWork sets that exactly.
    const int hp = row["sb_hp"].Int();
    building.status = status;
    building.begin_time = now;
    building.hp = from;
    // Hit points per ten seconds of work, as the map shows them growing.
    building.speed = std::max(1, (hp - from) * 10 / kWorkSeconds);
}

void PayAlliance(DBUnionData& alliance, const Row& row, int cost) {
    // A row priced in something other than minerals is refused unless it costs nothing. The
    // balance is checked before the subtraction because it is unsigned and would wrap round to a
    // huge store.
    Require(row["sb_restype"].Int() == kUnionMineral || cost == 0, Result::NotAllowed);
    Require(alliance.mineral >= uint64_t(cost), Result::NotEnoughResources);
    alliance.mineral -= uint64_t(cost);
}

// An empty place can take only a build order; other work needs a standing, complete building. An
// order that fits neither case changes nothing, but the members are still sent the building as it
// stands.
void AllianceWork(const CmdReqArmyAction& req, const ArmyShowInfo& order, Player& player) {
    const Ptr<DBUnionData> alliance = AllianceOf(player);
    Require(bool(alliance), Result::NotAllowed);
    const Position& at = *req.taget_position;
    const Ptr<ExBuildingInfo> standing =
        alliance->union_build_list.Find([&](const Ptr<ExBuildingInfo>& b) { return SamePlace(b->pos, at); });
    const Table& table = Table::Named("spacebuild_c");
    const uint32_t now = player.Now();
    if (order.type == kBuildAlliance && !standing) {
        const Row& row = table.At(order.param);
        // Only the first rank can be raised on an empty place; higher ranks are reached through
        // upgrades.
        Require(row["sb_isunionbuild"].Int() != 0 && row["sb_rank"].Int() == 1, Result::NotAllowed);
        Require(RankOf(player, *alliance) >= row["sb_needrank"].Int(), Result::NotAllowed);
        // The prerequisite is met by a building of the same type at the same rank or higher: if
        // rank 2 is needed, a standing rank 3 will do. One still rising does not count, but one
        // being upgraded or repaired does.
        if (const int needed = row["sb_prebuild"].Int(); needed != 0) {
            const Row& first = table.At(needed);
            Require(alliance->union_build_list.Any([&](const Ptr<ExBuildingInfo>& b) {
                const Row& built = table.At(b->bulid_id);
                return b->status != kRising && built["sb_type"].Int() == first["sb_type"].Int() &&
                       built["sb_rank"].Int() >= first["sb_rank"].Int();
            }),
                    Result::NotAllowed);
        }
        // Payment follows the other checks and comes before the building is added, so a refused
        // order leaves neither a charge nor a building.
        PayAlliance(*alliance, row, row["sb_needres"].Int());
        const auto building =
            alliance->union_build_list.Add(Share(ExBuildingInfo{.bulid_id = order.param, .pos = Share(Position(at))}));
        StartWork(*building, kRising, row, 0, now);
        return Announce(player, *alliance, {building});
    }
    Require(bool(standing), Result::NotFound);
    if (order.type == kUpgradeAlliance && standing->status == kComplete) {
        const Row& next = table.At(order.param);
        // Upgrades go one step at a time: the id ordered must be the one that the current row
        // names as its next.
        Require(table.At(standing->bulid_id)["sb_nextbuild"].Int() == order.param, Result::NotAllowed);
        PayAlliance(*alliance, next, next["sb_needres"].Int());
        // The id changes when the work starts, not when it ends. Hit points therefore grow from
        // the old building's present amount towards the new row's maximum, and the new rank shows
        // on the map at once.
        standing->bulid_id = order.param;
        StartWork(*standing, kUpgrading, next, standing->hp, now);
    } else if (order.type == kRepairAlliance && standing->status == kComplete) {
        const Row& row = table.At(standing->bulid_id);
        // Repair is priced by its own column and keeps the same building id.
        PayAlliance(*alliance, row, row["sb_repairres"].Int());
        StartWork(*standing, kRepairing, row, standing->hp, now);
    }
    Announce(player, *alliance, {standing});
}

MapBuildNode OwnNode(const Player& player, const ExBuildingInfo& building) {
    const Row& row = Table::Named("spacebuild_c").At(building.bulid_id);
    return {.position = building.pos,
            .id = player.Uin(),
            .name = player.Base().user_name,
            .level = row["sb_rank"].Int(),
            .status = building.status,
            .hp = building.hp,
            .max_hp = row["sb_hp"].Int(),
            .begin_time = building.begin_time,
            .speed = building.speed,
            .build_id = building.bulid_id};
}

void TellOwn(const Player& player, const ExBuildingInfo& building) {
    player.Push(CmdRspMapInfo{.build_list = {Share(OwnNode(player, building))}});
}

void OwnWork(const CmdReqArmyAction& req, const ArmyShowInfo& order, Player& player) {
    // Ensure provides the holder of the list for a player who has none yet, and the reference lets
    // Add below write into the player's data.
    List<Ptr<ExBuildingInfo>>& own = player.Data().ex_build_info.Ensure().build_list;
    const Position& at = *req.taget_position;
    const Ptr<ExBuildingInfo> standing = own.Find([&](const Ptr<ExBuildingInfo>& b) { return SamePlace(b->pos, at); });
    const Table& table = Table::Named("spacebuild_c");
    const uint32_t now = player.Now();
    if (order.type == kBuildOwn && !standing) {
        const Row& row = table.At(order.param);
        Require(row["sb_isunionbuild"].Int() == 0 && row["sb_rank"].Int() == 1, Result::NotAllowed);
        player.Pay(Price(row["sb_restype"].Int(), row["sb_needres"].Int()));
        const auto building = own.Add(Share(ExBuildingInfo{.bulid_id = order.param, .pos = Share(Position(at))}));
        StartWork(*building, kRising, row, 0, now);
        return TellOwn(player, *building);
    }
    // An order for a place where the player has nothing ends quietly here, where AllianceWork
    // would refuse it.
    if (!standing) return;
    if (order.type == kUpgradeOwn && standing->status == kComplete) {
        const Row& next = table.At(order.param);
        player.Pay(Price(next["sb_restype"].Int(), next["sb_needres"].Int()));
        standing->bulid_id = order.param;
        StartWork(*standing, kUpgrading, next, standing->hp, now);
    } else if (order.type == kRepairOwn && standing->status == kComplete) {
        StartWork(*standing, kRepairing, table.At(standing->bulid_id), standing->hp, now);
    }
    TellOwn(player, *standing);
}

/// Work whose time is up is done: the building stands whole.
void FinishWork(Player& player) {
    const uint32_t now = player.Now();
    // Returns true only when it has just completed the building, so callers announce a completion
    // once.
    const auto done = [&](ExBuildingInfo& building) {
        if (building.status == kComplete || building.status > kRepairing) return false;
        // The sum is widened to 64 bits so that it cannot wrap. Work begun at 1000 is still
        // running at 1599 and done at 1600.
        if (int64_t{building.begin_time} + kWorkSeconds > now) return false;
        building.status = kComplete;
        building.hp = Table::Named("spacebuild_c").At(building.bulid_id)["sb_hp"].Int();
        building.speed = 0;
        building.begin_time = now;
        return true;
    };
    // The record is shared, so whichever member's tick comes first completes the work for all.
    // Later ticks find it complete and stay silent. Buildings finished together go out in one
    // announcement.
    if (const Ptr<DBUnionData> alliance = AllianceOf(player)) {
        List<Ptr<ExBuildingInfo>> finished;
        for (const Ptr<ExBuildingInfo>& building : alliance->union_build_list) {
            if (done(*building)) finished.Add(building);
        }
        if (!finished.Empty()) Announce(player, *alliance, finished);
    }
    for (const Ptr<ExBuildingInfo>& building : player.Data().ex_build_info.Ensure().build_list) {
        if (done(*building)) TellOwn(player, *building);
    }
}

/// alliance-buildings [MINERAL]: the player's alliance holds its base and a platform going up beside the station,
/// and a store of minerals to build more.
void SeedAllianceBuildings(Player& player, const SeedArgs& args) {
    const Ptr<DBUnionData> alliance = AllianceOf(player);
    Require(bool(alliance), Result::NotAllowed);
    const Position& station = *player.Base().position;
    // Beside the station, on the side away from the galaxy's sun.
    const float length = std::max(1.0f, std::hypot(station.x, station.y));
    // `ux` and `uy` point from the origin through the station; `out` moves along that line and
    // `across` at right angles to it. For a station at (300, 400) the length is 500 and the
    // direction (0.6, 0.8), so near(150, 170) gives (254, 622). The floor of 1 on the length
    // prevents division by zero.
    const float ux = station.x / length;
    const float uy = station.y / length;
    const auto near = [&](float out, float across) {
        return Share(Position{.k = station.k,
                              .s = station.s,
                              .x = station.x + ux * out - uy * across,
                              .y = station.y + uy * out + ux * across});
    };
    // The store is set to this amount, not increased by it.
    alliance->mineral = args.Count() > 0 ? uint64_t(args[0].Int()) : 400000;
    const Table& table = Table::Named("spacebuild_c");
    const auto base = alliance->union_build_list.Add(Share(ExBuildingInfo{.bulid_id = 101, .pos = near(150, 170)}));
    // StartWork is borrowed here to fill in the fields of a finished building at three fifths of
    // its strength. FinishWork skips complete buildings, so the base stays worn until a repair is
    // ordered.
    StartWork(*base, kComplete, table.At(101), table.At(101)["sb_hp"].Int() * 3 / 5, player.Now());
    // StartWork gives a speed of at least 1, which would show a complete building as still
    // growing.
    base->speed = 0;
    base->shiled = table.At(101)["sb_shield"].Int() / 2;
    const auto platform =
        alliance->union_build_list.Add(Share(ExBuildingInfo{.bulid_id = 201, .pos = near(200, -130)}));
    // This one really is under way, and FinishWork completes it 600 seconds from now.
    StartWork(*platform, kRising, table.At(201), 0, player.Now());
    Announce(player, *alliance, {base, platform});
}

/// outpost: the player holds an outpost of their own beside the station, somewhat worn.
void SeedOutpost(Player& player) {
    constexpr int kOutpost = 401;
    const Position& station = *player.Base().position;
    const float length = std::max(1.0f, std::hypot(station.x, station.y));
    // The same geometry as in SeedAllianceBuildings, with 20 outward and 170 across: a station at
    // (300, 400) puts the outpost at (176, 518).
    const auto at = Share(Position{.k = station.k,
                                   .s = station.s,
                                   .x = station.x + (station.x * 20 - station.y * 170) / length,
                                   .y = station.y + (station.y * 20 + station.x * 170) / length});
    const Row& row = Table::Named("spacebuild_c").At(kOutpost);
    const auto outpost =
        player.Data().ex_build_info.Ensure().build_list.Add(Share(ExBuildingInfo{.bulid_id = kOutpost, .pos = at}));
    StartWork(*outpost, kComplete, row, row["sb_hp"].Int() * 3 / 4, player.Now());
    outpost->speed = 0;
}

} // namespace

void OrderBuildingWork(const CmdReqArmyAction& req, Player& player) {
    // The functions called below dereference these pointers without checking, so an order that
    // lacks one is dropped here.
    if (!req.army_info || !req.army_info->show_info || !req.taget_position) return;
    const ArmyShowInfo& order = *req.army_info->show_info;
    switch (order.type) {
    case kBuildAlliance:
    case kUpgradeAlliance:
    case kRepairAlliance: return AllianceWork(req, order, player);
    case kBuildOwn:
    case kUpgradeOwn:
    case kRepairOwn:
    case kHelpBuildOther: return OwnWork(req, order, player);
    default: return;
    }
}

void AddBuildingsTo(const Player& player, int s, CmdRspMapInfo& rsp) {
    const Table& table = Table::Named("spacebuild_c");
    if (const Ptr<DBUnionData> alliance = AllianceOf(player)) {
        for (const Ptr<ExBuildingInfo>& building : alliance->union_build_list) {
            // Buildings are added to whatever the reply already holds; one without a position is
            // left out.
            if (!building->pos || building->pos->s != s) continue;
            rsp.union_build_list.Add(Share(NodeOf(*building, *alliance, table.At(building->bulid_id))));
        }
    }
    for (const Ptr<ExBuildingInfo>& building : player.Data().ex_build_info.Ensure().build_list) {
        if (building->pos && building->pos->s == s) rsp.build_list.Add(Share(OwnNode(player, *building)));
    }
}

void GuardBuilding(Player& player, const Position& at, const ArmyInfo& fleet, bool joins) {
    const Ptr<DBUnionData> alliance = AllianceOf(player);
    if (!alliance || !fleet.show_info) return;
    const Ptr<ExBuildingInfo> building =
        alliance->union_build_list.Find([&](const Ptr<ExBuildingInfo>& each) { return SamePlace(each->pos, at); });
    if (!building) return;
    const int inst = fleet.show_info->inst_id;
    // The fleet's old entry goes first whether it joins or leaves, so joining twice leaves one
    // guard with the latest power. Both uin and instance must match, which spares the guards of
    // other members and the player's other fleets.
    building->union_protesct_army.RemoveAll(
        [&](const Ptr<UnionProtectArmy>& guard) { return guard->uin == player.Uin() && guard->army_inst == inst; });
    if (joins) {
        building->union_protesct_army.Add(
            Share(UnionProtectArmy{.uin = player.Uin(),
                                   .army_inst = inst,
                                   .power = static_cast<uint64_t>(std::max<int64_t>(0, fleet.show_info->power)),
                                   .fleet_name = fleet.show_info->fleet_name}));
    }
    Announce(player, *alliance, {building});
}

int BaseHolder(const Player& player, int s) {
    constexpr int kBaseKind = 1;
    const Ptr<DBUnionData> alliance = AllianceOf(player);
    if (!alliance) return 0;
    const Table& table = Table::Named("spacebuild_c");
    const bool holds = alliance->union_build_list.Any([&](const Ptr<ExBuildingInfo>& building) {
        // A base counts once it has been raised, and goes on counting while it is upgraded or
        // repaired.
        return building->pos && building->pos->s == s && building->status != kRising &&
               table.At(building->bulid_id)["sb_type"].Int() == kBaseKind;
    });
    return holds ? alliance->union_id : 0;
}

void AddMapBuildings(Rulebook& rules) {
    rules.OnTick(FinishWork);
    // SeedAllianceBuildings refuses a player without an alliance, so the alliance must already
    // exist when it runs.
    rules.Seed("alliance-buildings", SeedAllianceBuildings, Turn::Late);
    rules.Seed("outpost", SeedOutpost, Turn::Late);
}

} // namespace zen::sandbox
