#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AdvancedInstanceVO;

/// One instance zone of the campaign: where it is shown and played, and what unlocks it.
struct InstanceVO : TDataVO {
    int ResID = 0;
    /// The lowest player level that opens it.
    int Level = 0;
    /// Main-line missions that must all be completed.
    List<int> MainMission;
    /// Main-line missions that must all have been received.
    List<int> PreMainMission;
    /// Missions of this instance that must all be running.
    List<int> InstanceMission;
    /// Missions of this instance that must all be finished.
    List<int> PreInstanceMission;
    /// The galaxy index entered from the stage.
    int GalaxyInst = 0;
    /// The stage asset's number.
    int Scene = 0;

    std::string Icon() const { return "icon/instancemission/main/" + std::to_string(ResID); }
    /// Against the player's own record of this instance.
    bool IsUnLock() const;
    /// An instance without a record is never open.
    bool IsUnLock(const Ptr<PveInstance>& record) const;
};

class InstanceConfProxy : public TConfProxy<InstanceConfProxy, InstanceVO> {
public:
    InstanceConfProxy()
        : TConfProxy({"instancezones_c", "InstanceZones_Tab", "InstanceZones", ConfBundle::kCommon, true}) {}

    /// The player's open instances, in the order of the server's list.
    List<Ptr<AdvancedInstanceVO>> GetUnLockDataVOList();

private:
    Ptr<InstanceVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
