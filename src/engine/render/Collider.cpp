/*
 * Casts rays against the enabled colliders, which enter and leave a shared roster as they are
 * enabled and disabled. RayCastAll filters them by layer, asks each shape's Intersect for the
 * distance at which it is entered, and sorts the hits; RayCast takes the first of these. The
 * shapes read their node's transform on each call, so nothing needs refreshing after a move.
 */
#include "engine/render/Collider.h"

#include "engine/render/Roster.h"

#include <algorithm>
#include <cmath>

namespace zen {

void Collider::Describe(Type<Collider>& type) { type.Field("center", &Collider::m_Center); }

List<RayHit> Collider::RayCastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    // Intersect expects a unit direction, and this also makes distances and maxDistance count in
    // world units however long the caller's direction is.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    List<RayHit> hits;
    for (const Ptr<Collider>& collider : Roster<Collider>::All()) {
        Node& node = *collider->GetNode();
        if ((layerMask >> (node.Layer() & 31) & 1) == 0) {
            continue;
        }
        if (const std::optional<float> distance = collider->Intersect(unit); distance && *distance <= maxDistance) {
            hits.Add({collider, &node, unit.origin + unit.direction * *distance, *distance});
        }
    }
    hits.Sort([](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> Collider::RayCast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    const List<RayHit> hits = RayCastAll(ray, maxDistance, layerMask);
    return hits.Count() > 0 ? std::optional(hits[0]) : std::nullopt;
}

void Collider::OnEnable() { Roster<Collider>::Add(this); }

void Collider::OnDisable() { Roster<Collider>::Remove(this); }

Vec3 Collider::WorldCenter() const { return TransformPoint(GetNode()->WorldMatrix(), m_Center); }

void SphereCollider::Describe(Type<SphereCollider>& type) { type.Field("radius", &SphereCollider::m_Radius); }

float SphereCollider::WorldRadius() const {
    const Vec3 scale = GetNode()->WorldScale();
    return std::abs(m_Radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Bounds SphereCollider::WorldBounds() const { return Bounds::Around(WorldCenter(), Vec3(2 * WorldRadius())); }

// Finds the point of the ray closest to the centre and steps back by half the chord. With the
// centre 5 along the ray and 3 beside it, a radius of 5 gives 5 - sqrt(25 - 9) = 1. Merely
// touching rays miss, and a start inside or past the sphere gives a negative distance and no hit.
std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 toCenter = WorldCenter() - ray.origin;
    const float closest = glm::dot(toCenter, ray.direction);
    const Vec3 miss = toCenter - ray.direction * closest;
    const float radius = WorldRadius();
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    const float distance = halfChordSquared > 0 ? closest - std::sqrt(halfChordSquared) : -1;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Field("size", &BoxCollider::m_Size); }

Bounds BoxCollider::WorldBounds() const {
    return Bounds::Around(Center(), m_Size).Transformed(GetNode()->WorldMatrix());
}

// Treats the box as three slabs along the node's axes: the ray is inside from the last entry to
// the first exit. A unit cube 5 ahead is entered at 4.5 and left at 5.5.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Node& node = *GetNode();
    const Vec3 toCenter = WorldCenter() - ray.origin;
    const Vec3 scale = node.WorldScale();
    const std::pair<Vec3, float> slabs[] = {
        {node.Right(), m_Size.x * scale.x}, {node.Up(), m_Size.y * scale.y}, {node.Forward(), m_Size.z * scale.z}};

    float enter = -kEndless;
    float leave = kEndless;
    for (const auto& [axis, thickness] : slabs) {
        const float half = std::abs(thickness) / 2;
        const float offset = glm::dot(toCenter, axis);
        const float pace = glm::dot(ray.direction, axis);
        if (pace != 0) {
            enter = std::max(enter, offset / pace - half / std::abs(pace));
            // A ray parallel to a slab never crosses its faces, so it either misses outright or
            // leaves the range untouched; dividing by its pace would not work.
            leave = std::min(leave, offset / pace + half / std::abs(pace));
        } else if (std::abs(offset) > half) {
            return std::nullopt;
        }
    }
    // Equality must count, since a flat box is entered and left at the same distance. A negative
    // entry means that the ray starts inside the box or beyond it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace zen
