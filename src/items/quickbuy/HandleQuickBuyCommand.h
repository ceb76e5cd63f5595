#pragma once

#include "core/ACommand.h"

namespace zen {

/// Opens the purchase window that fits a QuickBuyData; any other parameter does nothing. The window reads the shared
/// session when it is made.
class HandleQuickBuyCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;

    static constexpr char kItemView[] = "ui/item/QuickBuyItemView";
    static constexpr char kResourceView[] = "ui/item/QuickBuyResourceView";
    static constexpr char kShipBuildView[] = "ui/item/QuickBuyShipBuildView";
};

} // namespace zen
