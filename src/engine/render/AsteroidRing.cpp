/*
 * Draws a belt of rocks as up to eight meshes, one for each slice of the circle, so that slices
 * out of sight cost no draw call. The meshes are made at the first draw, not when a setting is
 * given, and kept in m_Sectors; an empty list means they have yet to be built.
 */
#include "engine/render/AsteroidRing.h"

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

/// Sectors of a belt. A camera near it sees a few of them; one that sees it whole draws each in a call of its own.
constexpr int kSectors = 8;

/// The triangles of the mesh, each of its own three corners, shared out by the angle about the y axis of their middle.
std::vector<Ptr<Mesh>> SplitIntoSectors(const Mesh& mesh) {
    std::vector<std::vector<MeshVertex>> vertices(kSectors);
    std::vector<std::vector<uint32_t>> indices(kSectors);
    const auto corners = mesh.Vertices();
    const auto from = mesh.Indices();
    for (size_t i = 0; i + 2 < from.size(); i += 3) {
        const Vec3 middle =
            (corners[from[i]].position + corners[from[i + 1]].position + corners[from[i + 2]].position) / 3.0f;
        // Brings the angle from -pi..pi to 0..1: a middle on the +x axis has angle 0, turn 0.5 and
        // sector 4. An angle of exactly pi gives 8, which the clamp below takes back to 7.
        const float turn = (std::atan2(middle.z, middle.x) + kPi) / (2 * kPi);
        const auto sector = size_t(std::clamp(int(turn * kSectors), 0, kSectors - 1));
        for (size_t corner = 0; corner < 3; ++corner) {
            // Must come before the vertex is added, as the size is then the index that vertex will
            // get.
            indices[sector].push_back(uint32_t(vertices[sector].size()));
            vertices[sector].push_back(corners[from[i + corner]]);
        }
    }
    std::vector<Ptr<Mesh>> sectors;
    for (int sector = 0; sector < kSectors; ++sector) {
        if (!indices[size_t(sector)].empty()) {
            sectors.push_back(New<Mesh>(std::move(vertices[size_t(sector)]), std::move(indices[size_t(sector)])));
        }
    }
    return sectors;
}

} // namespace

void AsteroidRing::Describe(Type<AsteroidRing>& type) {
    type.Field("radius", &AsteroidRing::Radius, &AsteroidRing::SetRadius)
        .Field("width", &AsteroidRing::Width, &AsteroidRing::SetWidth)
        .Field("rockSize", &AsteroidRing::m_RockSize)
        .Field("count", &AsteroidRing::m_Count)
        .Field("seed", &AsteroidRing::m_Seed);
}

void AsteroidRing::SetRadius(float radius) {
    // The exchange stores the new radius and hands back the old, so setting the same value again
    // keeps the built meshes.
    if (std::exchange(m_Radius, radius) != radius) {
        m_Sectors.clear();
    }
}

void AsteroidRing::SetWidth(float width) {
    if (std::exchange(m_Width, width) != width) {
        m_Sectors.clear();
    }
}

Bounds AsteroidRing::WorldBounds() const {
    // The outer diameter: radius 10 and width 2 give 22, or 11 to each side.
    const float across = 2 * m_Radius + m_Width;
    return Bounds::Around({}, {across, m_Width, across}).Transformed(GetNode()->WorldMatrix());
}

void AsteroidRing::Draw(Painter& painter) {
    if (m_Sectors.empty()) {
        // Rock size is passed as a length: 0.2 of width 2 is 0.4.
        m_Sectors = SplitIntoSectors(*MakeRockBelt(m_Radius, m_Width, m_Count, m_RockSize * m_Width, m_Seed));
    }
    const Mat4& world = GetNode()->WorldMatrix();
    const Mat4 toClip = painter.View().worldToClip * world;
    for (const Ptr<Mesh>& sector : m_Sectors) {
        if (MayBeInSight(toClip, sector->LocalBounds(), 0)) {
            painter.Draw(*sector, *SharedMaterial(), world);
        }
    }
}

Ptr<Material> AsteroidRing::DefaultMaterial() const {
    // Made at the first call, then shared by all rings that use the default.
    static const Ptr<Material> stone = [] {
        Ptr<Material> material = New<Material>("Lit");
        material->SetFloat("_Specular", 0.1f);
        material->SetColor("_RimColor", {0.1f, 0.16f, 0.26f, 1});
        return material;
    }();
    return stone;
}

} // namespace zen
