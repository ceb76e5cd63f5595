/*
 * Compares the needs of a repair order with the player's resources and, when one falls short, asks
 * whether to buy it.
 */
#include "ships/repair/RepairCosts.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "ui/view/Alert.h"

namespace zen {

const ResourceNeed* FirstShortResource(std::span<const ResourceNeed> needs) {
    for (const ResourceNeed& need : needs)
        if (ResourceUtil::GetValue(need.resource) < need.amount) return &need;
    return nullptr;
}

void BuyResource(ResourceEnum resource, const Ref<Node>& preView) {
    HandleQuickBuyCommand().Excute(New<QuickBuyData>(resource, preView));
}

bool OfferShortResource(std::span<const ResourceNeed> needs, const Ref<Node>& preView) {
    const ResourceNeed* short_ = FirstShortResource(needs);
    if (!short_) return true;
    // Copied out because the answer comes after this call returns, when the caller's array of
    // needs may be gone.
    const ResourceEnum resource = short_->resource;
    Alert::Show(
        LM::GetText(short_->question), [resource, preView] { BuyResource(resource, preView); }, nullptr);
    // False even if the player goes on to buy, so the order has to be given again afterwards.
    return false;
}

std::string RepairAmountText(int64_t amount) {
    constexpr int64_t kMillion = 1000000;
    // 999999 is still written in full; 1000000 is the first amount in short form.
    return amount < kMillion ? FormatGrouped(amount) : ResourceUtil::GetShortFormated(amount);
}

} // namespace zen
