/*
 * Pairs what a window takes on opening with what it gives back on closing. Two flags record what
 * was really taken, so Close fits a failed Open as well.
 */
#include "items/quickbuy/QuickBuyWindow.h"

#include "engine/ui/Label.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/QuickBuySession.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

bool QuickBuyWindow::Open(BaseCanvas& view, const EventHandler<ItemChoice>& onSelect) {
    const Ptr<QuickBuySession> session = QuickBuySession::Existing();
    // Checked before Join, which would otherwise create and initialise an empty session.
    if (!session || !session->IsInit()) return false;
    QuickBuySession::Join();
    m_Joined = true;
    m_OwnsSelection = ItemSelectSession::Begin();
    view.SetPreView(session->PreView(), true);
    ItemSelectSession::GetInstance()->Listen(ItemSelectSession::ON_SELECT_CHANGE, onSelect);
    return true;
}

void QuickBuyWindow::Close() {
    // Each flag is cleared as it is read, so a repeated Close cannot lower the session's user
    // count twice.
    if (std::exchange(m_OwnsSelection, false)) {
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    }
    if (std::exchange(m_Joined, false)) QuickBuySession::Leave();
}

void QuickBuyWindow::Describe(const Ref<Label>& text, const ItemChoice& choice, std::string_view otherwise) {
    if (!text) return;
    if (choice.item) return text->SetText(choice.item->Desc);
    text->SetKey(otherwise);
}

} // namespace zen
