#pragma once

#include "engine/render/Drawable.h"

#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zen {

class Mesh;
class MeshDrawable;

/// Draws the meshes below it that stand still as one mesh for each material and layer, so that a scene of many
/// parts costs a few draw calls. A mesh that moves, or whose material is not opaque, draws itself; one that has stood
/// still for a few frames joins again. Joining and leaving rebuild the batch, which costs in proportion to its
/// triangles, so put it over things that seldom move. Nothing inside a canvas is batched.
class MeshBatch : public Drawable {
public:
    /// Frames that a mesh must stand still before it joins.
    static constexpr int kSettleFrames = 8;

    MeshBatch() : Drawable(Sight::OwnRule) {}

    /// The meshes drawn as part of the batch, and the meshes that those make.
    int MemberCount() const;
    int GroupCount() const { return int(m_Groups.size()); }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    /// The cameras that see the layer of one of its meshes.
    bool SeenByOwnRule(const Camera* camera) const override;

private:
    struct Member {
        Ref<MeshDrawable> drawable;
        Mat4 matrix{1};
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        int layer = 0;
        int stillFrames = 0;
        bool joined = false;
    };
    struct Group {
        Ptr<Material> material;
        int layer = 0;
        /// Its members' meshes and where they stand in the batch.
        std::vector<std::pair<Ptr<Mesh>, Mat4>> parts;
        /// The finest detail, in the batch's units, that a member's coarser mesh leaves out; none if none has one.
        float finest = std::numeric_limits<float>::infinity();
        /// The members' meshes as one, and their coarser ones (or the same, for a member that has none), each made
        /// when first drawn.
        Ptr<Mesh> full;
        Ptr<Mesh> coarse;
        Bounds bounds;
        /// Whether the bounds hold a corner yet.
        bool cornered = false;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { Release(); }
    void Collect();
    /// Whether anything joined or left.
    bool Settle();
    void Rebuild();
    /// The group's full or coarse mesh, made now if it has not been since the group was.
    static Mesh& Made(Group& group, bool coarse);
    void Release();
    static bool CanJoin(MeshDrawable& drawable);

    List<Member> m_Members;
    std::vector<Group> m_Groups;
    uint32_t m_SeenRevision = 0;
    bool m_HasSeen = false;
};

} // namespace zen
