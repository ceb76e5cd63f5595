#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace zen::model {

struct Corner {
    Vec3 position;
    Vec3 normal;
};

struct Paint {
    /// The same paint, darker below 1 and lighter above.
    Paint Shaded(float factor) const { return {color * factor, glow, alpha}; }

    Vec3 color{1};
    float glow = 0;
    float alpha = 1;
};

/// A convex polygon of one paint. Its front is the side that the cross product of two successive edges points to.
struct Face {
    /// A face with the normal of its plane. Repeated points are dropped.
    static Face Flat(const std::vector<Vec3>& points, const Paint& paint = {});

    /// Points to the front and is as long as the face's area.
    Vec3 AreaVector() const;
    Vec3 Normal() const;
    Vec3 Centre() const;

    std::vector<Corner> corners;
    Paint paint;
};

using Faces = std::vector<Face>;

/// Fronts stay outside, also when the matrix mirrors.
void Transform(Faces& faces, const Mat4& matrix);

/// Rounds the shading over every edge that is flatter than a crease.
void Smooth(Faces& faces);

/// Throws once a model has more faces than any machine would draw.
void CheckSize(const Faces& faces);

} // namespace zen::model
