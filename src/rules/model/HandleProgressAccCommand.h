#pragma once

#include "core/ACommand.h"
#include "engine/scene/Node.h"
#include "protocol/Records.h"

namespace zen {

class AdvancedBuildingVO;
class HeroVO;

/// What is to be hurried: a job or a fleet.
class ProgressAccData : public Object {
public:
    ProgressAccData() = default;
    explicit ProgressAccData(Ptr<zen::ProgressInfo> job, Ref<Node> preView = {})
        : ProgressInfo(std::move(job)), PreView(std::move(preView)) {}
    explicit ProgressAccData(Ptr<zen::ArmyInfo> fleet, Ref<Node> preView = {})
        : ArmyInfo(std::move(fleet)), PreView(std::move(preView)) {}
    ProgressAccData(Ptr<zen::AdvancedBuildingVO> shipyard, Ptr<zen::ProgressInfo> job, Ref<Node> preView)
        : ProgressInfo(std::move(job)), AdvancedBuildingVO(std::move(shipyard)), PreView(std::move(preView)) {}

    bool HasProgress() const { return bool(ProgressInfo); }
    bool HasArmyProgress() const { return bool(ArmyInfo); }
    bool HasAnyProgress() const { return HasProgress() || HasArmyProgress(); }

    Ptr<zen::ProgressInfo> ProgressInfo;
    Ptr<zen::ArmyInfo> ArmyInfo;
    /// The shipyard of a training job.
    Ptr<zen::AdvancedBuildingVO> AdvancedBuildingVO;
    /// The view that asks, which the purchase window then covers.
    Ref<Node> PreView;
    /// Whom an item is used on; only for the data that derive from this.
    Ptr<zen::HeroVO> HeroVO;
};

/// What every speed-up button does: finishes the job if that is free, else asks the alliance for help if that has not
/// been done, else offers speed-up items.
class HandleProgressAccCommand : public ACommand {
public:
    /// Takes a ProgressAccData.
    void Excute(const Value& pParam = {}) override;
};

} // namespace zen
