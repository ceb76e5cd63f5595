#include "engine/render/MeshDrawable.h"

#include "engine/model/ModelComposer.h"
#include "engine/render/Shader.h"

#include <utility>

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

float MeshDrawable::PixelsPerUnitIn(const Viewpoint& view, const Mesh& mesh, const Material& material,
                                    const Mat4& world) const {
    const Bounds bounds = mesh.LocalBounds().Transformed(world);
    const float size = glm::length(bounds.Extents());
    const bool halo = material.GetShader()->extra != nullptr;
    const float radius = size * (halo ? kHaloReach : 1);
    if (!view.Sees(bounds.Center(), radius)) {
        return 0;
    }
    // The sphere about a turned mesh's box reaches well past the mesh; in a crowd, a tenth of the copies that pass it
    // are wholly out of sight. The corners of the mesh's own box tell those apart. A halo reaches past the box.
    if (!halo && !MayBeInSight(view.worldToClip * world, mesh.LocalBounds(), 0)) {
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
