/*
 * Registers the bullet test's shooter, its control panel and the bullet counter.
 */
#include "engine/scene/ComponentType.h"
#include "tools/bullettest/ShowBulletNum.h"
#include "tools/bullettest/TestBullet.h"

namespace zen {

void RegisterBulletTestComponents() { RegisterComponents<TestBullet, TestBulletBtn, ShowBulletNum>(); }

} // namespace zen
