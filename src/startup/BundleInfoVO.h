#pragma once

#include "base/OrderedMap.h"
#include "base/Ptr.h"

#include <string>

namespace zen {

/// One entry of a bundle list.
struct BundleInfoVO {
    std::string bundleName;
    int ver = 0;
};

/// Bundle name to entry, in the order of the list.
using BundleList = OrderedMap<std::string, BundleInfoVO>;

} // namespace zen
