#include "ui/pools/ObjectPool.h"
#include "ui/pools/ObjectPoolGalaxy.h"

namespace zen {

void RegisterPoolComponents() { RegisterComponents<ObjectPool, AutoRecycle, ObjectPoolGalaxy>(); }

} // namespace zen
