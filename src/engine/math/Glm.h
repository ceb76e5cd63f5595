#pragma once

// The one place that configures glm: vectors start as zero, matrices and rotations as the identity.
#define GLM_FORCE_CTOR_INIT
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <concepts>

namespace glm {

// Lets a vector be scaled by a plain 2, which glm itself refuses.
template <length_t N, std::integral S>
vec<N, float> operator*(const vec<N, float>& v, S scale) {
    return v * static_cast<float>(scale);
}

template <length_t N, std::integral S>
vec<N, float> operator/(const vec<N, float>& v, S divisor) {
    return v / static_cast<float>(divisor);
}

} // namespace glm
