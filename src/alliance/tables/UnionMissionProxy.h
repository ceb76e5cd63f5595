#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AwardVO;
class FuncDescVO;

/// What alliance missions of one kind share: their grade, legion sizes, times, texts and yield.
struct UnionMissionTypeVO : TDataVO {
    /// 1 to 4 are the grades C, B, A and S.
    int MissionLV = 0;
    int MinPlayer = 0;
    /// Above 1, a legion made for the mission invites others.
    int MaxPlaer = 0;
    /// Seconds from the mission's start: gathering, then running.
    uint32_t ReadyTime = 0;
    uint32_t ContinueTime = 0;
    std::string Tittle;
    std::string Des;
    /// Non-zero: the legion is offered its chat when the mission starts.
    int GoTO = 0;
    int ResType = 0;
    int ResPoint = 0;
    int MaxAttribute = 0;
    /// 1: the mission also hands out a workshop item, eventParam1 of row eventParam0.
    int eventID = 0;
    int eventParam0 = 0;
    int eventParam1 = 0;
    int ShowID = 0;
    List<Ptr<AwardVO>> AwardList;
};

class UnionMissionTypeConfProxy : public TConfProxy<UnionMissionTypeConfProxy, UnionMissionTypeVO> {
public:
    UnionMissionTypeConfProxy() : TConfProxy({"missiontype_c", "MissionType_Tab", "MissionType"}) {}

private:
    Ptr<UnionMissionTypeVO> OnParserNode(const ConfRow& row) override;
};

/// One mission that the server can hand an alliance.
class UnionMissionVO : public TDataVO {
public:
    /// The points it needs.
    int Point = 0;
    /// Icon 1 to 7.
    int ResID = 0;
    int Type = 0;

    /// Looked up once.
    const Ptr<UnionMissionTypeVO>& TypeVO() const;

private:
    mutable Ptr<UnionMissionTypeVO> m_TypeVO;
};

class UnionMissionProxy : public TConfProxy<UnionMissionProxy, UnionMissionVO> {
public:
    UnionMissionProxy() : TConfProxy({"alliancemission_c", "AllianceMission_Tab", "AllianceMission"}) {}

private:
    Ptr<UnionMissionVO> OnParserNode(const ConfRow& row) override;
};

/// A buff that a legion can carry: up to two effects.
class UnionLegionBuffVO : public TDataVO {
public:
    int ResID = 0;
    std::string Name;
    List<Ptr<FuncDescVO>> FuncDescVOList;

    /// One line for each effect.
    std::string Desc() const;
    std::string Icon() const { return fmt::format("icon/alliance/legion/{}", ResID); }
};

class UnionLegionBuffConfProxy : public TConfProxy<UnionLegionBuffConfProxy, UnionLegionBuffVO> {
public:
    UnionLegionBuffConfProxy() : TConfProxy({"corpsbuff_c", "CorpsBuff_Tab", "CorpsBuff"}) {}

private:
    Ptr<UnionLegionBuffVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
