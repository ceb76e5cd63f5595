/*
 * Tints the icon of a cost line red, or gives back its own colour, which is recorded when the icon
 * is first met, before any red is applied.
 */
#include "ships/views/CostMarks.h"

#include "core/FontColor.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace zen {

void CostMarks::MarkIcon(Node& line, bool isShort) {
    const Ref<Image> icon = line.GetComponentInChildren<Image>();
    if (!icon) return;
    int at = m_OwnColors.FindIndex([&](const auto& own) { return own.first == icon; });
    if (at < 0) {
        m_OwnColors.Add({icon, icon->GetColor()});
        at = m_OwnColors.Count() - 1;
    }
    icon->SetColor(isShort ? FontColorExtensionMethods::GetColor(FontColor::RED) : m_OwnColors[at].second);
}

} // namespace zen
