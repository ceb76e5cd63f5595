#pragma once

#include "core/TEventDispatcher.h"

namespace zen {

class ItemVO;
struct ProductVO;

/// A choice in an item list: an item or a product, neither when the selection was cleared.
struct ItemChoice {
    Ptr<ItemVO> item;
    Ptr<ProductVO> product;
};

/// The selection of the item lists. It keeps nothing: each choice is announced, and the listeners keep what they need.
class ItemSelectSession : public TEventDispatcher<ItemSelectSession> {
public:
    static constexpr Event<ItemChoice> ON_SELECT_CHANGE = "ON_SELECT_CHANGE";

    void SelectItem(const Ptr<ItemVO>& item);
    void SelectProduct(const Ptr<ProductVO>& product, int nProductID);
    void Reset();

    /// For the views that host item lists: the session, initialised, and whether they made it.
    static bool Begin();

protected:
    void OnInitialize() override;
};

} // namespace zen
