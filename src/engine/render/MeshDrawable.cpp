#include "engine/render/MeshDrawable.h"

#include "engine/model/ModelComposer.h"
#include "engine/render/Shader.h"

namespace zen {
namespace {

/// How far past its mesh a shader's halo may reach, in radii.
constexpr float kHaloReach = 5;
/// The radius, in pixels, under which a mesh is not drawn.
constexpr float kSmallest = 0.5f;

} // namespace

void MeshDrawable::Describe(Type<MeshDrawable>& type) {
    type.Field("mesh", &MeshDrawable::m_Mesh).Field("shape", &MeshDrawable::m_Shape);
}

Bounds MeshDrawable::WorldBounds() const {
    return GetMesh() ? GetMesh()->LocalBounds().Transformed(GetNode()->WorldMatrix()) : Drawable::WorldBounds();
}

void MeshDrawable::Draw(Painter& painter) {
    if (!GetMesh() || IsBatched()) {
        return;
    }
    const Material& material = *SharedMaterial();
    const Bounds bounds = WorldBounds();
    const float size = glm::length(bounds.Extents());
    const float radius = size * (material.GetShader()->extra ? kHaloReach : 1);
    if (!painter.View().Sees(bounds.Center(), radius)) {
        return;
    }
    const float pixelsPerUnit = painter.View().PixelsPerUnitAt(bounds.Center());
    // A mesh that would cover less than a pixel's width is not worth its triangles.
    if (radius * pixelsPerUnit < kSmallest) {
        return;
    }
    const Mat4& world = GetNode()->WorldMatrix();
    painter.Draw(GetMesh()->ForPixels(pixelsPerUnit, SmallestScale(world)), material, world);
}

Ptr<Material> MeshDrawable::DefaultMaterial() const {
    static const Ptr<Material> lit = New<Material>("Lit");
    return lit;
}

} // namespace zen
