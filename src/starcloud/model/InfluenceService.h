#pragma once

#include "core/TService.h"

namespace zen {

struct CmdRspSysValue;

/// What "ON_STAR_CLOUD_CHANGE" carries.
struct InfluenceChangeData : Object {
    /// The galaxy of every record of the reply, in its order.
    List<int> changedSys;
    /// A full list, or a new holder, building, occupier, full flag or influence ranking somewhere.
    bool isZoneChanged = false;
};

/// The live state of every galaxy of the star cloud on show (`NodeProxy::K`): who holds it, who has influence there
/// and how much, fleets, radar findings, buffs and occupations. It asks for the full list whenever K changes, merges
/// the updates, and tells the scene what changed.
class InfluenceService : public TService<InfluenceService> {
public:
    static constexpr Event<Ptr<InfluenceChangeData>> ON_STAR_CLOUD_CHANGE = "ON_STAR_CLOUD_CHANGE";
    /// The reply; empty when the server refused.
    static constexpr Event<Ptr<CmdRspSysValue>> ON_GET_SYSTEM_VALUE = "ON_GET_SYSTEM_VALUE";
    /// The holder of a galaxy of an instance zone, which is never asked about.
    static constexpr int kInstanceHolder = -900'000;

    /// Also asks about the galaxies of the player's fleets, scouts and ranking boss.
    uint32_t ReqStarCloud(int nK, int nFlag);
    uint32_t ReqSysValue(const List<int>& pUnionIDList, int nK, int nS);

    /// Empties the list as a full reply would.
    void clearStarCloudData();
    const List<Ptr<MapSysInfo>>& MapSysInfoList() const { return m_pMapSysInfoList; }
    /// Whether a full list has come since the last reset.
    bool LoadStarCloudInfo() const { return m_bLoadStarCloudInfo; }

    /// A galaxy's record; for a galaxy of an instance zone a new one held by kInstanceHolder. None if there is none.
    Ptr<MapSysInfo> GetMapSysInfo(int s) const;
    Ptr<MapSysInfo> GetMapSysInfo(std::string_view name) const;
    /// The strongest alliance of a galaxy.
    Ptr<SysIfuInfo> GetMaxSysIfuInfo(int s) const;
    Ptr<SysIfuInfo> GetMaxSysIfuInfo(std::string_view name) const;
    /// The occupier, else the alliance with its base there, else the holder; 0 for none.
    static int GetMapUnionID(const Ptr<MapSysInfo>& info);
    List<Ptr<MapSysInfo>> GetMapSysInfoList(int nUnionID) const;
    static bool IsInPressTime(const MapSysInfo& info);
    bool isInProtectZone(int s) const;
    bool isInProtectZone(std::string_view name) const;
    /// Only on the player's home server.
    bool isInProtectZone(const Position& position) const;
    bool ThisServerHasProtectZone() const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnReset() override;

private:
    void OnSysValue(const Ptr<CsInfo>& pCsInfo);
    void UpdateStarCloud(const CmdRspCloudMap& reply);
    static bool checkIsInfoChanged(const Ptr<MapSysInfo>& fresh, const Ptr<MapSysInfo>& old);
    void AskAgain();

    List<Ptr<MapSysInfo>> m_pMapSysInfoList;
    bool m_bLoadStarCloudInfo = false;
};

} // namespace zen
