/*
 * Keeps the tree of nodes: their links, activity, names and tags, and the searches and messages
 * that run through it. Changes to the tree follow one order: links and flags are settled first,
 * then RefreshActivity lets the affected components react, and the parents are notified last. A
 * node is active only if it and its ancestors are switched on, and only active nodes are joined to
 * their name and tag symbols. Touch raises a revision on the node and its ancestors, so a change
 * below shows at each level above.
 */
#include "engine/scene/Node.h"

#include "base/Slabs.h"
#include "engine/scene/Component.h"
#include "engine/scene/Regroupings.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <unordered_map>

namespace zen {

using detail::Symbol;
using detail::World;

namespace {

/// Never destroyed: nodes that outlive the program's statics still leave it.
std::unordered_map<const Node*, uint32_t>& FadeCounts() {
    static auto* const counts = new std::unordered_map<const Node*, uint32_t>;
    return *counts;
}

} // namespace

Node::Node(Ptr<Symbol> name) { m_Name.symbol = std::move(name); }

void* Node::operator new(size_t size) { return detail::TakeSlab(size); }

void Node::operator delete(void* node, size_t size) { detail::GiveSlab(node, size); }

Node::~Node() {
    // The map is keyed by address, which a later node may get again. The flag spares the lookup
    // for nodes without a count.
    if (m_FadesCounted) FadeCounts().erase(this);
    m_Name.Leave();
    m_Tag.Leave();
    // Children that are held elsewhere outlive this node and must not point back to it.
    for (const Ptr<Node>& child : m_Children) child->m_Parent = nullptr;
}

// Visits a node before its children.
template <class Visit>
void Node::ForEachInTree(Visit&& visit) {
    visit(*this);
    for (const Ptr<Node>& child : m_Children) child->ForEachInTree(visit);
}

Ref<Node> Node::Create(std::string_view name, const Ref<Node>& parent) {
    const auto node = New<Node>(Symbol::Intern(Symbol::Name, name));
    if (parent) node->m_Layer = parent->m_Layer;
    // Without a parent the node goes below the world's top node. With a destroyed parent,
    // SetParent destroys the new node too.
    node->SetParent(parent, Keep::Local);
    return node;
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    Stage::Local<World>().Bury(*this);
    // The whole tree is marked before any component reacts, so a hook finds no half-destroyed
    // tree. The marks also make RefreshActivity turn every node in it inactive.
    ForEachInTree([](Node& node) {
        node.MarkDestroyed();
        for (const Ptr<Component>& component : node.m_Components) component->MarkDestroyed();
    });
    // It goes on knowing its parent, so that a closing node can still tell where it was.
    Unlink();
    RefreshActivity();
    if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

void Node::DestroyAfter(float seconds) {
    Stage::Local<detail::Scheduler>().Arm(*this, seconds, 0, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // Each call takes the child out of this very list, which relies on List guarding its walks
    // against changes.
    for (const Ptr<Node>& child : m_Children) child->Destroy();
}

void Node::SetName(std::string_view name) {
    Ptr<Symbol> symbol = Symbol::Intern(Symbol::Name, name);
    // Leaves while the link still has the old symbol. An inactive node joins later, in
    // PropagateActivity.
    m_Name.Leave();
    m_Name.symbol = std::move(symbol);
    if (m_Active) m_Name.Join(*this);
}

void Node::SetTag(std::string_view tag) {
    Ptr<Symbol> symbol = tag.empty() ? nullptr : Symbol::Intern(Symbol::Tag, tag);
    m_Tag.Leave();
    m_Tag.symbol = std::move(symbol);
    if (m_Active) m_Tag.Join(*this);
}

void Node::SetLayer(int layer) {
    if (m_Active && m_Layer != (layer & 31)) Regroupings::Note();
    // Wraps to 0 to 31: layer 33 becomes 1.
    m_Layer = layer & 31;
    Touch();
}

void Node::SetLayerOfTree(int layer) {
    ForEachInTree([layer](Node& node) { node.SetLayer(layer); });
}

std::string Node::Path() const { return m_Parent && !m_Parent->m_IsTop ? m_Parent->Path() + "/" + Name() : Name(); }

void Node::SetActive(bool active) {
    // For a destroyed node the flag is not even stored.
    if (IsDestroyed() || std::exchange(m_ActiveSelf, active) == active) return;
    Touch();
    RefreshActivity();
    if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

// All flags are settled before any hook runs, so that a hook finds the whole tree in its new state.
void Node::RefreshActivity() {
    // Holds the components by Ptr, so that one let go by a hook lives until its turn has passed.
    List<Ptr<Component>> affected;
    PropagateActivity(affected);
    for (const Ptr<Component>& component : affected) component->Reconcile();
}

void Node::PropagateActivity(List<Ptr<Component>>& affected) {
    const bool active = m_ActiveSelf && !IsDestroyed() && m_Parent && m_Parent->m_Active;
    // If this node's state is unchanged, nothing below it can have changed through it, so the walk
    // stops here.
    if (std::exchange(m_Active, active) == active) return;
    for (Symbol::Link* link : {&m_Name, &m_Tag}) active ? link->Join(*this) : link->Leave();
    // No hook runs until the whole tree is settled, so nothing changes these lists meanwhile: they are read in place,
    // without the walks that guard a list against changes, two for each of the hundreds of nodes that a map object
    // switches as it rests or wakes.
    const Ptr<Component>* const components = m_Components.Data();
    for (int i = 0, count = m_Components.Count(); i < count; ++i) affected.Add(components[i]);
    const Ptr<Node>* const children = m_Children.Data();
    for (int i = 0, count = m_Children.Count(); i < count; ++i) children[i]->PropagateActivity(affected);
}

void Node::Notify(void (Component::*hook)()) {
    if (!m_Active) return;
    for (const Ptr<Component>& component : m_Components) {
        // Asked anew for each component, since an earlier hook may have changed it.
        if (component->m_Live) component->RunHook(hook);
    }
}

void Node::Touch() {
    for (Node* node = this; node; node = node->m_Parent) ++node->m_SubtreeRevision;
}

void Node::TouchByFade() {
    Touch();
    auto& counts = FadeCounts();
    // The same way up as in Touch, but without the top node, which gets no count.
    for (Node* node = this; node && !node->m_IsTop; node = node->m_Parent) {
        ++counts[node];
        node->m_FadesCounted = true;
    }
}

uint32_t Node::FadesThrough() const {
    if (!m_FadesCounted) return 0;
    // TouchByFade sets the flag along with the entry, so the lookup succeeds.
    return FadeCounts().find(this)->second;
}

// The top node stays hidden: nodes directly below it appear to have no parent.
Ref<Node> Node::Parent() const { return m_Parent && !m_Parent->m_IsTop ? m_Parent : nullptr; }

Ref<Node> Node::Root() const {
    const Node* node = this;
    while (node->m_Parent && !node->m_Parent->m_IsTop) node = node->m_Parent;
    return const_cast<Node*>(node);
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    if (IsDestroyed()) return;
    // IsWithin is true for the node itself, so that is refused as well.
    if (parent && parent->IsWithin(*this)) Fail("{} cannot become its own descendant", Path());
    Node& target = parent ? *parent : Stage::Local<World>().Top();
    // An empty reference means the top level. One that has an identity but tests false is to a
    // destroyed node, and joining it means being destroyed.
    if (parent.Identity() && !parent) return Destroy();
    if (&target == m_Parent) return;

    // Unlink drops the parent's hold on this node, which might be the last one.
    const Ptr<Node> self = this;
    const Ptr<Node> former = m_Parent;
    Placement placement = m_Placement;
    if (keep == Keep::World) {
        const Vec3 parentScale = target.WorldScale();
        // Worked out before the links change, because WorldScale and Rotation still depend on the
        // old parent. A world scale of 6 under a parent scale of 2 gives 3.
        for (int axis = 0; axis < 3; ++axis) placement.scale[axis] = Divide(WorldScale()[axis], parentScale[axis], 1);
        placement.rotation = glm::inverse(target.Rotation()) * Rotation();
        // The size is the parent's share between the anchors plus sizeDelta. A width of 50 in a
        // parent 200 wide with anchors at 0 and 0.5 gives 50 - 100 = -50.
        placement.sizeDelta = m_Size - target.m_Size * (AnchorMax() - AnchorMin());
    }
    const Vec3 worldPosition = keep == Keep::World ? Position() : Vec3();
    const bool wasActive = m_Active;

    Unlink();
    LinkTo(target);
    SetPlacement(placement);
    // Comes last, when the new parent, scale, rotation and size are in place.
    if (keep == Keep::World) SetPosition(worldPosition);

    RefreshActivity();
    // A node that stays active makes RefreshActivity return at once, so its move is noted here.
    if (wasActive && m_Active) Regroupings::Note();
    // A new node has no former parent, so its first linking is not reported as reparenting.
    if (former) {
        former->Notify(&Component::OnChildrenChanged);
        ForEachInTree([](Node& node) { node.Notify(&Component::OnReparented); });
    }
    target.Notify(&Component::OnChildrenChanged);
}

void Node::Unlink() {
    if (!m_Parent) return;
    // Comes before the removal, while the old ancestors can still be reached. The parent pointer
    // itself is left for the caller to replace or keep.
    Touch();
    if (const int index = SiblingIndex(); index >= 0) m_Parent->m_Children.RemoveAt(index);
}

void Node::LinkTo(Node& parent) {
    m_Parent = &parent;
    parent.m_Children.Add(this);
    Moved();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    // Searches from the end, where new children are added. Gives -1 without a parent, and for a
    // destroyed node, which knows its parent but is no longer in its list.
    int index = m_Parent ? m_Parent->ChildCount() - 1 : -1;
    while (index >= 0 && m_Parent->m_Children.Data()[index].Get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (IsDestroyed() || !m_Parent) return;
    List<Ptr<Node>>& siblings = m_Parent->m_Children;
    // Any index out of range, negative ones included, means the last place.
    if (!siblings.HasIndex(index)) index = siblings.Count() - 1;
    const int current = SiblingIndex();
    if (current == index) return;
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C, and inserting at 2
    // gives B, C, A.
    siblings.Insert(index, siblings.RemoveAt(current));
    Touch();
    m_Parent->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    if (first == "..") return m_Parent ? m_Parent->Find(rest) : nullptr;
    // Only direct children are tried for each name. If the rest of the path fails under one, the
    // next child of that name is tried.
    for (const Ptr<Node>& child : m_Children) {
        if (child->Name() != first) continue;
        if (const Ref<Node> found = child->Find(rest); found.Identity()) return found;
    }
    return {};
}

// Does not reconcile, so the caller has to once the component is ready. The type is kept by
// address and must outlive it.
Component& Node::Adopt(const ComponentType& type) {
    Component& component = *m_Components.Add(type.Make());
    component.m_Node = this;
    component.m_Type = &type;
    return component;
}

Component& Node::AddComponent(const ComponentType& type) {
    Component& component = Adopt(type);
    if (IsDestroyed()) component.MarkDestroyed();
    component.Reconcile();
    return component;
}

void* Node::FindHere(Caster cast) const {
    for (int i = 0; i < m_Components.Count(); ++i) {
        if (void* found = cast(*m_Components.Data()[i])) return found;
    }
    return nullptr;
}

void* Node::FindBelow(Caster cast, Search search) const {
    if (void* found = FindHere(cast)) return found;
    for (const Ptr<Node>& child : m_Children) {
        // Only children are tested, so a search that starts at an inactive node still looks
        // through it.
        if (search == Search::Active && !child->m_ActiveSelf) continue;
        if (void* found = child->FindBelow(cast, search)) return found;
    }
    return nullptr;
}

void* Node::FindAbove(Caster cast) const {
    void* found = FindHere(cast);
    return found || !m_Parent ? found : m_Parent->FindAbove(cast);
}

List<void*> Node::Collect(Caster cast, bool descendants, Search search) const {
    List<void*> all;
    // Takes itself as an argument because a lambda cannot name itself. Results come parent first.
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const Ptr<Component>& component : node.m_Components) {
            if (void* found = cast(*component)) all.Add(found);
        }
        if (!descendants) return;
        for (const Ptr<Node>& child : node.m_Children) {
            if (search == Search::All || child->m_ActiveSelf) self(self, *child);
        }
    };
    gather(gather, *this);
    return all;
}

void Node::SendMessage(std::string_view name, const Value& argument) {
    for (const Ptr<Component>& component : m_Components) {
        // Checked for each component, as a handler may switch the node off or destroy what
        // follows.
        if (!m_Active || component->IsDestroyed()) continue;
        if (const auto* handler = component->GetType().FindHandler(name)) {
            Guard(component->GetType().Name(), [&] { handler->call(*component, argument); });
        }
    }
}

void Node::BroadcastMessage(std::string_view name, const Value& argument) {
    // An inactive node has no active descendants, so the branch ends here.
    if (!m_Active) return;
    SendMessage(name, argument);
    for (const Ptr<Node>& child : m_Children) child->BroadcastMessage(name, argument);
}

void Node::SendMessageUpwards(std::string_view name, const Value& argument) {
    SendMessage(name, argument);
    // Goes on past inactive nodes, so active ancestors still get the message.
    if (m_Parent) m_Parent->SendMessageUpwards(name, argument);
}

} // namespace zen
