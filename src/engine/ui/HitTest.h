#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Rect.h"

#include <optional>
#include <span>

namespace zen {

class Canvas;
class Node;

/// Where the interface is on the screen. Points and rectangles are screen pixels from the lower left.
class HitTest {
public:
    /// The frontmost node that takes the pointer at a point.
    static Ref<Node> Top(Vec2 point);
    /// All that do, front to back.
    static List<Ref<Node>> All(Vec2 point);
    /// Every node that takes the pointer and is at least partly on the screen, covered or not, front to back.
    static List<Ref<Node>> Targets();

    /// The boxes of the controls, panels and texts that the interface shows over the world (in every canvas but those
    /// that lie in it), as they are seen, back to front: what a label of the world should keep clear of. Art that lets
    /// the pointer through counts only as part of a control. Cheap: each canvas gives what it found when it was last
    /// drawn or changed (`Canvas::Cover`). Valid until the next call. Given a canvas of the interface that holds labels
    /// of its own, only what is drawn over it, outside it, counts.
    static std::span<const Rect> InterfaceCover(const Canvas* over = nullptr);

    /// The box around a node's rectangle; nothing if it is in no canvas, or behind the camera.
    static std::optional<Rect> ScreenRect(const Node& node);
    /// The part of that box which masks and the screen's edges leave. Nothing if there is none, or if the node is
    /// inactive, faded out or in a canvas that is not drawn. What other nodes cover still counts.
    static std::optional<Rect> VisibleRect(Node& node);
    static bool IsVisible(Node& node) { return VisibleRect(node).has_value(); }
    /// Whether a node lies in a world canvas.
    static bool IsInWorld(const Node& node);

    /// Where a screen point falls in a node's own coordinates, inside its rectangle or not.
    static std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);
    static std::optional<Vec2> LocalToScreen(const Node& node, Vec2 point);
};

} // namespace zen
