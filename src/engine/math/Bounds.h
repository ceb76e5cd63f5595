#pragma once

#include "engine/math/Mat4.h"

namespace zen {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(const Vec3& center, const Vec3& size = {}) { return {center - size / 2, center + size / 2}; }

    Vec3 Center() const { return (min + max) / 2; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2; }
    bool Contains(const Vec3& point) const { return glm::clamp(point, min, max) == point; }

    void Include(const Vec3& point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box around this one after it is moved.
    Bounds Transformed(const Mat4& matrix) const {
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(TransformPoint(matrix, Center()), reach * Size());
    }
};

} // namespace zen
