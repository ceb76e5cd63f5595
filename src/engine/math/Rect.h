/*
 * A rectangle whose right and top edges lie outside it, so that neighbours share no point.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace zen {

/// From its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN size counts as empty too.
    bool Empty() const { return !(width > 0 && height > 0); }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    /// Empty if they do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        // The outer max keeps sizes from going negative: for spans 0..2 and 5..6 both ends become
        // 5, and the width 0.
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    Rect Expanded(float margin) const { return FromCorners(Min() - margin, Max() + margin); }

    bool operator==(const Rect&) const = default;
};

} // namespace zen
