#pragma once

#include "engine/scene/Node.h"

namespace zen {

/// Whether the player has at least `cost` in premium currency. If not, says so and offers the shop, with `root` as
/// the view to come back to.
bool HasCashOrOfferShop(int64_t cost, const Ref<Node>& root);

/// Whether the player holds a platinum card that is still running.
bool HoldsPlatinumCard();

/// The discounted price that a platinum card holder pays for an item.
constexpr int64_t kCardItemRate = 8000;

} // namespace zen
