/*
 * Registers the UnloadUnusedSource component type through one function.
 */
#include "startup/UnloadUnusedSource.h"

namespace zen {

void RegisterBundleComponents() { RegisterComponents<UnloadUnusedSource>(); }

} // namespace zen
