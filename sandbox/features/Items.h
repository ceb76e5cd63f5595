#pragma once

#include "sandbox/Player.h"

namespace zen::sandbox {

// Using an item is the deed "use-item" and buying one "buy-item"; the subject is the item.

/// What one costs this player in premium currency. Refuses the request if the shop does not sell it.
int PriceOfItem(const Player& player, int itemId);

/// Takes one from the bag. With none held it is bought, and the new balance is pushed.
Ptr<DBItemInfo> SpendItem(const Player& player, int itemId);

/// Whether the item's function is the one that this parameter names, such as "march_speedup".
bool ItemDoes(int itemId, std::string_view function);

/// That many draws from the item's rows of "dropitem_c".
Awards DrawFrom(const Player& player, int itemId, int draws);

/// Puts a gift into the player's box and tells the client. Title and body are keys of the configuration texts.
void PostGift(const Player& player, std::string title, std::string body, Awards awards,
              const List<std::string>& params = {});

/// For a reply whose rewards the client adds to its `cash`: the balance without them.
int CashBefore(const Player& player, const Awards& granted);

} // namespace zen::sandbox
