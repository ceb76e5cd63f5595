#include "engine/ui/CanvasWalk.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <typeinfo>
#include <unordered_map>

namespace zen {
namespace {

constexpr float kPressedShade = 0.72f;
constexpr float kHoverBrightness = 0.12f;
constexpr float kDisabledAlpha = 0.55f;
/// How far what hangs from a row of a list may stick out of it and still be drawn once the row has left its mask.
constexpr float kRowOverhang = 96;

void ApplyMask(CanvasState& state) {
    if (!state.IsUpright()) {
        state.space = state.node;
        state.toSpace = {};
        state.clip.reset();
    }
    state.clip = state.clip ? state.clip->Intersection(state.Box()) : state.Box();
}

void ApplyControl(CanvasState& state, const Control& control) {
    state.hitArea = state.control = true;
    if (control.GetLook() == Control::Look::None) return;
    if (control.State() == ControlState::Pressed) state.shade = kPressedShade;
    if (control.State() == ControlState::Highlighted) state.brightness = kHoverBrightness;
    if (control.State() == ControlState::Disabled && control.GetLook() == Control::Look::Shade) {
        state.grey = true;
        state.alpha *= kDisabledAlpha;
    }
}

/// What a component is to the walk, which depends on its class alone.
enum class Role : uint8_t { Canvas, FadeGroup, Mask, Widget, Arranges, Control, ScrollView, Other };

/// Telling a class by casting costs far more than the rest of a node's visit, and the walk meets the same few
/// classes over and over, so each is cast once and its role kept.
Role RoleOf(Component& component) {
    // One for each thread that walks canvases, which may walk at the same time as another.
    thread_local std::unordered_map<const std::type_info*, Role> known;
    const std::type_info& type = typeid(component);
    if (const auto found = known.find(&type); found != known.end()) return found->second;
    Role role = Role::Other;
    if (type == typeid(Canvas)) {
        role = Role::Canvas;
    } else if (type == typeid(FadeGroup)) {
        role = Role::FadeGroup;
    } else if (type == typeid(Mask)) {
        role = Role::Mask;
    } else if (dynamic_cast<Widget*>(&component)) {
        role = Role::Widget;
    } else if (dynamic_cast<LayoutGroup*>(&component)) {
        role = Role::Arranges;
    } else if (dynamic_cast<Control*>(&component)) {
        role = Role::Control;
    } else if (dynamic_cast<ScrollView*>(&component)) {
        role = Role::ScrollView;
    }
    known.emplace(&type, role);
    return role;
}

void ApplyComponent(CanvasState& state, Component& component) {
    const Role role = RoleOf(component);
    if (role == Role::Canvas) {
        state.apart = !component.Enabled() || static_cast<Canvas&>(component).OwnOrder();
        return;
    }
    if (!component.Enabled()) return;
    switch (role) {
    case Role::FadeGroup:
        state.alpha *= static_cast<FadeGroup&>(component).Alpha();
        state.blocksPointer &= static_cast<FadeGroup&>(component).BlocksPointer();
        break;
    case Role::Mask: ApplyMask(state); break;
    case Role::Widget: {
        auto& widget = static_cast<Widget&>(component);
        state.widget = &widget;
        state.hitArea |= widget.Hittable();
        break;
    }
    case Role::Arranges: state.arranges = true; break;
    case Role::Control: ApplyControl(state, static_cast<Control&>(component)); break;
    case Role::ScrollView: state.hitArea = true; break;
    case Role::Canvas:
    case Role::Other: break;
    }
}

CanvasState Enter(CanvasState state, Node& node) {
    state.node = &node;
    state.widget = nullptr;
    state.hitArea = state.control = state.arranges = state.apart = false;
    if (state.space != &node)
        state.toSpace = state.toSpace * Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    for (const auto& component : node.Components()) ApplyComponent(state, *component);
    return state;
}

/// The mask in the coordinates of a list, widened by what rows may overhang.
std::optional<Rect> RowWindow(const CanvasState& list) {
    if (!list.arranges || !list.clip || !list.IsUpright()) return std::nullopt;
    const Mat4 toList = glm::inverse(list.toSpace);
    const Vec2 margin{kRowOverhang, kRowOverhang};
    return Rect::FromCorners(Vec2(TransformPoint(toList, Vec3(list.clip->Min(), 0))) - margin,
                             Vec2(TransformPoint(toList, Vec3(list.clip->Max(), 0))) + margin);
}

bool IsOutside(const Node& row, const Rect& window) {
    const Rect rect = row.LocalRect();
    const Vec2 position(row.LocalPosition());
    return rect.width > 0 && rect.height > 0 &&
           !window.Overlaps(Rect::FromCorners(rect.Min() + position, rect.Max() + position));
}

constexpr size_t kLine = 64;

/// Asks memory for all of a node, which its visit or a glance at whether to pass it by reads in several places.
void Prefetch(const Node* node) {
    const char* const bytes = reinterpret_cast<const char*>(node);
    for (size_t offset = 0; offset < sizeof(Node); offset += kLine) __builtin_prefetch(bytes + offset);
}

/// Asks memory for the front of a node, where whether it is switched on lies.
void PrefetchFront(const Node* node) {
    const char* const bytes = reinterpret_cast<const char*>(node);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + kLine);
}

void Descend(const CanvasState& state, void* context, CanvasWalk::Visit visit, CanvasWalk::PassBy passBy) {
    // A canvas in the world holds hundreds of children that lie apart in memory, most of them switched off, and most of
    // the rest passed by at a glance. Whether a child is on is asked for well ahead, as a glance at one that is off
    // takes next to nothing; all of one that is on, which its visit reads, a few children ahead.
    constexpr int kAhead = 3;
    constexpr int kFarAhead = 12;
    if (!visit(context, state)) return;
    const std::optional<Rect> window = RowWindow(state);
    const List<Ptr<Node>>& children = state.node->Children();
    const Ptr<Node>* const ahead = children.Data();
    const int count = children.Count();
    for (int i = 0; i < std::min(count, kFarAhead); ++i) PrefetchFront(ahead[i].Get());
    int at = 0;
    for (const auto& child : children) {
        ++at;
        if (at + kFarAhead <= count) PrefetchFront(ahead[at + kFarAhead - 1].Get());
        if (at + kAhead <= count && ahead[at + kAhead - 1]->ActiveSelf()) Prefetch(ahead[at + kAhead - 1].Get());
        if (!child->ActiveSelf() || (window && IsOutside(*child, *window))) continue;
        if (passBy && passBy(context, state, *child)) continue;
        const CanvasState below = Enter(state, *child);
        if (!below.apart) Descend(below, context, visit, passBy);
    }
}

CanvasState StateBelow(Node& root, Node& node) {
    return Enter(&node == &root ? CanvasState{.space = &root} : StateBelow(root, *node.Parent()), node);
}

} // namespace

Rect CanvasState::Box() const {
    const Rect rect = node->LocalRect();
    const Vec2 a(TransformPoint(toSpace, Vec3(rect.Min(), 0)));
    const Vec2 b(TransformPoint(toSpace, Vec3(rect.Max(), 0)));
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

bool CanvasState::IsUpright() const {
    constexpr float kTolerance = 1e-4f;
    const Vec3 right = TransformVector(toSpace, {1, 0, 0});
    const Vec3 up = TransformVector(toSpace, {0, 1, 0});
    return std::abs(right.y) + std::abs(right.z) < right.x * kTolerance &&
           std::abs(up.x) + std::abs(up.z) < up.y * kTolerance;
}

CanvasState CanvasWalk::StateOf(Node& node) { return StateBelow(*Canvas::RootOf(node)->GetNode(), node); }

void CanvasWalk::Run(const Canvas& canvas, void* context, Visit visit, PassBy passBy) {
    Descend(StateOf(*canvas.GetNode()), context, visit, passBy);
}

} // namespace zen
