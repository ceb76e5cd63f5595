#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

#include <vector>

namespace zen {

/// For a component whose hook of that kind has nothing to do for a while: while `resting` the hook is not called, nor
/// the component read to find that out, and woken it ticks in its old place among the others. A component listed
/// again once it was disabled or its node deactivated ticks as any does.
void RestTick(Component& component, TickKind kind, bool resting);

/// How many walks of the ticks of that kind have reached the component's place so far, the one under way included
/// once it has passed that place, whether the component rested or not. Taken first in one of the component's own
/// ticks of that kind and again while it stays listed, or in the hook that runs as it leaves the list, the difference
/// is how many times that tick ran between, or would have had it not rested.
uint64_t TicksReached(const Component& component, TickKind kind);

} // namespace zen

namespace zen::detail {

/// The nodes of a stage, and the lists that take their components through a frame.
class World {
public:
    World();

    /// The hidden parent of all roots.
    Node& Top() { return *m_Top; }

    /// For a component that has become live, or has stopped being so.
    void Enlist(Component& component);
    void Delist(Component& component);
    /// Passes over a listed component's hook of that kind without reading the component, its place in the order kept,
    /// until it is woken; listed again after it stopped being live, it ticks.
    void Rest(Component& component, TickKind kind, bool resting);
    uint64_t TicksReached(const Component& component, TickKind kind) const;
    void RunStarts();
    void Tick(TickKind kind);
    void Announce(const Delegate<void(Component&)>& hook);

    /// Keeps what was destroyed in memory until FreeDestroyed.
    void Bury(Node& node) { m_DeadNodes.Add(&node); }
    void Bury(Component& component) { m_DeadComponents.Add(&component); }
    void FreeDestroyed();

    /// Destroys and frees all roots but those that are kept across scenes.
    void Unload();
    /// Destroys everything for good.
    void Close();

private:
    /// Components in the order they joined. One that leaves makes a gap, passed over by the ticks until the gaps are
    /// many enough to close; one that rests keeps its place, marked in the lowest bit of its address.
    struct TickList {
        std::vector<Component*> components;
        /// Places of components that left, still in the list until they make up a good part of it.
        size_t gaps = 0;
    };

    static void Finish(Node& node);
    static void Dismantle(Node& node);
    void CloseGaps(int kind);

    Ptr<Node> m_Top;
    TickList m_Ticks[3];
    /// The walks of each kind begun so far, and while one goes, the place it is at.
    uint64_t m_Walks[3] = {};
    bool m_Walking[3] = {};
    size_t m_WalkAt[3] = {};
    size_t m_WalkEnd[3] = {};
    List<Ref<Component>> m_Starting;
    List<Ptr<Node>> m_DeadNodes;
    List<Ptr<Component>> m_DeadComponents;
};

} // namespace zen::detail
