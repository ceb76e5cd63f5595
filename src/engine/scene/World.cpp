#include "engine/scene/World.h"

namespace zen::detail {
namespace {

constexpr void (Component::*kTickHooks[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                               &Component::OnLateUpdate};

/// Hooks may make more work of their own kind; after this many rounds the rest waits for the next turn.
constexpr int kMaxRounds = 64;

/// The mark of a place in a tick list that the walk passes over without reading what it holds: components are
/// aligned, so the lowest bit of their addresses is free. A resting component's place holds its address marked so, a
/// gap the mark alone; one test tells the walk both.
constexpr uintptr_t kMark = 1;

bool IsMarked(const Component* place) { return (reinterpret_cast<uintptr_t>(place) & kMark) != 0; }

Component* Marked(Component& component, bool resting) {
    return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(&component) | (resting ? kMark : 0));
}

Component* Unmarked(Component* place) {
    return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(place) & ~kMark);
}

Component* const kGap = reinterpret_cast<Component*>(kMark);

/// A component that left a tick list keeps the place it had, until it is listed again, in a slot below -1: a count of
/// the walks that reached it, taken as it leaves, knows from it whether the walk under way had. -1 stays -1.
int Left(int slot) { return -2 - slot; }

} // namespace

World::World() : m_Top(New<Node>(Symbol::Intern(Symbol::Name, ""))) { m_Top->m_IsTop = m_Top->m_Active = true; }

void World::Enlist(Component& component) {
    if (!component.m_Started) {
        m_Starting.Add(&component);
        return;
    }
    for (int kind = 0; kind < 3; ++kind) {
        if (!component.GetType().Ticks(static_cast<TickKind>(kind)) || component.m_TickSlots[kind] >= 0) continue;
        component.m_TickSlots[kind] = static_cast<int>(m_Ticks[kind].components.size());
        m_Ticks[kind].components.push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (int kind = 0; kind < 3; ++kind) {
        const int slot = component.m_TickSlots[kind];
        if (slot < 0) continue;
        component.m_TickSlots[kind] = Left(slot);
        m_Ticks[kind].components[slot] = kGap;
        ++m_Ticks[kind].gaps;
    }
}

void World::Rest(Component& component, TickKind kind, bool resting) {
    static_assert(alignof(Component) > kMark);
    const int slot = component.m_TickSlots[static_cast<int>(kind)];
    if (slot >= 0) m_Ticks[static_cast<int>(kind)].components[slot] = Marked(component, resting);
}

uint64_t World::TicksReached(const Component& component, TickKind tickKind) const {
    const int kind = static_cast<int>(tickKind);
    const uint64_t walks = m_Walks[kind];
    if (!m_Walking[kind]) return walks;
    // A walk under way reaches the places it found as it began, up to the one whose hook runs; one listed meanwhile
    // lies beyond them.
    const int slot = component.m_TickSlots[kind];
    const int place = slot >= 0 ? slot : Left(slot);
    const bool reached =
        place >= 0 && static_cast<size_t>(place) <= m_WalkAt[kind] && static_cast<size_t>(place) < m_WalkEnd[kind];
    return reached ? walks : walks - 1;
}

void World::RunStarts() {
    for (int round = 0; round < kMaxRounds && !m_Starting.Empty(); ++round) {
        for (const Ref<Component>& component : std::exchange(m_Starting, {})) {
            if (!component || !component->m_Live || component->m_Started) continue;
            component->m_Started = true;
            Enlist(*component);
            component->RunHook(&Component::OnStart);
        }
    }
}

// Tens of thousands of components lie all over the heap, and most ticks are short: what the walk will reach a few
// ticks on is asked of memory while these run. A hook may free no component before the end of the frame, and one
// that leaves the list leaves a gap, so a place further on holds either a gap or a component still in memory. A
// resting one is passed over by its mark alone; one woken by a hook before the walk reaches it ticks in this walk.
void World::Tick(TickKind tickKind) {
    const int kind = static_cast<int>(tickKind);
    CloseGaps(kind);
    const std::vector<Component*>& components = m_Ticks[kind].components;
    const auto hook = kTickHooks[kind];
    constexpr size_t kAhead = 6;
    const size_t count = components.size();
    ++m_Walks[kind];
    m_Walking[kind] = true;
    m_WalkEnd[kind] = count;
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            if (const Component* later = components[i + kAhead]; !IsMarked(later)) {
                __builtin_prefetch(later);
                __builtin_prefetch(reinterpret_cast<const char*>(later) + sizeof(Component));
            }
        }
        Component* component = components[i];
        if (IsMarked(component)) continue;
        m_WalkAt[kind] = i;
        try {
            (component->*hook)();
        } catch (...) {
            LogCurrentException(component->GetType().Name());
        }
    }
    m_Walking[kind] = false;
}

// Bullets, wrecks and flashes come and go every frame among tens of thousands of components that stay: the walk
// passes over the places they left, and the list is closed up once they make up a quarter of it.
void World::CloseGaps(int kind) {
    constexpr size_t kShare = 4;
    TickList& list = m_Ticks[kind];
    if (list.gaps == 0 || list.gaps * kShare < list.components.size()) return;
    list.gaps = 0;
    std::erase(list.components, kGap);
    int slot = 0;
    for (Component* component : list.components) Unmarked(component)->m_TickSlots[kind] = slot++;
}

void World::Announce(const Delegate<void(Component&)>& hook) {
    for (const Ref<Component>& component : m_Top->GetComponentsInChildren<Component>()) {
        if (component) Guard(component->GetType().Name(), [&] { hook(*component); });
    }
}

// Nothing is taken apart until every destroy hook has run, so the hooks can still reach each other's trees.
void World::FreeDestroyed() {
    List<Ptr<Node>> nodes;
    List<Ptr<Component>> components;
    while (!m_DeadNodes.Empty() || !m_DeadComponents.Empty()) {
        for (const Ptr<Component>& component : std::exchange(m_DeadComponents, {})) components.Add(component)->Finish();
        for (const Ptr<Node>& node : std::exchange(m_DeadNodes, {})) Finish(*nodes.Add(node));
    }
    for (const Ptr<Node>& node : nodes) Dismantle(*node);
}

void World::Finish(Node& node) {
    for (const Ptr<Component>& component : node.m_Components) component->Finish();
    for (const Ptr<Node>& child : node.m_Children) Finish(*child);
}

void World::Dismantle(Node& node) {
    for (const Ptr<Node>& child : std::exchange(node.m_Children, {})) Dismantle(*child);
    node.m_Components = {};
    node.m_Parent = nullptr;
}

// What the destroy hooks open belongs to the scene that is ending, and goes with it.
void World::Unload() {
    const auto belongsToScene = [](const Ptr<Node>& root) { return !root->m_KeepAcrossScenes; };
    for (int round = 0; round < kMaxRounds && m_Top->Children().Any(belongsToScene); ++round) {
        for (const Ptr<Node>& root : m_Top->Children().Where(belongsToScene)) {
            if (root->m_Parent == m_Top.Get()) root->Destroy();
        }
        FreeDestroyed();
    }
}

void World::Close() {
    // Nodes that the last hooks make never become active, so they run no hooks of their own.
    m_Top->m_Active = false;
    do {
        m_Top->DestroyChildren();
        FreeDestroyed();
    } while (m_Top->ChildCount() > 0);
}

} // namespace zen::detail

namespace zen {

void RestTick(Component& component, TickKind kind, bool resting) {
    Stage::Local<detail::World>().Rest(component, kind, resting);
}

uint64_t TicksReached(const Component& component, TickKind kind) {
    return Stage::Local<detail::World>().TicksReached(component, kind);
}

} // namespace zen
