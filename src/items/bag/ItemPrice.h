#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace zen {

class ItemVO;
class Label;
class Widget;

/// The price area of an item row: the full price, struck through for a platinum card holder, who pays the reduced
/// price beside it.
struct ItemPrice {
    Ref<Label> m_PriceText;
    Ref<Node> m_PriceLine;
    Ref<Label> m_DiscountPriceText;
    Ref<Label> m_DiscountOffText;
    List<Ref<Widget>> m_PriceGraphic;
    List<Ref<Widget>> m_DiscountGraphic;

    /// Shows the item's prices, and gives the one that the player pays.
    int Show(const ItemVO& item) const;

    /// Lets the row's template set these fields by their own names.
    template <class Row, ItemPrice Row::*Prices>
    static void Describe(Type<Row>& type) {
        type.Field("m_PriceText", [](Row& row, Ref<Label> label) { (row.*Prices).m_PriceText = std::move(label); })
            .Field("m_PriceLine", [](Row& row, Ref<Node> line) { (row.*Prices).m_PriceLine = std::move(line); })
            .Field("m_DiscountPriceText",
                   [](Row& row, Ref<Label> label) { (row.*Prices).m_DiscountPriceText = std::move(label); })
            .Field("m_DiscountOffText",
                   [](Row& row, Ref<Label> label) { (row.*Prices).m_DiscountOffText = std::move(label); })
            .Field("m_PriceGraphic",
                   [](Row& row, List<Ref<Widget>> parts) { (row.*Prices).m_PriceGraphic = std::move(parts); })
            .Field("m_DiscountGraphic",
                   [](Row& row, List<Ref<Widget>> parts) { (row.*Prices).m_DiscountGraphic = std::move(parts); });
    }
};

} // namespace zen
