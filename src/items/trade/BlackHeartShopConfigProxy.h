#pragma once

#include "core/TConfProxy.h"
#include "engine/math/Color.h"

namespace zen {

/// A kind of goods in the trade centre.
struct BlackHeartShopItemVO : TDataVO {
    // Values of m_GoodsType, which are award types.
    static constexpr int CONST_RESOURCES = 1;
    static constexpr int CONST_PROP = 2;
    static constexpr int CONST_HERO = 7;
    static constexpr int CONST_PIECE = 8;
    static constexpr int CONST_SHIP = 10;

    /// A key of the configuration texts, as is m_Describe.
    std::string m_Name;
    int m_Quality = 0;
    std::string m_IconPath;
    int m_GoodsType = 0;
    int m_PropID = 0;
    /// Of one unit, in the trade centre's currency.
    int m_Cost = 0;
    std::string m_Describe;

    /// Empty for an unknown type of goods.
    std::string IconPath() const;
};

class BlackHeartShopConfigProxy : public TConfProxy<BlackHeartShopConfigProxy, BlackHeartShopItemVO> {
public:
    BlackHeartShopConfigProxy() : TConfProxy({"tradecentergoods_c", "TradeCenterGoods_Tab", "TradeCenterGoods"}) {}

    static Color GetQualityColor(int nQuality);

private:
    Ptr<BlackHeartShopItemVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
