#include "engine/model/Simplify.h"

#include "engine/model/ModelComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace zen {
namespace {

/// How far `p` lies from a triangle: from its plane if it lies over the triangle, else from the nearest edge.
float DistanceToTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const Vec3 onPlane = p - normal * glm::dot(p - a, normal);
    // Inside the triangle, the plane's distance; else the nearest edge's.
    const auto side = [&](const Vec3& from, const Vec3& to) {
        return glm::dot(glm::cross(to - from, onPlane - from), normal);
    };
    if (side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0) return glm::length(p - onPlane);
    const auto toEdge = [&](const Vec3& from, const Vec3& to) {
        const float along = std::clamp(glm::dot(p - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
        return glm::length(p - (from + (to - from) * along));
    };
    return std::min({toEdge(a, b), toEdge(b, c), toEdge(c, a)});
}

float DistanceToMesh(const Vec3& p, const Mesh& mesh) {
    float nearest = INFINITY;
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        nearest = std::min(nearest, DistanceToTriangle(p, corner(i), corner(i + 1), corner(i + 2)));
    }
    return nearest;
}

/// The largest distance of points spread over `from`'s triangles (more than the simplifier samples) to `to`.
float FarthestOver(const Mesh& from, const Mesh& to) {
    float farthest = 0;
    const auto corner = [&](size_t i) { return from.Vertices()[from.Indices()[i]].position; };
    constexpr int kSteps = 3;
    for (size_t i = 0; i < from.Indices().size(); i += 3) {
        for (int u = 0; u <= kSteps; ++u) {
            for (int v = 0; u + v <= kSteps; ++v) {
                const float s = float(u) / kSteps, t = float(v) / kSteps;
                const Vec3 p = corner(i) + (corner(i + 1) - corner(i)) * s + (corner(i + 2) - corner(i)) * t;
                farthest = std::max(farthest, DistanceToMesh(p, to));
            }
        }
    }
    return farthest;
}

/// The edges that only one triangle has, as pairs of points.
std::set<std::pair<std::array<float, 3>, std::array<float, 3>>> RimOf(const Mesh& mesh) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> count;
    const auto point = [&](size_t i) {
        const Vec3 p = mesh.Vertices()[mesh.Indices()[i]].position;
        return std::array{p.x, p.y, p.z};
    };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            auto a = point(i + k), b = point(i + (k + 1) % 3);
            ++count[std::minmax(a, b)];
        }
    }
    std::set<std::pair<std::array<float, 3>, std::array<float, 3>>> rim;
    for (const auto& [edge, n] : count) {
        if (n == 1) rim.insert(edge);
    }
    return rim;
}

/// Every corner of the simpler mesh looks as one of the original's: its normal, paint and glow.
void ExpectLooksOf(const Mesh& simpler, const Mesh& original) {
    std::set<std::array<float, 8>> looks;
    const auto lookOf = [](const MeshVertex& v) {
        return std::array{v.normal.x, v.normal.y, v.normal.z, v.color.r, v.color.g, v.color.b, v.color.a, v.glow};
    };
    for (const MeshVertex& vertex : original.Vertices()) looks.insert(lookOf(vertex));
    for (const MeshVertex& vertex : simpler.Vertices()) EXPECT_TRUE(looks.contains(lookOf(vertex)));
}

size_t GlowingTriangles(const Mesh& mesh) {
    size_t count = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) count += mesh.Vertices()[mesh.Indices()[i]].glow > 0;
    return count;
}

// A bevelled box, a smooth sphere, a plated hull with windows: each simpler mesh has fewer triangles, stays within
// the error it records of the original, both ways, at many more points than were measured, and keeps its looks.
TEST(SimplifyTest, ASimplerMeshStaysWithinItsErrorAndKeepsItsLooks) {
    const char* models[] = {
        "box 2,2,2 bevel=.03",
        "sphere 1 sides=16",
        "seed 4\nhull -2,.7,.5 0,.9,.6 2,.1,.1 plates=1 windows=.6 greebles=.2 accents=.3",
    };
    for (const char* text : models) {
        SCOPED_TRACE(text);
        const Ptr<Mesh> original = ComposeModel(text, {}, ModelDetail::Coarse);
        const float errors[] = {0.01f, 0.04f};
        const std::vector<model::SimplerMesh> simpler = model::Simplified(*original, errors);
        ASSERT_FALSE(simpler.empty());
        size_t before = original->Indices().size();
        for (const model::SimplerMesh& level : simpler) {
            EXPECT_LT(level.mesh->Indices().size(), before);
            before = level.mesh->Indices().size();
            EXPECT_LT(level.error, 0.04f * 4);
            // Sampled more finely than the simplifier does, the surfaces may stray a little beyond what it found.
            const float allowed = level.error * 1.25f + 1e-4f;
            EXPECT_LE(FarthestOver(*original, *level.mesh), allowed);
            EXPECT_LE(FarthestOver(*level.mesh, *original), allowed);
            EXPECT_LT(glm::length(level.mesh->LocalBounds().min - original->LocalBounds().min), allowed * 2);
            EXPECT_LT(glm::length(level.mesh->LocalBounds().max - original->LocalBounds().max), allowed * 2);
            ExpectLooksOf(*level.mesh, *original);
            EXPECT_EQ(GlowingTriangles(*level.mesh), GlowingTriangles(*original));
        }
    }
    // The bevels, 0.03 wide, are gone where 0.04 is allowed, and the box is left with its twelve triangles; the light
    // on it, smaller still, keeps its own twelve, as what glows shows however small it is.
    const Ptr<Mesh> box =
        ComposeModel("box 2,2,2 bevel=.03\nbox .03,.03,.03 at=0,1.015,0 color=#FFFF00 glow=1", {}, ModelDetail::Coarse);
    const float wide[] = {0.04f};
    const std::vector<model::SimplerMesh> flat = model::Simplified(*box, wide);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].mesh->Indices().size(), 72u);
    EXPECT_EQ(GlowingTriangles(*flat[0].mesh), 12u);
    // Nothing can go from a plain box.
    EXPECT_TRUE(model::Simplified(*ComposeModel("box 2,2,2", {}, ModelDetail::Coarse), wide).empty());
}

// A wavy sheet, open at its edges: its outline stays where it was, corner for corner, on the original's rim.
TEST(SimplifyTest, TheOutlineOfAnOpenMeshStays) {
    constexpr int kCells = 24;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (int y = 0; y <= kCells; ++y) {
        for (int x = 0; x <= kCells; ++x) {
            const float u = float(x) / kCells, v = float(y) / kCells;
            vertices.push_back(
                {.position = {u * 2, v * 2, 0.05f * std::sin(u * 6) * std::cos(v * 5)}, .normal = {0, 0, 1}});
        }
    }
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            const uint32_t a = uint32_t(y * (kCells + 1) + x), b = a + 1, c = a + kCells + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    }
    const Ptr<Mesh> wavy = New<Mesh>(vertices, indices);
    wavy->ComputeNormals();
    const Mesh& sheet = *wavy;
    const float errors[] = {0.01f};
    const std::vector<model::SimplerMesh> simpler = model::Simplified(sheet, errors);
    ASSERT_EQ(simpler.size(), 1u);
    const Mesh& coarse = *simpler[0].mesh;
    EXPECT_LT(coarse.Indices().size() * 2, sheet.Indices().size());

    // The outline's edges are along the square's sides, and they reach all four corners.
    const auto rim = RimOf(coarse);
    ASSERT_FALSE(rim.empty());
    float length = 0;
    for (const auto& [a, b] : rim) {
        const Vec3 from(a[0], a[1], a[2]), to(b[0], b[1], b[2]);
        const bool alongX = (from.y == 0 && to.y == 0) || (from.y == 2 && to.y == 2);
        const bool alongY = (from.x == 0 && to.x == 0) || (from.x == 2 && to.x == 2);
        EXPECT_TRUE(alongX || alongY);
        length += glm::length(to - from);
    }
    const float originalLength = [&] {
        float sum = 0;
        for (const auto& [a, b] : RimOf(sheet)) sum += glm::length(Vec3(b[0], b[1], b[2]) - Vec3(a[0], a[1], a[2]));
        return sum;
    }();
    EXPECT_NEAR(length, originalLength, originalLength * 0.01f);
    EXPECT_LE(FarthestOver(sheet, coarse), simpler[0].error * 1.25f + 1e-4f);
}

// A composed model's simpler meshes only move its surface, which shows later than its seams, left out whole, that
// show until they are narrower than half a pixel, as do the far meshes' cells.
TEST(SimplifyTest, ASimplerMeshThatOnlyStraysIsTakenSoonerThanPartsAreLeftOut) {
    const Ptr<Mesh> full =
        ComposeModel("seed 4\nhull -2,.7,.5 0,.9,.6 2,.1,.1 plates=1 windows=.6 greebles=.2 accents=.3");
    ASSERT_TRUE(full->Coarser());
    EXPECT_EQ(full->CoarserLoss(), Mesh::Loss::Parts);
    // The seams first, then the simpler meshes, then the grid's.
    std::vector<Mesh::Loss> losses;
    Mesh* strays = nullptr;
    for (Mesh* mesh = full.Get(); mesh->Coarser(); mesh = mesh->Coarser().Get()) {
        losses.push_back(mesh->CoarserLoss());
        if (mesh->CoarserLoss() == Mesh::Loss::Shape && !strays) strays = mesh;
    }
    ASSERT_TRUE(strays);
    const auto afterSimpler = std::find(std::ranges::find(losses, Mesh::Loss::Shape), losses.end(), Mesh::Loss::Parts);
    EXPECT_EQ(std::find(afterSimpler, losses.end(), Mesh::Loss::Shape), losses.end());
    const float unseen = Mesh::UnseenPixels(Mesh::Loss::Shape);
    EXPECT_GT(unseen, Mesh::UnseenPixels(Mesh::Loss::Parts));
    const float detail = strays->FinestDetail();
    EXPECT_EQ(&strays->ForPixels(1.02f * unseen / detail), strays);
    EXPECT_NE(&strays->ForPixels(0.98f * unseen / detail), strays);
    EXPECT_NE(&strays->ForPixels(1, 0.6f / detail), strays);
    EXPECT_EQ(&full->ForPixels(0.51f / full->FinestDetail()), full.Get());
}

} // namespace
} // namespace zen
