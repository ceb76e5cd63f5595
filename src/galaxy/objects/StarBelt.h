#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Material;
class Template;

/// Scatters copies of a rock round a ring, ten a unit of radius, over a band `width` wide and 1.2 high. Once, when
/// it starts; the copies stand on their own in the scene.
class StarBelt : public Component {
public:
    static void Describe(Type<StarBelt>& type);

    Ptr<Template> rock;
    List<Vec3> grids;
    float radius = 10;
    float width = 4;

private:
    void OnStart() override;
};

/// Carries its node round another one, keeping its distance and height: 1 / `period` degrees a second.
class CircularOrbit : public Component {
public:
    static void Describe(Type<CircularOrbit>& type);

    Ref<Node> moveAround;
    float period = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec3 initialVector{0};
};

/// Tells a planet's ring material where the sun is: the offset from it, and its direction as a share of a turn,
/// relative to the ring's own heading.
class RingEffect : public Component {
public:
    static void Describe(Type<RingEffect>& type);

    /// The fourth figure of "_Light" for a ring at that offset from the sun and that heading.
    static float lightTurn(const Vec3& fromSun, float heading);

    Ptr<Material> ringMaterial;
    Ref<Node> sun;

private:
    void OnUpdate() override;
};

} // namespace zen
