#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Material;
class Mesh;
class TEvent;
class Template;

/// The four range circles of one map object (a building, a station, a star or the placement marker), drawn as flat
/// discs on the galaxy's ground. The owner sets the radii and calls UpdateMesh; the placement session's switches say
/// which circles show at all, so that they appear across the whole map at once. While enabled the holder is known
/// to the session, whose placement check keeps a new building's cover circle clear of every other.
class SpaceBuildingRangeUtil : public Component {
public:
    static void Describe(Type<SpaceBuildingRangeUtil>& type);

    static constexpr int kSegments = 30;

    /// A flat fan round the origin with its face up: the centre, then `segments` points clockwise seen from above,
    /// starting on +x; texture coordinates map the disc onto the unit square.
    static Ptr<Mesh> CreateDisc(float radius, int segments);

    /// Rebuilds the circles in the order cover, attack, trap, protect.
    void UpdateMesh();
    /// Tints the cover circle at once. Transparent black leaves the cover material's own tint.
    void SetCoverRangeColor(const Color& color);
    const Color& CoverRangeColor() const { return m_CoverRangeColor; }
    /// The holder's point on the ground: its world position at height 0.
    Vec3 Position() const;

    void RemoveCoverRangeMesh() { Remove(m_CoverRangeMeshObject); }
    void RemoveAttackRangeMesh() { Remove(m_AttackRangeMeshObject); }
    void RemoveTrapRangeMesh() { Remove(m_TrapRangeMeshObject); }
    void RemoveProtectRangeMesh() { Remove(m_ProtectRangeMeshObject); }

    /// Radii in map units; below 1, no circle. Setting them redraws nothing.
    int CoverRange = 0;
    int AttackRange = 0;
    int TrapRange = 0;
    int ProtectRange = 0;

    Ptr<Template> m_MeshTemplate;
    Ptr<Material> m_CoverRangeMaterial;
    Ptr<Material> m_AttackRangeMaterial;
    Ptr<Material> m_TrapRangeMaterial;
    Ptr<Material> m_ProtectRangeMaterial;

    const Ref<Node>& CoverRangeMeshObject() const { return m_CoverRangeMeshObject; }
    const Ref<Node>& AttackRangeMeshObject() const { return m_AttackRangeMeshObject; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSessionChange();
    void Draw(Ref<Node>& circle, bool shown, int radius, int order, const Ptr<Material>& material, bool cover);
    void Remove(Ref<Node>& circle);

    Color m_CoverRangeColor{0, 0, 0, 0};
    Ref<Node> m_CoverRangeMeshObject;
    Ref<Node> m_AttackRangeMeshObject;
    Ref<Node> m_TrapRangeMeshObject;
    Ref<Node> m_ProtectRangeMeshObject;
    bool m_Listening = false;
};

} // namespace zen
