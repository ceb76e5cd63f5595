#pragma once

#include "engine/ui/Layout.h"

namespace zen {

class ScrollView;

/// Sizes its node to the content: a label's text, an image's picture, or the children of a row, column or grid.
/// A direction that the enclosing layout decides is left to that.
class SizeFitter final : public LayoutRule {
public:
    enum class Fit { None, Width, Height, Both };

    static void Describe(Type<SizeFitter>& type);

    SizeFitter() : LayoutRule(Direction::Up) {}

    Fit GetFit() const { return m_Fit; }
    void SetFit(Fit fit) { Change(m_Fit, fit); }
    void SetMin(Vec2 size) { Change(m_Min, size); }
    /// 0 sets no limit.
    void SetMax(Vec2 size) { Change(m_Max, size); }

    bool Fits(Axis axis) const;
    /// The content's size within the limits.
    float Wanted(Axis axis) const;

private:
    void Apply() override;

    Fit m_Fit = Fit::Both;
    Vec2 m_Min;
    Vec2 m_Max;
    Vec2 m_LastWanted{-1, -1};
};

/// Keeps its node's proportions. Inside and Cover fit the node, centred, to its parent's rectangle less the margins
/// that it was stretched with when the rule first ran.
class AspectFitter final : public LayoutRule {
public:
    enum class Mode {
        Inside, ///< as large as fits into the parent
        Cover,  ///< as small as covers the parent
        HeightFromWidth,
        WidthFromHeight,
    };

    static void Describe(Type<AspectFitter>& type);

    AspectFitter() : LayoutRule(Direction::Down) {}

    /// Width over height.
    float Ratio() const { return m_Ratio; }
    void SetRatio(float ratio) { Change(m_Ratio, ratio); }
    Mode GetMode() const { return m_Mode; }
    void SetMode(Mode mode) { Change(m_Mode, mode); }

private:
    void Apply() override;

    Mode m_Mode = Mode::Inside;
    float m_Ratio = 1;
    /// The offsets of the room's lower left and upper right corners from the parent's.
    std::optional<std::pair<Vec2, Vec2>> m_Room;
};

/// Keeps a node that stretches along an axis within a largest size there, centred in the room that its stretch and
/// margins give it. A 0, or an axis that does not stretch, is left alone. Wide screens use it to keep a row's label
/// within reach of its value.
class SizeCap final : public LayoutRule {
public:
    static void Describe(Type<SizeCap>& type);

    SizeCap() : LayoutRule(Direction::Down) {}

    void SetMax(Vec2 size) { Change(m_Max, size); }
    /// Whether the height may grow past the largest size by what a list that scrolls inside lacks to show all its
    /// rows, as far as the room goes and by no more than a screen is higher than the design's.
    void SetFitsScroll(bool fits) { Change(m_FitsScroll, fits); }
    /// With the lists fitted, the least height: a window whose lists are short gives up what they leave empty, down
    /// to this. 0 keeps the largest size.
    void SetLeast(float height) { Change(m_Least, height); }

private:
    void Apply() override;
    void OnLateUpdate() override;
    /// The lists inside that scroll up and down and stretch with the node.
    List<Ref<ScrollView>> Scrolls() const;
    /// How much higher the longest of them would have to be to show everything: less than 0 when all have room to
    /// spare. Nothing when there is no such list.
    std::optional<float> ScrollShortfall() const;
    float ScrollContent() const;

    Vec2 m_Max;
    bool m_FitsScroll = false;
    float m_Least = 0;
    /// The lists' content heights, added, when the rule last ran.
    float m_ScrollContent = -1;
    /// The offsets of the room's lower left and upper right corners from the parent's.
    std::optional<std::pair<Vec2, Vec2>> m_Room;
};

} // namespace zen
