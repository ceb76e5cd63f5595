#include "engine/render/AsteroidRing.h"

#include "engine/render/Shapes.h"

namespace zen {

void AsteroidRing::Describe(Type<AsteroidRing>& type) {
    type.Field("radius", &AsteroidRing::Radius, &AsteroidRing::SetRadius)
        .Field("width", &AsteroidRing::Width, &AsteroidRing::SetWidth)
        .Field("rockSize", &AsteroidRing::m_RockSize)
        .Field("count", &AsteroidRing::m_Count)
        .Field("seed", &AsteroidRing::m_Seed);
}

void AsteroidRing::SetRadius(float radius) {
    if (std::exchange(m_Radius, radius) != radius) {
        m_Rocks = nullptr;
    }
}

void AsteroidRing::SetWidth(float width) {
    if (std::exchange(m_Width, width) != width) {
        m_Rocks = nullptr;
    }
}

Bounds AsteroidRing::WorldBounds() const {
    const float across = 2 * m_Radius + m_Width;
    return Bounds::Around({}, {across, m_Width, across}).Transformed(GetNode()->WorldMatrix());
}

void AsteroidRing::Draw(Painter& painter) {
    if (!m_Rocks) {
        m_Rocks = MakeRockBelt(m_Radius, m_Width, m_Count, m_RockSize * m_Width, m_Seed);
    }
    painter.Draw(*m_Rocks, *SharedMaterial(), GetNode()->WorldMatrix());
}

Ptr<Material> AsteroidRing::DefaultMaterial() const {
    static const Ptr<Material> stone = [] {
        Ptr<Material> material = New<Material>("Lit");
        material->SetFloat("_Specular", 0.1f);
        material->SetColor("_RimColor", {0.1f, 0.16f, 0.26f, 1});
        return material;
    }();
    return stone;
}

} // namespace zen
