#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Node.h"

#include <span>

namespace zen {

/// What an order of the repair windows needs of one resource, and the question that offers to buy it.
struct ResourceNeed {
    ResourceEnum resource;
    int64_t amount = 0;
    std::string_view question;
};

/// The first of the needs that the player cannot meet, in the order given; none if all are met.
const ResourceNeed* FirstShortResource(std::span<const ResourceNeed> needs);
/// Asks the question of the first short resource, whose yes opens its quick purchase with `preView` to return to.
/// True when nothing is short.
bool OfferShortResource(std::span<const ResourceNeed> needs, const Ref<Node>& preView);
/// Opens the quick purchase of that resource straight away.
void BuyResource(ResourceEnum resource, const Ref<Node>& preView);
/// An amount in full with digit groups below a million, else in short form.
std::string RepairAmountText(int64_t amount);

} // namespace zen
