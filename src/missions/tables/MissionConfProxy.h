#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AwardVO;

/// One goal of the main mission chain.
struct MissionVO : TDataVO {
    int ResID = 0;
    /// The order of automatic tracking: the lowest goes first.
    int TutoIndex = 0;
    /// What the go-to link needs: a building row, a level, a research, by `Type`.
    int Param = 0;
    int Index = 0;
    /// The kind of goal, 1 to 13.
    int Type = 0;
    std::string Name;
    /// The objective in one line.
    std::string FuncDesc;
    std::string Desc;
    List<Ptr<AwardVO>> AwardList;
    /// The tutorial that starts with it; 0 for none.
    int TutoID = 0;
    bool HasGoto = false;
    /// Missions to claim first.
    List<int> PreMissionList;

    std::string Icon() const { return "icon/mission/" + std::to_string(ResID); }
};

class MissionConfProxy : public TConfProxy<MissionConfProxy, MissionVO> {
public:
    MissionConfProxy() : TConfProxy({"mission", "Mission_Tab", "Mission"}) {}

protected:
    void SetSourceFinished() override;

private:
    Ptr<MissionVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
