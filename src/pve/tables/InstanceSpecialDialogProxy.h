#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One line of a cutscene, shown and taken away on a timetable counted from the cutscene's start.
struct InstanceSpecialDialogVO : TDataVO {
    int HeadID = 0;
    /// The next line when 1 or more; otherwise the chain ends.
    int NextID = 0;
    std::string Name;
    std::string Content;
    /// Seconds after the start at which the line shows, and at which it goes.
    float APTime = 0;
    float DisTime = 0;
};

class InstanceSpecialDialogProxy : public TConfProxy<InstanceSpecialDialogProxy, InstanceSpecialDialogVO> {
public:
    InstanceSpecialDialogProxy() : TConfProxy({"cgdialog_c", "CGDialog_Tab", "CGDialog", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceSpecialDialogVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
