#include "engine/scene/World.h"

namespace zen::detail {
namespace {

constexpr void (Component::*kTickHooks[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                               &Component::OnLateUpdate};

/// Hooks may make more work of their own kind; after this many rounds the rest waits for the next turn.
constexpr int kMaxRounds = 64;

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
        const int slot = std::exchange(component.m_TickSlots[kind], -1);
        if (slot < 0) continue;
        m_Ticks[kind].components[slot] = nullptr;
        ++m_Ticks[kind].gaps;
    }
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
// that leaves the list leaves a gap, so a place further on holds either a gap or a component still in memory.
void World::Tick(TickKind tickKind) {
    const int kind = static_cast<int>(tickKind);
    CloseGaps(kind);
    const std::vector<Component*>& components = m_Ticks[kind].components;
    const auto hook = kTickHooks[kind];
    constexpr size_t kAhead = 6;
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (i + kAhead < count) {
            if (const Component* later = components[i + kAhead]) {
                __builtin_prefetch(later);
                __builtin_prefetch(reinterpret_cast<const char*>(later) + sizeof(Component));
            }
        }
        Component* component = components[i];
        if (!component) continue;
        try {
            (component->*hook)();
        } catch (...) {
            LogCurrentException(component->GetType().Name());
        }
    }
}

// Bullets, wrecks and flashes come and go every frame among tens of thousands of components that stay: the walk
// passes over the places they left, and the list is closed up once they make up a quarter of it.
void World::CloseGaps(int kind) {
    constexpr size_t kShare = 4;
    TickList& list = m_Ticks[kind];
    if (list.gaps == 0 || list.gaps * kShare < list.components.size()) return;
    list.gaps = 0;
    std::erase(list.components, nullptr);
    int slot = 0;
    for (Component* component : list.components) component->m_TickSlots[kind] = slot++;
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
