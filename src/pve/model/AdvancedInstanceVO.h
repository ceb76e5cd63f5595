#pragma once

#include "base/Object.h"
#include "protocol/Envelope.h"

namespace zen {

struct InstanceVO;
struct InstanceMissionVO;

/// An instance the player has, with its row.
class AdvancedInstanceVO : public Object {
public:
    AdvancedInstanceVO(Ptr<zen::PveInstance> record, Ptr<zen::InstanceVO> row)
        : PveInstance(std::move(record)), InstanceVO(std::move(row)) {}

    const Ptr<zen::PveInstance> PveInstance;
    const Ptr<zen::InstanceVO> InstanceVO;
};

/// A mission's row with its running record, as they stood when it was made.
class AdvancedInstanceMissionVO : public Object {
public:
    /// The row of that id, and its running record in the player's instance, if any.
    explicit AdvancedInstanceMissionVO(int nMissionID);
    explicit AdvancedInstanceMissionVO(const Ptr<PveMission>& mission);

    /// Whether that mission is among the finished ones of this mission's instance.
    bool MissionIsComplete(int nMissionID) const;
    /// The progress line: green while it runs, grey once it is done, empty otherwise.
    std::string MissionContent() const;

    Ptr<InstanceMissionVO> ConfVO;
    Ptr<PveMission> ServerVO;

private:
    Ptr<PveMission> getServerMissionByID(int nMissionID) const;
};

} // namespace zen
