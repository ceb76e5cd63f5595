#include "sandbox/features/Fights.h"

#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Bonuses.h"
#include "sandbox/features/Commanders.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

using namespace FleetStatus;

/// A fight goes in rounds this far apart, and one that nobody has won by the last round is broken off.
constexpr int kRoundSeconds = 4;
constexpr int kLastRound = 40;
/// Fight areas are numbered for the whole world from here.
constexpr uint64_t kFirstArea = 80'000;
/// A beaten band of pirates is back at full strength after this long.
constexpr int kBandReturns = 1'800;
constexpr int kPlacesPerClass = 3;
constexpr int kClasses = 6;
constexpr int kModelBytes = 72;
constexpr int kVariantBits = 4;
/// Report templates: a victory, a defeat, and a station that drove its attacker off.
constexpr int kVictory = 23;
constexpr int kDefeat = 24;
constexpr int kDefended = 25;
constexpr int kFightWithPlunder = 1;
/// The opponent's name in a report is an interface text key.
constexpr int kNameIsKey = 2;
/// Of what a beaten station holds, its attacker carries off this share.
constexpr int64_t kStationPlunderShare = 10;
/// The attacker stops this far short of its foe, and the fight area lies halfway between them.
constexpr float kStandOff = 140;
/// Weapons fired in the fight, by ship class less one: cannon and beam, then missiles, then cannon and missiles.
constexpr int64_t kWeapons[kClasses] = {0b1001, 0b1001, 0b100, 0b110, 0b110, 0b100};

// Pirates.

constexpr int kFirstLesson = 1;
constexpr int kAttackLesson = 17;
/// The lesson whose record ends the new player's tutorial.
constexpr int kLastNewPlayerLesson = 13;

struct BandShips {
    int enemyShip;
    int ships;
};

struct Band {
    int monster;
    float dx, dy;
    /// While this lesson is ahead of the player, the band carries its marker.
    int lesson;
    int marker;
    BandShips ships[2];
};

/// Two bands lie in wait about every station, both stronger than a new player's first fleets, the second twice as
/// strong as the first: the first lessons send the player's fleet against them.
constexpr Band kBands[] = {{101, 260, -180, kFirstLesson, 99999, {{1, 7}, {2, 5}}},
                           {102, 340, 260, kAttackLesson, 99998, {{2, 10}, {3, 1}}}};
constexpr const char* kBandName = "galaxy@PirateBand";
/// The dreadnought of the boss hunt stands beside the station while it is out: one flagship, whose hull left follows
/// the damage done to it.
constexpr Band kBoss = {103, kHuntedBossOffset, 0, kFirstLesson, 103, {{3, 1}, {0, 0}}};
constexpr const char* kBossName = "galaxy@HuntedDreadnought";
/// What the map calls the hunt's boss.
constexpr int kRankBoss = 27;

const char* NameOf(const Band& band) { return &band == &kBoss ? kBossName : kBandName; }

/// The drops of standard pirates, as their introduction lists them.
constexpr int kStandardPirates = 1;

List<Ptr<ArmyInfo>>& BandRecords(const Player& player) { return player.Saved().Records<ArmyInfo>("fights.bands"); }

std::string BandIndex(int monster) { return fmt::format("0_{}", monster); }

const Band* BandNamed(std::string_view index) {
    for (const Band& band : kBands) {
        if (BandIndex(band.monster) == index) return &band;
    }
    if (BandIndex(kBoss.monster) == index) return &kBoss;
    return nullptr;
}

int64_t& BandReturnTime(const Player& player, int monster) {
    return player.Saved().Number(fmt::format("fights.band.{}.back", monster));
}

List<Ptr<ArmyDesc>> FullStrength(const Band& band) {
    List<Ptr<ArmyDesc>> stacks;
    for (const BandShips& ships : band.ships) {
        if (ships.ships <= 0) continue;
        const auto hull = static_cast<uint64_t>(Table::Named("enemy_c").At(ships.enemyShip)["es_hp"].Long());
        stacks.Add(Share(ArmyDesc{.soldier_type = ships.enemyShip,
                                  .soldier_num = ships.ships,
                                  .total_hp = hull * ships.ships,
                                  .full_soldier = ships.ships,
                                  .per_hp = hull}));
    }
    return stacks;
}

uint64_t FullHull(const List<Ptr<ArmyDesc>>& stacks) {
    uint64_t hull = 0;
    for (const Ptr<ArmyDesc>& stack : stacks) hull += stack->per_hp * std::max(stack->soldier_num, stack->full_soldier);
    return hull;
}

/// How strong a side looks: a player's fleet counts ten a ship, and a band as much for the same hull as a stock ship
/// has, since every ship fires in proportion to its hull.
int64_t PowerOf(const List<Ptr<ArmyDesc>>& stacks, bool band) {
    constexpr uint64_t kBandHullPerPower = 120;
    return band ? static_cast<int64_t>(HullOf(stacks) / kBandHullPerPower) : 10LL * ShipsOf(stacks);
}

/// The band's record with its looks and strength brought up to date. Where it stands follows the station, except in
/// a fight, which holds it.
void RefreshBand(const Player& player, const Band& band, ArmyInfo& record) {
    ArmyShowInfo& show = *record.show_info;
    if (show.fight_area == 0) {
        const Position& station = *player.Base().position;
        const auto spot =
            Share(Position{.k = station.k, .s = station.s, .x = station.x + band.dx, .y = station.y + band.dy});
        show.from = spot;
        show.target = New<Position>(*spot);
        show.status = kHalted;
    }
    const List<int>& lessons = player.Base().step_list;
    show.ani_param = lessons.Contains(band.lesson) ? band.monster : band.marker;
    if (&band == &kBoss) show.type = kRankBoss;
    ShowFleetModels(show, record.army_desc, UnitOfEnemyShip);
    const uint64_t hull = HullOf(record.army_desc);
    show.hp = static_cast<int64_t>(hull);
    show.total_hp = static_cast<int64_t>(hull);
    show.begin_hp = std::max<uint64_t>(FullHull(record.army_desc), 1);
    show.power = PowerOf(record.army_desc, true);
}

/// The dreadnought's hull left follows the damage the hunt has recorded; it has none while no dreadnought is out.
void MatchBoss(const Player& player, ArmyInfo& record) {
    const std::optional<HuntedBoss> boss = BossOf(player);
    record.army_desc = FullStrength(kBoss);
    for (const Ptr<ArmyDesc>& stack : record.army_desc) {
        const uint64_t full = stack->total_hp;
        stack->total_hp = boss ? full * (boss->beaten - boss->damage) / boss->beaten : 0;
        stack->soldier_num = ShipsLeft(*stack);
        stack->full_soldier = static_cast<int>(stack->total_hp / stack->per_hp);
    }
}

/// The damage that a dreadnought with that much hull left has taken.
uint64_t BossDamage(const List<Ptr<ArmyDesc>>& stacks, uint64_t beaten) {
    const uint64_t full = HullOf(FullStrength(kBoss));
    return (full - std::min(full, HullOf(stacks))) * beaten / full;
}

/// The band as it is now: beaten ones are back once their time is up.
Ptr<ArmyInfo> BandOf(const Player& player, const Band& band) {
    List<Ptr<ArmyInfo>>& records = BandRecords(player);
    const std::string index = BandIndex(band.monster);
    Ptr<ArmyInfo> record = records.Find([&](const Ptr<ArmyInfo>& each) { return each->show_info->index == index; });
    if (!record) {
        record = records.Add(Share(
            ArmyInfo{.show_info = Share(ArmyShowInfo{
                         .id = 0, .name = NameOf(band), .index = index, .status = kHalted, .fleet_name = NameOf(band)}),
                     .army_desc = FullStrength(band)}));
    }
    int64_t& back = BandReturnTime(player, band.monster);
    if (&band == &kBoss) {
        MatchBoss(player, *record);
    } else if (ShipsOf(record->army_desc) == 0 && back != 0 && player.Now() >= back) {
        record->army_desc = FullStrength(band);
        back = 0;
    }
    RefreshBand(player, band, *record);
    return record;
}

// Fights on the map.

List<Ptr<MapFightAreaNode>>& Areas(const Player& player) {
    return player.Saved().Records<MapFightAreaNode>("fights.areas");
}

int64_t& AreaNumber(const Player& player, uint64_t inst, std::string_view what) {
    return player.Saved().Number(fmt::format("fights.{}.{}", inst, what));
}

/// The two sides as they stood when the fight began, for the report.
List<Ptr<ArmyInfo>>& StartingSides(const Player& player, uint64_t inst) {
    return player.Saved().Records<ArmyInfo>(fmt::format("fights.{}.start", inst));
}

void ForgetArea(const Player& player, uint64_t inst) {
    for (const char* what : {"next", "round", "fleet", "station"}) {
        player.Saved().Erase(fmt::format("fights.{}.{}", inst, what));
    }
    player.Saved().Erase(fmt::format("fights.{}.start", inst));
}

/// A fleet sent at a band while a lesson ahead of the player points at it, or while the lessons of a new player are
/// still going on, is on a lesson's errand, and the lesson tells its own story of the fight: the fleet stands beside
/// the band when it gets there. The mark is taken then.
int64_t& LessonErrand(const Player& player, int fleet) {
    return player.Saved().Number(fmt::format("fights.lesson.{}", fleet));
}

bool SentByLesson(const Player& player, int fleet) {
    const bool sent = LessonErrand(player, fleet) != 0;
    player.Saved().Erase(fmt::format("fights.lesson.{}", fleet));
    return sent;
}

/// Marks the fleets that have just set off for a band that a lesson points at.
void NoteLessonErrands(Player& player, int order, int64_t) {
    if (order != FleetOrder::kHunt) return;
    for (const Ptr<ArmyInfo>& fleet : player.Data().army_info->out_army_list) {
        const ArmyShowInfo& show = *fleet->show_info;
        const Band* band = BandNamed(show.target_army);
        if (!band || band == &kBoss || show.type != FleetOrder::kHunt || show.status != kMarching) continue;
        if (show.begin_time != static_cast<int32_t>(player.Now())) continue;
        const List<int>& lessons = player.Base().step_list;
        if (!lessons.Contains(band->lesson) || !lessons.Contains(kLastNewPlayerLesson))
            LessonErrand(player, show.inst_id) = 1;
    }
}

/// Whom the player's fleet fights: a band of pirates, another commander's fleet, or another commander's station with
/// the ships in its dock.
struct Foe {
    Ptr<ArmyInfo> fleet;
    const Band* band = nullptr;
    std::optional<Player> owner;
    Ptr<Position> station;

    List<Ptr<ArmyDesc>>& Stacks() const { return fleet ? fleet->army_desc : owner->Data().army_info->army; }
    std::string Index() const { return fleet ? fleet->show_info->index : std::string(); }
    int Uin() const { return owner ? owner->Uin() : 0; }
    std::function<int(int)> UnitOf() const {
        if (band) return UnitOfEnemyShip;
        const Player who = *owner;
        return [who](int plan) { return UnitOfPlan(who, plan); };
    }
    Ptr<Position> Place() const { return fleet ? fleet->show_info->from : station; }
};

/// The foe that the fleet's order names, if it is still there.
std::optional<Foe> FoeOf(const Player& player, const ArmyShowInfo& order) {
    if (const Band* band = BandNamed(order.target_army)) {
        const Ptr<ArmyInfo> record = BandOf(player, *band);
        if (ShipsOf(record->army_desc) == 0 || SentByLesson(player, order.inst_id)) return std::nullopt;
        return Foe{.fleet = record, .band = band};
    }
    if (!order.target_army.empty()) {
        const size_t split = order.target_army.find('_');
        const int uin = split == std::string::npos ? 0 : std::atoi(order.target_army.c_str());
        const std::optional<Player> owner = uin != player.Uin() ? player.GetWorld().FindPlayer(uin) : std::nullopt;
        if (!owner) return std::nullopt;
        const Ptr<ArmyInfo> fleet = owner->Data().army_info->out_army_list.Find(
            [&](const Ptr<ArmyInfo>& each) { return each->show_info && each->show_info->index == order.target_army; });
        if (!fleet || fleet->show_info->status == kAtHome || fleet->show_info->fight_area != 0) return std::nullopt;
        return Foe{.fleet = fleet, .owner = owner};
    }
    const Ptr<Position>& place = order.refer_pos ? order.refer_pos : order.target;
    if (!place) return std::nullopt;
    const std::optional<Player> owner = CommanderAt(player, *place);
    if (!owner) return std::nullopt;
    return Foe{.owner = owner, .station = New<Position>(*owner->Base().position)};
}

std::optional<Foe> FoeInArea(const Player& player, const MapFightAreaNode& area) {
    const int64_t station = AreaNumber(player, area.inst, "station");
    if (station != 0) {
        const std::optional<Player> owner = player.GetWorld().FindPlayer(static_cast<int>(station));
        if (!owner) return std::nullopt;
        return Foe{.owner = owner, .station = New<Position>(*area.pos)};
    }
    if (area.army_list.Count() < 2 || area.army_list[1]->army_base_list.Empty()) return std::nullopt;
    ArmyShowInfo order{.target_army = area.army_list[1]->army_base_list[0]->army_base};
    if (const Band* band = BandNamed(order.target_army)) return Foe{.fleet = BandOf(player, *band), .band = band};
    const int uin = std::atoi(order.target_army.c_str());
    const std::optional<Player> owner = player.GetWorld().FindPlayer(uin);
    if (!owner) return std::nullopt;
    const Ptr<ArmyInfo> fleet = owner->Data().army_info->out_army_list.Find(
        [&](const Ptr<ArmyInfo>& each) { return each->show_info && each->show_info->index == order.target_army; });
    if (!fleet) return std::nullopt;
    return Foe{.fleet = fleet, .owner = owner};
}

List<Ptr<FightArmyWeapon>> WeaponsOf(const List<Ptr<ArmyDesc>>& stacks, const std::function<int(int)>& unitOf) {
    List<Ptr<FightArmyWeapon>> weapons;
    for (const Ptr<ArmyDesc>& stack : stacks) {
        const int unit = unitOf(stack->soldier_type);
        const int shipClass = unit % 100;
        if (shipClass < 1 || shipClass > kClasses) continue;
        if (weapons.Any([&](const Ptr<FightArmyWeapon>& each) { return each->index == unit - 1; })) continue;
        weapons.Add(Share(FightArmyWeapon{.index = unit - 1, .weapon = kWeapons[shipClass - 1]}));
    }
    return weapons;
}

/// Marks the foe as fighting in the area, or as out of it with 0.
void MarkFoe(const Player& player, const Foe& foe, uint64_t area, const std::string& attacker) {
    if (!foe.fleet) return;
    ArmyShowInfo& show = *foe.fleet->show_info;
    show.fight_area = static_cast<int64_t>(area);
    show.fight_army = area != 0 ? attacker : std::string();
    show.status = area != 0 ? kFighting : kHalted;
    if (foe.band) {
        RefreshBand(player, *foe.band, *foe.fleet);
    } else {
        show.hp = static_cast<int64_t>(HullOf(foe.fleet->army_desc));
        show.total_hp = show.hp;
    }
}

} // namespace

int ShipsLeft(const ArmyDesc& stack) {
    if (stack.per_hp == 0 || stack.total_hp == 0) return 0;
    return static_cast<int>(std::min<uint64_t>((stack.total_hp + stack.per_hp - 1) / stack.per_hp,
                                               static_cast<uint64_t>(std::max(stack.soldier_num, 0))));
}

uint64_t HullOf(const List<Ptr<ArmyDesc>>& stacks) {
    uint64_t hull = 0;
    for (const Ptr<ArmyDesc>& stack : stacks) hull += stack->total_hp;
    return hull;
}

int ShipsOf(const List<Ptr<ArmyDesc>>& stacks) {
    int ships = 0;
    for (const Ptr<ArmyDesc>& stack : stacks) ships += ShipsLeft(*stack);
    return ships;
}

namespace {

uint64_t FirePower(const List<Ptr<ArmyDesc>>& stacks) {
    uint64_t fire = 0;
    for (const Ptr<ArmyDesc>& stack : stacks) fire += std::max<uint64_t>(stack->per_hp / 20, 1) * ShipsLeft(*stack);
    return fire;
}

std::vector<StackLoss> TakeFire(List<Ptr<ArmyDesc>>& stacks, uint64_t fire) {
    std::vector<StackLoss> losses;
    for (int i = 0; i < stacks.Count() && fire > 0; ++i) {
        ArmyDesc& stack = *stacks[i];
        if (stack.total_hp == 0) continue;
        const uint64_t hit = std::min(stack.total_hp, fire);
        fire -= hit;
        const int before = ShipsLeft(stack);
        stack.total_hp -= hit;
        const int after = ShipsLeft(stack);
        stack.soldier_num = after;
        stack.full_soldier =
            std::min(stack.full_soldier, static_cast<int>(stack.total_hp / std::max<uint64_t>(stack.per_hp, 1)));
        losses.push_back({.stack = i, .ships = before - after, .hull = hit});
    }
    return losses;
}

} // namespace

RoundLosses FightRound(List<Ptr<ArmyDesc>>& attacker, List<Ptr<ArmyDesc>>& defender) {
    const uint64_t attackerFire = FirePower(attacker);
    const uint64_t defenderFire = FirePower(defender);
    RoundLosses losses;
    losses.defender = TakeFire(defender, attackerFire);
    losses.attacker = TakeFire(attacker, defenderFire);
    return losses;
}

void TakeIntoHospital(const Player& owner, const List<Ptr<ArmyDesc>>& stacks, const std::vector<StackLoss>& losses) {
    constexpr int kRepairBoost = 102;
    constexpr int kRoomModulus = 10'000;
    ArmyHospital& hospital = owner.Data().army_info->army_hospital.Ensure();
    int room = CoreRow(owner)["ss_saveship"].Int();
    // The repair boost makes room for more, as the bay shows beside its own.
    if (const Ptr<ItemBuff> boost = RunningBuff(owner, kRepairBoost); boost && boost->item_id > 0)
        room += Table::Named("items_c").At(boost->item_id)["item_param1"].Int() % kRoomModulus;
    bool changed = false;
    for (const StackLoss& loss : losses) {
        const int taken = std::min(loss.ships, room - hospital.leader_ship);
        if (taken <= 0 || loss.stack >= stacks.Count()) continue;
        const ArmyDesc& stack = *stacks[loss.stack];
        Ptr<ArmyDesc> held = hospital.hos_army.FindBy(&ArmyDesc::soldier_type, stack.soldier_type);
        if (!held)
            held = hospital.hos_army.Add(Share(ArmyDesc{.soldier_type = stack.soldier_type, .per_hp = stack.per_hp}));
        held->soldier_num += taken;
        hospital.leader_ship += taken;
        changed = true;
    }
    if (changed) owner.Push(CmdNoticeHospital{.army_hospital_info = Share(ArmyHospital(hospital))});
}

void ShowFleetModels(ArmyShowInfo& show, const List<Ptr<ArmyDesc>>& stacks, const std::function<int(int)>& unitOf) {
    show.army_show = 0;
    show.army_model.Clear();
    show.army_model.Resize(kModelBytes);
    for (const Ptr<ArmyDesc>& stack : stacks) {
        const int unit = unitOf(stack->soldier_type);
        const int shipClass = unit % 100;
        const int variant = unit / 100;
        if (shipClass < 1 || shipClass > kClasses) continue;
        for (int n = 0; n < stack->soldier_num; ++n) {
            int place = (shipClass - 1) * kPlacesPerClass;
            while (place < shipClass * kPlacesPerClass && (show.army_show >> place & 1) != 0) ++place;
            if (place == shipClass * kPlacesPerClass) break;
            show.army_show |= 1 << place;
            for (int bit = 0; bit < kVariantBits; ++bit)
                show.army_model[place * kVariantBits + bit] = variant >> (kVariantBits - 1 - bit) & 1;
        }
    }
}

int UnitOfPlan(const Player& owner, int plan) {
    const Ptr<DBShipPlanningInfo>& plans = owner.Data().plan_info;
    const Ptr<WarShipPlanningInfo> found =
        plans ? plans->planing_info.FindBy(&WarShipPlanningInfo::inst_id, plan) : nullptr;
    if (!found) return 0;
    const Row* row = Table::Named("startship_c").Find(found->start_ship_id);
    return row ? (*row)["startship_shiptype"].Int() + 100 * (found->start_ship_id / 100) : 0;
}

int UnitOfEnemyShip(int enemyShip) {
    const Row* row = Table::Named("enemy_c").Find(enemyShip);
    return row ? (*row)["es_class"].Int() : 0;
}

List<Ptr<FightArmyLose>> LossesOf(const std::vector<StackLoss>& losses, const List<Ptr<ArmyDesc>>& stacks,
                                  const std::function<int(int)>& unitOf) {
    List<Ptr<FightArmyLose>> told;
    for (const StackLoss& loss : losses) {
        if (loss.ships <= 0) continue;
        const int unit = unitOf(stacks[loss.stack]->soldier_type);
        if (const Ptr<FightArmyLose> same = told.FindBy(&FightArmyLose::type, unit)) {
            same->num += loss.ships;
            same->lose += loss.ships;
        } else {
            told.Add(Share(FightArmyLose{.type = unit, .num = loss.ships, .lose = loss.ships}));
        }
    }
    return told;
}

} // namespace zen::sandbox

namespace zen::sandbox {
namespace {

using namespace FleetStatus;

std::string PlaceText(const Position& place) {
    return fmt::format("(K:{} X:{} Y:{})", place.k, static_cast<int>(place.x), static_cast<int>(place.y));
}

/// How one side stands in the report: each stack as it began and what is left of it.
Ptr<MailFightResult> ReportSide(const ArmyInfo& before, const List<Ptr<ArmyDesc>>& now, bool band,
                                const std::optional<Player>& owner) {
    auto side = Share(MailFightResult{.id = owner ? owner->Uin() : 0});
    for (const Ptr<ArmyDesc>& stack : before.army_desc) {
        const Ptr<ArmyDesc> left = now.FindBy(&ArmyDesc::soldier_type, stack->soldier_type);
        auto line = Share(ArmyResult{
            .type = stack->soldier_type, .armytotal = stack->soldier_num, .armyleft = left ? ShipsLeft(*left) : 0});
        if (!band && owner) {
            const Ptr<DBShipPlanningInfo>& plans = owner->Data().plan_info;
            if (const Ptr<WarShipPlanningInfo> plan =
                    plans ? plans->planing_info.FindBy(&WarShipPlanningInfo::inst_id, stack->soldier_type) : nullptr)
                line->ship_id = plan->start_ship_id;
        }
        side->army_result.Add(line);
    }
    side->total_fight_power = static_cast<uint64_t>(PowerOf(before.army_desc, band));
    side->left_fight_power = static_cast<uint64_t>(PowerOf(now, band));
    return side;
}

struct Outcome {
    bool won = false;
    bool lost = false;
    Cost plunder;
};

Ptr<MailDesc> BattleReport(const FightData& fight) {
    return Share(MailDesc{.type = kFightWithPlunder, .fight_data = Share(fight)});
}

FightData FightDataOf(const Position& place, bool won, const Cost& plunder, List<Ptr<MailFightResult>> sides) {
    return FightData{.win_flag = won ? 1 : 0,
                     .fight_pos = New<Position>(place),
                     .rob_source1 = static_cast<int32_t>(plunder.energy),
                     .rob_source2 = static_cast<int32_t>(plunder.mineral),
                     .rob_source3 = static_cast<int32_t>(plunder.crystal),
                     .rob_source4 = static_cast<int32_t>(plunder.alloy),
                     .fight_result = std::move(sides)};
}

/// Battle reports for both commanders: the player, and the other one when it was no band of pirates.
void SendReports(const Player& player, const Foe& foe, const MapFightAreaNode& area, const ArmyInfo& fleet,
                 const Outcome& outcome) {
    const List<Ptr<ArmyInfo>>& start = StartingSides(player, area.inst);
    if (start.Count() < 2) return;
    const Ptr<MailFightResult> mine = ReportSide(*start[0], fleet.army_desc, false, player);
    mine->name = player.Base().user_name;
    const Ptr<MailFightResult> theirs = ReportSide(*start[1], foe.Stacks(), foe.band != nullptr, foe.owner);
    theirs->name = foe.band ? NameOf(*foe.band) : foe.owner->Base().user_name;
    if (foe.band) theirs->ani_param = foe.band->monster;
    const Position& place = *area.pos;
    if (!foe.band) {
        LogFight(player.GetWorld(),
                 {.commander = &player, .brought = mine->total_fight_power, .left = mine->left_fight_power},
                 {.commander = &*foe.owner, .brought = theirs->total_fight_power, .left = theirs->left_fight_power},
                 PlaceText(place), outcome.won);
    }
    const std::string opponent = foe.band ? std::string(NameOf(*foe.band)) : foe.owner->Base().user_name;
    SendReport(player,
               {.word_id = outcome.won ? kVictory : kDefeat,
                .param = {PlaceText(place), opponent},
                .battle_report_type = foe.band ? kNameIsKey : 0},
               BattleReport(FightDataOf(place, outcome.won, outcome.plunder, {mine, theirs})));
    if (foe.band) return;
    const bool held = !outcome.won;
    SendReport(*foe.owner,
               {.word_id = foe.station && held ? kDefended
                           : held              ? kVictory
                                               : kDefeat,
                .param = {PlaceText(place), player.Base().user_name}},
               BattleReport(FightDataOf(place, held, {}, {theirs, mine})));
}

/// What the winner carries off: the band's cargo, or a share of what the beaten station holds.
Cost TakePlunder(const Foe& foe) {
    // The dreadnought carries no cargo: the hunt pays its milestones instead.
    if (foe.band == &kBoss) return {};
    if (foe.band) {
        const Row& drops = Table::Named("pirateintroduce_c").At(kStandardPirates);
        Cost cargo;
        for (const Ptr<AwardInfo>& award : MakeAwards(drops["pi_droptype"], drops["pi_dropid"], drops["pi_dropcount"]))
            cargo = cargo + Cost::OfResource(award->id, award->param);
        return cargo;
    }
    if (!foe.station) return {};
    const Cost stock = foe.owner->Stock();
    const Cost share{.energy = stock.energy / kStationPlunderShare,
                     .mineral = stock.mineral / kStationPlunderShare,
                     .crystal = stock.crystal / kStationPlunderShare,
                     .alloy = stock.alloy / kStationPlunderShare};
    foe.owner->Pay(share);
    return share;
}

void LoadCargo(ArmyInfo& fleet, const Cost& cargo) {
    const int64_t amounts[] = {cargo.energy, cargo.mineral, cargo.crystal, cargo.alloy};
    for (int resource = 1; resource <= 4; ++resource) {
        const int64_t amount = amounts[resource - 1];
        if (amount <= 0) continue;
        Ptr<ArmySource> held = fleet.army_source.FindBy(&ArmySource::type, resource);
        if (!held) held = fleet.army_source.Add(Share(ArmySource{.type = resource}));
        held->num += static_cast<int32_t>(amount);
    }
}

void DropEmptyStacks(List<Ptr<ArmyDesc>>& stacks) {
    stacks.RemoveAll([](const Ptr<ArmyDesc>& stack) { return ShipsLeft(*stack) == 0; });
}

Ptr<MapFightAreaNode> AreaNamed(const Player& player, uint64_t inst) {
    return Areas(player).FindBy(&MapFightAreaNode::inst, inst);
}

/// The fight is over: the fight area goes, the reports are sent, and the fleet goes home with its plunder, if it is
/// left.
void EndFight(Player& player, const Ptr<MapFightAreaNode>& area, const Ptr<ArmyInfo>& fleet, const Foe* foe,
              const Outcome& outcome) {
    CmdRspMapInfo gone{.map_fight_list = {Share(MapFightAreaNode{.pos = New<Position>(*area->pos)})}};
    if (foe) {
        Outcome told = outcome;
        if (outcome.won) told.plunder = TakePlunder(*foe);
        if (fleet) SendReports(player, *foe, *area, *fleet, told);
        if (fleet && outcome.won) LoadCargo(*fleet, told.plunder);
        if (foe->band && foe->band != &kBoss && ShipsOf(foe->Stacks()) == 0)
            BandReturnTime(player, foe->band->monster) = player.Now() + kBandReturns;
        if (!foe->band) DropEmptyStacks(foe->Stacks());
        if (foe->fleet && !foe->band && foe->fleet->army_desc.Empty()) {
            foe->owner->Data().army_info->out_army_list.Remove(foe->fleet);
            foe->fleet->show_info->hp = 0;
            gone.mapmonsternode_list.Add(foe->fleet->show_info);
        } else if (foe->fleet) {
            MarkFoe(player, *foe, 0, {});
            if (foe->fleet->show_info->hp > 0) gone.mapmonsternode_list.Add(foe->fleet->show_info);
        }
        if (foe->station) gone.mapcitynode_list.Add(StationOnMap(*foe->owner, 0, {}));
    }
    Areas(player).Remove(area);
    ForgetArea(player, area->inst);
    player.Push(gone);
    if (!fleet) return;
    DropEmptyStacks(fleet->army_desc);
    fleet->show_info->fight_area = 0;
    fleet->show_info->fight_army.clear();
    if (fleet->army_desc.Empty()) {
        TellFleet(player, fleet);
    } else {
        SendFleetHome(player, fleet);
    }
}

Ptr<FightNode> NodeOf(const Foe& foe) {
    auto node = Share(FightNode{.pos = foe.Place() ? New<Position>(*foe.Place()) : nullptr, .uin = foe.Uin()});
    (foe.band ? node->monster_index : node->army_index) = foe.Index();
    return node;
}

/// One round of the fight in the area, told to the player; the last one ends it.
void PlayRound(Player& player, const Ptr<MapFightAreaNode>& area) {
    const Ptr<ArmyInfo> fleet = FindFleet(player, static_cast<int>(AreaNumber(player, area->inst, "fleet")));
    const std::optional<Foe> foe = FoeInArea(player, *area);
    if (!fleet || !foe) return EndFight(player, area, fleet, foe ? &*foe : nullptr, {});
    const RoundLosses losses = FightRound(fleet->army_desc, foe->Stacks());
    TakeIntoHospital(player, fleet->army_desc, losses.attacker);
    const int round = static_cast<int>(++AreaNumber(player, area->inst, "round"));
    const bool lost = ShipsOf(fleet->army_desc) == 0;
    const bool won = !lost && ShipsOf(foe->Stacks()) == 0;
    if (foe->band == &kBoss) {
        if (const std::optional<HuntedBoss> boss = BossOf(player))
            DamageBoss(player, BossDamage(foe->Stacks(), boss->beaten), !won && (lost || round >= kLastRound));
    }
    const auto ownUnits = [&](int plan) { return UnitOfPlan(player, plan); };

    ArmyShowInfo& show = *fleet->show_info;
    ShowFleetModels(show, fleet->army_desc, ownUnits);
    show.total_hp = static_cast<int64_t>(HullOf(fleet->army_desc));
    show.hp = lost ? 0 : std::max<int64_t>(show.total_hp, 1);
    MarkFoe(player, *foe, area->inst, show.index);
    if (foe->fleet && ShipsOf(foe->Stacks()) == 0) foe->fleet->show_info->hp = 0;

    auto result = Share(FightResult{.begin_time = player.Now(), .fight_area = area->inst});
    const auto own = Share(FightNode{.pos = New<Position>(*show.from), .army_index = show.index, .uin = player.Uin()});
    result->target_info.Add(Share(FightTargetInfo{.attack_node = own, .defence_node = NodeOf(*foe)}));
    result->target_info.Add(Share(FightTargetInfo{.attack_node = NodeOf(*foe), .defence_node = own}));
    result->army_result.Add(Share(
        FightArmyResult{.show_info = Clone(show), .lose_info = LossesOf(losses.attacker, fleet->army_desc, ownUnits)}));
    if (foe->fleet) {
        result->army_result.Add(
            Share(FightArmyResult{.show_info = Clone(*foe->fleet->show_info),
                                  .lose_info = LossesOf(losses.defender, foe->Stacks(), foe->UnitOf())}));
    }
    if (foe->station) result->map_city_node.Add(StationOnMap(*foe->owner, area->inst, show.index));
    player.Push(CmdRspNoticeFight{.fight_result = result});
    if (lost || won || round >= kLastRound) EndFight(player, area, fleet, &*foe, {.won = won, .lost = lost});
}

/// Rounds that are due, also those that fell while the player was away.
void PlayDueRounds(Player& player) {
    const List<Ptr<MapFightAreaNode>> areas = Areas(player);
    for (const Ptr<MapFightAreaNode>& area : areas) {
        int64_t& next = AreaNumber(player, area->inst, "next");
        while (AreaNamed(player, area->inst) && next <= player.Now()) {
            next += kRoundSeconds;
            PlayRound(player, area);
            if (!AreaNamed(player, area->inst)) break;
        }
    }
}

/// The fleet has reached its foe, which is still there: a fight area opens around the foe, and both sides start to
/// fight. Otherwise it halts where it is.
void StartFight(Player& player, const Ptr<ArmyInfo>& fleet) {
    ArmyShowInfo& show = *fleet->show_info;
    const std::optional<Foe> foe = FoeOf(player, show);
    if (!foe || ShipsOf(fleet->army_desc) == 0) return SettleFleet(player, fleet, kHalted);
    const uint64_t inst = kFirstArea + static_cast<uint64_t>(++player.GetWorld().Saved().Number("fights.areas"));
    // The fleet draws up short of the foe, on the side it came from.
    const Position& there = *foe->Place();
    const Ptr<Position>& origin = fleet->true_from ? fleet->true_from : player.Base().position;
    float dx = origin && origin->s == there.s ? origin->x - there.x : 1;
    float dy = origin && origin->s == there.s ? origin->y - there.y : 0;
    const float length = std::max(std::hypot(dx, dy), 1.0f);
    dx /= length;
    dy /= length;
    const auto spot = [&](float distance) {
        return Share(Position{.k = there.k, .s = there.s, .x = there.x + dx * distance, .y = there.y + dy * distance});
    };
    show.from = spot(kStandOff);
    show.target = spot(kStandOff);
    const Ptr<Position> place = spot(kStandOff / 2);
    const auto ownUnits = [&](int plan) { return UnitOfPlan(player, plan); };
    auto area = Share(MapFightAreaNode{.inst = inst, .pos = place, .create_uin = player.Uin()});
    area->army_list.Add(
        Share(FightArmyListBase{.army_base_list = {Share(FightArmyInfo{
                                    .army_base = show.index, .weapon_list = WeaponsOf(fleet->army_desc, ownUnits)})},
                                .fight_index = {1}}));
    auto theirs = Share(FightArmyListBase{.fight_index = {0}});
    if (foe->fleet)
        theirs->army_base_list.Add(
            Share(FightArmyInfo{.army_base = foe->Index(), .weapon_list = WeaponsOf(foe->Stacks(), foe->UnitOf())}));
    area->army_list.Add(theirs);
    if (foe->station) area->build_list.Add(Share(FightBuildListBase{.build_base_list = place, .weapon = 0b11}));
    Areas(player).Add(area);
    AreaNumber(player, inst, "next") = player.Now() + kRoundSeconds;
    AreaNumber(player, inst, "fleet") = show.inst_id;
    if (foe->station) AreaNumber(player, inst, "station") = foe->Uin();
    StartingSides(player, inst) = {
        Clone(*fleet),
        Share(ArmyInfo{.army_desc = foe->Stacks().Map([](const Ptr<ArmyDesc>& s) { return Clone(*s); })})};

    show.fight_area = static_cast<int64_t>(inst);
    show.fight_army = foe->Index();
    SettleFleet(player, fleet, kFighting);
    MarkFoe(player, *foe, inst, show.index);
    CmdRspMapInfo begun{.map_fight_list = {area}};
    if (foe->fleet) begun.mapmonsternode_list.Add(foe->fleet->show_info);
    if (foe->station) begun.mapcitynode_list.Add(StationOnMap(*foe->owner, inst, show.index));
    player.Push(begun);
}

} // namespace

uint64_t FightAreaAtStation(const Player& player, int owner) {
    for (const Ptr<MapFightAreaNode>& area : Areas(player)) {
        if (AreaNumber(player, area->inst, "station") == owner) return area->inst;
    }
    return 0;
}

void AddFightsTo(const Player& player, int s, CmdRspMapInfo& rsp) {
    for (const Ptr<MapFightAreaNode>& area : Areas(player)) {
        if (area->pos && area->pos->s == s) rsp.map_fight_list.Add(area);
    }
}

List<Ptr<ArmyInfo>> PirateBands(const Player& player) {
    List<Ptr<ArmyInfo>> bands;
    for (const Band& band : kBands) {
        const Ptr<ArmyInfo> record = BandOf(player, band);
        if (ShipsOf(record->army_desc) > 0) bands.Add(record);
    }
    if (const Ptr<ArmyInfo> boss = BandOf(player, kBoss); ShipsOf(boss->army_desc) > 0) bands.Add(boss);
    return bands;
}

void AddPiratesTo(const Player& player, CmdRspMapInfo& rsp) {
    for (const Ptr<ArmyInfo>& band : PirateBands(player)) rsp.mapmonsternode_list.Add(band->show_info);
}

void AddFights(Rulebook& rules) {
    OnFleetArrival(FleetOrder::kHunt, StartFight);
    OnFleetArrival(FleetOrder::kAttack, StartFight);
    rules.OnTick(PlayDueRounds);
    rules.OnDeed("fleet-order", NoteLessonErrands);
}

} // namespace zen::sandbox
