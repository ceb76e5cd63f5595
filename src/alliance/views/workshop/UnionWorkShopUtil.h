#pragma once

#include "core/ResourceEnum.h"

namespace zen {

class DBItemInfo;
class DBUnionWorkShop;
class Label;
class UnionShipBuild;
class UnionShipInfo;

/// What the workshop's views read alike from the alliance record of the login reply. Every lookup is empty or 0 when
/// the player has no alliance or the workshop has not arrived yet.
class UnionWorkShopUtil {
public:
    /// The resource that the workshop builds with: `UnionMineral` or `UnionCrystal`.
    static ResourceEnum BuildResource();
    static bool IsCrystal() { return BuildResource() == ResourceEnum::UnionCrystal; }
    /// The id of the alliance-level row for the alliance's experience, 0 without an alliance.
    static int AllianceLevel();
    static Ptr<DBUnionWorkShop> WorkShop();
    /// How much of the build resource the workshop leaves untouched: the cost of the next level of the alliance's
    /// first working base, nothing once that is at its highest level, or the parameter without a base.
    static int64_t GetProtectResourceNum();
    /// Asks for the workshop when the player has an alliance.
    static void RequestWorkShop();

    static Ptr<UnionShipInfo> ShipStock(int shipID);
    static Ptr<UnionShipBuild> ShipBuild(int shipID);
    /// The stock by the item it gives, in the order items first appear; entries without a workshop row are left out.
    static List<Ptr<DBItemInfo>> GetItemList();
    /// The stock of one item, summed over every workshop row that gives it.
    static int GetCount(int itemID);
    static Ptr<DBItemInfo> GetItemInfo(int itemID);

    /// A name that is wider than `limit` units is cut to fit and `suffix` added. Width counts a byte of the name's
    /// ASCII form as 1 and a character that ASCII lacks as 2; the cut counts 2 only above code 255.
    static std::string CutName(std::string_view name, int limit, std::string_view suffix);
    static int NameWidth(std::string_view name);
};

} // namespace zen
