/*
 * Arranges a node's children as a row, a column or a grid, and works out the size that such an
 * arrangement would like to have. Placing and measuring both start from a freshly gathered list of
 * children, in which inactive and ignored ones are missing. Changes to children or shape queue the
 * layout and the node's fitter again, while a flag keeps the layout's own placing from doing so.
 */
#include "engine/ui/LayoutGroup.h"

#include "base/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/SizeFitter.h"

namespace zen {
namespace {

const Vec2 kTopLeft{0, 1};

/// The length of `count` things with a gap between each two.
float Span(int count, float length, float gap) { return count > 0 ? float(count) * (length + gap) - gap : 0; }

// Rounds up: 7 children in rows of 3 need 3 rows. `by` must be positive.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

} // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::m_Padding).Field("align", &LayoutGroup::m_Align);
}

Padding FieldParser<Padding>::Parse(std::string_view text) {
    const List<float> numbers = Words(text).Map(&FieldParser<float>::Parse);
    const int count = numbers.Count();
    if (count != 1 && count != 2 && count != 4) Fail("a padding is one, two or four numbers");
    // The remainder repeats a short list: "8 4" gives left 8, top 4, right 8, bottom 4, and a
    // single number goes to all four sides.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Ref<LayoutGroup> LayoutGroup::Of(const Ref<Node>& node) {
    const Ref<LayoutGroup> group = node ? node->GetComponent<LayoutGroup>() : nullptr;
    return group && group->Enabled() ? group : nullptr;
}

std::optional<LayoutGroup::Child> LayoutGroup::Inspect(Node& child) {
    if (!child.ActiveSelf()) return std::nullopt;
    const Ref<LayoutItem> item = child.GetComponent<LayoutItem>();
    // A disabled item counts like a missing one: no size asked for and no growth.
    if (!item || !item->Enabled()) return Child{&child, {LayoutItem::kUnset, LayoutItem::kUnset}, 0};
    if (item->Ignored()) return std::nullopt;
    return Child{&child, item->Preferred(), item->Grow()};
}

// False for a child that the layout passes over, because `Inspect` returns nothing for it.
bool LayoutGroup::Decides(Node& child, Axis axis) const {
    const std::optional<Child> inspected = Inspect(child);
    return inspected && DecidesSize(*inspected, axis);
}

void LayoutGroup::ChildrenChanged() {
    Invalidate();
    // The children's places are one matter, the node's own size another: a fitter on this node has
    // to measure again too.
    Layout::ContentChanged(*GetNode());
}

void LayoutGroup::OnChildResized() {
    // A size that `Place` has just set is the layout's own result; reacting to it would queue the
    // layout after each run that resizes a child.
    if (!m_Placing) ChildrenChanged();
}

const std::vector<LayoutGroup::Child>& LayoutGroup::Children() {
    m_Children.clear();
    for (const auto& node : GetNode()->Children()) {
        if (const std::optional<Child> child = Inspect(*node)) m_Children.push_back(*child);
    }
    return m_Children;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::X ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
}

Vec2 LayoutGroup::Room() const { return GetNode()->Size() - Vec2{PaddingAlong(Axis::X), PaddingAlong(Axis::Y)}; }

float LayoutGroup::AlignedStart(Axis axis, float size, float room) const {
    // Relies on the order of `Alignment`, three to a line. `Right` is 5: 5 % 3 = 2 halves put it
    // at the far right, 5 / 3 = 1 half puts it at mid height.
    const int halves = axis == Axis::X ? static_cast<int>(m_Align) % 3 : static_cast<int>(m_Align) / 3;
    // Negative when the content is larger than the room, so centred content then sticks out
    // equally on both sides.
    return (room - size) * float(halves) / 2;
}

void LayoutGroup::Place(Node& child, Vec2 offset, Vec2 size) {
    const Vec2 pivot = child.Pivot();
    // Goes from the child's top left corner to its pivot, still counting down. A child of 100 by
    // 40 with a central pivot, at offset 0 without padding, gets (50, 20), stored as (50, -20).
    offset += Vec2{m_Padding.left + size.x * pivot.x, m_Padding.top + size.y * (1 - pivot.y)};
    Placement placement = child.GetPlacement();
    const Vec3 position{offset.x, -offset.y, placement.position.z};
    const bool anchored = placement.anchorMin == kTopLeft && placement.anchorMax == kTopLeft;
    // A child that already lies right is left untouched, so a repeated pass causes no further
    // changes.
    if (anchored && placement.position == position && placement.sizeDelta == size) return;

    placement.anchorMin = placement.anchorMax = kTopLeft;
    placement.position = position;
    placement.sizeDelta = size;
    m_Placing = true;
    child.SetPlacement(placement);
    m_Placing = false;
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Field("spacing", &LinearLayout::m_Spacing)
        .Field("stretch", &LinearLayout::m_Stretch)
        .Field("share", &LinearLayout::m_Share);
}

float LinearLayout::GrowOf(const Child& child) const {
    if (child.grow > 0) return child.grow;
    // Sharing is growth of 1, but only for children that name no length. An explicit growth comes
    // first.
    return m_Share && Along(child.preferred, m_Axis) < 0 ? 1 : 0;
}

bool LinearLayout::DecidesSize(const Child& child, Axis axis) const {
    return Along(child.preferred, axis) >= 0 || (axis == m_Axis ? GrowOf(child) > 0 : m_Stretch);
}

float LinearLayout::NaturalSize(const Child& child, Axis axis) const {
    if (Along(child.preferred, axis) >= 0) return Along(child.preferred, axis);
    if (DecidesSize(child, axis)) {
        // The node's present size may be what this layout gave it last time, so a size the layout
        // decides is taken from the child's fitter where there is one.
        const Ref<SizeFitter> fitter = child.node->GetComponent<SizeFitter>();
        if (fitter && fitter->Fits(axis)) return fitter->Wanted(axis);
        // A length that comes from growth alone has no natural value. Returning the present one
        // would let the layout feed on its own result.
        if (axis == m_Axis) return 0;
    }
    return std::max(Along(child.node->Size(), axis), 0.f);
}

float LinearLayout::FixedLength(const Child& child) const {
    // A growing child starts from its preferred length, or from 0, and gets its share on top; the
    // others keep their natural length.
    return GrowOf(child) > 0 ? std::max(Along(child.preferred, m_Axis), 0.f) : NaturalSize(child, m_Axis);
}

float LinearLayout::PreferredSize(Axis axis) {
    const std::vector<Child>& children = Children();
    float size = axis == m_Axis ? Span(int(children.size()), 0, m_Spacing) : 0;
    for (const Child& child : children) {
        size = axis == m_Axis ? size + NaturalSize(child, axis) : std::max(size, NaturalSize(child, axis));
    }
    return size + PaddingAlong(axis);
}

void LinearLayout::Apply() {
    const std::vector<Child>& children = Children();
    const Axis across = Across(m_Axis);
    const Vec2 room = Room();
    float taken = Span(int(children.size()), 0, m_Spacing);
    float totalGrow = 0;
    for (const Child& child : children) {
        taken += FixedLength(child);
        totalGrow += GrowOf(child);
    }
    // With a room of 290, a spacing of 10, one child fixed at 60 and two growing by 1 and 2, 80 is
    // taken. The other 210 make 70 per unit of growth, so the children get 60, 70 and 140. Too
    // little room leaves nothing to hand out, but shrinks no child.
    const float lengthPerGrow = Divide(std::max(Along(room, m_Axis) - taken, 0.f), totalGrow);

    Vec2 offset, size;
    // Once something grows, the children fill the room and this start is 0; alignment shows only
    // when room is left or lacking.
    Along(offset, m_Axis) = AlignedStart(m_Axis, taken + lengthPerGrow * totalGrow, Along(room, m_Axis));
    for (const Child& child : children) {
        const bool stretched = m_Stretch && Along(child.preferred, across) < 0;
        Along(size, m_Axis) = FixedLength(child) + lengthPerGrow * GrowOf(child);
        Along(size, across) = stretched ? Along(room, across) : NaturalSize(child, across);
        Along(offset, across) = AlignedStart(across, Along(size, across), Along(room, across));
        Place(*child.node, offset, size);
        Along(offset, m_Axis) += Along(size, m_Axis) + m_Spacing;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Field("cell", &GridLayout::m_Cell)
        .Field("spacing", &GridLayout::m_Spacing)
        .Field("columns", &GridLayout::m_Columns)
        .Field("rows", &GridLayout::m_Rows);
}

GridLayout::Shape GridLayout::ShapeFor(int count) const {
    constexpr float kSlack = 0.01f;
    const float width = Room().x;
    Shape shape{m_Columns, m_Rows, m_Cell, {}};
    if (m_Rows > 0) {
        shape.columns = std::max(DivideUp(count, m_Rows), 1);
    } else {
        // One gap is added because n cells have only n - 1 gaps: four cells of 96 with gaps of 8
        // need 408, and (408 + 8) / 104 is 4. The slack keeps a rounding error from costing a
        // column on an exact fit.
        if (m_Columns <= 0) shape.columns = ToInt(Divide(width + m_Spacing.x + kSlack, m_Cell.x + m_Spacing.x));
        // A row of set cells that a few children leave part empty is only as wide as they are, so that it aligns.
        if (m_Columns > 0 && m_Cell.x > 0) shape.columns = std::min(shape.columns, count);
        // No children, or a layout narrower than one cell, would give 0 columns, by which the next
        // lines divide.
        shape.columns = std::max(shape.columns, 1);
        shape.rows = DivideUp(count, shape.columns);
    }
    // A width of 320 in 3 columns with gaps of 10 gives cells of (320 - 20) / 3 = 100.
    if (m_Cell.x <= 0) shape.cell.x = (width - Span(shape.columns, 0, m_Spacing.x)) / float(shape.columns);
    shape.size = {Span(shape.columns, shape.cell.x, m_Spacing.x), Span(shape.rows, shape.cell.y, m_Spacing.y)};
    return shape;
}

float GridLayout::PreferredSize(Axis axis) {
    return Along(ShapeFor(int(Children().size())).size, axis) + PaddingAlong(axis);
}

void GridLayout::Apply() {
    const std::vector<Child>& children = Children();
    const int count = int(children.size());
    const Shape shape = ShapeFor(count);
    const Vec2 start{AlignedStart(Axis::X, shape.size.x, Room().x), AlignedStart(Axis::Y, shape.size.y, Room().y)};
    const Vec2 step = shape.cell + m_Spacing;
    for (int i = 0; i < count; ++i) {
        // With 2 rows given, child 3 goes to column 1, row 1, as each column fills first. With 3
        // columns instead, child 4 goes to column 1, row 1, as each row fills first.
        const int column = m_Rows > 0 ? i / shape.rows : i % shape.columns;
        const int row = m_Rows > 0 ? i % shape.rows : i / shape.columns;
        Place(*children[i].node, start + Vec2{float(column) * step.x, float(row) * step.y}, shape.cell);
    }
}

} // namespace zen
