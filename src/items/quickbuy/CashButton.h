#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

class Button;
class Image;
class ItemVO;
class Label;

/// A button that shows what its action costs, in premium currency or in an item, and runs the action only when the
/// player can pay. For a platinum card holder the price is reduced, and `value` then reads the reduced price: that is
/// what the owner should charge.
class CashButton : public Component {
public:
    static void Describe(Type<CashButton>& type);

    /// Owners add their action; it runs after a click that the player can pay for.
    Multicast<void()>& onClick() { return m_OnClick; }
    /// The price that the player pays: what was written, less the card's discount once the button has refreshed. A
    /// change is shown 0.15 s later, the last of several at once. The full price is kept, so refreshing never takes
    /// the discount twice.
    int64_t value() const { return m_Value; }
    int64_t fullValue() const { return m_FullValue; }
    void SetValue(int64_t value);
    const Ptr<ItemVO>& costItem() const { return m_CostItem; }
    void SetCostItem(const Ptr<ItemVO>& item);
    int costNum() const { return m_CostNum; }
    void SetCostNum(int count);
    const Ref<zen::Button>& button() const { return m_Button; }
    std::string priceText() const;
    void SetPriceText(std::string_view text);
    std::string discountText() const;
    void SetDiscountText(std::string_view text);
    bool discountActive() const;
    void SetDiscountActive(bool active);
    /// Shows the premium-currency price, or else the item.
    void SetIsGEC(bool isGEC);

    void OnButtonClick();
    void OnStart() override;

private:
    void Refresh();

    Ref<Label> m_DiscountText;
    Ref<Label> m_PriceText;
    Ref<Node> m_GECRoot;
    Ref<Node> m_ItemRoot;
    Ref<Image> m_CostIcon;
    Ref<Label> m_CostNumText;
    Ptr<ItemVO> m_CostItem;
    int m_CostNum = 0;
    Ref<zen::Button> m_Button;
    int64_t m_FullValue = 0;
    int64_t m_Value = 0;
    Multicast<void()> m_OnClick;
};

} // namespace zen
