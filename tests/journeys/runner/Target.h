#pragma once

#include "engine/scene/Node.h"
#include "journeys/runner/Script.h"

#include <optional>

namespace zen::journey {

/// Where a finger can touch something, or why it cannot.
struct Spot {
    Vec2 point;
    std::string problem;
};

/// What a script names on the screen; docs/journeys.md has the forms.
class Target {
public:
    /// Throws when there are no words.
    explicit Target(const List<Word>& words);

    const std::string& Name() const { return m_Name; }
    /// A place on the screen rather than an object.
    bool IsPoint() const { return m_Point.has_value(); }

    /// The visible objects that match, in the order of the scene.
    List<Ref<Node>> Find() const;

    /// On the first of them that would take a touch.
    Spot Touchable() const;

    /// The middle of the first of them, covered or not.
    Spot Middle() const;

private:
    struct Segment {
        std::string name;
        std::string shows;
        std::optional<int> index;
        bool isLabel = false;
    };

    void AddPath(std::string_view path);
    static List<Ref<Node>> Narrow(const List<Ref<Node>>& scope, const Segment& segment);

    std::string m_Name;
    std::optional<Vec2> m_Point;
    List<Segment> m_Segments;
};

/// "40,-20" in a script's units, as a distance in screen pixels.
std::optional<Vec2> ParseOffset(std::string_view text);

/// One line for each visible label and each object that takes touches, below `root`.
std::string DescribeScreen(const Node& root);

/// Throws when a visible label shows a text key instead of a text.
void CheckForRawKeys();

} // namespace zen::journey
