#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zen {

class Canvas;
class FadeGroup;
class Widget;
class WorldText;

/// A label of the world that gives way: it fades out while the interface lies over it, while the edge of the view
/// would cut it, or while a label that matters more, or was there first, takes its place on the screen. Its node's
/// rectangle is what it needs to stay clear; on a text of the world, the box of that text as the main camera sees it.
/// Labels kept over the world by a canvas of the interface, as on the star cloud, take part alike: they keep clear of
/// what the interface draws over that canvas, and of each other.
class WorldLabel : public Component {
public:
    static void Describe(Type<WorldLabel>& type);

    /// A label gives way to every label of a higher priority.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    /// Whether it has its place on the screen at present; it may still be fading in.
    bool IsPlaced() const { return m_Placed; }
    /// Whether it keeps clear of the other labels that crowd, and they of it. One that does not only gives way to the
    /// interface: where names are many and small, as on a map, they may overlap but never show through a panel.
    bool Crowds() const { return m_Crowds; }
    void SetCrowds(bool crowds) { m_Crowds = crowds; }

    /// Places every label for the frame, once the cameras that show them have moved; only the first call of a frame
    /// does, as every canvas that holds labels asks.
    static void ArrangeAll();
    /// Places every label now, however often they were placed this frame.
    static void Arrange();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The outermost canvas that it lies in, if the groups above it let it show at all: a label that they hide takes
    /// no room.
    const Canvas* ShownIn();
    /// The outermost canvas that it lies in, whatever the groups above it say.
    const Canvas* Outermost();
    /// Finds the canvas and the groups above it anew.
    void LearnAncestry();
    /// Moves its fade on by the frame's time, towards shown or hidden.
    void Fade(bool shown);

    /// Keeps the copy of its group's alpha true when something else sets it.
    void GroupChanged();

    // What placing and fading it read of every label each frame, together: most labels lie beyond the view, and cost
    // no more than these and their node.
    bool m_Placed = false;
    bool m_Crowds = true;
    /// Its own group's alpha as last set, so that a label that stays faded out need not reach for the group.
    float m_Alpha = 1;
    int m_Priority = 0;
    /// Its box on the screen as last worked out, with its node's world version and the number of the view it was
    /// worked out for: while neither changes, neither does the box.
    uint32_t m_BoxVersion = 0;
    uint32_t m_BoxView = 0;
    std::optional<Rect> m_Box;
    Ref<WorldText> m_Text;
    /// What its place among the nodes decides, kept while no node changes parent or layer and no group or canvas is
    /// made: the counts it was found at, the outermost canvas and every fade group above its node.
    uint64_t m_AncestrySeen = UINT64_MAX;
    Ref<Canvas> m_Outermost;
    std::vector<Ref<FadeGroup>> m_Groups;
    Ref<FadeGroup> m_Group;
    /// What its node draws itself, if anything: switched off, it shows nothing and takes no room.
    Ref<Widget> m_Widget;
    /// The name of a label beside it that it rides on, where it is not one of that label's children.
    std::string m_RidesOn;
};

} // namespace zen
