#include "engine/render/MeshDrawable.h"

#include "engine/model/ModelComposer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zen {
namespace {

/// How far past its mesh a shader's halo may reach, in radii.
constexpr float kHaloReach = 5;
/// The radius, in pixels, under which a mesh is not drawn.
constexpr float kSmallest = 0.5f;
/// How far a sphere must lie within each side of the view, beyond its radius, to count as well within it: this share
/// of all that testing a box against a side sums, thousands of times what rounding loses in those sums.
constexpr float kWellWithin = 1e-3f;
/// The view's far side lies where its clip matrix puts it, which is only as close to `far` as the matrix's depth
/// scale holds (far + near) / (far - near) apart from 1: to a ten thousandth of the depth while the far side lies at
/// most this many times as far as the near one. A view deeper still is left to the box test alone.
constexpr float kDeepest = 1e4f;
constexpr float kFarShare = 0.99f;

float Largest(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

/// True only if the sphere lies within every side of the view by far more than rounding could take away: then every
/// box within it lies in sight as `MayBeInSight` tells it, and none need be taken through the view.
bool LiesWellWithin(const Viewpoint& view, const Vec3& center, float radius) {
    const Vec3 offset = center - view.position;
    const float depth = glm::dot(offset, view.forward);
    const float across = std::abs(glm::dot(offset, view.right));
    const float along = std::abs(glm::dot(offset, view.up));
    const float reach =
        radius + kWellWithin * (radius + std::abs(depth) + across + along + Largest(center) + Largest(view.position));
    if (view.orthographic) {
        return depth - reach > view.near && depth + reach < view.far && across + reach < view.halfSize.x &&
               along + reach < view.halfSize.y;
    }
    // A side through the eye at a slope h lies (h depth - across) / sqrt(1 + h * h) from the middle, and 1 + h is
    // more than that root.
    return view.far < kDeepest * view.near && depth - reach > view.near && depth + reach < kFarShare * view.far &&
           across + reach * (1 + view.halfSize.x) < view.halfSize.x * depth &&
           along + reach * (1 + view.halfSize.y) < view.halfSize.y * depth;
}

} // namespace

void MeshDrawable::Describe(Type<MeshDrawable>& type) {
    type.Field("mesh", &MeshDrawable::m_Mesh).Field("shape", &MeshDrawable::m_Shape);
}

Bounds MeshDrawable::WorldBounds() const {
    return GetMesh() ? GetMesh()->LocalBounds().Transformed(GetNode()->WorldMatrix()) : Drawable::WorldBounds();
}

float MeshDrawable::PixelsPerUnitIn(const Viewpoint& view, const Mesh& mesh, const Material& material,
                                    const Mat4& world) const {
    // Asked for some thousands of meshes a frame, most of which the sphere below tells out of sight at once: worked
    // out here, the box stays in registers for that test rather than coming back through memory from a call.
    Bounds bounds;
    [[clang::always_inline]] bounds = mesh.LocalBounds().Transformed(world);
    const float size = glm::length(bounds.Extents());
    const bool halo = material.GetShader()->extra != nullptr;
    const float radius = size * (halo ? kHaloReach : 1);
    if (!view.Sees(bounds.Center(), radius)) {
        return 0;
    }
    // The sphere about a turned mesh's box reaches well past the mesh; in a crowd, a tenth of the copies that pass it
    // are wholly out of sight. The corners of the mesh's own box tell those apart, unless the sphere lies well within
    // the view, as it does for most that show. A halo reaches past the box.
    if (!halo && !LiesWellWithin(view, bounds.Center(), radius) &&
        !MayBeInSight(view.worldToClip * world, mesh.LocalBounds(), 0)) {
        return 0;
    }
    const float pixelsPerUnit = view.PixelsPerUnitAt(bounds.Center());
    // A mesh that would cover less than a pixel's width is not worth its triangles.
    return radius * pixelsPerUnit < kSmallest ? 0 : pixelsPerUnit;
}

bool MeshDrawable::MayShowIn(const Viewpoint& view, const Node& node) {
    const Ptr<Mesh>& mesh = GetMesh();
    // Left as it is when there is nothing to forget, as for most meshes, which stay out of sight.
    if (m_ShownIn) {
        m_ShownIn = nullptr;
    }
    if (!mesh || IsBatched()) {
        return false;
    }
    m_ShownPixels = PixelsPerUnitIn(view, *mesh, *SharedMaterial(), node.WorldMatrix());
    if (m_ShownPixels <= 0) {
        return false;
    }
    m_ShownIn = &view;
    return true;
}

void MeshDrawable::Draw(Painter& painter) {
    const Ptr<Mesh>& mesh = GetMesh();
    if (!mesh || IsBatched()) {
        return;
    }
    const Material& material = *SharedMaterial();
    const Mat4& world = GetNode()->WorldMatrix();
    // The frame asks whether a mesh may show in a pass's view just before it draws the pass, and nothing that it
    // draws between the two moves the mesh.
    const Viewpoint& view = painter.View();
    const float pixelsPerUnit =
        std::exchange(m_ShownIn, nullptr) == &view ? m_ShownPixels : PixelsPerUnitIn(view, *mesh, material, world);
    if (pixelsPerUnit > 0) {
        painter.Draw(mesh->ForPixels(pixelsPerUnit, SmallestScale(world)), material, world);
    }
}

Ptr<Material> MeshDrawable::DefaultMaterial() const {
    static const Ptr<Material> lit = New<Material>("Lit");
    return lit;
}

} // namespace zen
