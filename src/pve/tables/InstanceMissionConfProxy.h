#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AwardVO;

/// One mission of an instance.
struct InstanceMissionVO : TDataVO {
    int Instance = 0;
    /// 1 a main mission, 2 a side mission.
    int Type = 0;
    int GalaxyInst = 0;
    std::string Title;
    /// The progress text; its #0# takes the progress.
    std::string Content;
    std::string Content2;
    int NextID = 0;
    int Chapter = 0;
    List<int> OnMission;
    List<int> PreMission;
    /// The instance events alive while the mission runs.
    List<int> Event;
    int Func = 0;
    /// The progress that completes it.
    int Param0 = 0;
    int Param1 = 0;
    /// The first line of the stage's story tips; 0 for none.
    int Tips = 0;
    int TipsBG = 0;
    List<Ptr<AwardVO>> AwardList;
    /// Texts for the settlement view; no column fills them.
    List<std::string> UnLockString;
    /// 1: its award opens the settlement view.
    int AwardType = 0;
    /// Star-map galaxies it concerns, by hex name.
    List<std::string> GalaxyList;
    std::string ChapterTittle;
    std::string ChapterContent;
    List<int> SubMission;
};

class InstanceMissionConfProxy : public TConfProxy<InstanceMissionConfProxy, InstanceMissionVO> {
public:
    InstanceMissionConfProxy()
        : TConfProxy({"instancemission_c", "InstanceMission_Tab", "InstanceMission", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceMissionVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
