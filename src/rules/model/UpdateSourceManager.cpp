/*
 * Counts stocks, jump power, explorations and hull forward between the server's snapshots, once a
 * second while the player is logged in. Each step starts again from the recorded amount, its
 * charge time and the rate, not from the last result, so a late or missed tick loses nothing.
 * Separately, it gathers change notices and raises them as one after a short quiet time. The
 * single instance is set in OnCreate and stays across scenes; before that GetInstance gives null.
 */
#include "rules/model/UpdateSourceManager.h"

#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "login/PlayerRecord.h"
#include "map/model/GalaxyService.h"
#include "missions/model/SpecialMissionService.h"
#include "radar/model/DetectService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "station/model/BuildingService.h"
#include "station/tables/StationBuildingConfProxy.h"

namespace zen {
namespace {

constexpr float kGrowthInterval = 1;
constexpr float kQuietTime = 0.15f;
constexpr int kProtectedStockFunc = 64;

Ref<UpdateSourceManager> g_Instance;

// A time slightly ahead of the clock counts as 0 seconds, so that it cannot make a stock shrink.
int64_t SecondsSince(uint32_t time) {
    return std::max<int64_t>(0, LoginService::GetInstance()->ServerTimeInt64() - time);
}

// Multiplies before dividing, as a small rate would otherwise be lost: 100 with 120 per hour after
// 90 seconds is 100 + 10800 / 3600 = 103, while 120 / 3600 alone is 0. The rate may be negative.
int64_t Grown(uint64_t amount, int64_t perHour, uint32_t since) {
    return static_cast<int64_t>(amount) + perHour * SecondsSince(since) / kSecondsPerHour;
}

// The lower bound matters when upkeep exceeds income: a stock that would fall to -40 stays at 0.
int64_t Capped(int64_t amount, uint64_t cap) {
    return ToLong(Clamp(static_cast<float>(amount), 0, static_cast<float>(cap)));
}

} // namespace

Ref<UpdateSourceManager> UpdateSourceManager::GetInstance() { return g_Instance ? g_Instance : nullptr; }

void UpdateSourceManager::OnCreate() {
    // A second copy removes its own node and leaves the first in charge, before it reads
    // parameters or listens to anything.
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();

    const auto parameters = ParamConfProxy::GetInstance();
    m_MaxPower = parameters->GetParam<uint64_t>("base_max_power");
    m_PowerSpeed = parameters->GetParam<int64_t>("base_power_regain");
    m_MaxDetectCount = parameters->GetParam<int64_t>("detect_maxtime");
    m_DetectTimeInterval = parameters->GetParam<int64_t>("detect_cd");

    const Ptr<SpecialMissionService> special = SpecialMissionService::GetInstance();
    special->Listen(SpecialMissionService::SPECIAL_MISSION_CHANGE,
                    {this, &UpdateSourceManager::OnSpecialMissionChange});
    // The event only tells of later changes, so the present state is read once by hand.
    OnSpecialMissionChange();
}

void UpdateSourceManager::OnStart() {
    CallEvery(kGrowthInterval, kGrowthInterval, &UpdateSourceManager::Grow);
    // The first values are worked out at once and need not wait for the first tick.
    Grow();
}

uint64_t UpdateSourceManager::MaxOf(Stock stock) const {
    // Indexed by Stock, so the order has to be energy, mineral, crystal, alloy. A penalty limit,
    // where there is one, replaces the city's cap.
    constexpr std::array kCaps = {&CityCount::energy_max, &CityCount::mineral_max, &CityCount::crystal_max,
                                  &CityCount::alloy_max};
    return m_Stores[stock].penaltyMax.value_or(*PlayerRecord(&CUserData::city_count).*kCaps[stock]);
}

void UpdateSourceManager::OnSpecialMissionChange() {
    std::array<bool, kStockCount> isPenalized = {};
    // Without the service no stock is penalized, and the loop below then just clears the old
    // limits.
    if (const Ptr<SpecialMissionService> special = SpecialMissionService::Existing()) {
        isPenalized = {special->IsInResourceDebuff_E(), special->IsInResourceDebuff_M(),
                       special->IsInResourceDebuff_C(), special->IsInResourceDebuff_A()};
    }
    for (int stock = 0; stock < kStockCount; ++stock) {
        // Cleared before the test, so that a penalty that has ended gives the city's cap back.
        m_Stores[stock].penaltyMax.reset();
        if (!isPenalized[stock]) continue;
        constexpr float kWhole = CalculateBuffUtil::kWhole;
        const auto level = StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO();
        const auto safe = static_cast<float>(level->ResProtectMaxList.GetOr(stock));
        const auto bonus = static_cast<float>(CalculateBuffUtil::GetTotalBuff({kProtectedStockFunc}));
        // The bonus is measured in parts of kWhole: half of kWhole raises a protected amount of
        // 1000 to 1500.
        m_Stores[stock].penaltyMax = std::max<int64_t>(0, ToLong(safe * (bonus + kWhole) / kWhole));
    }
}

void UpdateSourceManager::Grow() {
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return;
    const Ptr<DBBaseInfo> base = PlayerRecord(&CUserData::base_info);
    const Ptr<CityCount> city = PlayerRecord(&CUserData::city_count);
    // The upkeep is made signed before it is subtracted, so an income of 200 with an upkeep of 250
    // gives -50 per hour. Only energy and mineral have one.
    GrowStock(kEnergy, base->energy, city->energy_recover - static_cast<int64_t>(city->upkeep),
              base->energy_charge_time);
    GrowStock(kMineral, base->mineral, city->mineral_recover - static_cast<int64_t>(city->m_upkeep),
              base->mineral_charge_time);
    GrowStock(kCrystal, base->crystal, city->crystal_recover, base->crystal_charge_time);
    GrowStock(kAlloy, base->alloy, city->alloy_recover, base->alloy_charge_time);
    GrowJumpPower();
    GrowAllianceStock();
    GrowExplorations();
    GrowHull();
}

void UpdateSourceManager::GrowStock(Stock stock, uint64_t amount, int64_t perHour, uint32_t since) {
    const uint64_t cap = MaxOf(stock);
    // Judged by the recorded amount, not the grown one. A stock above its cap, say 1200 of 1000,
    // is left as it is and not cut down, while 990 that grows by 30 stops at 1000.
    m_Stores[stock].isFull = amount >= cap;
    if (m_Stores[stock].isFull) return;
    // The resource numbers start one higher than Stock does.
    LoginService::GetInstance()->UpdateResource(ResourceUtil::GetResourceEnum(stock + 1),
                                                Capped(Grown(amount, perHour, since), cap));
}

// Jump power follows the same rule as the stocks, but its cap and its hourly rate come from the
// parameters read in OnCreate.
void UpdateSourceManager::GrowJumpPower() {
    const Ptr<DBBaseInfo> base = PlayerRecord(&CUserData::base_info);
    if (base->power >= m_MaxPower) return;
    const int64_t power = Grown(base->power, m_PowerSpeed, base->power_charge_time);
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Power, Capped(power, m_MaxPower));
}

// Alliance stocks are not capped here, and only energy and mineral grow. Upkeep is taken from
// energy alone.
void UpdateSourceManager::GrowAllianceStock() {
    const auto login = LoginService::GetInstance();
    if (!login->HasUnion()) return;
    DBUnionData& alliance = *login->LoginInfo()->union_data;
    const UnionCityCount& rates = alliance.union_city_count.Ensure();
    const int64_t energyRate = int64_t{rates.energy_recover} - rates.upkeep;
    login->UpdateResource(ResourceEnum::UnionEnergy, Grown(alliance.energy, energyRate, alliance.energy_charge_time));
    login->UpdateResource(ResourceEnum::UnionMineral,
                          Grown(alliance.mineral, rates.mineral_recover, alliance.mineral_charge_time));
}

void UpdateSourceManager::GrowExplorations() {
    const Ptr<DBExploreInfo> explore = FindPlayerRecord(&CUserData::explore_info);
    if (!explore || explore->explore_time >= m_MaxDetectCount) return;
    // One exploration is regained per full interval. With 2 in hand, an interval of 600 and 1500
    // seconds gone, the count is 4, or 3 if that is the maximum.
    const int64_t count = Capped(
        explore->explore_time + Divide(SecondsSince(explore->charge_time), m_DetectTimeInterval), m_MaxDetectCount);
    if (const auto detect = DetectService::Existing(); detect && detect->IsInit()) detect->SetDetectCount(count);
}

void UpdateSourceManager::GrowHull() {
    if (!GalaxyService::HasInstance()) return;
    const auto galaxy = GalaxyService::GetInstance();
    if (!galaxy->IsInit() || !BuildingService::GetInstance()->HasStationBuilding()) return;
    // A full hull regains nothing: what was regained before it filled is part of it now.
    if (galaxy->GetCurrentLevelStationHPMax()) return galaxy->SetRecoveredHP(0);
    const DBBaseInfo& base = *LoginService::GetInstance()->BaseInfo();
    // The regained points are kept apart from base.hp and may only fill the room that is left.
    // With 700 of 1000 and 2 per second, 200 seconds would give 400, so 300 is set.
    const int64_t room = std::max<int64_t>(0, StationBuildingConfProxy::GetInstance()->StationMaxHP() - base.hp);
    const int64_t regained = ToInt(static_cast<float>(SecondsSince(base.charge_time)) * galaxy->totalHpRegain());
    galaxy->SetRecoveredHP(static_cast<int>(std::clamp<int64_t>(regained, 0, room)));
}

// Flags from several calls add up in m_ResourcEnum until the quiet time has passed, so a burst of
// changes leads to one announcement.
void UpdateSourceManager::DispatchUpdateSource(ResourceEnum pResourceEnum) {
    if (pResourceEnum == ResourceEnum::None) return;
    m_ResourcEnum |= pResourceEnum;
    Reschedule(kQuietTime, &UpdateSourceManager::AnnounceResources);
}

void UpdateSourceManager::DispatchUpdateDetect() { Reschedule(kQuietTime, &UpdateSourceManager::AnnounceExplorations); }

void UpdateSourceManager::AnnounceResources() {
    // Emptied before any event goes out, so changes that listeners report in turn start a new
    // batch and are not lost.
    const ResourceEnum changed = std::exchange(m_ResourcEnum, ResourceEnum::None);
    const auto login = LoginService::Existing();
    if (!login) return;
    if (ResourceExtension::ContentValue(changed, ResourceEnum::Cash)) {
        login->DispatchEvent(LoginService::ON_CASH_CHANGE, ResourceEnum::Cash);
    }
    // Cash has an event of its own and is taken out of the rest. A change of energy and cash
    // raises both events, a change of cash alone only the first.
    const auto others = static_cast<ResourceEnum>(static_cast<int>(changed) & ~static_cast<int>(ResourceEnum::Cash));
    if (others != ResourceEnum::None) login->DispatchEvent(LoginService::ON_RESOURCE_CHANGE, others);
}

void UpdateSourceManager::AnnounceExplorations() {
    if (const auto detect = DetectService::Existing()) detect->DispatchEvent(DetectService::ON_DETECT_COUNT_CHANGE);
}

} // namespace zen
