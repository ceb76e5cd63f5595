/*
 * Builds, measures, moves and smooths the polygons that models are made of. The order of a face's
 * corners decides its front, while each corner's own normal decides the shading, so whatever
 * changes one must keep the other in step.
 */
#include "engine/model/Face.h"

#include "base/Error.h"

#include <algorithm>
#include <array>
#include <map>

namespace zen::model {

namespace {

constexpr float kSamePoint = 1e-5f;
constexpr float kCreaseCosine = 0.78f; // 39 degrees: ten sides look round, eight do not
constexpr size_t kMostFaces = 100'000;

Vec3 Unit(const Vec3& vector) {
    const float length = glm::length(vector);
    // A face without area still gets a usable normal, not NaN.
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

std::array<float, 3> KeyOf(const Vec3& point) { return {point.x, point.y, point.z}; }

} // namespace

Face Face::Flat(const std::vector<Vec3>& points, const Paint& paint) {
    Face face{{}, paint};
    for (size_t i = 0; i < points.size(); ++i) {
        // Compares with the next point, round to the first, so the last of a run of equal points
        // stays. A quad with two equal corners becomes a triangle.
        if (glm::distance(points[i], points[(i + 1) % points.size()]) > kSamePoint) {
            face.corners.push_back({points[i], {}});
        }
    }
    const Vec3 normal = face.Normal();
    for (Corner& corner : face.corners) {
        corner.normal = normal;
    }
    return face;
}

// Sums a fan of triangles from the first corner; fewer than three corners give zero.
Vec3 Face::AreaVector() const {
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return sum / 2.f;
}

Vec3 Face::Normal() const { return Unit(AreaVector()); }

Vec3 Face::Centre() const {
    Vec3 sum(0);
    for (const Corner& corner : corners) {
        sum += corner.position;
    }
    return sum / static_cast<float>(corners.size());
}

void Transform(Faces& faces, const Mat4& matrix) {
    const float determinant = glm::determinant(glm::mat3(matrix));
    // Also turns away infinite, NaN and vanishingly small determinants, for which the inverse
    // below would be useless.
    if (!std::isnormal(determinant)) {
        Fail("a scale of 0 leaves nothing");
    }
    // Keeps normals upright on their surface under an uneven scale, which the plain matrix would
    // not.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Face& face : faces) {
        for (Corner& corner : face.corners) {
            corner = {matrix * Vec4(corner.position, 1), Unit(normalMatrix * corner.normal)};
        }
        // Mirroring turns the corner order round, and the front with it; reversing restores it.
        if (determinant < 0) {
            std::ranges::reverse(face.corners);
        }
    }
}

void Smooth(Faces& faces) {
    // All normals are gathered before any changes, so the order of faces does not matter.
    // Positions must match exactly to share an entry.
    std::map<std::array<float, 3>, std::vector<Vec3>> normalsAt;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            normalsAt[KeyOf(corner.position)].push_back(corner.normal);
        }
    }
    for (Face& face : faces) {
        for (Corner& corner : face.corners) {
            Vec3 sum(0);
            for (const Vec3& other : normalsAt[KeyOf(corner.position)]) {
                sum += glm::dot(other, corner.normal) > kCreaseCosine ? other : Vec3(0);
            }
            corner.normal = Unit(sum);
        }
    }
}

void CheckSize(const Faces& faces) {
    if (faces.size() > kMostFaces) {
        Fail("more than {} faces", kMostFaces);
    }
}

} // namespace zen::model
