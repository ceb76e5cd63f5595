#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AwardVO;
class DesignInitialShipVO;
class ItemVO;

/// A ship that the alliance workshop builds. Its id is also that of the ship's initial design.
class UnionShipVO : public TDataVO {
public:
    int UnionLevel = 0;
    /// In the player's personal alliance score, for one ship from stock.
    int UnionPrice = 0;
    int64_t BuildTime = 0;
    int64_t BuildCout = 0;
    int ResID = 0;
    int BuildCost = 0;
    int CostGEC = 0;
    /// 0 for no cap.
    int MaxBuild = 0;

    /// The build time less what the alliance's working bases and fortresses take off.
    static int GetTime(int64_t buildTime);
    int GetBuildTimeByAddtion() const { return GetTime(BuildTime); }
    Ptr<DesignInitialShipVO> shipDesignVO() const;
};

class UnionShipConfProxy : public TConfProxy<UnionShipConfProxy, UnionShipVO> {
public:
    UnionShipConfProxy() : TConfProxy({"unionship_c", "UnionShip_Tab", "UnionShip"}) {}

private:
    Ptr<UnionShipVO> OnParserNode(const ConfRow& row) override;
};

/// An item that the alliance workshop builds, and the alliance level it belongs to.
class UnionItemVO : public TDataVO {
public:
    /// Rows of this level are in no list by level.
    static constexpr int kUnlisted = 101;

    int UnionLevel = 0;
    int ItemID = 0;
    int64_t BuildTime = 0;
    int BuildCost = 0;
    int BuildCount = 0;
    int ResID = 0;

    /// The build time less what all the alliance's bases and fortresses take off; 0 without an alliance.
    static int GetTime(int64_t buildTime);
    int BuildTimeByAddtion() const { return GetTime(BuildTime); }
    Ptr<zen::ItemVO> ItemVO() const;
};

class UnionItemConfProxy : public TConfProxy<UnionItemConfProxy, UnionItemVO> {
public:
    UnionItemConfProxy() : TConfProxy({"unionitem_c", "UnionItem_Tab", "UnionItem"}) {}

    /// Element k holds the rows of level k, from level 0 to the highest.
    List<List<Ptr<UnionItemVO>>> GetItemListByUnionLevel();
    List<List<Ptr<AwardVO>>> GetAwardListByUnionLevel();
    Ptr<UnionItemVO> GetDataByItemID(int itemID);

private:
    Ptr<UnionItemVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
