#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CashButton;
class Image;
class SliderInputBindUtil;
class TEvent;
class TText;

/// How many workshop ships or items to take from the alliance's stock for personal alliance score, or how many ships
/// to have built at once for premium currency. It stays open under the back key and the close-all command.
class UnionWorkShopChooseView : public BaseCanvas {
public:
    static void Describe(Type<UnionWorkShopChooseView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/New/UnionWorkShopChooseView";
    static constexpr int kFromStock = 0;
    /// Ships only.
    static constexpr int kQuickBuild = 1;

    /// `data` is a UnionShipVO, or a DBItemInfo whose item_id is an item.
    static Ref<UnionWorkShopChooseView> Create(const Value& data, int type);

    /// How many a player can pay for, at a price in personal alliance score; any number when the price is 0.
    static int Affordable(int64_t score, int price);
    /// How many can be built at once from the alliance's build resource and the player's premium currency.
    static int64_t QuickBuildMax(int64_t resource, int buildCost, int64_t cash, int costGEC);

    int Maximum() const { return m_Max; }
    int Chosen() const;

    void OnValueChange(int count);
    void OnBuyButtonClick();
    void OnCashButtonClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Fill();
    void FillQuickBuild();
    void FillFromStock();
    void OnItemStockChange();
    void OnShipStockChange();

    Value data;
    int type = kFromStock;
    int price = 0;
    int m_Max = 0;
    Ref<CashButton> m_CashButton;
    Ref<SliderInputBindUtil> m_Chooser;
    Ref<Image> m_Icon;
    Ref<TText> m_Stock;
    Ref<TText> m_Name;
    Ref<TText> m_Desc;
    Ref<Button> m_BuyButton;
    Ref<TText> m_PriceText;
};

} // namespace zen
