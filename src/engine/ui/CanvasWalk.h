#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"

#include <optional>

namespace zen {

class Canvas;
class Node;
class Widget;

/// What a node inherits on the way down from its canvas, its own components included.
struct CanvasState {
    Node* node = nullptr;
    Widget* widget = nullptr;
    /// The node in whose coordinates `clip` is given: the outermost canvas, or the nearest turned mask.
    Node* space = nullptr;
    Mat4 toSpace;
    std::optional<Rect> clip;
    float alpha = 1;
    float shade = 1;
    float brightness = 0;
    bool grey = false;
    bool blocksPointer = true;
    /// The node itself has a hittable widget, a control or a scroll view.
    bool hitArea = false;
    /// The node has a control.
    bool control = false;
    /// A row, column or grid places the node's children.
    bool arranges = false;
    /// The node has a canvas that is switched off or draws itself.
    bool apart = false;

    /// The box around the node's rectangle, in `space`.
    Rect Box() const;
    /// Whether the node's axes run along those of `space`.
    bool IsUpright() const;

    bool operator==(const CanvasState&) const = default;
};

/// Visits the active nodes of one canvas in drawing order. Shared by drawing and hit testing, so that they agree.
class CanvasWalk {
public:
    /// Returns whether to go on into the node's children. Must not change the tree.
    using Visit = bool (*)(void* context, const CanvasState& state);

    /// Asked before a child is entered: true if the caller has dealt with it and all below it, so that the walk
    /// neither enters nor visits it. Must not change the tree.
    using PassBy = bool (*)(void* context, const CanvasState& parent, Node& child);

    template <class F>
    static void Run(const Canvas& canvas, F visit) {
        Run(
            canvas, &visit, [](void* context, const CanvasState& state) { return (*static_cast<F*>(context))(state); },
            nullptr);
    }
    /// The same, with `passBy(parent, child)` asked first for each child that would be entered.
    template <class F, class P>
    static void Run(const Canvas& canvas, F visit, P passBy) {
        struct Both {
            F& visit;
            P& passBy;
        } both{visit, passBy};
        Run(
            canvas, &both,
            [](void* context, const CanvasState& state) { return static_cast<Both*>(context)->visit(state); },
            [](void* context, const CanvasState& parent, Node& child) {
                return static_cast<Both*>(context)->passBy(parent, child);
            });
    }

    /// The state of one node, which must lie in a canvas.
    static CanvasState StateOf(Node& node);

private:
    static void Run(const Canvas& canvas, void* context, Visit visit, PassBy passBy);
};

} // namespace zen
