#pragma once

#include "core/TService.h"
#include "station/model/AdvancedBuildingVO.h"

namespace zen {

class AdvancedSpaceBuildingVO;

/// The player's station buildings: what stands where, how many more there may be, and the requests that change them.
/// The records live in the login state. A class is a BuildingVO::Type. Everything throws before Initialize.
///
/// When a reply brings a building, its events come before that reply's resources and job are applied.
class BuildingService : public TService<BuildingService> {
public:
    /// The building, whose `type` is 0 if the position is empty now.
    static constexpr Event<Ptr<BuildingBaseInfo>> ON_BUILDING_CHANGE = "ON_BUILDING_CHANGE";
    /// A new building, when begun and when finished, or one of a higher level. It is not in the list yet;
    /// ON_BUILDING_CHANGE follows.
    static constexpr Event<Ptr<BuildingBaseInfo>> ON_BUILDING_COMPLETE = "ON_BUILDING_COMPLETE";
    /// The core, and with it the player, has gained a level.
    static constexpr Event<> ON_BASE_LEVEL_UPDATE = "ON_BASE_LEVEL_UPDATE";

    // Station buildings, in the server's order. A lookup that finds nothing gives an empty Ptr.

    List<Ptr<BuildingBaseInfo>> GetBuildingBaseInfoList() const;
    Ptr<BuildingBaseInfo> GetBuildingBaseInfoByPos(int nPos) const;
    Ptr<BuildingBaseInfo> GetBuildingBaseInfoByInst(int nInst) const;
    Ptr<AdvancedBuildingVO> GetBuildingVOByPos(int nPos) const;

    /// Leaves out buildings that the table does not know.
    List<Ptr<AdvancedBuildingVO>> GetAdvancedBuildingVOList() const;

    /// Whatever their status.
    List<Ptr<AdvancedBuildingVO>> GetBuildingListByType(int nType) const;

    /// The core. Throws if there is none.
    Ptr<AdvancedBuildingVO> StationBuildingVO() const;
    /// Whether the player's state holds the core yet.
    bool HasStationBuilding() const;

    /// Those of the rows for which no building of the same class stands at that level or above.
    List<Ptr<BuildingVO>> GetMissingBuildings(const List<int>& rowIDs) const;

    /// How many buildings of the class the station may have at its present level.
    int GetTotalBuildingCount(int nType) const;
    int GetTotalBuildingCount(const Ptr<BuildingVO>& pBuildingVO) const;
    /// Negative if there are too many.
    int GetBuildingRemainCount(int nType) const;

    // There are two build queues of one job each: the core's, and one for everything else.

    Ptr<ProgressInfo> StationProgressInfo() const;
    Ptr<ProgressInfo> BuildingProgressInfo() const;
    /// The job of either.
    Ptr<ProgressInfo> UniversalProgressInfo() const;

    // Buildings out on the map: the player's own, then the alliance's.

    List<Ptr<ExBuildingInfo>> GetExBuildingInfoList() const;
    List<Ptr<AdvancedSpaceBuildingVO>> GetAdvancedSpaceBuildingVOList() const;
    List<Ptr<AdvancedSpaceBuildingVO>> GetSpaceBuildingListByType(int nType) const;
    List<Ptr<AdvancedSpaceBuildingVO>> GetSpaceBuildingListByClass(int nClass) const;
    int GetTotalSpaceBuildingCount(int nType) const;
    int GetSpaceBuildingRemainCount(int nType) const;

    // Requests give their transaction id. An instant one is paid for in the premium currency and starts no job.

    uint32_t ReqBuild(int nBuildID, int nPos, bool bIsInstant);
    uint32_t ReqBuildUpdate(int nInstID, bool bIsInstant);
    /// Demolishes the building.
    uint32_t ReqBuildCancel(int nInstID);
    /// Abandons the job at that position.
    uint32_t ReqBuildingStop(int nPosition);
    uint32_t ReqGetBuildingList(const List<int>& pPositionList);
    uint32_t ReqGetBuilding(int nPos);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    template <class Reply>
    void OnOrderAccepted(const Reply& reply);
    void OnBuildingList(const CmdRspGetBuildingList& reply);
    void OnBuildingStopped(const CmdRspBuildingStop& reply);

    void UpdateBuildingBaseInfo(const Ptr<BuildingBaseInfo>& building);
    void CheckNewBuiliding(const Ptr<BuildingBaseInfo>& building);
    void RaiseStationLevel(const BuildingBaseInfo& core);
    Ptr<ProgressInfo> FindBuildJob(bool isOfCore) const;
};

} // namespace zen
