/*
 * Turns the trade centre's goods table into records, and gives the icon path and quality colour
 * that the shop shows for them. The goods type decides how the icon column is read.
 */
#include "items/trade/BlackHeartShopConfigProxy.h"

#include "items/bag/ItemVO.h"

namespace zen {
namespace {

constexpr Color quaColor_1 = Color::FromBytes(255, 255, 255);
constexpr Color quaColor_2 = Color::FromBytes(204, 255, 169);
constexpr Color quaColor_3 = Color::FromBytes(152, 221, 255);
constexpr Color quaColor_4 = Color::FromBytes(218, 169, 255);
constexpr Color quaColor_5 = Color::FromBytes(255, 179, 111);

} // namespace

std::string BlackHeartShopItemVO::IconPath() const {
    switch (m_GoodsType) {
    case CONST_RESOURCES: return "icon/resource/" + m_IconPath;
    // For these goods the column holds a list of numbers, not a file name, and ItemVO makes the
    // path from it.
    case CONST_PROP: return ItemVO::IconOf(SplitToList::Convert<int>(m_IconPath));
    case CONST_HERO: return "icon/heroicon/" + m_IconPath;
    case CONST_PIECE: return "icon/piece/" + m_IconPath;
    case CONST_SHIP: return "icon/shipdesign/" + m_IconPath;
    default: return {};
    }
}

// Qualities outside 2 to 5 share white with quality 1, so an unexpected number still gets a
// colour.
Color BlackHeartShopConfigProxy::GetQualityColor(int nQuality) {
    switch (nQuality) {
    case 2: return quaColor_2;
    case 3: return quaColor_3;
    case 4: return quaColor_4;
    case 5: return quaColor_5;
    default: return quaColor_1;
    }
}

Ptr<BlackHeartShopItemVO> BlackHeartShopConfigProxy::OnParserNode(const ConfRow& row) {
    const auto goods = New<BlackHeartShopItemVO>();
    // This ID is also what a purchase sends to the server, by way of BlackGoodsInfo::InstId.
    goods->ID = row.Int("tcg_id");
    goods->m_Name = row.String("tcg_name");
    goods->m_Quality = row.Int("tcg_quality");
    goods->m_IconPath = row.String("tcg_icon");
    goods->m_GoodsType = row.Int("tc_droptype");
    goods->m_PropID = row.Int("tc_dropid");
    goods->m_Cost = row.Int("tc_cost");
    goods->m_Describe = row.String("tc_content");
    return goods;
}

} // namespace zen
