/*
 * Builds meshes from code: simple shapes to be shared, and rock belts and star fields scattered
 * from a seed. Each maker fills a Builder with vertices and indices, then hands both to a new
 * Mesh. Triangles a, b, c are wound so that cross(b - a, c - a) points the way the surface faces.
 * The seeded makers draw their values from one Dice in turn, so adding, dropping or moving a draw
 * changes what follows it.
 */
#include "engine/render/Shapes.h"

#include "engine/render/Dice.h"

#include <array>

namespace zen {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

struct Builder {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // `right` and `up` must be perpendicular unit vectors, since their cross product serves as the
    // normal without being normalised. The corner order agrees with it: right +x and up +y give -z
    // for both normal and winding.
    void AddSquare(const Vec3& center, const Vec3& right, const Vec3& up) {
        const auto first = uint32_t(vertices.size());
        for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            const Vec3 position = center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
            vertices.push_back({.position = position, .normal = glm::cross(up, right), .uv = uv});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Flat-shaded, and turned so that it faces away from `inside`.
    void AddFacet(const Vec3& a, Vec3 b, Vec3 c, const Vec3& inside, const Color& color) {
        // A negative product means the winding faces `inside`. The swap comes before the normal is
        // worked out, so that both turn together.
        if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0) {
            std::swap(b, c);
        }
        const Vec3 normal = Normalized(glm::cross(b - a, c - a));
        for (const Vec3& corner : {a, b, c}) {
            indices.push_back(uint32_t(vertices.size()));
            vertices.push_back({.position = corner, .normal = normal, .color = color});
        }
    }

    // Moves both lists out of the builder, so it must come last.
    Ptr<Mesh> Finish() { return New<Mesh>(std::move(vertices), std::move(indices)); }
};

Ptr<Mesh> MakeSquare(const Vec3& up) {
    Builder builder;
    builder.AddSquare({}, {1, 0, 0}, up);
    return builder.Finish();
}

Ptr<Mesh> MakeCube() {
    const Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Builder builder;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 right = axes[axis] * side;
            const Vec3 up = axes[(axis + 1) % 3];
            // The centre lies along the square's own normal, so the face looks outward: axis 0 and
            // side 1 give (0, 0, -0.5).
            builder.AddSquare(glm::cross(up, right) * 0.5f, right, up);
        }
    }
    return builder.Finish();
}

Ptr<Mesh> MakeSphere() {
    constexpr uint32_t kSlices = 72;
    constexpr uint32_t kStacks = 36;
    Builder builder;
    for (uint32_t stack = 0; stack <= kStacks; ++stack) {
        // The last column repeats the first one's places with u = 1 instead of 0, so the texture
        // does not run backwards across the seam.
        for (uint32_t slice = 0; slice <= kSlices; ++slice) {
            const Vec2 uv{float(slice) / kSlices, float(stack) / kStacks};
            const float around = uv.x * 2 * kHalfTurn;
            const float up = (uv.y - 0.5f) * kHalfTurn;
            const Vec3 normal{std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around)};
            const auto here = uint32_t(builder.vertices.size());
            builder.vertices.push_back({.position = normal * 0.5f, .normal = normal, .uv = uv});
            // The last row and column start no quad. `above` is 73 vertices on, and is pushed only
            // during the next stack.
            if (stack < kStacks && slice < kSlices) {
                const uint32_t above = here + kSlices + 1;
                builder.indices.insert(builder.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }
    return builder.Finish();
}

/// A five-sided double pyramid, knocked out of shape.
void AddRock(Builder& builder, const Vec3& center, float radius, Dice& dice) {
    constexpr size_t kSides = 5;
    const Vec3 axis = dice.Direction();
    const Vec3 across = Normalized(glm::cross(axis, dice.Direction()));
    const Vec3 along = glm::cross(axis, across);
    std::array<Vec3, kSides> waist;
    for (size_t i = 0; i < kSides; ++i) {
        // A jitter of a quarter step, 18 of 72 degrees, keeps neighbours at least 36 degrees apart
        // and so in order round the axis.
        const float angle = (i + dice.Between(-0.25f, 0.25f)) * 2 * kHalfTurn / kSides;
        const Vec3 outward = across * std::cos(angle) + along * std::sin(angle) + axis * dice.Between(-0.25f, 0.25f);
        waist[i] = center + outward * (radius * dice.Between(0.7f, 1.15f));
    }
    const float shade = dice.Between(0.35f, 0.65f);
    const Color color{shade * dice.Between(1, 1.2f), shade, shade * 0.92f, 1};
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 tip = center + axis * (side * radius * dice.Between(0.55f, 0.9f));
        for (size_t i = 0; i < kSides; ++i) {
            // Both tips pass the waist in the same order, as AddFacet turns each facet away from
            // `center`.
            builder.AddFacet(tip, waist[i], waist[(i + 1) % kSides], center, color);
        }
    }
}

} // namespace

const Ptr<Mesh>& StockMesh(Shape shape) {
    // Indexed by the enum's value, so the order must match Shape. The first call builds them all.
    static const Ptr<Mesh> meshes[] = {nullptr, MakeSquare({0, 1, 0}), MakeSquare({0, 0, 1}), MakeCube(), MakeSphere()};
    return meshes[size_t(shape)];
}

Ptr<Mesh> MakeRockBelt(float radius, float width, int count, float rockSize, uint32_t seed) {
    constexpr float kThickness = 0.08f; // of the width
    Dice dice(seed);
    Builder builder;
    for (int i = 0; i < count; ++i) {
        const float angle = dice.Angle();
        // The two draws sum to between -1 and 1 and tend to cancel, which crowds rocks towards the
        // middle. Radius 10 and width 4 give 8 to 12.
        const float distance = radius + width * 0.5f * (dice.Between(0, 1) + dice.Between(-1, 0));
        const float height = width * dice.Between(-kThickness, kThickness);
        // The fifth power keeps most rocks small: a draw of 0.5 gives about 0.225 of `rockSize`.
        const float size = rockSize * (0.2f + 0.8f * std::pow(dice.Next(), 5.0f));
        AddRock(builder, {distance * std::cos(angle), height, distance * std::sin(angle)}, size * 0.5f, dice);
    }
    return builder.Finish();
}

Ptr<Mesh> MakeStarField(uint32_t seed) {
    struct Magnitude {
        int count;
        float smallest, largest;
        float faintest, brightest;
    };
    constexpr Magnitude kMagnitudes[] = {
        {9000, 2.8f, 3.6f, 0.2f, 0.7f}, {1800, 3.2f, 4.8f, 0.45f, 1}, {170, 14, 22, 0.6f, 1}, {36, 28, 48, 0.8f, 1}};
    const Color hot{0.62f, 0.78f, 1, 1};
    const Color cool{1, 0.82f, 0.62f, 1};

    Dice dice(seed);
    Builder builder;
    for (const Magnitude& magnitude : kMagnitudes) {
        for (int i = 0; i < magnitude.count; ++i) {
            MeshVertex star{.position = dice.Direction()};
            star.color = Lerp(hot, cool, std::pow(dice.Next(), 2.0f));
            // Set after the blend, which would leave alpha at 1.
            star.color.a = dice.Between(magnitude.faintest, magnitude.brightest);
            star.glow = dice.Between(magnitude.smallest, magnitude.largest);
            builder.vertices.push_back(star);
        }
    }
    // No indices were added: the vertices stand alone as points.
    return builder.Finish();
}

} // namespace zen
