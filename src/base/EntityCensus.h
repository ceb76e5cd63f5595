#pragma once

#include "base/List.h"

#include <cstdint>

namespace zen {

class Entity;

/// Which entities are still in memory, to find those that nothing can free. Once the stage and the singletons are
/// gone, a node or component that is still there is held by a cycle: most often a delegate to itself that it keeps,
/// directly or through a value object it owns. Main thread only, as entities are.
class EntityCensus {
public:
    /// A mark in the order in which entities are made.
    static uint64_t Mark();
    /// The entities made after that mark that are still in memory, destroyed or not, oldest first.
    static List<const Entity*> Since(uint64_t mark);
};

} // namespace zen
