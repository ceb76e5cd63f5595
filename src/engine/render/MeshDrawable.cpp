#include "engine/render/MeshDrawable.h"

#include "engine/model/ModelComposer.h"
#include "engine/render/Shader.h"

namespace zen {
namespace {

/// How far past its mesh a shader's halo may reach, in radii.
constexpr float kHaloReach = 5;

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
    const float radius = glm::length(bounds.Extents()) * (material.GetShader()->extra ? kHaloReach : 1);
    if (painter.View().Sees(bounds.Center(), radius)) {
        const Mat4& world = GetNode()->WorldMatrix();
        const float scale = SmallestScale(world);
        painter.Draw(GetMesh()->ForPixels(painter.View().PixelsPerUnitAt(bounds.Center()), scale), material, world);
    }
}

Ptr<Material> MeshDrawable::DefaultMaterial() const {
    static const Ptr<Material> lit = New<Material>("Lit");
    return lit;
}

} // namespace zen
