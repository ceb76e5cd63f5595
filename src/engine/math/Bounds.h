#pragma once

#include "engine/math/Mat4.h"

#include <cmath>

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
        // Each axis of the new box reaches as far as the old box's axes reach along it, whichever way they point. The
        // columns are taken four wide and their signs cleared by `std::fabs`, which compiles to masks where glm's own
        // absolute value compares and selects; the sums go in the order that moving a point sums them, so the box
        // comes out the same to the bit.
        const auto reach = [](const Vec4& axis) {
            return Vec4(std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z), std::fabs(axis.w));
        };
        const Vec3 center = Center();
        const Vec3 size = Size();
        const Vec4 moved = (matrix[0] * center.x + matrix[1] * center.y) + (matrix[2] * center.z + matrix[3]);
        const Vec4 half = (reach(matrix[0]) * size.x + reach(matrix[1]) * size.y + reach(matrix[2]) * size.z) / 2;
        return {Vec3(moved - half), Vec3(moved + half)};
    }
};

} // namespace zen
