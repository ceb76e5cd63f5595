#pragma once

#include "core/TConfProxy.h"
#include "items/awards/DropConfProxy.h"

namespace zen {

/// One kind of mission event: how long its tasks run and how long its points can still be spent afterwards, what a
/// draw costs, its draw pool and its explore grades.
struct MissionEventV0 : TDataVO {
    /// Seconds of the task phase.
    uint32_t ContinueTime = 0;
    /// Seconds of the closing phase after it.
    uint32_t EndTime = 0;
    std::string Tittle;
    /// The table has no subtitle of its own: it repeats the title.
    std::string SubTittle;
    std::string Content;
    /// Points that one draw costs; above 0.
    int UsePoint = 0;
    /// The drop group of the draw pool.
    int Drop = 0;
    int ResID = 0;
    /// Seconds between task resets; 0 shows no countdown.
    int ResetTime = 0;
    /// Draw counts at which each explore grade is reached, and each grade's drop group.
    List<int> Explore;
    List<int> ExploreDrop;

    std::string EnterIcon() const { return "icon/missionevent/enter/" + std::to_string(ResID); }
    std::string EventViewIcon() const { return "icon/missionevent/eventview/" + std::to_string(ResID); }
    std::string EventBGIcon() const { return "icon/missionevent/viewbg/" + std::to_string(ResID); }
};

class MissionEventConfProxy : public TConfProxy<MissionEventConfProxy, MissionEventV0> {
public:
    MissionEventConfProxy()
        : TConfProxy({"gradeevent_c", "GradeEventClient_Tab", "GradeEventClient", ConfBundle::kCommon}) {}

private:
    Ptr<MissionEventV0> OnParserNode(const ConfRow& row) override;
};

/// One task of a mission event's task chain.
struct MissionEventTaskVO : TDataVO {
    /// The chain.
    int Type = 0;
    int StartLevel = 0;
    std::string Tittle;
    std::string Content;
    int ResID = 0;
    int Score = 0;
    /// 0: no go-to button.
    int GoTo = 0;
    /// The progress at which it is done; orders a chain.
    int Point = 0;

    std::string IconStr() const { return "icon/dailytask/dailytask_icon/" + std::to_string(ResID); }
};

class MissionEventTaskConfProxy : public TConfProxy<MissionEventTaskConfProxy, MissionEventTaskVO> {
public:
    MissionEventTaskConfProxy()
        : TConfProxy({"grademission_c", "GradeMission_Tab", "GradeMission", ConfBundle::kCommon}) {}

    /// In table order.
    List<Ptr<MissionEventTaskVO>> GetMissionVOListByType(int nType);

private:
    Ptr<MissionEventTaskVO> OnParserNode(const ConfRow& row) override;
};

/// The draw pools and explore grades of mission events, by drop group.
class MissionEventDropConfProxy : public TConfProxy<MissionEventDropConfProxy, DropVo> {
public:
    MissionEventDropConfProxy() : TConfProxy({"gradedrop_c", "GradeDrop_Tab", "GradeDrop", ConfBundle::kCommon}) {}

    /// In table order.
    List<Ptr<DropVo>> GetDropVoListByType(int nType);
    /// The same rows as new awards.
    List<Ptr<AwardVO>> GetAwardVOListByType(int nType);

private:
    Ptr<DropVo> OnParserNode(const ConfRow& row) override;
};

/// How a drawn award's count raises the quality it is shown with.
struct MissionEventGetAwardVO : TDataVO {
    /// A row's id is DropType * kTypeFactor + DropID.
    static constexpr int kTypeFactor = 100'000'000;

    int DropType = 0;
    int DropID = 0;
    int DropGrade1 = 0;
    int DropGrade2 = 0;
    int DropGrade3 = 0;
    int Quality = 0;
};

/// A missing id gives nothing.
class MissionEventGetAwardConfProxy : public TConfProxy<MissionEventGetAwardConfProxy, MissionEventGetAwardVO> {
public:
    MissionEventGetAwardConfProxy()
        : TConfProxy(
              {"dropquality_c", "ItemsInfo_Tab", "ItemsInfo", ConfBundle::kCommon, /*AllowGetNullDataVO=*/true}) {}

private:
    Ptr<MissionEventGetAwardVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
