#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Node.h"

namespace zen {

class DBItemInfo;
class DBUnionWorkShop;
class PictorialBookVO;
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

    /// Server time, in seconds.
    static int64_t Now();

    static Ptr<UnionShipInfo> ShipStock(int shipID);
    /// The ship's entry in the collection book, if it has one.
    static Ptr<PictorialBookVO> ShipBookEntry(int shipID);
    static Ptr<UnionShipBuild> ShipBuild(int shipID);
    /// The stock by the item it gives, in the order items first appear; entries without a workshop row are left out.
    static List<Ptr<DBItemInfo>> GetItemList();
    /// The stock of one item, summed over every workshop row that gives it.
    static int GetCount(int itemID);
    static Ptr<DBItemInfo> GetItemInfo(int itemID);
};

} // namespace zen
