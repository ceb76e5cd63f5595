#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace zen {

/// A flat belt of rocks round its node. The same settings always give the same rocks.
class AsteroidRing : public Drawable {
public:
    static void Describe(Type<AsteroidRing>& type);

    /// To the middle of the belt.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Width() const { return m_Width; }
    void SetWidth(float width);

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    Ptr<Material> DefaultMaterial() const override;

private:
    float m_Radius = 10;
    float m_Width = 2;
    /// The largest rocks, as a part of the width.
    float m_RockSize = 0.2f;
    int m_Count = 1200;
    int m_Seed = 1;
    /// The rocks, in sectors of the belt: only those whose box may be in sight are drawn.
    std::vector<Ptr<Mesh>> m_Sectors;
};

} // namespace zen
