/*
 * Draws flat discs and answers overlap questions about them. A disc adds itself to the manager on
 * start and removes itself on destruction; either change sets one flag, and the manager's late
 * update then rebuilds the meshes of all its discs. Changing `radius` sets no flag, so the mesh
 * keeps its old size until the next rebuild, whereas the overlap tests use the new radius at once.
 */
#include "ui/helpers/Circle.h"

#include "engine/render/MeshDrawable.h"

namespace zen {
namespace {

constexpr float kSlicesPerUnit = 10;

Ref<CircleManager> g_Manager;

} // namespace

void Circle::Describe(Type<Circle>& type) { type.Field("radius", &Circle::radius); }

void Circle::OnStart() {
    if (const Ref<CircleManager> manager = CircleManager::instance()) manager->addCircle(this);
}

void Circle::OnDestroy() {
    if (const Ref<CircleManager> manager = CircleManager::instance()) manager->removeCircle(*this);
}

void Circle::draw() {
    // The fraction is cut off: radius 5 gives 50 slices, while 0.05 gives none and so an empty
    // mesh. With no slices the loop never calls `rim`, which would divide by zero.
    const int slices = static_cast<int>(radius * kSlicesPerUnit);
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const auto rim = [this, slices](int i) {
        const float angle = glm::radians(static_cast<float>(i) * 360.f / static_cast<float>(slices));
        return Vec3(radius * std::cos(angle), 0, radius * std::sin(angle));
    };
    for (int i = 0; i < slices; ++i) {
        // Slices share no vertices, so 50 of them make 150 vertices, numbered in the order they
        // are added.
        for (const Vec3& corner : {Vec3(0), rim(i), rim(i + 1)}) {
            indices.push_back(static_cast<uint32_t>(vertices.size()));
            vertices.push_back({.position = corner, .normal = kUp});
        }
    }
    if (const Ref<MeshDrawable> drawable = GetComponent<MeshDrawable>()) {
        drawable->SetMesh(New<Mesh>(std::move(vertices), std::move(indices)));
    }
}

List<Ref<Circle>> Circle::getIntersectsCircles() const {
    const Ref<CircleManager> manager = CircleManager::instance();
    if (!manager) return {};
    const Vec3 center = GetNode()->Position();
    return manager->circles().Where([&](const Ref<Circle>& other) {
        // The list may hold references whose disc is gone, so each is tested before use.
        return other && other.Get() != this &&
               glm::distance(center, other->GetNode()->Position()) < radius + other->radius;
    });
}

bool Circle::isIntersectPoint(const Vec3& point, const List<Ref<Circle>>& circles) {
    return circles.Any([&](const Ref<Circle>& circle) {
        return circle && glm::distance(point, circle->GetNode()->Position()) <= circle->radius;
    });
}

Ref<CircleManager> CircleManager::instance() { return g_Manager; }

void CircleManager::OnCreate() { g_Manager = this; }

void CircleManager::OnDestroy() { m_Circles.Clear(); }

void CircleManager::addCircle(const Ref<Circle>& circle) {
    m_Circles.Add(circle);
    _invalidate = true;
}

void CircleManager::removeCircle(const Circle& circle) {
    // Clears out dead references along with the disc that leaves.
    m_Circles.RemoveAll([&](const Ref<Circle>& each) { return !each || each.Get() == &circle; });
    _invalidate = true;
}

void CircleManager::OnLateUpdate() {
    // Resetting the flag while reading it makes several joins in one frame cost a single rebuild.
    if (!std::exchange(_invalidate, false)) return;
    for (const Ref<Circle>& circle : m_Circles) {
        if (circle) circle->draw();
    }
}

} // namespace zen
