#include "engine/ui/SizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace zen {
namespace {

/// A layout's children count before the image behind them.
ContentSize* ContentOf(Node& node) {
    if (const Ref<LayoutGroup> group = LayoutGroup::Of(&node)) return group.Get();
    for (const auto& component : node.Components()) {
        auto* content = dynamic_cast<ContentSize*>(&*component);
        if (content && component->Enabled()) return content;
    }
    return nullptr;
}

/// The room of a node that is stretched over its parent, as the offsets of its corners; none for one that is not.
std::pair<Vec2, Vec2> StretchRoom(const Node& node) {
    const bool stretched = node.AnchorMin() == Vec2{0, 0} && node.AnchorMax() == Vec2{1, 1};
    const Vec2 low = stretched ? node.AnchoredPosition() - node.SizeDelta() * node.Pivot() : Vec2{};
    return {low, stretched ? low + node.SizeDelta() : Vec2{}};
}

/// Puts the node in the middle of its room with this size. Stretched anchors make the node follow its parent's size,
/// which brings the rule that placed it back when that changes.
void CentreInRoom(Node& node, const std::pair<Vec2, Vec2>& room, Vec2 size) {
    const auto [low, high] = room;
    const Vec2 outer = node.Parent()->Size();
    const Vec2 middle = (low + outer + high) / 2.f;
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets(middle - size / 2.f, middle + size / 2.f - outer);
}

} // namespace

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("fit", &SizeFitter::m_Fit).Field("min", &SizeFitter::m_Min).Field("max", &SizeFitter::m_Max);
}

bool SizeFitter::Fits(Axis axis) const {
    return Enabled() && (m_Fit == Fit::Both || m_Fit == (axis == Axis::X ? Fit::Width : Fit::Height));
}

float SizeFitter::Wanted(Axis axis) const {
    ContentSize* content = ContentOf(*GetNode());
    const float size = std::max(content ? content->PreferredSize(axis) : 0, Along(m_Min, axis));
    return Along(m_Max, axis) > 0 ? std::min(size, Along(m_Max, axis)) : size;
}

void SizeFitter::Apply() {
    Node& node = *GetNode();
    const Ref<LayoutGroup> group = LayoutGroup::Of(node.Parent());
    for (const Axis axis : {Axis::X, Axis::Y}) {
        if (!Fits(axis)) continue;
        const float wanted = Wanted(axis);
        const bool changed = std::exchange(Along(m_LastWanted, axis), wanted) != wanted;
        if (group && group->Decides(node, axis)) {
            if (changed) group->ChildrenChanged();
            continue;
        }
        Vec2 size = node.Size();
        Along(size, axis) = wanted;
        node.SetSize(size);
    }
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Field("mode", &AspectFitter::m_Mode).Field("ratio", &AspectFitter::m_Ratio);
}

void AspectFitter::Apply() {
    if (!(m_Ratio > 0)) return;
    Node& node = *GetNode();
    if (m_Mode == Mode::HeightFromWidth) return node.SetSize({node.Size().x, node.Size().x / m_Ratio});
    if (m_Mode == Mode::WidthFromHeight) return node.SetSize({node.Size().y * m_Ratio, node.Size().y});
    if (!node.Parent()) return;

    if (!m_Room) m_Room = StretchRoom(node);
    const auto [low, high] = *m_Room;
    const Vec2 room = node.Parent()->Size() - low + high;
    const float height =
        m_Mode == Mode::Inside ? std::min(room.y, room.x / m_Ratio) : std::max(room.y, room.x / m_Ratio);
    CentreInRoom(node, *m_Room, {height * m_Ratio, height});
}

void SizeCap::Describe(Type<SizeCap>& type) {
    type.Field("max", &SizeCap::m_Max).Field("fitsScroll", &SizeCap::m_FitsScroll).Field("least", &SizeCap::m_Least);
}

List<Ref<ScrollView>> SizeCap::Scrolls() const {
    // Only a list that stretches with the node would show more of itself in a higher one.
    const auto grows = [this](const Ref<ScrollView>& scroll) {
        if (!scroll->Vertical() || !scroll->Content() || !scroll->Viewport()) return false;
        for (Ref<Node> at = scroll->Viewport(); at && at != GetNode(); at = at->Parent()) {
            if (at->AnchorMin().y != 0 || at->AnchorMax().y != 1) return false;
        }
        return true;
    };
    return GetNode()->GetComponentsInChildren<ScrollView>().Where(grows);
}

std::optional<float> SizeCap::ScrollShortfall() const {
    std::optional<float> most;
    for (const Ref<ScrollView>& scroll : Scrolls()) {
        const float shortfall = scroll->Content()->Size().y - scroll->Viewport()->Size().y;
        most = std::max(most.value_or(shortfall), shortfall);
    }
    return most;
}

float SizeCap::ScrollContent() const {
    float total = 0;
    for (const Ref<ScrollView>& scroll : Scrolls()) total += scroll->Content()->Size().y;
    return total;
}

void SizeCap::OnLateUpdate() {
    // Rows that arrive or unfold later make a list longer, and the node may take more of the room for them.
    if (m_FitsScroll && ScrollContent() != m_ScrollContent) Invalidate();
}

void SizeCap::Apply() {
    Node& node = *GetNode();
    if (!node.Parent()) return;
    if (!m_Room) m_Room.emplace(node.OffsetMin(), node.OffsetMax());
    const auto [low, high] = *m_Room;
    const Vec2 outer = node.Parent()->Size();
    Vec2 min = node.OffsetMin();
    Vec2 max = node.OffsetMax();
    for (const Axis axis : {Axis::X, Axis::Y}) {
        const bool stretched = Along(node.AnchorMin(), axis) == 0 && Along(node.AnchorMax(), axis) == 1;
        if (!stretched || !(Along(m_Max, axis) > 0)) continue;
        const float room = Along(outer, axis) - Along(low, axis) + Along(high, axis);
        float size = Along(m_Max, axis);
        const std::optional<float> shortfall = m_FitsScroll && axis == Axis::Y ? ScrollShortfall() : std::nullopt;
        if (shortfall) {
            // Only what a screen has over the design's height: the window keeps its place under the top bar.
            const float highest = std::min(room, size + std::max(0.f, outer.y - Canvas::kDesignSize.y));
            const float lowest = std::min(m_Least > 0 ? m_Least : size, highest);
            size = std::clamp(node.Size().y + *shortfall, lowest, std::max(lowest, highest));
        }
        // Room enough: the node keeps its margins exactly, as if there were no cap.
        if (room <= size) {
            Along(min, axis) = Along(low, axis);
            Along(max, axis) = Along(high, axis);
            continue;
        }
        const float middle = (Along(low, axis) + Along(outer, axis) + Along(high, axis)) / 2.f;
        Along(min, axis) = middle - size / 2.f;
        Along(max, axis) = middle + size / 2.f - Along(outer, axis);
    }
    node.SetOffsets(min, max);
    if (m_FitsScroll) m_ScrollContent = ScrollContent();
}

} // namespace zen
