#pragma once

#include "core/IDispatcher.h"
#include "engine/scene/Node.h"

namespace zen {

class BaseCanvas;
class Label;
struct ItemChoice;

/// What a quick purchase window holds while it is open: a share of the purchase session, and the item selection if
/// the window made it. It covers the session's view and listens to the selection.
class QuickBuyWindow {
public:
    /// False when there is no session to show: the window should go.
    bool Open(BaseCanvas& view, const EventHandler<ItemChoice>& onSelect);
    /// When the window goes.
    void Close();

    /// Shows the chosen item's description, or else the text of the key.
    static void Describe(const Ref<Label>& text, const ItemChoice& choice, std::string_view otherwise);

private:
    bool m_Joined = false;
    bool m_OwnsSelection = false;
};

} // namespace zen
