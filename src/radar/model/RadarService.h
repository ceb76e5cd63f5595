#pragma once

#include "core/TService.h"

namespace zen {

struct RadarWarningVO;
class TEvent;

/// One radar entry as the views show it: the entry itself, held in the player's state, and its kind's texts.
class AdvancedRadarVO : public Object {
public:
    AdvancedRadarVO() = default;
    AdvancedRadarVO(Ptr<zen::RadarWarningVO> row, Ptr<DBRadarInfo> entry)
        : RadarWarningVO(std::move(row)), RadarInfo(std::move(entry)) {}

    std::string IconStr() const { return "icon/radar/" + std::to_string(RadarInfo->type); }

    Ptr<zen::RadarWarningVO> RadarWarningVO;
    Ptr<DBRadarInfo> RadarInfo;
};

/// The fleets on their way to the player, which galaxies the player can see into, and scouting. All radar state is
/// the server's: the record `db_radar` of the login reply, kept current in place.
class RadarService : public TService<RadarService> {
public:
    static constexpr Event<Ptr<CmdRspRadarInfoChange>> RSP_RADAR_INFO_CHANGE = "RSP_RADAR_INFO_CHANGE";
    static constexpr Event<Ptr<CmdRspScout>> RSP_SCOUT_SUCCESS = "RSP_SCOUT_SUCCESS";
    static constexpr Event<> RADAR_BUILDING_COMPLETE = "RADAR_BUILDING_COMPLETE";

    /// Every galaxy counts as within range; for the developer console.
    static inline bool forceHaveRadar = false;

    bool IsInRadar(const Ptr<MapSysInfo>& msinfo) const;
    /// Whether the player is scouting that galaxy.
    bool IsSelfScout(int nS) const;
    /// A radar that works.
    bool haveRadar() const;
    bool StarCloudButtonCanShow() const;
    /// Scouting charges the radar holds at most; 0 without a working one.
    int RadarMaxCount() const;
    /// The charges to scout with now: those held at the charge time, one more for each full recovery time since,
    /// at most RadarMaxCount.
    int AvailableCharges() const;
    bool IsLevelTwoRadarBuilding() const;
    /// When the entry's fleet arrives, in server seconds; 0 without its march.
    static int64_t ArrivalOf(const DBRadarInfo& entry);
    /// Seconds left of the radar's job; 0 when it is free.
    int64_t GetRadarBusyTime() const;
    /// The entries of a known kind whose fleets have not yet arrived.
    List<Ptr<DBRadarInfo>> getEffectiveDBRadarInfoList() const;
    List<Ptr<AdvancedRadarVO>> GetAdvancedRadarVOList() const;

    /// `scType`: 0 a galaxy, 1 a station, 2 an alliance building, 3 a building of a PvP zone, 4 an alliance base.
    uint32_t ReqScout(const Position& scoutPos, int scType, int uid);
    /// Where the last galaxy scan was asked for.
    const Ptr<Position>& LastScoutPos() const { return lastScoutPos; }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void checkHaveRadar();
    void OnRadarInfoChange(const Ptr<CmdRspRadarInfoChange>& notice);
    void OnScouted(const Ptr<CmdRspScout>& reply);

    Ptr<Position> lastScoutPos;
};

} // namespace zen
