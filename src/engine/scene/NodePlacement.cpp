// The half of Node that deals with space and rectangles.
#include "engine/scene/Component.h"

namespace zen {

void Node::Moved() {
    m_ParentWorldVersion = kPlacementChanged;
    ++s_Moves;
    Touch();
}

// Walks up only as far as the first ancestor checked since the last move, and works out again only what changed.
void Node::RefreshWorld() const {
    const Node* parent = m_Parent;
    if (parent) parent->CheckWorld();
    if (const uint32_t parentVersion = parent ? parent->m_WorldVersion : 0; m_ParentWorldVersion != parentVersion) {
        const Mat4 local = Compose(LocalPosition(), m_Placement.rotation, m_Placement.scale);
        // The world's top node never moves, so its children need no product with it.
        const bool underTop = !parent || parent->m_IsTop;
        m_WorldMatrix = underTop ? local : parent->m_WorldMatrix * local;
        m_WorldRotation = underTop ? m_Placement.rotation : parent->m_WorldRotation * m_Placement.rotation;
        m_ParentWorldVersion = parentVersion;
        if (++m_WorldVersion == kPlacementChanged) m_WorldVersion = 0;
    }
    m_CheckedAtMove = s_Moves;
}

void Node::RefreshSize() {
    const Vec2 size = ParentSize() * (AnchorMax() - AnchorMin()) + SizeDelta();
    if (std::exchange(m_Size, size) == size) return;
    for (const Ptr<Node>& child : m_Children) child->RefreshSize();
    Notify(&Component::OnResized);
    if (m_Active) m_Parent->Notify(&Component::OnChildResized);
}

Vec2 Node::AnchorPoint() const {
    if (!m_Parent) return {};
    return ParentSize() * (glm::mix(AnchorMin(), AnchorMax(), Pivot()) - m_Parent->Pivot());
}

void Node::SetPlacement(const Placement& placement) {
    if (placement.rotation != m_Placement.rotation) m_EulerKnown = false;
    m_Placement = placement;
    Moved();
    RefreshSize();
}

Vec3 Node::LocalPosition() const { return m_Placement.position + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(const Vec3& position) {
    const Vec3 anchored = position - Vec3(AnchorPoint(), 0);
    if (std::exchange(m_Placement.position, anchored) != anchored) Moved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (rotation == m_Placement.rotation) return;
    m_Placement.rotation = glm::normalize(rotation);
    m_EulerKnown = false;
    Moved();
}

Vec3 Node::LocalEuler() const { return m_EulerKnown ? m_Euler : ToEuler(m_Placement.rotation); }

void Node::SetLocalEuler(const Vec3& degrees) {
    const Vec3 wrapped{Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
    if (m_EulerKnown && wrapped == m_Euler) return;
    SetLocalRotation(FromEuler(wrapped));
    m_Euler = wrapped;
    m_EulerKnown = true;
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_Placement.scale, scale) != m_Placement.scale) Moved();
}

void Node::SetPosition(const Vec3& position) { SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position); }

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 Node::Euler() const { return m_Parent && m_Parent->Rotation() != Quat() ? ToEuler(Rotation()) : LocalEuler(); }

void Node::SetEuler(const Vec3& degrees) {
    m_Parent && m_Parent->Rotation() != Quat() ? SetRotation(FromEuler(degrees)) : SetLocalEuler(degrees);
}

Vec3 Node::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * LocalScale() : LocalScale(); }

void Node::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3()) SetRotation(Facing(direction, up));
}

void Node::Rotate(const Vec3& degrees) { SetLocalRotation(LocalRotation() * FromEuler(degrees)); }

void Node::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AroundAxis(axis, degrees);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (worldPoint - Position());
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == AnchorMin() && max == AnchorMax()) return;
    m_Placement.anchorMin = min;
    m_Placement.anchorMax = max;
    SetPlacement(m_Placement);
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(m_Placement.pivot, pivot) != pivot) Moved();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    m_Placement.position = {position, m_Placement.position.z};
    Moved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(m_Placement.sizeDelta, sizeDelta) != sizeDelta) SetPlacement(m_Placement);
}

void Node::SetSize(Vec2 size) {
    // An axis that is not changing keeps its exact value, or rounding would make layouts creep.
    const Vec2 wanted = size - ParentSize() * (AnchorMax() - AnchorMin());
    SetSizeDelta(glm::mix(wanted, SizeDelta(), glm::equal(size, m_Size)));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(glm::mix(min, max, Pivot()));
    SetSizeDelta(max - min);
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {ToWorld({min, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max, 0}), ToWorld({max.x, min.y, 0})};
}

} // namespace zen
