#pragma once

#include "engine/ui/Layout.h"

#include <vector>

namespace zen {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Room kept free inside a layout's rectangle. In a template: one number, "horizontal vertical", or all four.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
};

template <>
struct FieldParser<Padding> {
    static Padding Parse(std::string_view text);
};

/// Places the active children of its node, in their order. It anchors them to the top left corner.
class LayoutGroup : public LayoutRule, public ContentSize {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// The enabled layout of a node, if there is a node and it has one.
    static Ref<LayoutGroup> Of(const Ref<Node>& node);

    const Padding& GetPadding() const { return m_Padding; }
    void SetPadding(const Padding& padding) { ChangeShape(m_Padding, padding); }
    /// Where the children go when they leave room.
    Alignment Align() const { return m_Align; }
    void SetAlign(Alignment align) { Change(m_Align, align); }

    /// Whether the layout sets this child's size in one direction.
    bool Decides(Node& child, Axis axis) const;
    /// Has the children placed again, and the node fitted to them.
    void ChildrenChanged();

protected:
    struct Child {
        Node* node;
        Vec2 preferred; ///< Negative where the child asks for nothing.
        float grow;
    };

    explicit LayoutGroup(Alignment align) : LayoutRule(Direction::Down), m_Align(align) {}

    virtual bool DecidesSize(const Child& child, Axis axis) const = 0;

    /// Valid until the next call.
    const std::vector<Child>& Children();
    /// The node's size less the padding.
    Vec2 Room() const;
    float PaddingAlong(Axis axis) const;
    /// How far from the left or the top of `room` something of `size` starts.
    float AlignedStart(Axis axis, float size, float room) const;
    /// `offset` runs right and down from the top left of the padded rectangle.
    void Place(Node& child, Vec2 offset, Vec2 size);

    template <class T>
    void ChangeShape(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) ChildrenChanged();
    }

    void OnEnable() override { ChildrenChanged(); }
    void OnChildrenChanged() override { ChildrenChanged(); }
    void OnChildResized() override;

private:
    static std::optional<Child> Inspect(Node& child);

    Padding m_Padding;
    Alignment m_Align;
    std::vector<Child> m_Children;
    bool m_Placing = false;
};

/// Children one after another along an axis.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    Axis GetAxis() const { return m_Axis; }
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { ChangeShape(m_Spacing, spacing); }
    /// Children fill the layout across its axis, unless their `LayoutItem` names a size.
    void SetStretch(bool stretch) { ChangeShape(m_Stretch, stretch); }
    /// Children with no `LayoutItem` size share the room along the axis evenly.
    void SetShare(bool share) { ChangeShape(m_Share, share); }

    float PreferredSize(Axis axis) override;

protected:
    LinearLayout(Axis axis, Alignment align, bool stretch) : LayoutGroup(align), m_Axis(axis), m_Stretch(stretch) {}

private:
    void Apply() override;
    bool DecidesSize(const Child& child, Axis axis) const override;
    float GrowOf(const Child& child) const;
    float NaturalSize(const Child& child, Axis axis) const;
    float FixedLength(const Child& child) const;

    Axis m_Axis;
    float m_Spacing = 0;
    bool m_Stretch;
    bool m_Share = false;
};

/// Left to right, each child at mid height.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(Axis::X, Alignment::Left, false) {}
};

/// Top to bottom, each child at full width.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Axis::Y, Alignment::Top, true) {}
};

/// Children in cells of one size, row by row; or column by column, if the number of rows is given.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    GridLayout() : LayoutGroup(Alignment::TopLeft) {}

    Vec2 CellSize() const { return m_Cell; }
    /// A width of 0 shares the layout's width among the `Columns`.
    void SetCellSize(Vec2 size) { ChangeShape(m_Cell, size); }
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { ChangeShape(m_Spacing, spacing); }
    /// 0 takes as many as fit. With a set cell width, fewer children than columns make a narrower grid.
    void SetColumns(int columns) { ChangeShape(m_Columns, columns); }
    void SetRows(int rows) { ChangeShape(m_Rows, rows); }

    float PreferredSize(Axis axis) override;

private:
    struct Shape {
        int columns;
        int rows;
        Vec2 cell;
        Vec2 size;
    };

    void Apply() override;
    bool DecidesSize(const Child&, Axis) const override { return true; }
    Shape ShapeFor(int count) const;

    Vec2 m_Cell{96, 96};
    Vec2 m_Spacing;
    int m_Columns = 0;
    int m_Rows = 0;
};

} // namespace zen
