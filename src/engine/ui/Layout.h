#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace zen {

enum class Axis { X, Y };

inline float& Along(Vec2& vector, Axis axis) { return vector[static_cast<int>(axis)]; }
inline float Along(const Vec2& vector, Axis axis) { return vector[static_cast<int>(axis)]; }
inline Axis Across(Axis axis) { return axis == Axis::X ? Axis::Y : Axis::X; }

/// A component whose content has a natural size, which a `SizeFitter` on the same node takes over.
class ContentSize {
public:
    /// The height is asked for when the node already has its width.
    virtual float PreferredSize(Axis axis) = 0;

protected:
    ~ContentSize() = default;
};

/// The layout pass. A node keeps the size it was given unless a rule says otherwise: its own `SizeFitter`, or the
/// row, column or grid it lies in. Rules run only when something they read has changed.
class Layout {
public:
    /// For a `ContentSize`: its preferred size may be different now. (A new width needs no call.)
    static void ContentChanged(Node& node);
    /// Runs every rule that is due. The frame does it before drawing; call it to read sizes and places back sooner.
    static void Flush();
    /// How many rules have run on this stage.
    static uint64_t RulesRun();
};

/// The base of components that size or place nodes.
class LayoutRule : public Component {
public:
    /// Has `Apply` called in the next layout pass.
    void Invalidate();

protected:
    /// Those that hand space down run first, parents before children; then those that fit content, children first.
    enum class Direction { Down, Up };

    explicit LayoutRule(Direction direction) : m_Direction(direction) {}

    virtual void Apply() = 0;

    void OnEnable() override { Invalidate(); }
    void OnResized() override { Invalidate(); }

    /// Stores a setting and, if it differs, invalidates.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Invalidate();
    }

private:
    friend class Layout;

    Direction m_Direction;
    bool m_Due = false;
};

} // namespace zen
