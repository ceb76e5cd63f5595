/*
 * Reads what each level of the station core grants and works out the station's hit points and
 * shield. The present values start from the server's last figures and add the regeneration since
 * then, at the rate in the current core's row. The maxima are summed over the player's buildings
 * and then raised by bonuses. The two paths do not meet, so a caller that needs a capped value
 * must compare them itself.
 */
#include "station/tables/StationBuildingConfProxy.h"

#include "login/LoginService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "station/model/BuildingService.h"
#include "station/tables/DefenseBuildingConfProxy.h"

namespace zen {
namespace {

constexpr int kStationHPFunc = 86;
constexpr int kStationShieldFunc = 87;

// The member pointer chooses hp or shield, and both count from the same charge_time. With 1000
// points, 30 a minute and 90 seconds gone, the rate is 0.5 a second and the result 1045.
uint64_t Regenerated(int DBBaseInfo::*points, int perMinute) {
    const auto login = LoginService::GetInstance();
    const DBBaseInfo& base = *login->LoginInfo()->home_user_data->base_info;
    // If charge_time lies ahead of the server's clock, the elapsed time counts as 0, so no points
    // are taken away.
    const int64_t seconds = std::max<int64_t>(0, login->ServerTimeInt64() - base.charge_time);
    // Divided as floats, because whole numbers would turn a rate below 60 a minute into 0.
    const float perSecond = static_cast<float>(perMinute) / static_cast<float>(kSecondsPerMinute);
    return base.*points + ToLong(static_cast<float>(seconds) * perSecond);
}

} // namespace

Ptr<StationBuildingVO> StationBuildingConfProxy::GetCurrentLevelStationInfoVO() {
    return GetDataVOByID(BuildingService::GetInstance()->StationBuildingVO()->BuildingVO()->ID);
}

uint64_t StationBuildingConfProxy::StationHP() {
    return Regenerated(&DBBaseInfo::hp, GetCurrentLevelStationInfoVO()->HPreg);
}

uint64_t StationBuildingConfProxy::StationSP() {
    return Regenerated(&DBBaseInfo::shield, GetCurrentLevelStationInfoVO()->Shieldreg);
}

int64_t StationBuildingConfProxy::StationMaxHP() {
    int64_t hp = 0;
    for (const Ptr<BuildingBaseInfo>& building : BuildingService::GetInstance()->GetBuildingBaseInfoList()) {
        // Here type serves as a row ID, unlike the Type of BuildingVO, which is the class. The
        // core table is asked only if the defence table has no such row; a building in neither
        // adds nothing.
        if (const auto defense = DefenseBuildingConfProxy::GetInstance()->FindDataVO(building->type)) {
            hp += defense->HP;
        } else if (const auto core = FindDataVO(building->type)) {
            hp += core->HP;
        }
    }
    // The bonus is applied once, to the sum, not to each building.
    return CalculateBuffUtil::GetIncreasingValue(hp, {kStationHPFunc});
}

int64_t StationBuildingConfProxy::StationMaxSP() {
    int64_t shield = 0;
    for (const Ptr<BuildingBaseInfo>& building : BuildingService::GetInstance()->GetBuildingBaseInfoList()) {
        // Defence rows carry no shield figure, so only rows of this table count.
        if (const auto core = FindDataVO(building->type)) shield += core->Shield;
    }
    return CalculateBuffUtil::GetIncreasingValue(shield, {kStationShieldFunc});
}

Ptr<StationBuildingVO> StationBuildingConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<StationBuildingVO>();
    level->ID = row.Int("ss_id");
    level->Fleets = row.Int("ss_fleets");
    level->FleetsIncrement = row.Int("ss_fleetsp");
    level->Engships = row.Int("ss_engships");
    level->EngshipsIncrement = row.Int("ss_engshipsp");
    level->DCenter = row.Int("ss_dcenter");
    level->DCenterIncrement = row.Int("ss_dcenterp");
    level->RCenter = row.Int("ss_rcenter");
    level->RCenterIncrement = row.Int("ss_rcenterp");
    level->School = row.Int("ss_school");
    level->SchoolIncrement = row.Int("ss_schoolp");
    level->Prison = row.Int("ss_prison");
    level->PrisonIncrement = row.Int("ss_prisonp");
    level->Detector = row.Int("ss_radar");
    level->DetectorIncrement = row.Int("ss_radarp");
    level->PlusModule = row.Int("ss_exbuild");
    level->PlusModuleIncrement = row.Int("ss_exbuildp");
    level->Slots = row.Int("ss_slots");
    level->SlotsTotal = row.Int("ss_slotsall");
    level->PlusModuleSlots = row.Int("ss_sslots");
    level->OutpostCount = row.Int("ss_outpost");
    level->HP = row.Int("ss_hp");
    level->HPIncrement = row.Int("ss_hpp");
    level->HPreg = row.Int("ss_hpr");
    level->Shield = row.Int("ss_sp");
    level->ShieldIncrement = row.Int("ss_spp");
    level->Shieldreg = row.Int("ss_spr");
    level->ResProtectMaxList = row.Split<uint64_t>("ss_saveres");
    level->LeaderShip = row.Int("ss_saveship");
    return level;
}

} // namespace zen
