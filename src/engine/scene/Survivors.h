#pragma once

#include "base/EntityCensus.h"

#include <string>

namespace zen {

/// The nodes and components made after a census mark that are still in memory, each as its class and the path of
/// the node it sat on. Once the stage and the singletons are gone, each of them is held by a cycle.
List<std::string> SurvivorsSince(uint64_t mark);

} // namespace zen
