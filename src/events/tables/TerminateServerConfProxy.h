#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// What the closing of one server shows: the titles of its two panels, what a player needs for the high-level
/// server, and a message for each number of days left.
struct TerminateServerVO : TDataVO {
    std::string HighTitle;
    std::string LowTitle;
    uint64_t BuildPower = 0;
    uint64_t FleetPower = 0;
    /// Runs in step with MessageList; its last message is also the fallback.
    List<int> LeftDayList;
    List<std::string> MessageList;
};

/// The closing texts by server id.
class TerminateServerConfProxy : public TConfProxy<TerminateServerConfProxy, TerminateServerVO> {
public:
    TerminateServerConfProxy()
        : TConfProxy(
              {"combineactivitygroup_c", "CombineActivityGroup_Tab", "CombineActivityGroup", ConfBundle::kCommon}) {}

private:
    Ptr<TerminateServerVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
