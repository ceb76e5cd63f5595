#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Shapes.h"

namespace zen {

/// Shows a mesh, lit unless its material says otherwise.
class MeshDrawable : public Drawable {
public:
    static void Describe(Type<MeshDrawable>& type);

    /// The mesh that was set, else the stock shape's. May be empty.
    const Ptr<Mesh>& GetMesh() const { return m_Mesh ? m_Mesh : StockMesh(m_Shape); }
    void SetMesh(const Ptr<Mesh>& mesh) { m_Mesh = mesh; }
    void SetShape(Shape shape) { m_Shape = shape; }

    Bounds WorldBounds() const override;
    bool MayShowIn(const Viewpoint& view, const Node& node) override;
    void Draw(Painter& painter) override;

    /// A MeshBatch that draws this mesh as part of its own, while that batch is live.
    void SetBatch(const Ref<Component>& batch) { m_Batch = batch; }
    bool IsBatched() const { return m_Batch && m_Batch->IsActiveAndEnabled(); }

protected:
    Ptr<Material> DefaultMaterial() const override;

private:
    /// How many pixels a unit covers at the mesh, or 0 where it is out of sight or too small to be seen.
    float PixelsPerUnitIn(const Viewpoint& view, const Mesh& mesh, const Material& material, const Mat4& world) const;

    /// What the last `MayShowIn` that let the mesh show found, for the view it was asked for, until the draw that
    /// follows it in that view takes it: beside the mesh, which is read first, and in the room that the shape leaves,
    /// so that asking reads no more of memory than before.
    const Viewpoint* m_ShownIn = nullptr;
    Ptr<Mesh> m_Mesh;
    Shape m_Shape = Shape::None;
    float m_ShownPixels = 0;
    Ref<Component> m_Batch;
};

} // namespace zen
