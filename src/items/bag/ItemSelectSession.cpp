/*
 * Announces what is chosen in the item lists. Each choice is reported to analytics first and then
 * dispatched as one ItemChoice event. Begin has to run before any selecting or resetting, since
 * those calls require an initialised session.
 */
#include "items/bag/ItemSelectSession.h"

#include "items/bag/ItemVO.h"
#include "platform/analytics/AnalyticsManager.h"

namespace zen {
namespace {

void Report(std::string_view kind, int id) {
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("select_content", {{"content_type", std::string(kind)}, {"item_id", id}});
    }
}

} // namespace

void ItemSelectSession::SelectItem(const Ptr<ItemVO>& item) {
    RequireInit();
    // A null item is reported with ID 0 and still dispatched, which listeners see as a cleared
    // selection.
    Report("item", item ? item->ID : 0);
    DispatchEvent(ON_SELECT_CHANGE, ItemChoice{.item = item});
}

void ItemSelectSession::SelectProduct(const Ptr<ProductVO>& product, int nProductID) {
    RequireInit();
    Report("product", nProductID);
    DispatchEvent(ON_SELECT_CHANGE, ItemChoice{.product = product});
}

void ItemSelectSession::Reset() {
    RequireInit();
    DispatchEvent(ON_SELECT_CHANGE, ItemChoice{});
}

bool ItemSelectSession::Begin() {
    // A session already in use is kept, listeners included, and the caller learns from false that
    // it is not the owner.
    if (HasInstance() && GetInstance()->IsInit()) return false;
    GetInstance()->Initialize();
    return true;
}

void ItemSelectSession::OnInitialize() {
    EventDispatcher::OnInitialize();
    m_IsInit = true;
}

} // namespace zen
