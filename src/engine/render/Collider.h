#pragma once

#include "base/List.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

#include <limits>
#include <optional>

namespace zen {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    /// The collider's node.
    Ref<Node> node;
    Vec3 point;
    float distance = 0;
};

/// A shape that rays can hit while it is enabled. It moves, turns and grows with its node at once.
class Collider : public Component {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    static void Describe(Type<Collider>& type);

    /// Every hit on the given node layers, nearest first. A ray does not hit a collider that it starts in.
    static List<RayHit> RayCastAll(const Ray& ray, float maxDistance = kEndless, uint32_t layerMask = ~0u);
    /// The nearest of them.
    static std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = kEndless, uint32_t layerMask = ~0u);

    /// In its node's space.
    Vec3 Center() const { return m_Center; }
    void SetCenter(const Vec3& center) { m_Center = center; }

    virtual Bounds WorldBounds() const = 0;
    /// How far along a ray of unit direction it is entered, whether it is enabled or not.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Vec3 WorldCenter() const;

private:
    Vec3 m_Center;
};

/// Stays round: it grows with the largest of its node's three scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    Bounds WorldBounds() const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    float WorldRadius() const;

    float m_Radius = 0.5f;
};

/// May be flat.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return m_Size; }
    void SetSize(const Vec3& size) { m_Size = size; }

    Bounds WorldBounds() const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Vec3 m_Size{1, 1, 1};
};

} // namespace zen
