#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A tab of the research tree. The ID is the Type of its research, from 1.
class ResearchTypeVO : public TDataVO {
public:
    int ResID = 0;
    std::string Name;
    /// The station level at which the tab appears.
    int ShowLevel = 0;
    /// The station level at which it can be chosen.
    int UnlockLevel = 0;
};

class ResearchTypeConfProxy : public TConfProxy<ResearchTypeConfProxy, ResearchTypeVO> {
public:
    ResearchTypeConfProxy() : TConfProxy({"researchtreeshow_c", "ResearchTreeshow_Tab", "ResearchTreeshow"}) {}

protected:
    Ptr<ResearchTypeVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
