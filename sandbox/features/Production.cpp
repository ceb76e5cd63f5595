/*
 * Works out the derived figures of a station: output, storage, upkeep, score and shield. Each
 * recount sets them afresh from the buildings, the tables and the running bonuses, so it can be
 * repeated without anything piling up. The army and hero shares are only read here and must be in
 * the shared city record beforehand.
 */
#include "sandbox/Features.h"
#include "sandbox/features/Bonuses.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

// The numbers matter: StorageOf adds them to a buff base and, less one, uses them as a position in
// a list.
enum Resource { kEnergy = 1, kMineral, kCrystal, kAlloy };

enum Effect {
    kOutput = 1,
    kStorage = 2,
    kBuildingUpkeep = 14,
    kEnergyOutput = 40,
    kMineralOutput = 41,
    kStorageShare = 42,
    kProtectedStock = 64,
};

/// The buffs 704 to 707 cut the storage of the four resources.
constexpr int kStoragePenalties = 703;
constexpr int kScorePerSquaredLevel = 20;

/// Adds a column of a class's table over the buildings that stand.
int64_t Total(const Player& player, std::string_view buildingClass, std::string_view table, std::string_view column) {
    // A building's type is the row id in its class's table, so two buildings of the same type
    // count twice.
    int64_t total = 0;
    for (const Ptr<BuildingBaseInfo>& building : Standing(player, buildingClass)) {
        total += Table::Named(table).At(building->type)[column].Long();
    }
    return total;
}

void CountOutput(const Player& player, CityCount& city) {
    const auto bonus = [&](Resource resource, const Effects& effects) {
        return static_cast<int>(Bonus(player, effects, About{.resource = resource}));
    };
    const auto trade = [&](std::string_view column, int bonus) {
        return static_cast<int>(Raised(Total(player, "trading_station", "tradestation_c", column), bonus));
    };
    // The percentages come first because the output below is raised by them. Energy and mineral
    // have an effect of their own besides the general one.
    city.energy_speed_percent = bonus(kEnergy, {kOutput, kEnergyOutput});
    city.mineral_speed_percent = bonus(kMineral, {kOutput, kMineralOutput});
    city.crystal_speed_percent = bonus(kCrystal, {kOutput});
    city.alloy_speed_percent = bonus(kAlloy, {kOutput});

    const int64_t energy = Total(player, "energy_station", "powerstation_c", "ps_eregain");
    city.energy_recover = static_cast<int>(Raised(energy, city.energy_speed_percent));
    city.mineral_recover = trade("ts_mregain", city.mineral_speed_percent);
    city.crystal_recover = trade("ts_crregain", city.crystal_speed_percent);
    city.alloy_recover = trade("ts_alregain", city.alloy_speed_percent);
    city.jump_power_recover = Table::Param("base_power_regain").Int();
}

int64_t StorageOf(const Player& player, Resource resource) {
    // Mineral is 2, so buff 705 is looked up and the second entry of ss_saveres is read. While
    // that buff runs, the core's protected stock replaces the normal storage altogether.
    if (RunningBuff(player, kStoragePenalties + resource)) {
        return Raised(CoreRow(player)["ss_saveres"].Longs().at(resource - 1), Bonus(player, {kProtectedStock}));
    }
    const About about{.resource = resource};
    // The base amount is itself a sum of storage effects, which the share effect then raises.
    return Raised(Bonus(player, {kStorage}, about), Bonus(player, {kStorageShare}, about));
}

void CountStorage(const Player& player, CityCount& city) {
    city.energy_max = StorageOf(player, kEnergy);
    city.mineral_max = StorageOf(player, kMineral);
    city.crystal_max = StorageOf(player, kCrystal);
    city.alloy_max = StorageOf(player, kAlloy);
    city.jump_power_max = Table::Param("base_max_power").Long();
}

void CountUpkeep(const Player& player, CityCount& city) {
    const int64_t saving = Bonus(player, {kBuildingUpkeep});
    Cost upkeep;
    for (const Ptr<BuildingBaseInfo>& building : Buildings(player)) {
        // The saving is applied to each building's cost before it is added, so any rounding
        // happens per building.
        upkeep = upkeep + Lowered(Cost::FromList(Table::Named("build_c").At(building->type)["build_upkeep"]), saving);
    }
    city.upkeep = upkeep.energy + city.army_upkeep;
    city.m_upkeep = upkeep.mineral + city.army_mupkeep;
}

void CountScore(const Player& player, CityCount& city) {
    city.building_score = 0;
    for (const Ptr<BuildingBaseInfo>& building : Buildings(player)) {
        // Levels 10 and 3 give 20 * 100 + 20 * 9 = 2180.
        city.building_score += kScorePerSquaredLevel * building->level * building->level;
    }
    city.reseach_score = 0;
    for (const Ptr<ReaeachClassInfo>& line : player.Data().building_info->reseach_info.Ensure().id_list) {
        // The list holds one entry for each line of research, its latest row, so earlier levels
        // add nothing of their own.
        city.reseach_score += Table::Named("tech_c").At(line->id)["tech_allpower"].Int();
    }
    city.city_score = city.building_score + city.reseach_score + city.army_score + city.hero_score;
    // The player's base record carries a copy of the total, which has to be set whenever the total
    // is.
    player.Base().score = city.city_score;
}

/// Runs last, to take in the upkeep and score that other features count for ships and heroes.
void Recount(Player& player) {
    CityCount& city = *player.Data().city_count;
    CountOutput(player, city);
    CountStorage(player, city);
    CountUpkeep(player, city);
    CountScore(player, city);
    city.shield_max = CoreRow(player)["ss_sp"].Int();
    city.shield_recover = CoreRow(player)["ss_spr"].Int();
}

} // namespace

void AddProduction(Rulebook& rules) { rules.OnRecount(Recount, Turn::Late); }

} // namespace zen::sandbox
