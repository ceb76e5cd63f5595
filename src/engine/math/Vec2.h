#pragma once

#include "engine/math/Glm.h"

namespace zen {

using Vec2 = glm::vec2;

} // namespace zen
