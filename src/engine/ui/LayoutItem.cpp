/*
 * Keeps what one node asks of the layout around it, and has that layout run again when an answer
 * changes. The setters compare first, so storing an equal value causes no pass.
 */
#include "engine/ui/LayoutItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace zen {

void LayoutItem::Describe(Type<LayoutItem>& type) {
    type.Field("width", &LayoutItem::PreferredWidth, &LayoutItem::SetPreferredWidth)
        .Field("height", &LayoutItem::PreferredHeight, &LayoutItem::SetPreferredHeight)
        .Field("grow", &LayoutItem::m_Grow)
        .Field("ignored", &LayoutItem::m_Ignored);
}

void LayoutItem::SetPreferred(Vec2 size) {
    if (std::exchange(m_Preferred, size) != size) TellLayout();
}

void LayoutItem::SetGrow(float grow) {
    if (std::exchange(m_Grow, grow) != grow) TellLayout();
}

void LayoutItem::SetIgnored(bool ignored) {
    if (std::exchange(m_Ignored, ignored) != ignored) TellLayout();
}

void LayoutItem::TellLayout() {
    // Looked up on each call, so it is the present parent that hears of it. Without an enabled
    // layout there, nothing happens.
    if (const Ref<LayoutGroup> group = LayoutGroup::Of(GetNode()->Parent())) group->ChildrenChanged();
}

} // namespace zen
