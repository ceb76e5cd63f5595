#pragma once

#include "base/Value.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/scene/Symbol.h"

#include <array>

namespace zen {

class Component;
class ComponentType;

template <class T>
const ComponentType& TypeOf();

namespace detail {
class World;
struct Assembly;

/// The component as a T, or null. T may be an interface that is no Component itself.
template <class T>
void* CastComponent(Component& component) {
    return dynamic_cast<T*>(&component);
}
} // namespace detail

/// What stays the same when a node changes its parent.
enum class Keep { World, Local };

/// Whether a search also looks at inactive nodes.
enum class Search { Active, All };

/// Where a node lies in its parent. Every node has a rectangle; outside the interface it is simply empty.
struct Placement {
    /// Of the pivot, from the point in the parent's rectangle that the anchors give.
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    /// Fractions of the parent's rectangle, from its lower left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The node's origin, as a fraction of its own rectangle.
    Vec2 pivot{0.5f, 0.5f};
    /// How much larger the rectangle is than the space between the anchors.
    Vec2 sizeDelta;
};

/// An object of the scene: a name, a place in the tree and in space, and components. Its parent owns it; everyone
/// else holds a Ref.
class Node final : public Entity {
public:
    /// An empty, active node at its parent's origin, or at the top of the scene.
    static Ref<Node> Create(std::string_view name, const Ref<Node>& parent = {});
    /// A copy named "<name>(Clone)" of the node, its descendants, and the described fields of their components.
    Ref<Node> Clone(const Ref<Node>& parent = {}) const;

    /// With its descendants. At once: it leaves its parent and all searches, its components are disabled, and
    /// handles test false. At the end of the frame: the destroy hooks run, and it is freed.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Lets a node at the top of the scene outlive scene changes.
    void KeepAcrossScenes() { m_KeepAcrossScenes = true; }

    const std::string& Name() const { return m_Name.symbol->Text(); }
    void SetName(std::string_view name);
    /// Empty if it has none.
    std::string_view Tag() const { return m_Tag.symbol ? std::string_view(m_Tag.symbol->Text()) : ""; }
    void SetTag(std::string_view tag);
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);
    /// "Root/Panel/Button"
    std::string Path() const;
    std::string ToString() const override { return Path(); }

    /// Its own flag.
    bool ActiveSelf() const { return m_ActiveSelf; }
    /// Its own flag and those of all its ancestors.
    bool IsActive() const { return m_Active; }
    void SetActive(bool active);

    // The tree.

    Ref<Node> Parent() const;
    /// The same without a handle, for walks up the tree that must be quick. Not to be kept.
    const Node* ParentNode() const { return m_Parent && !m_Parent->m_IsTop ? m_Parent : nullptr; }
    /// Its topmost ancestor, or itself.
    Ref<Node> Root() const;
    /// It becomes the last child. A destroyed parent takes the node with it; one of its own descendants throws.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    const List<Ptr<Node>>& Children() const { return m_Children; }
    int ChildCount() const { return m_Children.Count(); }
    /// Throws on a bad index.
    Ref<Node> Child(int index) const { return m_Children[index]; }
    int SiblingIndex() const;
    /// An index out of range means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// The descendant at "Panel/Name/Text", active or not; ".." goes up. Empty if there is none.
    Ref<Node> Find(std::string_view path) const;

    // Components. Searches see base classes, and give an empty handle when they find nothing.

    /// On an active node the component's create and enable hooks have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    const List<Ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    Ref<T> GetComponent() const {
        return GetInterface<T>();
    }
    /// For a T that is no Component. Never store the result.
    template <class T>
    T* GetInterface() const {
        return static_cast<T*>(FindHere(&detail::CastComponent<T>));
    }
    /// This node first, whether active or not, then depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FindBelow(&detail::CastComponent<T>, search));
    }
    /// This node first, then up; active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindAbove(&detail::CastComponent<T>));
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return Typed<T>(Collect(&detail::CastComponent<T>, false, Search::All));
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return Typed<T>(Collect(&detail::CastComponent<T>, true, search));
    }

    // Messages call the handler of that name on every component that describes one, on active nodes only.

    void SendMessage(std::string_view name, const Value& argument = {});
    /// To this node and its descendants.
    void BroadcastMessage(std::string_view name, const Value& argument = {});
    /// To this node and its ancestors.
    void SendMessageUpwards(std::string_view name, const Value& argument = {});

    // Space. Without "Local" it is the world's. Angles are degrees.

    const Placement& GetPlacement() const { return m_Placement; }
    void SetPlacement(const Placement& placement);

    Vec3 LocalPosition() const;
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return m_Placement.rotation; }
    void SetLocalRotation(const Quat& rotation);
    /// Angles that were set read back exactly, wrapped into 0..360.
    Vec3 LocalEuler() const;
    void SetLocalEuler(const Vec3& degrees);
    const Vec3& LocalScale() const { return m_Placement.scale; }
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(const Vec3& position);
    /// The product of the rotations from the root down.
    Quat Rotation() const {
        CheckWorld();
        if (!m_RotationKnown) RefreshRotation();
        return m_WorldRotation;
    }
    void SetRotation(const Quat& rotation);
    Vec3 Euler() const;
    void SetEuler(const Vec3& degrees);
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Stays as it is if the point is its own position.
    void LookAt(const Vec3& point, const Vec3& up = kUp);
    /// About its own axes.
    void Rotate(const Vec3& degrees);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

    const Mat4& WorldMatrix() const {
        CheckWorld();
        return m_WorldMatrix;
    }
    /// Changes each time the world matrix is worked out anew, which it is once this node or an ancestor has moved:
    /// what a reader worked out from the matrix holds while the version stays.
    uint32_t WorldVersion() const {
        CheckWorld();
        return m_WorldVersion;
    }
    Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// The origin, if the node is scaled to nothing.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    // The rectangle; see Placement. Each setter leaves the other stored values alone.

    Vec2 AnchorMin() const { return m_Placement.anchorMin; }
    Vec2 AnchorMax() const { return m_Placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Placement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_Placement.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_Placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The real size, whatever the anchors.
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, m_Size.y}); }
    void SetHeight(float height) { SetSize({m_Size.x, height}); }
    /// The lower left and upper right corners, each from its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes it cover its parent.
    void Stretch();
    /// Around the pivot.
    Rect LocalRect() const { return Rect::FromCorners(-m_Size * Pivot(), m_Size * (1.0f - Pivot())); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Changes whenever this node or a descendant is moved, resized, reordered, switched or touched.
    uint32_t SubtreeRevision() const { return m_SubtreeRevision; }
    /// For a component whose look has changed.
    void Touch();
    /// For a fade group whose alpha has changed: a touch that each node it reaches, but for the scene's top, also
    /// counts in `FadesThrough`.
    void TouchByFade();
    /// How many of the changes that `SubtreeRevision` counts were fades of groups at or below the node. Few nodes have
    /// any, so the counts are kept aside, and a node's go with it.
    uint32_t FadesThrough() const;

    /// Use Create.
    explicit Node(Ptr<detail::Symbol> name);
    ~Node() override;

    /// Nodes lie on pages of their own, in the order they were made: a tree made at once lies together, apart from
    /// its names and lists.
    static void* operator new(size_t size);
    static void operator delete(void* node, size_t size);

private:
    friend class Component;
    friend class detail::World;
    friend struct detail::Assembly;

    using Caster = void* (*)(Component&);

    template <class T>
    static List<Ref<T>> Typed(const List<void*>& found) {
        List<Ref<T>> typed;
        for (void* each : found) typed.Add(static_cast<T*>(each));
        return typed;
    }

    void* FindHere(Caster cast) const;
    void* FindBelow(Caster cast, Search search) const;
    void* FindAbove(Caster cast) const;
    List<void*> Collect(Caster cast, bool descendants, Search search) const;
    template <class Visit>
    void ForEachInTree(Visit&& visit);

    Component& Adopt(const ComponentType& type);
    void Unlink();
    void LinkTo(Node& parent);
    void RefreshActivity();
    void PropagateActivity(List<Ptr<Component>>& affected);
    void Notify(void (Component::*hook)());
    void Moved();
    /// Brings the world matrix up to date with this node's placement and its ancestors'.
    void CheckWorld() const {
        if (m_CheckedAtMove != s_Moves) RefreshWorld();
    }
    void RefreshWorld() const;
    void RefreshRotation() const;
    void RefreshSize();
    Vec2 ParentSize() const { return m_Parent ? m_Parent->m_Size : Vec2(); }
    Vec2 AnchorPoint() const;

    /// Counts the moves of all nodes, so that a node checked since the last of them needs no look upwards.
    static inline uint64_t s_Moves = 1;
    /// Stands for the parent's version once the node's own placement changed: no version has that value.
    static constexpr uint32_t kPlacementChanged = ~0u;

    // The world's matrix and rotation are worked out when read, from the parent's as they are then: a move marks only
    // the node itself, however large the tree below it. What a read checks lies together, next to the parent.

    /// The stage's hidden top node for a root. Null only while a tree is being assembled, and once it is freed.
    Node* m_Parent = nullptr;
    mutable uint64_t m_CheckedAtMove = 0;
    /// Goes up each time the world matrix is worked out, which tells the children theirs is out of date.
    mutable uint32_t m_WorldVersion = 0;
    /// The parent's version that the world matrix was worked out from, 0 under the top node or without a parent.
    mutable uint32_t m_ParentWorldVersion = kPlacementChanged;
    uint8_t m_Layer = 0;
    bool m_EulerKnown = false;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_IsTop = false;
    bool m_KeepAcrossScenes = false;
    /// The world rotation is worked out only when it is read, as most nodes only need their matrix.
    mutable bool m_RotationKnown = false;
    /// Whether it has a count of fades aside.
    bool m_FadesCounted = false;
    // Then all that working out a world matrix reads of the node and its parent, in as few cache lines as they fit.
    Vec2 m_Size;
    Placement m_Placement;
    mutable Mat4 m_WorldMatrix;
    mutable Quat m_WorldRotation;

    uint32_t m_SubtreeRevision = 0;
    Vec3 m_Euler;
    List<Ptr<Node>> m_Children;
    List<Ptr<Component>> m_Components;
    detail::Symbol::Link m_Name;
    detail::Symbol::Link m_Tag;
};

} // namespace zen
