#pragma once

#include "engine/math/Glm.h"

namespace zen {

/// Space is left-handed: x right, y up, z forward.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

} // namespace zen
