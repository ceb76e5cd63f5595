#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class BlackGoodsInfo;
class Button;
class Image;
class Label;
class SimpleVList;
class SliderInputBindUtil;
struct GameTradeHistory;

/// The trade centre while a trader calls: the goods, the player's tokens and the time left. It closes itself when the
/// trader leaves.
class BlackHeartShopView : public BaseCanvas {
public:
    static void Describe(Type<BlackHeartShopView>& type);
    static constexpr char kTemplate[] = "ui/blackHeartShopView/blackHeartShopView";

    /// The open one, or a new one.
    static Ref<BlackHeartShopView> Create();
    static Ref<BlackHeartShopView> View() { return g_View; }

    /// The trader of the visit shown; 0 without one.
    uint64_t Npc_InstId() const;

    void PieceBtnClickEvent();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnExchanged();
    void OnFailed();
    void Tick();

    static inline Ref<BlackHeartShopView> g_View;

    Ref<SimpleVList> m_List;
    Ref<Label> m_Coins;
    Ref<Label> m_Timer;
    std::string m_TimerPrefix;
    Ptr<GameTradeHistory> m_History;
};

/// A row of the trade centre.
class BlackHeartShopItem : public ARender {
public:
    static void Describe(Type<BlackHeartShopItem>& type);
    void OnBuyClick();

protected:
    void OnSetData() override;

private:
    Ref<Label> m_Name;
    Ref<Image> m_QualityBg;
    Ref<Image> m_Icon;
    Ref<Label> m_Left;
    Ref<Label> m_QualityText;
    Ref<Label> m_Price;
    Ref<zen::Button> m_Button;
    Ptr<BlackGoodsInfo> m_Goods;
};

/// Chooses how many of some goods to buy. It keeps the trader that it was opened for.
class BlackHeartShopChooseView : public BaseCanvas {
public:
    static void Describe(Type<BlackHeartShopChooseView>& type);
    static constexpr char kTemplate[] = "ui/blackHeartShopChooseView/BlackHeartShopChooseView";

    static Ref<BlackHeartShopChooseView> Create(const Ptr<BlackGoodsInfo>& goods);

    void OnBuyClick();

    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void OnValueChange(int value);

    Ref<SliderInputBindUtil> m_Selector;
    Ref<Image> m_Icon;
    Ref<Label> m_Count;
    Ref<Label> m_Name;
    Ref<Label> m_Desc;
    Ref<zen::Button> m_BuyButton;
    Ref<Label> m_PriceText;
    Ptr<BlackGoodsInfo> m_Goods;
    uint64_t m_Trader = 0;
};

} // namespace zen
