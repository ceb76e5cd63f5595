// The half of Node that deals with space and rectangles.
#include "engine/scene/Component.h"

#include <cstring>

namespace zen {

void Node::Moved() {
    m_ParentWorldVersion = kPlacementChanged;
    ++s_Moves;
    Touch();
}

// Walks up only as far as the first ancestor checked since the last move, and works out again only what changed.
// A root's world is its own placement, as the world's top node never moves: the walk ends below the top.
void Node::RefreshWorld() const {
    const Node* parent = m_Parent && !m_Parent->m_IsTop ? m_Parent : nullptr;
    if (parent) parent->CheckWorld();
    if (const uint32_t parentVersion = parent ? parent->m_WorldVersion : 0; m_ParentWorldVersion != parentVersion) {
        const Vec3 position = LocalPosition();
        const Quat& rotation = m_Placement.rotation;
        const Vec3& scale = m_Placement.scale;
        // Most inner nodes of a model do not turn: their axes are the unit ones that the turn would give, so they
        // are not worked out. Told by the bits, as a quaternion with a zero of the other sign gives axes that differ.
        static constexpr Quat kUnturned(1, 0, 0, 0);
        const glm::mat3 axes =
            std::memcmp(&rotation, &kUnturned, sizeof(Quat)) == 0 ? glm::mat3(1.0f) : glm::mat3_cast(rotation);
        const Vec4 x(axes[0] * scale.x, 0);
        const Vec4 y(axes[1] * scale.y, 0);
        const Vec4 z(axes[2] * scale.z, 0);
        if (!parent) {
            m_WorldMatrix = {x, y, z, Vec4(position, 1)};
        } else {
            // The parent's matrix times the local one, as a full product would give it, without the terms that a
            // local matrix's last row of (0, 0, 0, 1) makes nothing: a world matrix keeps that row too.
            const Mat4& outer = parent->m_WorldMatrix;
            m_WorldMatrix[0] = outer[0] * x.x + outer[1] * x.y + outer[2] * x.z;
            m_WorldMatrix[1] = outer[0] * y.x + outer[1] * y.y + outer[2] * y.z;
            m_WorldMatrix[2] = outer[0] * z.x + outer[1] * z.y + outer[2] * z.z;
            m_WorldMatrix[3] = outer[0] * position.x + outer[1] * position.y + outer[2] * position.z + outer[3];
        }
        m_RotationKnown = false;
        m_ParentWorldVersion = parentVersion;
        if (++m_WorldVersion == kPlacementChanged) m_WorldVersion = 0;
    }
    m_CheckedAtMove = s_Moves;
}

// Called with the world matrix current, and so the ancestors' too: the parent's rotation is the one its matrix was
// worked out with.
void Node::RefreshRotation() const {
    const Node* parent = ParentNode();
    m_WorldRotation = parent ? parent->Rotation() * m_Placement.rotation : m_Placement.rotation;
    m_RotationKnown = true;
}

void Node::RefreshSize() {
    const Vec2 size = ParentSize() * (AnchorMax() - AnchorMin()) + SizeDelta();
    if (std::exchange(m_Size, size) == size) return;
    for (const Ptr<Node>& child : m_Children) child->RefreshSize();
    Notify(&Component::OnResized);
    if (m_Active) m_Parent->Notify(&Component::OnChildResized);
}

Vec2 Node::AnchorPoint() const {
    // Outside the interface a parent has no rectangle, and its pivot is not worth the look.
    const Vec2 size = ParentSize();
    if (size == Vec2()) return {};
    return size * (glm::mix(AnchorMin(), AnchorMax(), Pivot()) - m_Parent->Pivot());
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
    // A turn worked out anew from the same parts, as by a node that faces the camera, is rarely of unit length, but
    // comes out as the rotation kept once made so: that is no move.
    const Quat normalized = glm::normalize(rotation);
    if (normalized == m_Placement.rotation) return;
    m_Placement.rotation = normalized;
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
    // Most parents of what moves in the world are neither turned nor scaled.
    if (axes == glm::mat3(1)) return worldPoint - Position();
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
