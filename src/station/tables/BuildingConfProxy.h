#pragma once

#include "core/TConfProxy.h"
#include "station/tables/BuildingVO.h"

namespace zen {

/// Every level of every station building. An unknown id gives nothing, not an error.
class BuildingConfProxy : public TConfProxy<BuildingConfProxy, BuildingVO> {
public:
    BuildingConfProxy();

    using TConfProxy::GetDataVOByID;

    /// The row to build for that class at that position; empty if the class cannot be built there.
    Ptr<BuildingVO> GetDataVOByID(int nPosition, int nType);

protected:
    Ptr<BuildingVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
