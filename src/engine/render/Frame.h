#pragma once

#include "base/Unfilled.h"
#include "engine/math/Rect.h"
#include "engine/render/Light.h"
#include "engine/render/Painter.h"

#include <array>
#include <deque>

namespace zen {

class Drawable;
class Node;

/// Everything that one frame shows, in order, worked out without the graphics card. It points into the scene, so it is
/// only good until the scene changes.
class Frame final : private Painter {
public:
    /// Either a list or a mesh with its material.
    struct Command {
        DrawList* list = nullptr;
        Mesh* mesh = nullptr;
        const Material* material = nullptr;
        Mat4 localToWorld{1};
        Occlusion occlusion = Occlusion::ByMeshes;
        Lighting lighting;
        /// Whether its place turns the mesh inside out, which winds its triangles the other way round.
        bool mirrored = false;
        /// When the same mesh stands at several places in one light, all of them, to be drawn in one call for each of
        /// its sights. Null for a mesh drawn at one place only.
        std::vector<Mat4>* places = nullptr;
        /// The command's `Sight`s, which take its places in turn; none where it draws every triangle at once.
        uint32_t firstSight = 0;
        uint32_t sightCount = 0;
    };

    /// Places of a mesh, or its one place, from all of which the eye is seen within a cone about `axis`, in the mesh's
    /// own space, wherever on the mesh one stands: a triangle whose front has a dot with the axis below `leastDot`
    /// faces away from the eye at each of them, and would only be culled. With `leastDot` at -1, none is left out.
    struct Sight {
        uint32_t firstPlace = 0;
        uint32_t placeCount = 1;
        Vec3 axis{0, 0, 1};
        float leastDot = -1;
        /// For a sight of one place: where the eye is in the mesh's space, or with w at 0 the way to it; a triangle
        /// whose plane has the eye further behind it than `behind` faces away. None if all zero.
        Vec4 eye{};
        float behind = 0;
    };

    /// What one camera, or the overlay, draws.
    struct Pass {
        Viewpoint view;
        Rect pixels;
        std::optional<Color> background;
        bool clearsDepth = true;
        const Material* sky = nullptr;
        size_t firstCommand = 0;
        size_t commandCount = 0;
        bool hasMeshes = false;
    };

    /// Asks the enabled cameras and drawables. Allocates nothing once it has seen a frame as large, and gives back
    /// what a far larger frame needed.
    void Record();
    /// Called before the first frame of a newly loaded scene: the room that the frames of the scene before needed is
    /// given back at that frame down to what it needs.
    void BeginScene();
    /// The bytes that the frame's own lists of flat triangles take. For finding leaks.
    size_t StreamBytes() const;

    std::span<const Pass> Passes() const { return m_Passes; }
    std::span<const Command> Commands(const Pass& pass) const;
    std::span<const Sight> Sights(const Command& command) const {
        return std::span(m_Sights).subspan(command.firstSight, command.sightCount);
    }
    /// The draw calls that its lists and meshes take.
    int DrawCalls() const;

private:
    /// A drawable that has a host takes the host's place in the order, and its own place among the host's guests.
    struct Place {
        int layer, order, queue;
        float nearness;
        int serial;

        std::partial_ordering operator<=>(const Place&) const = default;
    };

    struct Entry {
        Place place;
        Place amongGuests;
        Drawable* drawable;
        /// Its index among the gathered drawables.
        int serial;
        bool hosted;
    };

    /// An entry's place packed into integers that compare as the place does, which sorts far quicker.
    struct SortKey {
        uint64_t layerAndOrder;
        uint64_t queueAndNearness;
        uint32_t serial;
        uint32_t entry;
    };

    void RecordPass(Pass pass);
    void Collect(const Viewpoint& view);
    /// The order that a pass drew in, as the serials of its drawables.
    struct LastOrder {
        std::vector<int> serials;
        /// `Gathering::Renumberings()` as they were drawn.
        uint64_t renumberings = 0;
    };

    /// Puts `m_Order` in the order of the places, and keeps that order for the same pass of the next frame.
    void Sort(LastOrder& lastOrder);
    /// Sorts by starting from the order that the pass had last frame, if few of the keys have moved since; else leaves
    /// `m_Order` as it was and returns false.
    bool FollowLastOrder(const LastOrder& lastOrder);
    void SortByBytes();
    Place PlaceOf(Drawable& drawable, int serial, const Viewpoint& view) const;
    bool IsSeen(int drawable, const Camera* camera) const;

    const Viewpoint& View() const override { return m_Passes.back().view; }
    DrawList& Stream(Occlusion occlusion) override;
    void Draw(DrawList& list, const Mat4& localToWorld, Occlusion occlusion) override;
    void Draw(Mesh& mesh, const Material& material, const Mat4& localToWorld) override;
    void Cover() override;
    /// Solid meshes that hide what is behind them by depth look the same in any order, so from one of them to the next
    /// drawable that is not one, copies of a mesh are gathered into the first copy's command.
    bool JoinsLikeMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld, const Lighting& lighting,
                       bool mirrored);
    /// The lighting of a mesh on the node in this pass.
    Lighting LightingAt(const Node& node);
    void EndSolidRun() { m_SolidRun.clear(); }
    /// Gives the solid meshes of the pass begun at `firstCommand` their sights, splitting a command's places into a few
    /// where the triangles so left out outweigh the calls.
    void FindSights(const Viewpoint& view, size_t firstCommand);
    void FindSights(const Viewpoint& view, Command& command);

    std::vector<Pass> m_Passes;
    std::vector<Command> m_Commands;
    std::deque<DrawList> m_Streams;
    size_t m_StreamsUsed = 0;
    DrawList* m_OpenStream = nullptr;

    std::vector<std::pair<float, int>> m_CameraOrder;
    /// For the hosts of this pass, by their numbers: whether the pass sees them.
    std::vector<uint8_t> m_HostSeen;
    std::vector<Entry> m_Entries;
    /// How many of the entries have a host.
    size_t m_HostedEntries = 0;
    UnfilledVector<SortKey> m_Order;
    /// Where each pass of the sort puts the keys; every one of them is written before it is read.
    UnfilledVector<SortKey> m_Sorted;
    /// For each byte of the keys that the sort goes by, how many keys hold each value.
    std::vector<std::array<uint32_t, 256>> m_ByteCounts;
    /// For each pass, the order it drew in last frame.
    std::vector<LastOrder> m_LastOrders;
    /// For each serial, the index of its entry in this pass if its stamp is this pass's.
    struct EntryOf {
        uint32_t stamp = 0;
        uint32_t entry = 0;
    };
    std::vector<EntryOf> m_EntryOf;
    uint32_t m_Stamp = 0;
    /// The keys that are out of place against last frame's order.
    UnfilledVector<SortKey> m_Moved;
    const Entry* m_Drawing = nullptr;

    /// The commands of the current run of solid meshes, in the order of their meshes. A list rather than a hash map,
    /// so that a frame allocates nothing once it has seen one as large.
    std::vector<std::pair<const Mesh*, size_t>> m_SolidRun;
    /// While all of the scene's lights are suns, which light every place alike, a mesh's lighting in a pass depends on
    /// its layer alone: each layer's is worked out for the first mesh on it, its bit set in `m_SunLitLayers`.
    bool m_SunsOnly = false;
    uint32_t m_SunLitLayers = 0;
    std::array<Lighting, 32> m_SunLighting;
    std::deque<std::vector<Mat4>> m_PlaceLists;
    size_t m_PlaceListsUsed = 0;
    std::vector<Sight> m_Sights;
    /// For each place of the command being given its sights: where the eye is, the way to it, the cosine and sine of
    /// the half angle of the cone of ways about it, its share of a turn about the way that the places share, and 0, or
    /// the most sights where the eye may lie within its sphere.
    struct Seen {
        Vec4 eye;
        Vec3 way;
        float cos, sin;
        float turn;
        int sector;
    };
    std::vector<Seen> m_Seen;
    std::vector<Mat4> m_PlacesInTurn;
};

} // namespace zen
