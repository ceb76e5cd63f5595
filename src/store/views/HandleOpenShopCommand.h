#pragma once

#include "core/ACommand.h"

namespace zen {

class Node;

/// Opens the premium-currency shop over a view, through the store-initialisation view while the store is not ready.
class HandleOpenShopCommand : public ACommand {
public:
    /// The parameter is the view to cover, if any.
    void Excute(const Value& pParam = {}) override;

    /// Whether the player holds at least that much premium currency.
    static bool CheckCash(int64_t amount);
    /// The same; when it is short, the player is asked whether to go to the shop, over `preView`.
    static bool CheckCashAndGoShop(int64_t amount, const Ref<Node>& preView);
};

} // namespace zen
