#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AwardVO;

/// One return mission of the five days after a long absence.
struct BackFlowMissionVO : TDataVO {
    /// The number on its row, and the base of its order.
    int Index = 0;
    /// The day whose page offers its go-to button.
    int Days = 0;
    std::string Title;
    std::string Desc;
    int MissionID = 0;
    /// The progress that finishes it.
    int MissionCount = 0;
    /// Its award group.
    int AwardID = 0;
    /// 0: no go-to.
    int GotoType = 0;

    bool IsGetAward() const;
    /// Never without a progress record.
    bool IsFinish() const;
};

/// One day of the programme and its missions.
struct BackFlowVO : TDataVO {
    int NextID = 0;
    std::string Name;
    List<int> MissionIDList;

    /// The day's missions, looked up once.
    const List<Ptr<BackFlowMissionVO>>& BackFlowMissionList();

private:
    std::optional<List<Ptr<BackFlowMissionVO>>> m_Missions;
};

/// The rewards of an award group for one base level.
struct BackFlowAwardVO : TDataVO {
    int AwardID = 0;
    int Level = 0;
    List<Ptr<AwardVO>> AwardList;
};

class BackFlowConfProxy : public TConfProxy<BackFlowConfProxy, BackFlowVO> {
public:
    BackFlowConfProxy() : TConfProxy({"playerreturn_c", "PlayerReturn_Tab", "PlayerReturn", ConfBundle::kCommon}) {}

private:
    Ptr<BackFlowVO> OnParserNode(const ConfRow& row) override;
};

class BackFlowMissionConfProxy : public TConfProxy<BackFlowMissionConfProxy, BackFlowMissionVO> {
public:
    BackFlowMissionConfProxy()
        : TConfProxy({"playerreturnmission_c", "PlayerReturnMission_Tab", "PlayerReturnMission", ConfBundle::kCommon}) {
    }

private:
    Ptr<BackFlowMissionVO> OnParserNode(const ConfRow& row) override;
};

class BackFlowAwardConfProxy : public TConfProxy<BackFlowAwardConfProxy, BackFlowAwardVO> {
public:
    BackFlowAwardConfProxy()
        : TConfProxy({"playerreturndrop_c", "PlayerReturnDrop_Tab", "PlayerReturnDrop", ConfBundle::kCommon}) {}

    /// For the player's base level; empty when the group has no row for it.
    List<Ptr<AwardVO>> GetBackFlowAward(int nAwardID);

private:
    Ptr<BackFlowAwardVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
