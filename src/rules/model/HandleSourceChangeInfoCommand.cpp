/*
 * Overwrites the login state's records with a server snapshot, either the player's own or the
 * alliance's, chosen in Run by the type of the value. Amounts are stored together with the times
 * they count from, because UpdateSourceManager works out later growth from exactly these pairs.
 * The same amounts are then passed to LoginService::UpdateResource, and scores go to analytics if
 * that exists. Run ends by asking UpdateSourceManager to announce the change.
 */
#include "rules/model/HandleSourceChangeInfoCommand.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "login/PlayerRecord.h"
#include "platform/analytics/AnalyticsManager.h"
#include "radar/model/DetectService.h"
#include "rules/model/UpdateSourceManager.h"

namespace zen {
namespace {

// An amount is only meaningful with its charge time, since growth is the amount plus the rate
// times the seconds since then. A new amount with an old time would add the same growth again.
void CopyStock(const SourceChangeInfo& from, DBBaseInfo& base, uint32_t now) {
    base.energy = from.energy;
    base.mineral = from.mineral;
    base.crystal = from.crystal;
    base.alloy = from.alloy;
    base.power = from.jump_power;
    base.score = from.score;
    base.energy_charge_time = from.energy_charge_time;
    base.mineral_charge_time = from.mineral_charge_time;
    base.power_charge_time = from.power_charge_time;
    base.black_coin = from.black_coin;
    // These two come without a time. With the old one, what has grown since then would be counted twice.
    base.crystal_charge_time = now;
    base.alloy_charge_time = now;
}

// Growth is counted with one rate from the charge time on, so the rates have to change along with
// the stock that CopyStock has just written.
void CopyRates(const SourceChangeInfo& from, CityCount& city) {
    city.energy_recover = from.energy_recover;
    city.mineral_recover = from.mineral_recover;
    city.crystal_recover = from.crystal_recover;
    city.alloy_recover = from.alloy_recover;
    city.jump_power_recover = from.jump_power_recover;
    city.energy_max = from.energy_max;
    city.mineral_max = from.mineral_max;
    city.crystal_max = from.crystal_max;
    city.alloy_max = from.alloy_max;
    city.jump_power_max = from.jump_power_max;
    city.energy_speed_percent = from.energy_speed_percent;
    city.mineral_speed_percent = from.mineral_speed_percent;
    city.crystal_speed_percent = from.crystal_speed_percent;
    city.alloy_speed_percent = from.alloy_speed_percent;
    city.jump_power_speed_percent = from.jump_power_speed_percent;
    city.upkeep = from.upkeep;
    city.m_upkeep = from.m_upkeep;
    city.army_upkeep = from.army_upkeep;
    city.army_mupkeep = from.army_mupkeep;
}

void ApplyOwn(const SourceChangeInfo& snapshot, LoginService& login) {
    CopyStock(snapshot, *PlayerRecord(&CUserData::base_info), login.ServerTimeUInt32());
    if (const auto analytics = AnalyticsManager::Existing()) analytics->SetUserDevelopment(snapshot.score);
    CopyRates(snapshot, *PlayerRecord(&CUserData::city_count));
    login.UpdateResource(ResourceEnum::Energy, snapshot.energy);
    login.UpdateResource(ResourceEnum::Mineral, snapshot.mineral);
    login.UpdateResource(ResourceEnum::Crystal, snapshot.crystal);
    login.UpdateResource(ResourceEnum::Alloy, snapshot.alloy);
    login.UpdateResource(ResourceEnum::Power, snapshot.jump_power);

    const Ptr<DBExploreInfo> explore = FindPlayerRecord(&CUserData::explore_info);
    // The charge time is taken over only with a changed count. While the count is the same,
    // GrowExplorations goes on counting from the time already stored.
    if (!explore || explore->explore_time == snapshot.explore_time) return;
    explore->explore_time = snapshot.explore_time;
    explore->charge_time = snapshot.explore_charge_time;
    if (const auto detect = DetectService::Existing(); detect && detect->IsInit())
        detect->SetDetectCount(snapshot.explore_time);
}

// The caller must have checked HasUnion, as the alliance's record is used here without a test.
// Crystal and alloy come without a charge time, which fits GrowAllianceStock: it grows only energy
// and mineral.
void ApplyAlliance(const UnionSourceChangeInfo& snapshot, LoginService& login) {
    const Ptr<DBUnionData> alliance = login.LoginInfo()->union_data;
    alliance->energy = snapshot.energy;
    alliance->mineral = snapshot.mineral;
    alliance->crystal = snapshot.crystal;
    alliance->alloy = snapshot.alloy;
    alliance->energy_charge_time = snapshot.energy_charge_time;
    alliance->mineral_charge_time = snapshot.mineral_charge_time;
    UnionCreateAndJoinService::GetInstance()->SetUnionScore(snapshot.union_score);
    if (const auto analytics = AnalyticsManager::Existing()) analytics->SetUnionDevelopment(snapshot.union_score);

    // The snapshot's upkeep is not among the copied fields, so the record keeps the one it has,
    // and GrowAllianceStock goes on subtracting it from energy_recover.
    UnionCityCount& rates = alliance->union_city_count.Ensure();
    rates.energy_speed_percent = snapshot.energy_speed_percent;
    rates.mineral_speed_percent = snapshot.mineral_speed_percent;
    rates.mineral_recover = snapshot.mineral_recover;
    rates.energy_recover = snapshot.energy_recover;
    login.UpdateResource(ResourceEnum::UnionEnergy, snapshot.energy);
    login.UpdateResource(ResourceEnum::UnionMineral, snapshot.mineral);
    login.UpdateResource(ResourceEnum::UnionCrystal, snapshot.crystal);
    login.UpdateResource(ResourceEnum::UnionAlloy, snapshot.alloy);
}

} // namespace

void HandleSourceChangeInfoCommand::Run(const Value& pParam) {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;

    if (const auto own = pParam.As<SourceChangeInfo>()) {
        ApplyOwn(*own, *login);
    } else if (const auto alliance = pParam.As<UnionSourceChangeInfo>(); alliance && login->HasUnion()) {
        ApplyAlliance(*alliance, *login);
    } else {
        // Nothing was stored, so nothing is announced. An alliance snapshot also ends here when
        // the player has no alliance.
        return;
    }
    // There is no manager before its OnCreate has run, hence the test.
    if (const auto growth = UpdateSourceManager::GetInstance()) growth->DispatchUpdateSource(ResourceEnum::Other);
}

} // namespace zen
