/*
 * Makes the pool and its self-returning effect known as components.
 */
#include "ui/pools/ObjectPool.h"

namespace zen {

void RegisterPoolComponents() { RegisterComponents<ObjectPool, AutoRecycle>(); }

} // namespace zen
